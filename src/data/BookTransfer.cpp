// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookTransfer.h"

#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/IncomeRows.h"
#include "data/Schema.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

// Both engines take this many values in one statement and more (SQLite
// 32 766, PostgreSQL 65 535).
constexpr qsizetype maxValuesPerStatement = 30000;

// The columns of the trail that a copy carries: all but the id, which the
// book that takes a line gives it.
const QStringList& trailColumns()
{
    static const QStringList columns{QStringLiteral("\"ChangedAt\""),
        QStringLiteral("\"ChangedBy\""), QStringLiteral("\"Road\""),
        QStringLiteral("\"TableName\""), QStringLiteral("\"RowID\""), QStringLiteral("\"Action\""),
        QStringLiteral("\"Amount\""), QStringLiteral("\"Before\""), QStringLiteral("\"After\""),
        QStringLiteral("\"LineKey\"")};
    return columns;
}

// The tables a book's rows live in; DaySums follows from Income, the
// closing date and the trail are carried apart.
const QStringList& copiedTables()
{
    // Receipts after the transactions they belong to.
    static const QStringList tables = Schema::tableNames()
        + QStringList{QStringLiteral("Receipts"), QStringLiteral("ImportRules"),
            QStringLiteral("ImportedIds"), QStringLiteral("BookIdentity")};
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

// The rows read gives that wanted lets through, inserted into the table
// quoted of to under columns, many to a statement: a server is a round trip
// away for each.
Result insertRows(QSqlQuery& read, Database& from, Database& to, const QString& quoted,
    const QStringList& columns, const std::function<bool(const QSqlQuery&)>& wanted)
{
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
        if (!wanted(read))
            continue;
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
    return Result::success();
}

Result followCopiedIds(Database& to, const QString& table)
{
    QSqlQuery follow(to.connection());
    for (const QString& statement : to.engine().idsFollowCopiedRows(table)) {
        if (!follow.exec(statement))
            return to.failure(follow.lastError());
    }
    return Result::success();
}

// Receipts one at a time: each may be megabytes, and a book may hold
// gigabytes of them.
Result copyReceipts(Database& from, Database& to)
{
    QList<qint64> ids;
    if (const Result read = from.select(QStringLiteral("SELECT \"ID\" FROM \"Receipts\""),
            [&ids](const Database::Row& row) { ids << row.value(0).toLongLong(); });
        read.isError())
        return read;
    const QStringList columns{QStringLiteral("\"ID\""), QStringLiteral("\"TranID\""),
        QStringLiteral("\"Name\""), QStringLiteral("\"Type\""), QStringLiteral("\"Size\""),
        QStringLiteral("\"SHA256\""), QStringLiteral("\"Bytes\"")};
    QSqlQuery read(from.connection());
    QSqlQuery insert(to.connection());
    if (!read.prepare(QStringLiteral("SELECT %1 FROM \"Receipts\" WHERE \"ID\" = ?")
                          .arg(columns.join(QStringLiteral(", ")))))
        return from.failure(read.lastError());
    if (!insert.prepare(insertStatement(QStringLiteral("\"Receipts\""), columns, 1)))
        return to.failure(insert.lastError());
    for (const qint64 id : std::as_const(ids)) {
        read.addBindValue(id);
        if (!read.exec())
            return from.failure(read.lastError());
        if (!read.next())
            continue; // removed since the list was read
        for (int i = 0; i < columns.size(); ++i)
            insert.addBindValue(read.value(i));
        read.finish();
        if (!insert.exec())
            return to.failure(insert.lastError());
    }
    return followCopiedIds(to, QStringLiteral("Receipts"));
}

Result copyTable(Database& from, Database& to, const QString& table)
{
    if (table == QStringLiteral("Receipts"))
        return copyReceipts(from, to);
    const QString quoted = Schema::quoted(table);
    QSqlQuery read(from.connection());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT * FROM %1").arg(quoted)))
        return from.failure(read.lastError());
    const QSqlRecord record = read.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << Schema::quoted(record.fieldName(i));
    if (const Result copied
        = insertRows(read, from, to, quoted, columns, [](const QSqlQuery&) { return true; });
        copied.isError())
        return copied;
    return followCopiedIds(to, table);
}

} // namespace

Result BookTransfer::replace(
    Database& from, Database& to, std::optional<ChangeTrail::Road> noted, const QString& reason)
{
    // Every table read at one moment: a copy taken while another program
    // imports holds each remembered bank id with its rows.
    if (const Result begun = from.beginSnapshot(); begun.isError())
        return begun;
    const auto endRead = qScopeGuard([&] { from.rollback(); });
    QString closedThrough;
    QVariant closingReason;
    if (const Result read
        = from.select(QStringLiteral("SELECT \"ClosedThrough\", \"Reason\" FROM \"Closing\""),
            [&](const Database::Row& row) {
                closedThrough = row.value(0).toString();
                closingReason = row.value(1);
            });
        read.isError())
        return read;
    // One line for the whole book in the trail, none per row.
    if (const Result told = to.setRoad(noted.value_or(ChangeTrail::Road::Restore)); told.isError())
        return told;
    if (const Result begun = to.beginWrite(); begun.isError())
        return begun;
    QSqlQuery query(to.connection());
    const auto failed = [&](const Result& cause) {
        to.rollback();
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
    // The book's closed rows may go once its closing date is lifted; the
    // copy's comes in with its rows.
    if (!query.exec(QStringLiteral("UPDATE \"Closing\" SET \"ClosedThrough\" = NULL, "
                                   "\"Reason\" = 'replaced by a copy'")))
        return failed(to.failure(query.lastError()));
    for (const QString& table : copiedTables()) {
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(Schema::quoted(table))))
            return failed(to.failure(query.lastError()));
        if (const Result copied = copyTable(from, to, table); copied.isError())
            return failed(copied);
    }
    if (const Result closed
        = to.execute(QStringLiteral("UPDATE \"Closing\" SET \"ClosedThrough\" = ?, \"Reason\" = ?"),
            {closedThrough.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                     : QVariant(closedThrough),
                closingReason});
        closed.isError())
        return failed(closed);
    if (const Result kept = keepTrail(from, to); kept.isError())
        return failed(kept);
    for (const QString& statement : DaySums::rebuildStatements()) {
        if (!query.exec(statement))
            return failed(to.failure(query.lastError()));
    }
    if (quiet && !query.exec(QStringLiteral("ALTER TABLE \"Income\" ENABLE TRIGGER USER")))
        return failed(to.failure(query.lastError()));
    if (noted) {
        if (const Result line = noteReplacement(to, *noted, reason); line.isError())
            return failed(line);
    }
    return to.commit();
}

Result BookTransfer::replace(const QString& from, const QString& to,
    std::optional<ChangeTrail::Road> noted, const QString& reason)
{
    return Book(from).read([&](Database& source) {
        return Book(to).use(
            [&](Database& target) { return replace(source, target, noted, reason); });
    });
}

Result BookTransfer::keepTrail(Database& from, Database& to)
{
    // A line is known by its key, so the same history met in both books
    // (a restored backup of this very book) is kept once.
    QSet<QString> known;
    if (const Result read = to.select(QStringLiteral("SELECT \"LineKey\" FROM \"ChangeTrail\""),
            [&known](const Database::Row& row) { known.insert(row.value(0).toString()); });
        read.isError())
        return read;
    QSqlQuery read(from.connection());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT %1 FROM \"ChangeTrail\" ORDER BY \"ID\"")
                       .arg(trailColumns().join(QStringLiteral(", ")))))
        return from.failure(read.lastError());
    const int keyColumn = int(trailColumns().size()) - 1;
    return insertRows(read, from, to, QStringLiteral("\"ChangeTrail\""), trailColumns(),
        [&](const QSqlQuery& line) { return !known.contains(line.value(keyColumn).toString()); });
}

Result BookTransfer::noteReplacement(Database& to, ChangeTrail::Road road, const QString& reason)
{
    int transactions = 0;
    std::optional<QDate> closed;
    if (const Result counted = IncomeRows::count(to, transactions); counted.isError())
        return counted;
    if (const Result read = ClosingStore::closedThrough(to, closed); read.isError())
        return read;
    QJsonObject what{{QStringLiteral("Rows"), transactions}};
    if (closed)
        what.insert(QStringLiteral("ClosedThrough"), closed->toString(Qt::ISODate));
    if (!reason.isEmpty())
        what.insert(QStringLiteral("Reason"), reason);
    return ChangeTrail::addLine(to,
        {QStringLiteral("Book"), ChangeTrail::roadName(road), QVariant(), QString(),
            QString::fromUtf8(QJsonDocument(what).toJson(QJsonDocument::Compact))});
}
