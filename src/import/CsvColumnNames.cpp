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

    static const Role date{list({"date", "datum", "buchungstag", "buchung", "buchungsdatum",
                               "transaction date", "posting date", "posted date", "booking date",
                               "date opération", "date operation", "date de l opération", "fecha",
                               "fecha operación", "fecha operacion", "transactiedatum"}),
        list({"date", "datum", "fecha", "posted", "dátuma"}),
        list({"value", "valuta", "valutadatum", "wertstellung", "valor", "valeur", "update"})};
    static const Role description{
        list({"description", "transaction description", "desc", "payee", "naam omschrijving",
            "omschrijving", "auftraggeber empfänger", "begünstigter zahlungspflichtiger", "name",
            "naam", "libellé", "libelle", "libellé de l opération", "concepto", "descripción",
            "descripcion", "verwendungszweck", "text", "buchungstext", "narrative", "details",
            "memo", "reference"}),
        list({"description", "payee", "omschrijving", "libellé", "libelle", "concepto",
            "verwendungszweck", "narrative", "memo", "name", "naam", "név"}),
        {}};
    static const Role amount{list({"amount", "betrag", "bedrag", "montant", "importe",
                                 "transaction amount", "umsatz", "összeg", "value", "sum"}),
        list({"amount", "betrag", "bedrag", "montant", "importe", "összeg"}),
        list({"balance", "saldo", "solde"})};
    static const Role debit{list({"debit", "debit amount", "soll", "withdrawal", "withdrawals",
                                "money out", "paid out", "débit", "debe", "cargo", "af"}),
        list({"debit", "withdrawal", "withdrawals", "soll", "débit", "debe"}), {}};
    static const Role credit{list({"credit", "credit amount", "haben", "deposit", "deposits",
                                 "money in", "paid in", "crédit", "haber", "abono", "bij"}),
        list({"credit", "deposit", "deposits", "haben", "crédit", "haber"}), {}};
    static const Role direction{list({"af bij", "bij af", "debit credit", "credit debit", "dr cr",
                                    "cr dr", "s h", "soll haben", "debet credit"}),
        {}, {}};
    static const Role id{list({"id", "transaction id", "fitid", "transaktions id", "transactie id",
                             "reference number", "transaction reference"}),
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
    // "Debit Amount" and "Credit Amount" are money out and in, not one amount.
    columns.debit = take(debit);
    columns.credit = take(credit);
    columns.amount = take(amount);
    columns.id = take(id);
    columns.description = take(description);
    return columns;
}
