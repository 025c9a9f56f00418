// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookTransfer.h"

#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/IncomeRows.h"
#include "data/Schema.h"
#include "data/ServerRoads.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <memory>

namespace {

// Both engines take this many values in one statement and more (SQLite
// 32 766, PostgreSQL 65 535).
constexpr qsizetype maxValuesPerStatement = 30000;

// The columns of the trail that a copy carries: all but the id, which the
// book that takes a line gives it.
const QStringList& trailColumns()
{
    static const QStringList columns{QStringLiteral("ChangedAt"), QStringLiteral("ChangedBy"),
        QStringLiteral("Road"), QStringLiteral("TableName"), QStringLiteral("RowID"),
        QStringLiteral("Action"), QStringLiteral("Amount"), QStringLiteral("Before"),
        QStringLiteral("After"), QStringLiteral("LineKey")};
    return columns;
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

// Where a copy's rows go, a batch at a time: the file takes them as they
// are; a server's workstation hands them to the owner's function for a copy.
using Store = std::function<Result(
    const QString& table, const QStringList& columns, const QVariantList& values, int rows)>;

Store fileStore(Database& to)
{
    // The statement of a whole batch is prepared once per table.
    struct Prepared {
        explicit Prepared(const QSqlDatabase& connection) : insert(connection) {}
        QSqlQuery insert;
        QString table;
        int rows = 0;
    };
    const auto prepared = std::make_shared<Prepared>(to.connection());
    return [&to, prepared](const QString& table, const QStringList& columns,
               const QVariantList& values, int rows) {
        if (prepared->table != table || prepared->rows != rows) {
            QStringList quoted;
            for (const QString& column : columns)
                quoted << Schema::quoted(column);
            prepared->table.clear();
            if (!prepared->insert.prepare(insertStatement(Schema::quoted(table), quoted, rows)))
                return to.failure(prepared->insert.lastError());
            prepared->table = table;
            prepared->rows = rows;
        }
        for (const QVariant& value : values)
            prepared->insert.addBindValue(value);
        return prepared->insert.exec() ? Result::success()
                                       : to.failure(prepared->insert.lastError());
    };
}

Store serverStore(Database& to)
{
    return [&to](const QString& table, const QStringList& columns, const QVariantList& values,
               int rows) {
        QJsonArray batch;
        for (int row = 0; row < rows; ++row) {
            QJsonObject object;
            for (int i = 0; i < columns.size(); ++i) {
                // A null of any type is JSON's null, never an empty text.
                const QVariant& value = values.at(row * columns.size() + i);
                object.insert(columns.at(i),
                    value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue::fromVariant(value));
            }
            batch.append(object);
        }
        return to.select(ServerRoads::copyRows(),
            {table, QString::fromUtf8(QJsonDocument(batch).toJson(QJsonDocument::Compact))},
            [](const Database::Row&) {});
    };
}

// The rows read gives that wanted lets through, stored under columns into
// table, many at a time: a server is a round trip away for each batch.
Result copyRows(QSqlQuery& read, Database& from, const QString& table, const QStringList& columns,
    const std::function<bool(const QSqlQuery&)>& wanted, const Store& store)
{
    const int batchRows = std::clamp(int(maxValuesPerStatement / columns.size()), 1, 500);
    QVariantList values;
    const auto flush = [&] {
        const Result stored = store(table, columns, values, int(values.size() / columns.size()));
        values.clear();
        return stored;
    };
    while (read.next()) {
        if (!wanted(read))
            continue;
        for (int i = 0; i < columns.size(); ++i)
            values << read.value(i);
        if (values.size() == batchRows * columns.size()) {
            if (const Result stored = flush(); stored.isError())
                return stored;
        }
    }
    if (read.lastError().isValid())
        return from.failure(read.lastError());
    return values.isEmpty() ? Result::success() : flush();
}

bool onServer(const Database& book)
{
    return book.engine().kind() == Schema::Engine::PostgreSQL;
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
    if (!insert.prepare(onServer(to) ? ServerRoads::copyReceipt()
                                     : insertStatement(QStringLiteral("\"Receipts\""), columns, 1)))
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
    return Result::success();
}

Result copyTable(Database& from, Database& to, const QString& table, const Store& store)
{
    if (table == QStringLiteral("Receipts"))
        return copyReceipts(from, to);
    QSqlQuery read(from.connection());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT * FROM %1").arg(Schema::quoted(table))))
        return from.failure(read.lastError());
    const QSqlRecord record = read.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << record.fieldName(i);
    return copyRows(
        read, from, table, columns, [](const QSqlQuery&) { return true; }, store);
}

// The lines of from's trail that to's lacks, stored into to's.
Result copyTrail(Database& from, Database& to, const Store& store)
{
    // A line is known by its key, so the same history met in both books
    // (a restored backup of this very book) is kept once.
    QSet<QString> known;
    if (const Result read = to.select(QStringLiteral("SELECT \"LineKey\" FROM \"ChangeTrail\""),
            [&known](const Database::Row& row) { known.insert(row.value(0).toString()); });
        read.isError())
        return read;
    QStringList quoted;
    for (const QString& column : trailColumns())
        quoted << Schema::quoted(column);
    QSqlQuery read(from.connection());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT %1 FROM \"ChangeTrail\" ORDER BY \"ID\"")
                       .arg(quoted.join(QStringLiteral(", ")))))
        return from.failure(read.lastError());
    const int keyColumn = int(trailColumns().size()) - 1;
    return copyRows(
        read, from, QStringLiteral("ChangeTrail"), trailColumns(),
        [&](const QSqlQuery& line) { return !known.contains(line.value(keyColumn).toString()); },
        store);
}

// A server book takes the copy through its owner's functions, which lift
// and set the closing date, make the day sums afresh and write the line.
Result replaceOnServer(Database& from, Database& to, const QVariant& closedThrough,
    const QVariant& closingReason, std::optional<ChangeTrail::Road> noted, const QString& reason)
{
    const ChangeTrail::Road road = noted.value_or(ChangeTrail::Road::Restore);
    if (const Result begun = to.select(
            ServerRoads::beginCopy(), {ChangeTrail::roadName(road)}, [](const Database::Row&) {});
        begun.isError())
        return begun;
    const Store store = serverStore(to);
    for (const QString& table : Schema::copiedTables()) {
        if (const Result copied = copyTable(from, to, table, store); copied.isError())
            return copied;
    }
    if (const Result kept = copyTrail(from, to, store); kept.isError())
        return kept;
    return to.select(ServerRoads::endCopy(),
        {closedThrough, closingReason, noted.has_value(),
            reason.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(reason)},
        [](const Database::Row&) {});
}

// The file takes the copy itself: its road, told to the book, spares the
// lines per row.
Result replaceOnFile(Database& from, Database& to, const QVariant& closedThrough,
    const QVariant& closingReason, std::optional<ChangeTrail::Road> noted, const QString& reason)
{
    // The book's closed rows may go once its closing date is lifted; the
    // copy's comes in with its rows.
    if (const Result lifted = to.execute(QStringLiteral(
            "UPDATE \"Closing\" SET \"ClosedThrough\" = NULL, \"Reason\" = 'replaced by a copy'"));
        lifted.isError())
        return lifted;
    const Store store = fileStore(to);
    for (const QString& table : Schema::copiedTables()) {
        if (const Result emptied
            = to.execute(QStringLiteral("DELETE FROM %1").arg(Schema::quoted(table)));
            emptied.isError())
            return emptied;
        if (const Result copied = copyTable(from, to, table, store); copied.isError())
            return copied;
    }
    if (const Result closed
        = to.execute(QStringLiteral("UPDATE \"Closing\" SET \"ClosedThrough\" = ?, \"Reason\" = ?"),
            {closedThrough, closingReason});
        closed.isError())
        return closed;
    if (const Result kept = copyTrail(from, to, store); kept.isError())
        return kept;
    for (const QString& statement : DaySums::rebuildStatements()) {
        if (const Result made = to.execute(statement); made.isError())
            return made;
    }
    if (!noted)
        return Result::success();
    return BookTransfer::noteReplacement(to, *noted, reason);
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
    QVariant closedThrough(QMetaType(QMetaType::QString));
    QVariant closingReason(QMetaType(QMetaType::QString));
    if (const Result read
        = from.select(QStringLiteral("SELECT \"ClosedThrough\", \"Reason\" FROM \"Closing\""),
            [&](const Database::Row& row) {
                if (!row.value(0).toString().isEmpty())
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
    const Result copied = onServer(to)
        ? replaceOnServer(from, to, closedThrough, closingReason, noted, reason)
        : replaceOnFile(from, to, closedThrough, closingReason, noted, reason);
    if (copied.isError()) {
        to.rollback();
        return copied;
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
    return copyTrail(from, to, onServer(to) ? serverStore(to) : fileStore(to));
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
