// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/RowCondition.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

// The sums a report's charts draw, read from a table of the book under
// conditions the report compiled from its formulas.
namespace ChartSums {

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

Result read(const QString& databasePath, Kind kind, const QString& table, const RowCondition& where,
    const RowCondition& thisYear, const RowCondition& lastYear, QList<Row>& rows);

} // namespace ChartSums
