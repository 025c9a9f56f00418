// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Database;
class Regional;

// The figures of the year totals panel: income, expenses (mileage included)
// and the profit or loss over a range of dates.
namespace YearTotals {

// First and last day, both included.
struct Range {
    QDate first;
    QDate last;
};

// The current calendar year.
Range currentYear(QDate today);
// The previous year from 1 January up to today one year earlier (today
// minus 365 days, so 1 March 2008 gives 2 March 2007).
Range previousYearToDate(QDate today);

// One sum of TranAmt: unread when the query failed, no value when no row matched.
struct Sum {
    bool read = false;
    std::optional<double> value;
};

struct Sums {
    Sum income;
    Sum expenses;
    Sum mileage;
};

// The three sums of the range, read from the running totals per day.
Sums query(Database& database, const Range& range);
// The same for several ranges, read at once.
QList<Sums> query(Database& database, const QList<Range>& ranges);

// The three boxes of one half of the panel.
struct Figures {
    QString income;
    QString expenses;
    QString profit;
    bool loss = false; // the profit box shows red
};

// The panel's rule for turning the sums into box texts. A sum that could not
// be read leaves its box as it was; an empty sum shows "$0.0"; each step
// reads the box texts back as numbers, and a text that cannot be read leaves
// the box that needs it unchanged.
Figures apply(const Regional& regional, const Sums& sums, Figures shown);

} // namespace YearTotals
