#pragma once

#include "common/Result.h"
#include "import/StatementLine.h"

#include <QList>
#include <QString>

class Database;

// A statement line on its way into the book, as the review shows it.
struct ImportLine {
    enum class Duplicate { None, InBook, InFile, ImportedBefore };

    StatementLine line;
    QString description; // as it will be stored: cut at a word and marked when too long
    bool cut = false;
    QString category; // proposed or chosen; empty until one is
    Duplicate duplicate = Duplicate::None;
    bool included = true; // duplicates and lines of nothing start left out

    bool isIncome() const { return line.amount > 0; }
};

// What the book knows about importing: the categories it proposes, the lines
// it already holds, and the one transaction that stores a statement.
namespace ImportBook {

// The rule key of a description: its words in lower case, without digits
// and punctuation, so "CITY POWER 11/03 #4411" and "City Power 12/02 #4502"
// are one payee.
QString pattern(const QString& description);

// The description cut to the field's size at a word, the cut marked with "…".
QString fitted(const QString& description, bool* cut = nullptr);

// The lines made ready for review: descriptions fitted; each line's
// category proposed from the rule learnt for its payee, else from the
// newest transaction with the same description; lines the book already
// holds (same date, amount and description), repeated within the file, or
// imported before by the bank's id, marked and left out.
Result prepare(Database& database, const QList<StatementLine>& statement, QList<ImportLine>& lines);

// Stores the included lines in one transaction, as the main window records
// them (income with "Taxable Sales", taxed when the sales tax is on), learns
// each payee's category and remembers the bank's ids. On any failure
// nothing is stored and the reason is given.
Result store(
    Database& database, const QList<ImportLine>& lines, bool salesTax, int* stored = nullptr);

} // namespace ImportBook
