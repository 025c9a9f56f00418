// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportStore.h"

#include "data/Database.h"
#include "data/Dialect.h"

#include <QSqlError>

namespace {

std::optional<ImportStore::Earlier> earlierOf(Recordset& row)
{
    if (row.lastError().isError() || row.eof())
        return std::nullopt;
    return ImportStore::Earlier{row.value(QStringLiteral("Transaction")).toString(),
        row.value(QStringLiteral("Tax")).toInt() == -1,
        row.value(QStringLiteral("Exempt")).toInt() == -1,
        row.value(QStringLiteral("Reason")).toString()};
}

} // namespace

Result ImportStore::heldRows(
    Database& database, const QDate& first, const QDate& last, QList<HeldRow>& rows)
{
    Recordset held = database.openQuery(
        QStringLiteral("SELECT \"TranDate\", \"TranAmt\", \"Desc\" FROM \"Income\" "
                       "WHERE \"TranDate\" BETWEEN ? AND ? AND \"MileTran\" = 0"),
        {first.toString(Qt::ISODate), last.toString(Qt::ISODate)});
    for (; !held.lastError().isError() && !held.eof(); held.moveNext())
        rows.append(HeldRow{
            QDate::fromString(held.value(QStringLiteral("TranDate")).toString(), Qt::ISODate),
            held.value(QStringLiteral("TranAmt")).toDouble(),
            held.value(QStringLiteral("Desc")).toString()});
    return held.lastError();
}

Result ImportStore::importedIds(Database& database, QSet<QString>& ids)
{
    Recordset rows = database.openQuery(QStringLiteral("SELECT \"BankId\" FROM \"ImportedIds\""));
    for (; !rows.lastError().isError() && !rows.eof(); rows.moveNext())
        ids.insert(rows.value(QStringLiteral("BankId")).toString());
    return rows.lastError();
}

Result ImportStore::rules(Database& database, QList<Rule>& rules)
{
    Recordset rows = database.openQuery(
        QStringLiteral("SELECT \"Pattern\", \"IncomeRule\", \"Category\" FROM \"ImportRules\""));
    for (; !rows.lastError().isError() && !rows.eof(); rows.moveNext())
        rules.append(Rule{rows.value(QStringLiteral("Pattern")).toString(),
            rows.value(QStringLiteral("IncomeRule")).toInt() == -1,
            rows.value(QStringLiteral("Category")).toString()});
    return rows.lastError();
}

std::optional<ImportStore::Earlier> ImportStore::newestWithDescription(
    Database& database, const QString& description, bool income)
{
    Recordset row = database.openQuery(
        QStringLiteral("SELECT \"Transaction\", \"Tax\", \"Exempt\", \"Reason\" FROM \"Income\" "
                       "WHERE \"Desc\" = ? COLLATE NOCASE AND \"Archive\" = 0 AND %1 = -1 "
                       "ORDER BY \"ID\" DESC LIMIT 1")
            .arg(income ? QStringLiteral("\"IncomeTran\"") : QStringLiteral("\"ExpenseTran\"")),
        {description});
    return earlierOf(row);
}

std::optional<ImportStore::Earlier> ImportStore::newestIncomeIn(
    Database& database, const QString& category)
{
    Recordset row = database.openQuery(
        QStringLiteral("SELECT \"Transaction\", \"Tax\", \"Exempt\", \"Reason\" FROM \"Income\" "
                       "WHERE \"Transaction\" = ? AND \"IncomeTran\" = -1 "
                       "ORDER BY \"ID\" DESC LIMIT 1"),
        {category});
    return earlierOf(row);
}

ImportStore::Writer::Writer(Database& database)
    : m_database(database)
    , m_insert(database.connection())
    , m_rule(database.connection())
    , m_id(database.connection())
{
}

Result ImportStore::Writer::failed(const QSqlQuery& query) const
{
    return Database::translate(query.lastError(), m_database.path());
}

Result ImportStore::Writer::begin()
{
    if (!m_database.isOpen())
        return m_database.lastError();
    if (!Dialect::beginExclusiveWrite(m_database))
        return m_database.lastError();
    for (auto [query, statement] :
        {std::pair{&m_insert,
             "INSERT INTO \"Income\" (\"Transaction\", \"Desc\", \"TranAmt\", \"TranDate\", "
             "\"IncomeTran\", \"ExpenseTran\", \"Tax\", \"Exempt\", \"Reason\") VALUES (?, ?, ?, "
             "?, ?, ?, ?, ?, ?) RETURNING \"ID\""},
            std::pair{&m_rule,
                "INSERT INTO \"ImportRules\" (\"Pattern\", \"IncomeRule\", \"Category\") VALUES "
                "(?, ?, ?) ON CONFLICT (\"Pattern\", \"IncomeRule\") DO UPDATE SET "
                "\"Category\" = excluded.\"Category\""},
            std::pair{&m_id,
                "INSERT INTO \"ImportedIds\" (\"BankId\") VALUES (?) ON CONFLICT DO NOTHING"}}) {
        if (!query->prepare(QString::fromLatin1(statement))) {
            const Result cause = failed(*query);
            rollback();
            return cause;
        }
    }
    return Result::success();
}

Result ImportStore::Writer::rememberId(const QString& bankId, bool& isNew)
{
    m_id.addBindValue(bankId);
    if (!m_id.exec())
        return failed(m_id);
    isNew = m_id.numRowsAffected() != 0;
    return Result::success();
}

Result ImportStore::Writer::insert(const NewRow& row, qint64& id)
{
    m_insert.addBindValue(row.category);
    m_insert.addBindValue(row.description.isEmpty() ? QStringLiteral("") : row.description);
    m_insert.addBindValue(row.amount);
    m_insert.addBindValue(row.date.toString(Qt::ISODate));
    m_insert.addBindValue(row.income ? -1 : 0);
    m_insert.addBindValue(row.income ? 0 : -1);
    m_insert.addBindValue(row.taxed ? -1 : 0);
    m_insert.addBindValue(row.exempt ? -1 : 0);
    m_insert.addBindValue(row.reason);
    if (!m_insert.exec() || !m_insert.next())
        return failed(m_insert);
    id = m_insert.value(0).toLongLong();
    m_insert.finish();
    return Result::success();
}

Result ImportStore::Writer::learn(const QString& pattern, bool income, const QString& category)
{
    m_rule.addBindValue(pattern);
    m_rule.addBindValue(income ? -1 : 0);
    m_rule.addBindValue(category);
    return m_rule.exec() ? Result::success() : failed(m_rule);
}

Result ImportStore::Writer::commit()
{
    if (m_database.execute(QStringLiteral("COMMIT")))
        return Result::success();
    const Result cause = m_database.lastError();
    rollback();
    return cause;
}

void ImportStore::Writer::rollback()
{
    static_cast<void>(m_database.execute(QStringLiteral("ROLLBACK")));
}
