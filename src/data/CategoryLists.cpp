// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryLists.h"

#include "data/Database.h"

Result CategoryLists::names(Database& database, Side side, QStringList& names)
{
    const bool income = side == Side::Income;
    const QString field = income ? QStringLiteral("IncTran") : QStringLiteral("ExpTran");
    Recordset rows = database.openQuery(income
            ? QStringLiteral("SELECT * FROM \"IncomeTran\" ORDER BY \"IncTran\"")
            : QStringLiteral("SELECT * FROM \"ExpenseTran\" ORDER BY \"ExpTran\""));
    while (!rows.lastError().isError() && !rows.eof()) {
        const QVariant name = rows.value(field);
        if (!name.isNull())
            names << name.toString();
        rows.moveNext();
    }
    return rows.lastError();
}

Result CategoryLists::bothLists(Database& database, QStringList& income, QStringList& expenses)
{
    // Each list in the order of its own names, which sort without letter case.
    Recordset rows = database.openQuery(
        QStringLiteral("SELECT 0 AS side, \"IncTran\" AS name FROM \"IncomeTran\" UNION ALL "
                       "SELECT 1, \"ExpTran\" FROM \"ExpenseTran\" ORDER BY 1, 2"));
    for (; !rows.lastError().isError() && !rows.eof(); rows.moveNext()) {
        const QVariant name = rows.value(QStringLiteral("name"));
        if (!name.isNull())
            (rows.value(QStringLiteral("side")).toInt() == 0 ? income : expenses)
                << name.toString();
    }
    return rows.lastError();
}
