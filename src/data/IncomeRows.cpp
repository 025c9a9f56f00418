// SPDX-License-Identifier: GPL-3.0-or-later
#include "IncomeRows.h"

#include "data/ChangeTrail.h"
#include "data/Database.h"
#include "data/Engine.h"
#include "data/Schema.h"
#include "data/ServerRoads.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(IncomeRows)
};

} // namespace

IncomeRows::StoredRow IncomeRows::storedRow(const QSqlRecord& record)
{
    // Names and values are appended in step, so index i means the same field in both lists.
    // StoredRow::value() and removeUnchanged() rely on that.
    StoredRow row;
    for (int i = 0; i < record.count(); ++i) {
        row.fields << record.fieldName(i);
        row.values << record.value(i);
    }
    return row;
}

Result IncomeRows::byIds(Database& database, const QList<qint64>& ids, QList<StoredRow>& rows)
{
    rows.clear();
    if (ids.isEmpty())
        return Result::success();
    // Two bound values serve for a list of ids of whatever length. For ids 5, 6 and 9 the select
    // reads 5 to 9, and the set then drops 7 and 8 if they exist. The empty list has returned
    // already, so both iterators can be dereferenced.
    const auto [lowest, highest] = std::minmax_element(ids.cbegin(), ids.cend());
    const QSet<qint64> wanted(ids.cbegin(), ids.cend());
    const Result read = database.select(
        QStringLiteral("SELECT * FROM \"Income\" WHERE \"ID\" BETWEEN ? AND ? ORDER BY \"ID\""),
        {*lowest, *highest}, [&](const Database::Row& row) {
            if (wanted.contains(row.value(QStringLiteral("ID")).toLongLong()))
                rows.append(storedRow(row.record()));
        });
    if (read.isError())
        return read;
    // Ids must be distinct: a repeated id is read once but counted twice in ids, which ends in
    // this failure just as a missing row does.
    if (rows.size() != ids.size())
        return Result::failure(Texts::tr("The rows just stored could not be read."));
    return Result::success();
}

Result IncomeRows::removeUnchanged(
    Database& database, const QList<StoredRow>& rows, const QStringList& bankIds, bool& removed)
{
    removed = false;
    // For failures once the transaction is open: undoes the deletes made so far and hands the
    // cause back. The two checks below return directly, because no transaction has begun yet.
    const auto failed = [&](const Result& cause) {
        database.rollback();
        return cause;
    };
    if (const Result told = database.setRoad(ChangeTrail::Road::Undo); told.isError())
        return told;
    if (const Result begun = database.beginWrite(); begun.isError())
        return begun;
    // Each row, only while every field still holds what was stored.
    removed = true;
    for (const StoredRow& stored : rows) {
        QStringList conditions;
        QVariantList values;
        for (qsizetype i = 0; i < stored.fields.size(); ++i) {
            // Plain = is never true for NULL, so a row with an empty field would never match
            // itself. IS NOT DISTINCT FROM treats two NULLs as equal and otherwise compares like
            // =.
            conditions << QStringLiteral("%1 IS NOT DISTINCT FROM ?")
                              .arg(Schema::quoted(stored.fields.at(i)));
            values << stored.values.at(i);
        }
        int deleted = 0;
        if (const Result done = database.execute(QStringLiteral("DELETE FROM \"Income\" WHERE %1")
                                                     .arg(conditions.join(QStringLiteral(" AND "))),
                values, &deleted);
            done.isError())
            return failed(done);
        // The stored fields include the ID when the row came from byIds(), so at most one row can
        // match. A count of 0 means that the row has gone or a field has changed since, and one
        // such row stops the whole removal.
        if (deleted != 1) {
            removed = false;
            break;
        }
    }
    // Skipped once a row did not match. The number of ids deleted is not checked, so an id that is
    // already forgotten does not stop the removal.
    for (qsizetype i = 0; removed && i < bankIds.size(); ++i) {
        if (const Result done
            = database.execute(QStringLiteral("DELETE FROM \"ImportedIds\" WHERE \"BankId\" = ?"),
                {bankIds.at(i)});
            done.isError())
            return failed(done);
    }
    // A changed row is an answer and not an error: the deletes made before it was met are undone,
    // and the caller learns of it from removed being false.
    if (!removed) {
        database.rollback();
        return Result::success();
    }
    return database.commit();
}

Result IncomeRows::count(Database& database, int& transactions)
{
    transactions = 0;
    return database.select(QStringLiteral("SELECT count(*) FROM \"Income\""),
        [&](const Database::Row& row) { transactions = row.value(0).toInt(); });
}

Result IncomeRows::named(Database& database, qint64 id, std::optional<Named>& found)
{
    found.reset();
    // Shared by both reads below, so a row of the book and one from the trail are turned into the
    // same form. The first ten characters are the date alone: "2024-03-05 00:00:00" gives
    // 2024-03-05.
    const auto take = [&found](const QVariant& date, const QVariant& amount, const QVariant& desc) {
        found = Named{QDate::fromString(date.toString().left(10), Qt::ISODate), amount.toDouble(),
            desc.toString()};
    };
    if (const Result read = database.select(
            QStringLiteral("SELECT \"TranDate\", \"TranAmt\", \"Desc\" FROM \"Income\" WHERE "
                           "\"ID\" = ?"),
            {id},
            [&](const Database::Row& row) { take(row.value(0), row.value(1), row.value(2)); });
        read.isError() || found)
        return read;
    // Gone from the book: its values as the trail kept them last.
    return database.select(
        QStringLiteral("SELECT coalesce(\"After\", \"Before\") FROM \"ChangeTrail\" WHERE "
                       "\"TableName\" = 'Income' AND \"RowID\" = ? ORDER BY \"ID\" DESC LIMIT 1"),
        {id}, [&](const Database::Row& row) {
            const QJsonObject values
                = QJsonDocument::fromJson(row.value(0).toString().toUtf8()).object();
            // No line in the trail, or one whose text is not a JSON object with fields, leaves
            // found empty while the result is still success. Callers must test found as well as
            // the error.
            if (!values.isEmpty())
                take(values.value(QStringLiteral("TranDate")).toVariant(),
                    values.value(QStringLiteral("TranAmt")).toVariant(),
                    values.value(QStringLiteral("Desc")).toVariant());
        });
}

Result IncomeRows::newestDate(Database& database, std::optional<QDate>& newest)
{
    newest.reset();
    return database.select(
        QStringLiteral("SELECT max(\"TranDate\") FROM \"Income\""), [&](const Database::Row& row) {
            // An aggregate returns one row even from an empty table, with NULL in it. That becomes
            // an empty text and an invalid date, so newest stays without a value.
            const QDate date = QDate::fromString(row.value(0).toString(), Qt::ISODate);
            if (date.isValid())
                newest = date;
        });
}

namespace {

// A year's one line in the trail, in place of a line per row.
QString rangeJson(const QString& first, const QString& last, qint64 rows, const QVariant& total)
{
    QJsonObject range{{QStringLiteral("From"), first}, {QStringLiteral("To"), last},
        {QStringLiteral("Rows"), rows}};
    // Total is left out, not written as 0, when there is no sum: archiving passes none, and SQL's
    // sum is NULL when no row has an amount.
    if (!total.isNull())
        range.insert(QStringLiteral("Total"), total.toDouble());
    return QString::fromUtf8(QJsonDocument(range).toJson(QJsonDocument::Compact));
}

} // namespace

Result IncomeRows::setArchived(
    Database& database, const QString& first, const QString& last, bool archived)
{
    return database.change(
        ChangeTrail::Road::Archive,
        [&] {
            // On a server one statement does the work, and the rows it returns are not needed. The
            // steps after this are for the file's engine.
            if (database.engine().kind() == Schema::Engine::PostgreSQL)
                return database.select(ServerRoads::archiveYear(), {first, last, archived},
                    [](const Database::Row&) {});
            int rows = 0;
            // Rows already in the wanted state are passed over, so the count is of rows really
            // changed: of 10 rows with 4 archived before, archiving writes "Rows": 6. When nothing
            // changed, the return comes before a line is added to the trail.
            if (const Result done = database.execute(
                    QStringLiteral("UPDATE \"Income\" SET \"Archive\" = ? WHERE \"TranDate\" >= ? "
                                   "AND \"TranDate\" <= ? AND \"Archive\" <> ?"),
                    {archived ? -1 : 0, first, last, archived ? -1 : 0}, &rows);
                done.isError() || rows == 0)
                return done;
            return ChangeTrail::addLine(database,
                {QStringLiteral("Income"),
                    archived ? QStringLiteral("archive") : QStringLiteral("unarchive"), QVariant(),
                    QString(), rangeJson(first, last, rows, QVariant())});
        },
        true);
}

Result IncomeRows::removeDated(Database& database, const QString& first, const QString& last)
{
    return database.change(ChangeTrail::Road::Purge, [&] {
        if (database.engine().kind() == Schema::Engine::PostgreSQL)
            return database.select(
                ServerRoads::purgeYear(), {first, last}, [](const Database::Row&) {});
        qint64 rows = 0;
        QVariant total;
        // Count and sum are read while the rows still exist, as the trail's line needs both. With
        // no rows in the range, neither a line nor a delete follows.
        if (const Result read
            = database.select(QStringLiteral("SELECT count(*), sum(\"TranAmt\") FROM \"Income\" "
                                             "WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?"),
                {first, last},
                [&](const Database::Row& row) {
                    rows = row.value(0).toLongLong();
                    total = row.value(1);
                });
            read.isError() || rows == 0)
            return read;
        if (const Result kept = ChangeTrail::addLine(database,
                {QStringLiteral("Income"), QStringLiteral("purge"), total,
                    rangeJson(first, last, rows, total), QString()});
            kept.isError())
            return kept;
        // Comes before the delete, while the dated rows are still in the table. A failure here or
        // in the line above returns before a row is removed.
        if (const Result named = ChangeTrail::namePurgedDates(database, first, last);
            named.isError())
            return named;
        return database.execute(
            QStringLiteral("DELETE FROM \"Income\" WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?"),
            {first, last});
    });
}
