// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsStore.h"

#include "data/Database.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OptionsStore)
};

// Edits the first row of Type; with addWhenEmpty, an empty table gets one.
template <typename SetFields>
Result editFirstRow(Database& database, bool addWhenEmpty, SetFields setFields)
{
    Recordset row = database.openTable(QStringLiteral("Type"));
    if (row.lastError().isError())
        return row.lastError();
    if (row.eof() && !addWhenEmpty)
        return Result{Result::NoCurrentRecord, Texts::tr("No current record.")};
    row.eof() ? row.addNew() : row.edit();
    setFields(row);
    row.update();
    return row.lastError();
}

} // namespace

Result OptionsStore::storeWith(const QString& databasePath, bool with)
{
    Database database;
    if (!database.open(databasePath))
        return database.lastError();
    return editFirstRow(
        database, false, [with](Recordset& row) { row.setValue(QStringLiteral("With"), with); });
}

Result OptionsStore::storeShow(const QString& databasePath, bool show)
{
    Database database;
    if (!database.open(databasePath))
        return database.lastError();
    return editFirstRow(
        database, true, [show](Recordset& row) { row.setValue(QStringLiteral("Show"), show); });
}

Result OptionsStore::storePeriod(Database& database, const Period& period)
{
    if (!database.isOpen())
        return database.lastError();
    return editFirstRow(database, false, [&period](Recordset& row) {
        row.setValue(QStringLiteral("Monthly"), period.monthly);
        row.setValue(QStringLiteral("Qrtly"), period.qrtly);
        row.setValue(QStringLiteral("BiAnn"), period.biAnn);
        row.setValue(QStringLiteral("Ann"), period.ann);
    });
}
