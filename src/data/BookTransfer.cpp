// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookTransfer.h"

#include "data/Database.h"
#include "data/DaySums.h"
#include "data/Dialect.h"
#include "data/Schema.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Both engines take this many values in one statement and more (SQLite
// 32 766, PostgreSQL 65 535).
constexpr qsizetype maxValuesPerStatement = 30000;

// The tables a book's rows live in; DaySums follows from Income.
const QStringList& copiedTables()
{
    static const QStringList tables = Schema::tableNames()
        + QStringList{QStringLiteral("ImportRules"), QStringLiteral("ImportedIds")};
    return tables;
}

// "INSERT INTO table (columns) VALUES (?, ...), (?, ...)" for rows rows.
QString insertStatement(const QString& quoted, const QStringList& columns, int rows)
{
    const QString row = QLatin1Char('(')
        + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(quoted, columns.join(QStringLiteral(", ")),
            QStringList(rows, row).join(QStringLiteral(", ")));
}

Result copyTable(Database& from, Database& to, const QString& table)
{
    const QString quoted = Schema::quoted(table);
    QSqlQuery read(from.connection());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT * FROM %1").arg(quoted)))
        return Database::translate(read.lastError(), from.path());
    const QSqlRecord record = read.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << Schema::quoted(record.fieldName(i));
    // Many rows to a statement: a server is a round trip away for each.
    const int batchRows = std::clamp(int(maxValuesPerStatement / columns.size()), 1, 500);
    QVariantList values;
    const auto store = [&](QSqlQuery& insert) {
        for (const QVariant& value : std::as_const(values))
            insert.addBindValue(value);
        values.clear();
        return insert.exec();
    };
    QSqlQuery batch(to.connection());
    if (!batch.prepare(insertStatement(quoted, columns, batchRows)))
        return Database::translate(batch.lastError(), to.path());
    while (read.next()) {
        for (int i = 0; i < columns.size(); ++i)
            values << read.value(i);
        if (values.size() == batchRows * columns.size() && !store(batch))
            return Database::translate(batch.lastError(), to.path());
    }
    if (read.lastError().isValid())
        return Database::translate(read.lastError(), from.path());
    QSqlQuery rest(to.connection());
    if (!values.isEmpty()
        && !(rest.prepare(insertStatement(quoted, columns, int(values.size() / columns.size())))
            && store(rest)))
        return Database::translate(rest.lastError(), to.path());
    // New rows on a server take ids after the copied ones.
    if (to.engine() == Schema::Engine::PostgreSQL && table != QStringLiteral("ImportedIds")
        && !rest.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'ID'), "
                                     "coalesce(max(\"ID\"), 0) + 1, false) FROM %1")
                          .arg(quoted)))
        return Database::translate(rest.lastError(), to.path());
    return Result::success();
}

} // namespace

Result BookTransfer::replace(Database& from, Database& to)
{
    // Every table read at one moment: a copy taken while another program
    // imports holds each remembered bank id with its rows.
    if (!Dialect::beginSnapshot(from))
        return from.lastError();
    const auto endRead
        = qScopeGuard([&] { static_cast<void>(from.execute(QStringLiteral("ROLLBACK"))); });
    QSqlQuery query(to.connection());
    if (!query.exec(QStringLiteral("BEGIN")))
        return Database::translate(query.lastError(), to.path());
    const auto failed = [&](const Result& cause) {
        query.exec(QStringLiteral("ROLLBACK"));
        return cause;
    };
    // On a server the day sums are made afresh at the end rather than row by
    // row as well: a user who may change the table turns its triggers off
    // for the copy (undone with the rest if the copy fails).
    bool quiet = false;
    if (to.engine() == Schema::Engine::PostgreSQL
        && query.exec(QStringLiteral("SAVEPOINT quiet"))) {
        quiet = query.exec(QStringLiteral("ALTER TABLE \"Income\" DISABLE TRIGGER USER"));
        if (!quiet && !query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT quiet")))
            return failed(Database::translate(query.lastError(), to.path()));
    }
    for (const QString& table : copiedTables()) {
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(Schema::quoted(table))))
            return failed(Database::translate(query.lastError(), to.path()));
        if (const Result copied = copyTable(from, to, table); copied.isError())
            return failed(copied);
    }
    for (const QString& statement : DaySums::rebuildStatements()) {
        if (!query.exec(statement))
            return failed(Database::translate(query.lastError(), to.path()));
    }
    if (quiet && !query.exec(QStringLiteral("ALTER TABLE \"Income\" ENABLE TRIGGER USER")))
        return failed(Database::translate(query.lastError(), to.path()));
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed(Database::translate(query.lastError(), to.path()));
    return Result::success();
}

Result BookTransfer::replace(const QString& from, const QString& to)
{
    Database source;
    Database target;
    if (!source.open(from, Database::Access::ReadOnly))
        return source.lastError();
    if (!target.open(to))
        return target.lastError();
    return replace(source, target);
}
