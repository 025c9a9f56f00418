// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchemaUpgrade.h"

#include "common/Logging.h"
#include "data/BookGuards.h"
#include "data/BookIdentity.h"
#include "data/BookLocation.h"
#include "data/BookOwner.h"
#include "data/ChangeTrail.h"
#include "data/DaySums.h"
#include "data/Engine.h"
#include "data/ReceiptStore.h"
#include "data/Schema.h"
#include "data/ServerRoads.h"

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

// Version 5: a server book tells the workstations when its rows change; the
// file has nothing to add.
QStringList toVersion5(Schema::Engine engine)
{
    return Schema::changeNotificationStatements(engine);
}

// The server keeps the version in a table of its own, the file in its header.
int bookVersion(QSqlQuery& query, Schema::Engine engine)
{
    const bool read = engine == Schema::Engine::PostgreSQL
        ? query.exec(
            QStringLiteral("SELECT \"Version\" FROM \"%1\"").arg(Schema::serverVersionTable()))
        : query.exec(QStringLiteral("PRAGMA user_version"));
    if (!read || !query.next())
        return -1;
    return query.value(0).toInt();
}

QString setVersion(Schema::Engine engine)
{
    return engine == Schema::Engine::PostgreSQL
        ? QStringLiteral("UPDATE \"%1\" SET \"Version\" = %2")
              .arg(Schema::serverVersionTable())
              .arg(Schema::version)
        : QStringLiteral("PRAGMA user_version=%1").arg(Schema::version);
}

// Another program may be upgrading the same book: the write lock decides who
// does it, and the version is read again under it.
QStringList writeLock(Schema::Engine engine)
{
    // Either is held until the commit or the rollback.
    if (engine == Schema::Engine::PostgreSQL)
        return {QStringLiteral("BEGIN"),
            QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(Schema::applicationId)};
    return {QStringLiteral("BEGIN IMMEDIATE")};
}

} // namespace

QStringList SchemaUpgrade::step(int version, Schema::Engine engine)
{
    const bool file = engine == Schema::Engine::SQLite;
    switch (version) {
    case 2:
        return file ? toVersion2() : QStringList();
    case 3:
        return file ? toVersion3() : QStringList();
    case 4:
        return file ? toVersion4() : QStringList();
    case 5:
        return toVersion5(engine);
    case 6:
        return Schema::entryKeyStatements();
    case 7:
        // The rows already there are not in the trail: it starts now.
        return ChangeTrail::tableStatements(engine) + ChangeTrail::firstTriggerStatements(engine);
    case 8:
        return ReceiptStore::tableStatements(engine)
            + ChangeTrail::receiptTriggerStatements(engine);
    case 9:
        // No insert replaces a row, a receipt is never changed, and a
        // purge's line stands only for the rows of its dates.
        return ChangeTrail::purgeRuleStatements(engine) + BookGuards::statements(engine);
    case 10:
        // Which book it is, so that a copy of another is never restored unasked.
        return BookIdentity::tableStatements(engine);
    case 11:
        // On a server the owner and the workstations apart: the bulk roads
        // in the owner's functions, the trail's functions believing them
        // alone, and the workstations' rights. The file has nothing to add.
        // A later step that makes or replaces a function ends with the
        // rights again: a function made anew runs as its caller, its search
        // path unset.
        if (file)
            return {};
        return ChangeTrail::purgeRuleStatements(engine) + ServerRoads::statements()
            + BookOwner::rightsStatements();
    default:
        return {};
    }
}

Result SchemaUpgrade::bringUpToDate(
    QSqlDatabase& connection, const Engine& engine, const QString& location)
{
    const Schema::Engine kind = engine.kind();
    QSqlQuery query(connection);
    const int seen = bookVersion(query, kind);
    if (seen == Schema::version)
        return Result::success();
    if (seen > Schema::version)
        return {Result::NotQuillmarkDatabase,
            Texts::tr("The book %1 was made by a newer version of Quillmark.")
                .arg(BookLocation::describe(location))};
    for (const QString& statement : writeLock(kind)) {
        if (!query.exec(statement)) {
            const Result cause = engine.translate(query.lastError(), location);
            query.exec(QStringLiteral("ROLLBACK"));
            return cause;
        }
    }
    const int from = bookVersion(query, kind);
    if (from < 0) {
        const Result cause = engine.translate(query.lastError(), location);
        query.exec(QStringLiteral("ROLLBACK"));
        // A workstation has no right to a book its keeper has not yet set
        // apart from the owner: the words say who must open it first.
        if (kind == Schema::Engine::PostgreSQL && cause.number == Result::ReadOnly) {
            if (const Result owner = BookOwner::actAsOwner(query, engine, location, true);
                owner.isError())
                return owner;
        }
        return cause;
    }
    if (kind == Schema::Engine::PostgreSQL) {
        if (from < firstServerVersion) {
            query.exec(QStringLiteral("ROLLBACK"));
            return {Result::NotQuillmarkDatabase,
                Texts::tr("The book %1 has a version no Quillmark server book ever had.")
                    .arg(BookLocation::describe(location))};
        }
        if (const Result owner
            = BookOwner::actAsOwner(query, engine, location, from < workstationsApartVersion);
            owner.isError()) {
            query.exec(QStringLiteral("ROLLBACK"));
            return owner;
        }
    }
    QStringList steps;
    for (int version = from + 1; version <= Schema::version; ++version)
        steps += step(version, kind);
    if (from < Schema::version)
        steps << setVersion(kind);
    for (const QString& step : steps) {
        if (!query.exec(step)) {
            const Result cause = engine.translate(query.lastError(), location);
            query.exec(QStringLiteral("ROLLBACK"));
            qCWarning(logData) << "upgrade of" << BookLocation::describe(location) << "from version"
                               << from << "failed at" << step << ":" << cause.description;
            return {Result::Damaged,
                Texts::tr("'%1' was written by an older version of Quillmark and could "
                          "not be brought up to date: %2")
                    .arg(BookLocation::describe(location), cause.description)};
        }
    }
    if (!query.exec(QStringLiteral("COMMIT"))) {
        const Result cause = engine.translate(query.lastError(), location);
        query.exec(QStringLiteral("ROLLBACK"));
        return cause;
    }
    if (from < Schema::version)
        qCInfo(logData) << "upgraded" << BookLocation::describe(location) << "from version" << from
                        << "to" << Schema::version;
    return Result::success();
}
