// SPDX-License-Identifier: GPL-3.0-or-later
#include "NewBook.h"

#include "data/BookIdentity.h"
#include "data/ChangeTrail.h"
#include "data/DaySums.h"
#include "data/ReceiptStore.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The texts of the tables' making, where they were first.
struct Texts {
    // Gives the struct a tr() that looks its texts up under the context Schema. Another name here
    // would lose the translations filed under that one.
    Q_DECLARE_TR_FUNCTIONS(Schema)
};

using Engine = Schema::Engine;

Result run(QSqlDatabase& connection, const QStringList& statements)
{
    QSqlQuery query(connection);
    for (const QString& statement : statements) {
        // Statements run in list order and the first failure ends the run. No transaction is
        // opened here, so what ran before the failure is not undone by this function.
        if (!query.exec(statement))
            return Result::failure(Texts::tr("The tables of the book could not be made: %1")
                                       .arg(query.lastError().text()));
    }
    return Result::success();
}

} // namespace

Result NewBook::createTrail(QSqlDatabase& connection)
{
    return run(connection, ChangeTrail::triggerStatements(Engine::SQLite));
}

Result NewBook::create(QSqlDatabase& connection)
{
    // The two marks go into the SQLite file's header, where application_id tells the kind of file
    // and user_version the schema's version.
    QStringList statements{QStringLiteral("PRAGMA journal_mode=DELETE"),
        QStringLiteral("PRAGMA application_id=%1").arg(Schema::applicationId),
        QStringLiteral("PRAGMA user_version=%1").arg(Schema::version)};
    // Tables come first, because an index or trigger can only be made on a table that exists. Keep
    // that order when adding to the list.
    for (const QString& table : Schema::tableNames())
        statements << Schema::createTableStatement(table);
    statements += Schema::createIndexStatements();
    statements += DaySums::createStatements();
    statements += Schema::importTableStatements();
    statements += Schema::entryKeyStatements();
    statements += ChangeTrail::tableStatements(Engine::SQLite);
    statements += ChangeTrail::purgeColumnStatements(Engine::SQLite);
    statements += ReceiptStore::tableStatements(Engine::SQLite);
    statements += BookIdentity::tableStatements(Engine::SQLite);
    // Must follow the identity's tables. serverStatements() has no counterpart to this step.
    statements << BookIdentity::madeNowStatement(Engine::SQLite);
    return run(connection, statements);
}

// Only builds the list; running it is left to the caller. The collation stands first so that the
// tables can name it, and being non-deterministic it lets "Rent" equal "rent".
QStringList NewBook::serverStatements()
{
    // Names are compared without regard to letter case, as in the file;
    // ICU's level-2 strength ignores case alone.
    QStringList statements{QStringLiteral("CREATE COLLATION IF NOT EXISTS nocase "
                                          "(provider = icu, locale = 'und-u-ks-level2', "
                                          "deterministic = false)")};
    for (const QString& table : Schema::tableNames())
        statements << Schema::createTableStatement(table, Engine::PostgreSQL);
    statements += Schema::createIndexStatements(Engine::PostgreSQL);
    statements += DaySums::createStatements(Engine::PostgreSQL);
    statements += Schema::importTableStatements(Engine::PostgreSQL);
    // Only the server's list has this step; create() makes no change notifications for a file.
    statements += Schema::changeNotificationStatements(Engine::PostgreSQL);
    // Takes no engine, so file and server get the same statements here.
    statements += Schema::entryKeyStatements();
    statements += ChangeTrail::tableStatements(Engine::PostgreSQL);
    statements += ReceiptStore::tableStatements(Engine::PostgreSQL);
    statements += BookIdentity::tableStatements(Engine::PostgreSQL);
    return statements;
}
