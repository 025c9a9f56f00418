// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryLists.h"

#include "data/Database.h"

// Reads the category names of a book, one list with a statement of its own or both lists with a
// single one. The names are appended, so a caller that wants a fresh list passes an empty one.
Result CategoryLists::names(Database& database, Side side, QStringList& names)
{
    const bool income = side == Side::Income;
    const QString field = income ? QStringLiteral("IncTran") : QStringLiteral("ExpTran");
    return database.select(income
            ? QStringLiteral("SELECT * FROM \"IncomeTran\" ORDER BY \"IncTran\"")
            : QStringLiteral("SELECT * FROM \"ExpenseTran\" ORDER BY \"ExpTran\""),
        [&](const Database::Row& row) {
            // NULL alone is skipped; an empty text would be kept as a name.
            if (const QVariant name = row.value(field); !name.isNull())
                names << name.toString();
        });
}

// The number in the first column, 0 for income and 1 for expenses, tells which list a row belongs
// to, and sorting by it first keeps each list's names in their own order.
Result CategoryLists::bothLists(Database& database, QStringList& income, QStringList& expenses)
{
    // Each list in the order of its own names, which sort without letter case.
    return database.select(
        QStringLiteral("SELECT 0 AS side, \"IncTran\" AS name FROM \"IncomeTran\" UNION ALL "
                       "SELECT 1, \"ExpTran\" FROM \"ExpenseTran\" ORDER BY 1, 2"),
        [&](const Database::Row& row) {
            if (const QVariant name = row.value(1); !name.isNull())
                (row.value(0).toInt() == 0 ? income : expenses) << name.toString();
        });
}
