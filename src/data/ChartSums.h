// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

class Database;

// The sums a report's charts draw, read from a table of the book under
// conditions the report compiled from its formulas.
namespace ChartSums {

// A condition over the table's fields with its bound values.
struct Condition {
    QString sql;
    QVariantList values;
};

enum class Kind {
    Months, // by month: income in a, expenses and mileage (as spent) in b
    Years, // by month: the rows of this year in a, of last year in b
    Categories, // by category, most spent first: spent in a; b is -1 when all of it is mileage
};

struct Row {
    QVariant label; // the month's number, or the category
    double a = 0;
    double b = 0;
};

Result read(Database& database, Kind kind, const QString& table, const Condition& where,
    const Condition& thisYear, const Condition& lastYear, QList<Row>& rows);

} // namespace ChartSums
