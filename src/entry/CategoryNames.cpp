// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryNames.h"

#include "data/Database.h"

namespace {

// Appends the names of one table; returns the error that stopped the walk.
Result readNames(
    Database& database, const QString& select, const QString& field, QStringList& names)
{
    Recordset rows = database.openQuery(select);
    while (!rows.lastError().isError() && !rows.eof()) {
        const QVariant name = rows.value(field);
        if (!name.isNull())
            names << name.toString();
        rows.moveNext();
    }
    return rows.lastError();
}

} // namespace

CategoryNames CategoryNames::read(Database& database)
{
    CategoryNames names;
    names.error
        = readNames(database, QStringLiteral("SELECT * FROM \"IncomeTran\" ORDER BY \"IncTran\""),
            QStringLiteral("IncTran"), names.income);
    const Result expenses
        = readNames(database, QStringLiteral("SELECT * FROM \"ExpenseTran\" ORDER BY \"ExpTran\""),
            QStringLiteral("ExpTran"), names.expenses);
    if (!names.error.isError())
        names.error = expenses;
    return names;
}
