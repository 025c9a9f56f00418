// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "entry/Recording.h"
#include "import/StatementLine.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// A transaction of the book that a statement line is like.
struct BookMatch {
    QDate date;
    QString description;
    double amount = 0;
};

// A statement line on its way into the book, as the review shows it.
struct ImportLine {
    enum class Duplicate {
        None,
        InBook, // the book holds a row of the same date, amount and description
        LikeInBook, // the book holds a row of the same amount a few days apart: match
        InFile, // the same bank id earlier in this file
        ImportedBefore, // the bank id was imported before
    };

    StatementLine line;
    QString description; // as it will be stored: cut at a word and marked when too long
    bool cut = false;
    QString category; // proposed or chosen; empty until one is
    Duplicate duplicate = Duplicate::None;
    BookMatch match; // the transaction a LikeInBook line is like
    bool repeated = false; // the same date, amount and description earlier in this file
    int heldInBook = 0; // rows of the same date, amount and description when it was read
    bool included = true; // duplicates, lines of nothing and opening balances start left out
    // An income's sales-tax status, proposed from the book or chosen; None until then.
    Recording::TaxStatus tax = Recording::TaxStatus::None;
    QString reason; // of an exempt income
    // Dated in the book's closed period, which ends then: shown, never stored.
    std::optional<QDate> closedThrough;

    bool isIncome() const { return line.amount > 0; }
    // Whether the line can go into the book at all: it has an amount the
    // book keeps, and a date the book still takes.
    bool canBeStored() const
    {
        return line.problem.isEmpty() && line.amount != 0 && !closedThrough;
    }
};

// What a store did: the rows it added and the ids it remembered, so the
// import can be taken back, and the lines another program stored first.
struct ImportResult {
    int stored = 0;
    int alreadyThere = 0; // stored by another program since the statement was read
    QList<qint64> rowIds;
    QStringList bankIds;
};

// What the book knows about importing: the categories and tax status it
// proposes, the lines it already holds, and the one transaction that
// stores a statement.
namespace ImportBook {

// The rule key of a description: its words in lower case, without digits
// and punctuation, so "CITY POWER 11/03 #4411" and "City Power 12/02 #4502"
// are one payee. Empty for a description without letters.
QString pattern(const QString& description);

// The description cut to the field's size at a word, the cut marked with "…".
QString fitted(const QString& description, bool* cut = nullptr);

// The lines made ready for review: descriptions fitted; each line's
// category (and an income's tax status) proposed from the rule learnt for
// its payee, else from the newest transaction with the same description;
// lines the book already holds (the same date, amount and description, or
// the same amount within matchDays of a transaction typed by hand) and
// lines whose bank id was imported before or came earlier in the file,
// marked and left out. Lines without ids that repeat in the file are kept
// and marked: a bank does charge the same fee twice a day.
Result prepare(Database& database, const QList<StatementLine>& statement, QList<ImportLine>& lines,
    int matchDays = 3);

// Stores the included lines in one transaction, as the main window records
// them (income with its tax status when the sales tax is on), learns each
// payee's category and remembers the bank's ids. Inside that transaction
// a line whose bank id another program imported meanwhile, or a line
// another program stored meanwhile, is passed over and counted. On any
// failure nothing is stored and the reason names the line.
Result store(Database& database, const QList<ImportLine>& lines, bool salesTax,
    ImportResult* result = nullptr);

} // namespace ImportBook
