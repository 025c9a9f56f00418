// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportStore.h"

#include "data/Database.h"

namespace {

// The first row of select, if it can be read.
std::optional<ImportStore::Earlier> earlierOf(
    Database& database, const QString& select, const QVariantList& values)
{
    // Stays empty when the select finds no row. The callback overwrites it for each row read, so
    // of several rows the last would win; both callers end their select with LIMIT 1.
    std::optional<ImportStore::Earlier> earlier;
    const Result read = database.select(select, values, [&](const Database::Row& row) {
        earlier = ImportStore::Earlier{row.value(QStringLiteral("Transaction")).toString(),
            row.value(QStringLiteral("Tax")).toInt() == -1,
            row.value(QStringLiteral("Exempt")).toInt() == -1,
            row.value(QStringLiteral("Reason")).toString()};
    });
    // A failed read is answered like an empty one: callers get no error to handle, only the
    // absence of an earlier row.
    return read.isError() ? std::nullopt : earlier;
}

} // namespace

Result ImportStore::heldRows(
    Database& database, const QDate& first, const QDate& last, QList<HeldRow>& rows)
{
    // ISO dates sort as text in calendar order, so BETWEEN takes both end days and those between
    // them. The rows are appended to whatever the list already holds.
    return database.select(
        QStringLiteral("SELECT \"TranDate\", \"TranAmt\", \"Desc\" FROM \"Income\" "
                       "WHERE \"TranDate\" BETWEEN ? AND ? AND \"MileTran\" = 0"),
        {first.toString(Qt::ISODate), last.toString(Qt::ISODate)}, [&](const Database::Row& held) {
            rows.append(HeldRow{QDate::fromString(held.value(0).toString(), Qt::ISODate),
                held.value(1).toDouble(), held.value(2).toString()});
        });
}

Result ImportStore::importedIds(Database& database, QSet<QString>& ids)
{
    return database.select(QStringLiteral("SELECT \"BankId\" FROM \"ImportedIds\""),
        [&](const Database::Row& row) { ids.insert(row.value(0).toString()); });
}

Result ImportStore::rules(Database& database, QList<Rule>& rules)
{
    return database.select(
        QStringLiteral("SELECT \"Pattern\", \"IncomeRule\", \"Category\" FROM \"ImportRules\""),
        [&](const Database::Row& row) {
            rules.append(
                Rule{row.value(0).toString(), row.value(1).toInt() == -1, row.value(2).toString()});
        });
}

std::optional<ImportStore::Earlier> ImportStore::newestWithDescription(
    Database& database, const QString& description, bool income)
{
    // A column name cannot be a bound value, so the kind's column goes in through %1, from one of
    // two fixed texts, while the description is bound. With income true the test reads
    // "IncomeTran" = -1. Newest means the highest ID, whatever the row's TranDate.
    return earlierOf(database,
        QStringLiteral("SELECT \"Transaction\", \"Tax\", \"Exempt\", \"Reason\" FROM \"Income\" "
                       "WHERE \"Desc\" = ? COLLATE NOCASE AND \"Archive\" = 0 AND %1 = -1 "
                       "ORDER BY \"ID\" DESC LIMIT 1")
            .arg(income ? QStringLiteral("\"IncomeTran\"") : QStringLiteral("\"ExpenseTran\"")),
        {description});
}

std::optional<ImportStore::Earlier> ImportStore::newestIncomeIn(
    Database& database, const QString& category)
{
    // Unlike newestWithDescription, this has no test on Archive, so an archived row can answer
    // too.
    return earlierOf(database,
        QStringLiteral("SELECT \"Transaction\", \"Tax\", \"Exempt\", \"Reason\" FROM \"Income\" "
                       "WHERE \"Transaction\" = ? AND \"IncomeTran\" = -1 "
                       "ORDER BY \"ID\" DESC LIMIT 1"),
        {category});
}

ImportStore::Writer::Writer(Database& database)
    : m_database(database)
{
}

Result ImportStore::Writer::begin()
{
    // The road is set before the transaction opens, so a failure here returns with no transaction
    // begun.
    if (const Result told = m_database.setRoad(ChangeTrail::Road::Import); told.isError())
        return told;
    return m_database.beginExclusiveWrite();
}

Result ImportStore::Writer::rememberId(const QString& bankId, bool& isNew)
{
    int added = 0;
    if (const Result kept = m_database.execute(
            QStringLiteral(
                "INSERT INTO \"ImportedIds\" (\"BankId\") VALUES (?) ON CONFLICT DO NOTHING"),
            {bankId}, &added);
        kept.isError())
        return kept;
    // The insert adds 1 row for an id not yet kept and 0 when the conflict clause skips it, so 0
    // means already imported. On a failure isNew is left as the caller set it.
    isNew = added != 0;
    return Result::success();
}

Result ImportStore::Writer::insert(const TransactionStore::NewRow& row, qint64& id)
{
    return TransactionStore::insert(m_database, row, &id);
}

Result ImportStore::Writer::learn(const QString& pattern, bool income, const QString& category)
{
    // There is one rule per pattern and kind: learning "acme" as income under "Sales" and then
    // under "Fees" leaves a single row with "Fees", while an expense rule for "acme" stays a row
    // of its own.
    return m_database.execute(
        QStringLiteral("INSERT INTO \"ImportRules\" (\"Pattern\", \"IncomeRule\", \"Category\") "
                       "VALUES (?, ?, ?) ON CONFLICT (\"Pattern\", \"IncomeRule\") DO UPDATE SET "
                       "\"Category\" = excluded.\"Category\""),
        {pattern, income ? -1 : 0, category});
}

Result ImportStore::Writer::commit()
{
    return m_database.commit();
}

void ImportStore::Writer::rollback()
{
    // The Writer has no destructor that ends the transaction, so whoever called begin() must
    // finish with commit() or this.
    m_database.rollback();
}
