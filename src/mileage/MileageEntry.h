// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/IncomeRows.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;
class Regional;

// The rules of the mileage window: the total of miles times rate, and the
// row it stores.
namespace MileageEntry {

// Miles times rate times -1 in the plain general number form (up to 15
// significant digits, no grouping, no rounding to cents: -58.2, -16.005);
// nothing when either text is empty or not a number, or the product overflows.
std::optional<QString> total(const Regional& regional, const QString& miles, const QString& rate);

struct Texts {
    QString total;
    QString rate;
    QDate date;
    QString description;
    QString miles;
    QString key; // see EntryKey; none: stored without one
};

// Stores one mileage row. Each field is set on its own: a text that is not
// a number leaves its field empty and the others are still set.
Result store(Database& database, const Regional& regional, const Texts& texts,
    IncomeRows::StoredRow* stored = nullptr);

} // namespace MileageEntry
