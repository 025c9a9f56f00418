// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookTransfer.h"

#include "data/Book.h"
#include "data/Database.h"
#include "data/DaySums.h"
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
        return from.failure(read.lastError());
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
        return to.failure(batch.lastError());
    while (read.next()) {
        for (int i = 0; i < columns.size(); ++i)
            values << read.value(i);
        if (values.size() == batchRows * columns.size() && !store(batch))
            return to.failure(batch.lastError());
    }
    if (read.lastError().isValid())
        return from.failure(read.lastError());
    QSqlQuery rest(to.connection());
    if (!values.isEmpty()
        && !(rest.prepare(insertStatement(quoted, columns, int(values.size() / columns.size())))
            && store(rest)))
        return to.failure(rest.lastError());
    for (const QString& statement : to.engine().idsFollowCopiedRows(table)) {
        if (!rest.exec(statement))
            return to.failure(rest.lastError());
    }
    return Result::success();
}

} // namespace

Result BookTransfer::replace(Database& from, Database& to)
{
    // Every table read at one moment: a copy taken while another program
    // imports holds each remembered bank id with its rows.
    if (const Result begun = from.beginSnapshot(); begun.isError())
        return begun;
    const auto endRead = qScopeGuard([&] { from.rollback(); });
    QSqlQuery query(to.connection());
    if (!query.exec(QStringLiteral("BEGIN")))
        return to.failure(query.lastError());
    const auto failed = [&](const Result& cause) {
        query.exec(QStringLiteral("ROLLBACK"));
        return cause;
    };
    // On a server the day sums are made afresh at the end rather than row by
    // row as well: a user who may change the table turns its triggers off
    // for the copy (undone with the rest if the copy fails).
    bool quiet = false;
    if (to.engine().kind() == Schema::Engine::PostgreSQL
        && query.exec(QStringLiteral("SAVEPOINT quiet"))) {
        quiet = query.exec(QStringLiteral("ALTER TABLE \"Income\" DISABLE TRIGGER USER"));
        if (!quiet && !query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT quiet")))
            return failed(to.failure(query.lastError()));
    }
    for (const QString& table : copiedTables()) {
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(Schema::quoted(table))))
            return failed(to.failure(query.lastError()));
        if (const Result copied = copyTable(from, to, table); copied.isError())
            return failed(copied);
    }
    for (const QString& statement : DaySums::rebuildStatements()) {
        if (!query.exec(statement))
            return failed(to.failure(query.lastError()));
    }
    if (quiet && !query.exec(QStringLiteral("ALTER TABLE \"Income\" ENABLE TRIGGER USER")))
        return failed(to.failure(query.lastError()));
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed(to.failure(query.lastError()));
    return Result::success();
}

Result BookTransfer::replace(const QString& from, const QString& to)
{
    return Book(from).read([&to](Database& source) {
        return Book(to).use([&source](Database& target) { return replace(source, target); });
    });
}
