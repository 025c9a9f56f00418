// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookIdentity.h"

#include "data/Database.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using Kind = Schema::Engine;

// Keeps a book's id and making time in a table whose key check allows a single row. The table
// statements insert that row with a fresh id, and a separate statement stamps the time.
// leaveUnmade() blanks both, after which claim() fills them in again, once. The engines differ
// only in the SQL expressions for a new id and the current time.
QString table()
{
    return QStringLiteral("CREATE TABLE \"BookIdentity\" (\"ID\" INTEGER PRIMARY KEY CONSTRAINT "
                          "\"BookIdentity_one\" CHECK (\"ID\" = 1), \"BookID\" TEXT NOT NULL, "
                          "\"MadeAt\" TEXT)");
}

// An SQL expression, not a value: the database makes the id when the statement runs. Either engine
// yields 16 lowercase hex digits.
QString newId(Kind engine)
{
    return engine == Kind::PostgreSQL
        ? QStringLiteral("substr(md5(random()::text || clock_timestamp()::text), 1, 16)")
        : QStringLiteral("lower(hex(randomblob(8)))");
}

// Both expressions give UTC text such as 2026-01-05T09:30:00Z, the ISO form that read() parses; a
// change here must keep to it.
QString now(Kind engine)
{
    return engine == Kind::PostgreSQL ? QStringLiteral(
               "to_char(clock_timestamp() AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')")
                                      : QStringLiteral("strftime('%Y-%m-%dT%H:%M:%SZ', 'now')");
}

} // namespace

QStringList BookIdentity::tableStatements(Kind engine)
{
    return {table(),
        QStringLiteral("INSERT INTO \"BookIdentity\" (\"ID\", \"BookID\") VALUES (1, %1)")
            .arg(newId(engine))};
}

QString BookIdentity::madeNowStatement(Kind engine)
{
    return QStringLiteral("UPDATE \"BookIdentity\" SET \"MadeAt\" = %1").arg(now(engine));
}

bool BookIdentity::leaveUnmade(QSqlDatabase& connection)
{
    return QSqlQuery(connection)
        .exec(QStringLiteral("UPDATE \"BookIdentity\" SET \"BookID\" = '', \"MadeAt\" = NULL"));
}

QString BookIdentity::claimStatement(Kind engine)
{
    // The WHERE clause makes a repeated run harmless: a book that has an id keeps it and its time.
    return QStringLiteral(
        "UPDATE \"BookIdentity\" SET \"BookID\" = %1, \"MadeAt\" = %2 WHERE \"BookID\" = ''")
        .arg(newId(engine), now(engine));
}

QSqlError BookIdentity::claim(QSqlDatabase& connection, Kind engine)
{
    // Read first: nearly every opening finds its id, and writes nothing.
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("SELECT \"BookID\" FROM \"BookIdentity\"")))
        return query.lastError();
    // No row, or an id already there: nothing is written, and the default QSqlError means no
    // error.
    if (!query.next() || !query.value(0).toString().isEmpty())
        return {};
    if (!query.exec(claimStatement(engine)))
        return query.lastError();
    return {};
}

Result BookIdentity::read(Database& database, Identity& identity)
{
    // Cleared first, so that an empty table leaves no id from an earlier call.
    identity = {};
    return database.select(QStringLiteral("SELECT \"BookID\", \"MadeAt\" FROM \"BookIdentity\""),
        {}, [&](const Database::Row& row) {
            identity.id = row.value(0).toString();
            identity.madeAt = QDateTime::fromString(row.value(1).toString(), Qt::ISODate);
        });
}
