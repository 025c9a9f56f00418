// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "entry/GridModel.h"

class QLocale;
class Regional;

// The book's change history as a grid reads it and as a CSV file holds it:
// when, who, how, of what, the change, its amount, and the values before and
// after in words.
namespace ChangeHistory {

// The columns' places in a line.
enum Field { When, Who, Road, Table, Action, Amount, Before, After };

// The grid's query of the trail of book, newest first, read only.
GridModel::Query query(const Regional& regional, const QString& book);

// Every line model's filter lets through to a CSV file as the report CSVs
// are written: the region's delimiter, ISO dates and times, plain figures.
Result writeCsv(
    const GridModel& model, const QString& path, const Regional& regional, const QString& book);

} // namespace ChangeHistory
