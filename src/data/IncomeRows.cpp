// SPDX-License-Identifier: GPL-3.0-or-later
#include "IncomeRows.h"

#include "data/Database.h"
#include "data/Schema.h"

#include <QCoreApplication>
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
    if (rows.size() != ids.size())
        return Result::failure(Texts::tr("The rows just stored could not be read."));
    return Result::success();
}

Result IncomeRows::removeUnchanged(
    Database& database, const QList<StoredRow>& rows, const QStringList& bankIds, bool& removed)
{
    removed = false;
    const auto failed = [&](const Result& cause) {
        database.rollback();
        return cause;
    };
    if (const Result begun = database.beginWrite(); begun.isError())
        return begun;
    // Each row, only while every field still holds what was stored.
    removed = true;
    for (const StoredRow& stored : rows) {
        QStringList conditions;
        QVariantList values;
        for (qsizetype i = 0; i < stored.fields.size(); ++i) {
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
        if (deleted != 1) {
            removed = false;
            break;
        }
    }
    for (qsizetype i = 0; removed && i < bankIds.size(); ++i) {
        if (const Result done
            = database.execute(QStringLiteral("DELETE FROM \"ImportedIds\" WHERE \"BankId\" = ?"),
                {bankIds.at(i)});
            done.isError())
            return failed(done);
    }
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

Result IncomeRows::setArchived(
    Database& database, const QString& first, const QString& last, bool archived)
{
    const QString statement = archived
        ? QStringLiteral("UPDATE \"Income\" SET \"Archive\" = -1 "
                         "WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?")
        : QStringLiteral("UPDATE \"Income\" SET \"Archive\" = 0 "
                         "WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?");
    return database.execute(statement, {first, last});
}

Result IncomeRows::removeDated(Database& database, const QString& first, const QString& last)
{
    return database.execute(
        QStringLiteral("DELETE FROM \"Income\" WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?"),
        {first, last});
}
