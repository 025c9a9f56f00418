// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/AmountReader.h"
#include "common/DateReader.h"
#include "common/Regional.h"

#include <QDate>
#include <QString>

// One line of a bank statement as a reader gives it, before it is checked
// against the book: income when the amount is above zero, an expense below.
struct StatementLine {
    int lineNumber = 0; // in the file, for messages
    QDate date;
    double amount = 0;
    QString description;
    QString bankId; // the bank's own id of the line (OFX FITID, a mapped column), empty when none
    QString account; // the account the file says the line is of, empty when it names none
    bool openingBalance = false; // a QIF account's opening balance, no income
    QString problem; // why the line cannot be stored as the file has it; empty when it can
    QString leftOut; // why it starts left out: a balance or total, no transaction
};

// How the user's region writes numbers and dates, and this year: what a
// reader takes when a file reads either way.
struct StatementRegion {
    int referenceYear = 2000; // two-digit years lie around it
    DateReader::Order dateOrder = DateReader::Order::MonthDayYear;
    AmountReader::Mark mark = AmountReader::Mark::Point;

    static StatementRegion of(const Regional& regional, int referenceYear)
    {
        return {referenceYear, DateReader::orderOf(regional.shortDateFormat()),
            AmountReader::markOf(regional.locale().decimalPoint().front())};
    }
};

// Bounds no bank statement comes near; a file beyond one is refused at
// once, before it can take the memory or the time of the program.
namespace StatementLimits {
constexpr int lines = 200000;
constexpr int columns = 200;
constexpr int fields = 4000000; // of all lines together
constexpr int fieldLength = 10000;
constexpr int nesting = 64;
} // namespace StatementLimits
