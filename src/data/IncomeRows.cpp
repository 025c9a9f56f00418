// SPDX-License-Identifier: GPL-3.0-or-later
#include "IncomeRows.h"

#include "data/Database.h"
#include "data/Dialect.h"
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
    Recordset found = database.openQuery(
        QStringLiteral("SELECT * FROM \"Income\" WHERE \"ID\" BETWEEN ? AND ? ORDER BY \"ID\""),
        {*lowest, *highest});
    for (; !found.lastError().isError() && !found.eof(); found.moveNext()) {
        if (wanted.contains(found.value(QStringLiteral("ID")).toLongLong()))
            rows.append(storedRow(found.currentRow()));
    }
    if (found.lastError().isError())
        return found.lastError();
    if (rows.size() != ids.size())
        return Result::failure(Texts::tr("The rows just stored could not be read."));
    return Result::success();
}

Result IncomeRows::removeUnchanged(
    Database& database, const QList<StoredRow>& rows, const QStringList& bankIds, bool& removed)
{
    removed = false;
    const auto failed = [&] {
        const Result cause = database.lastError();
        static_cast<void>(database.execute(QStringLiteral("ROLLBACK")));
        return cause;
    };
    if (!database.isOpen() || !Dialect::beginWrite(database))
        return failed();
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
        if (!database.execute(QStringLiteral("DELETE FROM \"Income\" WHERE %1")
                                  .arg(conditions.join(QStringLiteral(" AND "))),
                values))
            return failed();
        if (database.rowsAffected() != 1) {
            removed = false;
            break;
        }
    }
    for (qsizetype i = 0; removed && i < bankIds.size(); ++i) {
        if (!database.execute(QStringLiteral("DELETE FROM \"ImportedIds\" WHERE \"BankId\" = ?"),
                {bankIds.at(i)}))
            return failed();
    }
    if (!database.execute(removed ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")))
        return failed();
    return Result::success();
}

Result IncomeRows::count(Database& database, int& transactions)
{
    Recordset rows = database.openQuery(QStringLiteral("SELECT count(*) AS n FROM \"Income\""));
    if (rows.lastError().isError())
        return rows.lastError();
    transactions = rows.eof() ? 0 : rows.value(QStringLiteral("n")).toInt();
    return Result::success();
}

Result IncomeRows::setArchived(
    Database& database, const QString& first, const QString& last, bool archived)
{
    const QString statement = archived
        ? QStringLiteral("UPDATE \"Income\" SET \"Archive\" = -1 "
                         "WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?")
        : QStringLiteral("UPDATE \"Income\" SET \"Archive\" = 0 "
                         "WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?");
    if (!database.execute(statement, {first, last}))
        return database.lastError();
    return Result::success();
}

Result IncomeRows::removeDated(Database& database, const QString& first, const QString& last)
{
    if (!database.execute(
            QStringLiteral("DELETE FROM \"Income\" WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?"),
            {first, last}))
        return database.lastError();
    return Result::success();
}
