// SPDX-License-Identifier: GPL-3.0-or-later
#include "BankWords.h"

#include <QSet>

namespace {

// A text in lower case, its words (letters, digits and signs) split by
// single spaces. By hand: it runs once for every line of a statement.
QString normalized(const QString& text)
{
    QString words;
    words.reserve(text.size());
    // Remembers that a separator was passed. The space is written only when the next word begins,
    // so leading and trailing separators leave nothing and a run of them leaves one space: " Cr. /
    // Dr. " becomes "cr dr".
    bool apart = false;
    for (const QChar c : text) {
        // The signs are kept because a direction column may hold just "+" or "-". They also join
        // words: "money-out" stays one word and differs from "money out".
        if (c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-')) {
            if (apart && !words.isEmpty())
                words += QLatin1Char(' ');
            words += c.toLower();
            apart = false;
        } else {
            apart = true;
        }
    }
    return words;
}

QSet<QString> set(std::initializer_list<const char*> texts)
{
    QSet<QString> result;
    for (const char* text : texts)
        result << QString::fromUtf8(text);
    return result;
}

} // namespace

// The whole normalized text must be one of the entries: "DR." becomes "dr" and gives -1, while
// "debit card" and an empty text give 0. New entries must be written as normalized leaves them, in
// lower case with single spaces, or they never match.
int BankWords::direction(const QString& text)
{
    static const QSet<QString> out = set({"-", "d", "dr", "db", "dbt", "deb", "debit", "débit",
        "debet", "debetas", "debets", "deebet", "débito", "debito", "dare", "s", "soll", "af",
        "out", "money out", "withdrawal", "lastschrift", "salida", "saída", "saida", "uscita",
        "uscite", "obciążenie", "wypływ", "výdaj", "terhelés", "uttag", "ut", "otto", "meno"});
    static const QSet<QString> in = set({"+", "c", "cr", "crd", "cred", "credit", "crédit",
        "kredit", "kreditas", "kredīts", "kreedit", "k", "crédito", "credito", "avere", "h",
        "haben", "bij", "in", "money in", "deposit", "gutschrift", "entrada", "entrata", "entrate",
        "uznanie", "wpływ", "příjem", "jóváírás", "insättning", "inn", "pano", "tulo"});
    const QString word = normalized(text);
    // Money out is looked up first, so a word put in both sets would count as out.
    return out.contains(word) ? -1 : in.contains(word) ? 1 : 0;
}

// Looks only at the beginning of the description, so a payment that mentions a balance further on
// is still a transaction.
bool BankWords::namesBalance(const QString& description)
{
    // The words a balance's or a total's description starts with.
    static const QStringList starts{QStringLiteral("opening balance"),
        QStringLiteral("closing balance"), QStringLiteral("beginning balance"),
        QStringLiteral("ending balance"), QStringLiteral("starting balance"),
        QStringLiteral("previous balance"), QStringLiteral("new balance"),
        QStringLiteral("balance brought forward"), QStringLiteral("balance carried forward"),
        QStringLiteral("balance forward"), QStringLiteral("turnover"),
        // German, Dutch; the Italian, Spanish, Portuguese, Polish, Swedish saldo
        QStringLiteral("anfangssaldo"), QStringLiteral("endsaldo"), QStringLiteral("saldovortrag"),
        QStringLiteral("alter kontostand"), QStringLiteral("neuer kontostand"),
        QStringLiteral("kontostand"), QStringLiteral("beginsaldo"), QStringLiteral("eindsaldo"),
        QStringLiteral("saldo"), QStringLiteral("ingående saldo"), QStringLiteral("utgående saldo"),
        // French, Finnish, Estonian, Hungarian, Czech
        QStringLiteral("solde"), QStringLiteral("nouveau solde"), QStringLiteral("ancien solde"),
        QStringLiteral("alkusaldo"), QStringLiteral("loppusaldo"), QStringLiteral("algsaldo"),
        QStringLiteral("lõppsaldo"), QStringLiteral("käive"), QStringLiteral("nyitó egyenleg"),
        QStringLiteral("záró egyenleg"), QStringLiteral("počáteční zůstatek"),
        QStringLiteral("konečný zůstatek"), QStringLiteral("zůstatek"),
        // Lithuanian, Latvian
        QStringLiteral("likutis"), QStringLiteral("apyvarta"), QStringLiteral("sākuma atlikums"),
        QStringLiteral("beigu atlikums"), QStringLiteral("apgrozījums")};
    const QString words = normalized(description);
    return std::any_of(starts.cbegin(), starts.cend(), [&](const QString& start) {
        // The start must end where a word ends: "Saldo iniziale" matches "saldo" because a space
        // follows, "Saldotest" does not. A space is the only separator normalized writes, so
        // testing for it is enough. The sizes are compared first, so at() is not asked for a
        // character past the end when the description is just "Saldo".
        return words.startsWith(start)
            && (words.size() == start.size() || words.at(start.size()) == QLatin1Char(' '));
    });
}
