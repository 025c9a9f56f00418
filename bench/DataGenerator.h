// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Fills a copy of the delivered database with realistic transactions for the
// benchmarks: incomes, expenses and mileage in the proportions of a small
// shop, spread over a range of years, the older years archived.
namespace DataGenerator {

struct Plan {
    qint64 rows = 0;
    int firstYear = 2007;
    int lastYear = 2026;
    int archivedBefore = 2020; // years before this one are archived
    quint32 seed = 42;
};

// Appends the rows in one transaction. Returns an empty text on success.
QString fill(const QString& databasePath, const Plan& plan);

// Runs one statement on the file. Returns an empty text on success.
QString run(const QString& databasePath, const char* sql);

} // namespace DataGenerator
