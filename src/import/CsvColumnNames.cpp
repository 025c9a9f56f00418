// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvColumnNames.h"

#include <QRegularExpression>

namespace {

// A name in lower case, its words split by single spaces.
QString normalized(const QString& name)
{
    static const QRegularExpression notWord(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return name.toLower().replace(notWord, QStringLiteral(" ")).trimmed();
}

struct Role {
    QStringList names; // whole names, the likeliest first
    QStringList words; // a word of a longer name
    QStringList never; // a name with one of these words is never the role
};

// The column of the header the role takes; -1 when none. The first name of
// the role's list that a column has wins, then the first column with one of
// its words.
int columnOf(const QStringList& header, const Role& role, const QList<int>& taken)
{
    for (const QString& name : role.names) {
        const int index = static_cast<int>(header.indexOf(name));
        if (index >= 0 && !taken.contains(index))
            return index;
    }
    for (int index = 0; index < header.size(); ++index) {
        if (taken.contains(index))
            continue;
        const QStringList words = header.at(index).split(QLatin1Char(' '));
        const auto has = [&](const QStringList& list) {
            return std::any_of(words.cbegin(), words.cend(),
                [&](const QString& word) { return list.contains(word); });
        };
        if (has(role.words) && !has(role.never))
            return index;
    }
    return -1;
}

QStringList list(std::initializer_list<const char*> texts)
{
    QStringList result;
    for (const char* text : texts)
        result << QString::fromUtf8(text);
    return result;
}

} // namespace

CsvColumnNames::Columns CsvColumnNames::find(const QStringList& header)
{
    QStringList names;
    for (const QString& name : header)
        names << normalized(name);

    // English, German, French, Spanish, Dutch; then Italian, Portuguese, Polish,
    // Lithuanian, Hungarian, Czech, Swedish, Finnish.
    static const Role date{
        list({"date", "datum", "buchungstag", "buchung", "buchungsdatum", "transaction date",
            "posting date", "posted date", "booking date", "date opération", "date operation",
            "date de l opération", "fecha", "fecha operación", "fecha operacion", "transactiedatum",
            "data", "data operazione", "data contabile", "data lançamento", "data do movimento",
            "data operacji", "data księgowania", "operacijos data", "könyvelés dátuma", "dátum",
            "datum zaúčtování", "datum provedení", "bokföringsdag", "transaktionsdag",
            "bokföringsdatum", "päivämäärä", "kirjauspäivä", "maksupäivä", "tapahtumapäivä"}),
        list({"date", "datum", "fecha", "posted", "dátuma", "data", "dátum", "päivämäärä",
            "kirjauspäivä", "bokföringsdag", "transaktionsdag"}),
        list({"value", "valuta", "valutadatum", "wertstellung", "valor", "valeur", "update",
            "waluty", "arvopäivä"})};
    static const Role description{
        list({"description", "transaction description", "desc", "payee", "naam omschrijving",
            "omschrijving", "auftraggeber empfänger", "begünstigter zahlungspflichtiger", "name",
            "naam", "libellé", "libelle", "libellé de l opération", "concepto", "descripción",
            "descripcion", "verwendungszweck", "text", "buchungstext", "narrative", "details",
            "memo", "reference", "descrizione", "descrizione operazioni", "causale", "descrição",
            "descricao", "histórico", "historico", "lançamento", "lancamento", "opis",
            "opis operacji", "tytuł", "kontrahent", "gavėjas", "mokėtojas", "paaiškinimai",
            "mokėjimo paskirtis", "aprašymas", "megnevezés", "partner neve", "popis",
            "zpráva pro příjemce", "poznámka", "název protiúčtu", "beskrivning", "meddelande",
            "mottagare", "selitys", "viesti", "kuvaus", "saaja maksaja"}),
        list({"description", "payee", "omschrijving", "libellé", "libelle", "concepto",
            "verwendungszweck", "narrative", "memo", "name", "naam", "név", "descrizione",
            "causale", "descrição", "descricao", "opis", "paaiškinimai", "közlemény", "popis",
            "beskrivning", "selitys", "kuvaus"}),
        {}};
    static const Role amount{
        list({"amount", "betrag", "bedrag", "montant", "importe", "transaction amount", "umsatz",
            "összeg", "value", "sum", "importo", "valor", "kwota", "suma", "částka", "belopp",
            "summa", "määrä"}),
        list({"amount", "betrag", "bedrag", "montant", "importe", "összeg", "importo", "valor",
            "kwota", "suma", "částka", "belopp", "summa", "määrä"}),
        // A balance is no amount, nor is a date of value ("Fecha valor").
        list({"balance", "saldo", "solde", "likutis", "egyenleg", "zůstatek", "date", "datum",
            "fecha", "data"})};
    static const Role debit{list({"debit", "debit amount", "soll", "withdrawal", "withdrawals",
                                "money out", "paid out", "débit", "debe", "cargo", "af", "addebiti",
                                "addebito", "dare", "uscite", "débito", "debito", "saída", "saida",
                                "obciążenia", "debetas", "terhelés", "výdaj", "uttag", "otto"}),
        list({"debit", "withdrawal", "withdrawals", "soll", "débit", "debe", "addebiti", "addebito",
            "uscite", "débito", "debito", "obciążenia", "debetas", "terhelés", "uttag"}),
        {}};
    static const Role credit{
        list({"credit", "credit amount", "haben", "deposit", "deposits", "money in", "paid in",
            "crédit", "haber", "abono", "bij", "accrediti", "accredito", "avere", "entrate",
            "crédito", "credito", "entrada", "uznania", "kreditas", "jóváírás", "příjem",
            "insättning", "pano"}),
        list({"credit", "deposit", "deposits", "haben", "crédit", "haber", "accrediti", "accredito",
            "entrate", "crédito", "credito", "uznania", "kreditas", "jóváírás", "insättning"}),
        {}};
    static const Role direction{list({"af bij", "bij af", "debit credit", "credit debit", "dr cr",
                                    "cr dr", "s h", "soll haben", "debet credit", "d k", "k d",
                                    "c d", "d c", "debetas kreditas", "dare avere"}),
        {}, {}};
    static const Role id{list({"id", "transaction id", "fitid", "transaktions id", "transactie id",
                             "reference number", "transaction reference", "įrašo nr",
                             "id transakcji", "id transazione", "arkistointitunnus"}),
        {}, {}};

    Columns columns;
    QList<int> taken;
    const auto take = [&](const Role& role) {
        const int index = columnOf(names, role, taken);
        if (index >= 0)
            taken << index;
        return index;
    };
    // A direction's name ("Af Bij", "Debit/Credit") holds the words of
    // debit and credit: it is taken first.
    columns.direction = take(direction);
    columns.date = take(date);
    // A file that gives only the date of value ("Date de valeur") dates its lines by it.
    static const Role anyDate{{}, date.words, {}};
    if (columns.date < 0)
        columns.date = take(anyDate);
    // "Debit Amount" and "Credit Amount" are money out and in, not one amount.
    columns.debit = take(debit);
    columns.credit = take(credit);
    columns.amount = take(amount);
    columns.id = take(id);
    columns.description = take(description);
    // Where a row leaves the payee empty (a cash withdrawal, a balance), the
    // bank's explanation beside it.
    columns.descriptionElse = columns.description >= 0 ? take(description) : -1;

    // A card's statement may name its amounts charges or purchases, and
    // the member whose card was charged.
    static const QStringList charges = list({"charge", "charges", "purchase", "purchases"});
    static const QStringList member = list({"card member", "cardmember", "card holder",
        "cardholder", "karteninhaber", "titulaire de la carte"});
    const QStringList amountWords
        = columns.amount >= 0 ? names.at(columns.amount).split(QLatin1Char(' ')) : QStringList();
    columns.charges = std::any_of(amountWords.cbegin(), amountWords.cend(),
                          [](const QString& word) { return charges.contains(word); })
        || std::any_of(names.cbegin(), names.cend(),
            [](const QString& name) { return member.contains(name); });
    return columns;
}

bool CsvColumnNames::namesCard(const QStringList& texts)
{
    static const QStringList card = list({"card", "karte", "kreditkarte", "carte", "tarjeta",
        "kaart", "creditcard", "cartão", "carta", "karta", "kort", "kortti", "kártya", "kortelė"});
    return std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        const QStringList words = normalized(text).split(QLatin1Char(' '));
        return std::any_of(
            words.cbegin(), words.cend(), [](const QString& word) { return card.contains(word); });
    });
}
