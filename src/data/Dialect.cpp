// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dialect.h"

#include "data/BookLocation.h"
#include "data/Database.h"

// Picks the SQL that differs between a SQLite book file and a PostgreSQL book. Most functions ask
// the open Database for its engine and run the statement on it, while caseBlindLike() needs only a
// location. The begin functions leave a transaction open on success, which the caller must commit
// or roll back.
qint64 Dialect::lastInsertedId(Database& database)
{
    Recordset id
        = database.openQuery(QStringLiteral("SELECT %1 AS id").arg(lastInsertedIdSql(database)));
    return id.eof() ? 0 : id.value(QStringLiteral("id")).toLongLong();
}

// Both expressions answer for the current connection, so use them there before another row is
// added.
QString Dialect::lastInsertedIdSql(const Database& database)
{
    return database.engine() == Schema::Engine::PostgreSQL ? QStringLiteral("lastval()")
                                                           : QStringLiteral("last_insert_rowid()");
}

bool Dialect::beginWrite(Database& database)
{
    // A server's rows are locked as they are written; the file is locked whole.
    return database.execute(database.engine() == Schema::Engine::PostgreSQL
            ? QStringLiteral("BEGIN")
            : QStringLiteral("BEGIN IMMEDIATE"));
}

bool Dialect::beginExclusiveWrite(Database& database)
{
    if (!beginWrite(database))
        return false;
    if (database.engine() != Schema::Engine::PostgreSQL)
        return true;
    // Released by the commit or the rollback.
    if (database.execute(QStringLiteral("SELECT pg_advisory_xact_lock(7510222601)")))
        return true;
    // The transaction is already open when the lock fails, so it is ended here. The caller sees
    // false and has nothing to undo.
    static_cast<void>(database.execute(QStringLiteral("ROLLBACK")));
    return false;
}

bool Dialect::beginSnapshot(Database& database)
{
    return database.execute(database.engine() == Schema::Engine::PostgreSQL
            ? QStringLiteral("BEGIN TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY")
            : QStringLiteral("BEGIN"));
}

QString Dialect::caseBlindLike(const QString& location)
{
    return BookLocation::isServer(location) ? QStringLiteral("ILIKE") : QStringLiteral("LIKE");
}
