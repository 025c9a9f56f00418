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
