// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchemaUpgrade.h"

#include "common/Logging.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SchemaUpgrade)
};

// Version 2: ids that are never given out twice. SQLite cannot change a
// table's key, so each table is made anew and its rows copied over; the
// running totals per day are made anew too (the earliest files of version 1
// have none).
QStringList toVersion2()
{
    QStringList steps;
    for (const QString& table : Schema::tableNames()) {
        const QString old = Schema::quoted(table + QStringLiteral("_version1"));
        steps << QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Schema::quoted(table), old)
              << Schema::createTableStatement(table)
              << QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(Schema::quoted(table), old)
              << QStringLiteral("DROP TABLE %1").arg(old);
    }
    steps << QStringLiteral("DROP TABLE IF EXISTS \"DaySums\"");
    steps += Schema::createIndexStatements();
    steps += DaySums::createStatements();
    steps += DaySums::rebuildStatements();
    return steps;
}

// Version 3: the editing grids sort and filter the rows that are not
// archived on indexes of their own.
QStringList toVersion3()
{
    return Schema::gridIndexStatements();
}

// Version 4: the payees' categories and the banks' ids of imported lines.
QStringList toVersion4()
{
    return Schema::importTableStatements();
}

int fileVersion(QSqlQuery& query)
{
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

Result SchemaUpgrade::bringUpToDate(QSqlDatabase& connection, const QString& path)
{
    QSqlQuery query(connection);
    if (fileVersion(query) >= Schema::version)
        return Result::success();
    // Another program may be upgrading the same file: the write lock decides
    // who does it, and the version is read again under it.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Database::translate(query.lastError(), path);
    const int from = fileVersion(query);
    QStringList steps;
    if (from < 2)
        steps += toVersion2();
    if (from < 3)
        steps += toVersion3();
    if (from < 4)
        steps += toVersion4();
    if (!steps.isEmpty())
        steps << QStringLiteral("PRAGMA user_version=%1").arg(Schema::version);
    for (const QString& step : steps) {
        if (!query.exec(step)) {
            const Result cause = Database::translate(query.lastError(), path);
            query.exec(QStringLiteral("ROLLBACK"));
            qCWarning(logData) << "upgrade of" << path << "from version" << from << "failed at"
                               << step << ":" << cause.description;
            return {Result::Damaged,
                Texts::tr("'%1' was written by an older version of Quillmark and could "
                          "not be brought up to date: %2")
                    .arg(path, cause.description)};
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const Result cause = Database::translate(query.lastError(), path);
        query.exec(QStringLiteral("ROLLBACK"));
        return cause;
    }
    if (from < Schema::version)
        qCInfo(logData) << "upgraded" << path << "from version" << from << "to" << Schema::version;
    return Result::success();
}
