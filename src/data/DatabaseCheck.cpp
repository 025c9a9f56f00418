// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseCheck.h"

#include "data/Database.h"
#include "data/DaySums.h"
#include "data/Schema.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseCheck)
};

} // namespace

Result DatabaseCheck::check(const QString& path)
{
    // Read only: a copy is looked at, never changed (nor brought up to date).
    Database database;
    if (!database.open(path, Database::Access::ReadOnly))
        return database.lastError();
    for (const QString& table : Schema::tableNames()) {
        Recordset rows = database.openQuery(
            QStringLiteral("SELECT count(*) AS n FROM %1").arg(Schema::quoted(table)));
        if (rows.lastError().isError())
            return rows.lastError();
    }
    Recordset quickCheck = database.openQuery(QStringLiteral("PRAGMA quick_check"));
    const QString verdict = quickCheck.value(QStringLiteral("quick_check")).toString();
    if (quickCheck.lastError().isError())
        return quickCheck.lastError();
    if (verdict != QStringLiteral("ok"))
        return Result::failure(
            Texts::tr("'%1' is damaged: %2").arg(path, verdict), Result::Damaged);
    return Result::success();
}

Result DatabaseCheck::repairDaySums(Database& database, int& disagreeing)
{
    Recordset check = database.openQuery(DaySums::disagreementsSql());
    disagreeing = check.value(QStringLiteral("days")).toInt();
    if (check.lastError().isError())
        return check.lastError();
    check.close();
    if (disagreeing == 0)
        return Result::success();
    bool rebuilt = database.execute(QStringLiteral("BEGIN IMMEDIATE"));
    for (const QString& statement : DaySums::rebuildStatements())
        rebuilt = rebuilt && database.execute(statement);
    if (!rebuilt || !database.execute(QStringLiteral("COMMIT"))) {
        const Result failed = database.lastError();
        database.execute(QStringLiteral("ROLLBACK"));
        return failed;
    }
    return Result::success();
}
