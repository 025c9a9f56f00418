// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Schema.h"

#include <QDate>

#include <QString>
#include <QStringList>

#include <optional>

class Database;

// Running totals of table Income per day and kind, kept by triggers on
// every insert, change and delete, so that the sums over a year read at
// most 366 rows however many years the file holds. A day's count of rows
// tells an empty sum (Null) from a sum of zero.
namespace DaySums {

// The table and its three triggers (on a server, with their functions).
QStringList createStatements(Schema::Engine engine = Schema::Engine::SQLite);

// Fills the table afresh from the rows of Income.
QStringList rebuildStatements();

// One row, column "days": how many days' running totals disagree with the
// rows of Income (a count or a sum other than the rows give).
QString disagreementsSql();

// Income, Expenses and Mileage summed over TranDate from ?1 to ?2 (ISO
// dates, both included); each is Null when no row of its kind matched.
QString rangeSumsSql();

// The same sums from first to last, both included; no value where no row
// of its kind matched.
struct RangeSums {
    std::optional<double> income;
    std::optional<double> expenses;
    std::optional<double> mileage;
};
// Read for several ranges (first and last) at once, in their order.
Result rangeSums(
    Database& database, const QList<std::pair<QDate, QDate>>& ranges, QList<RangeSums>& sums);

} // namespace DaySums
