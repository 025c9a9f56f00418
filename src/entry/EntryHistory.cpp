#include "EntryHistory.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QSet>

#include <cmath>

namespace {

bool isYes(const QSqlRecord& row, const char* field)
{
    return row.value(QLatin1String(field)).toInt() == -1;
}

} // namespace

EntryHistory::EntryHistory(const Regional& regional, QObject* parent)
    : QObject(parent)
    , m_regional(regional)
{
}

void EntryHistory::keepLastAdded(Database& database)
{
    // The id is read once, before the row is looked up by it.
    Recordset row
        = database.openQuery(QStringLiteral("SELECT * FROM \"Income\" WHERE \"ID\" = (SELECT %1)")
                                 .arg(Dialect::lastInsertedIdSql(database)));
    if (row.lastError().isError() || row.eof()) {
        logFailure(logEntry(), "reading the row just stored", row.lastError());
        return;
    }
    keep(Entry{{row.currentRow()}, {}, {}});
}

void EntryHistory::keepImport(Database& database, const QList<qint64>& rowIds,
    const QStringList& bankIds, const QString& fileName)
{
    if (rowIds.isEmpty())
        return;
    const auto [lowest, highest] = std::minmax_element(rowIds.cbegin(), rowIds.cend());
    const QSet<qint64> wanted(rowIds.cbegin(), rowIds.cend());
    Entry entry{{}, bankIds, fileName};
    Recordset rows = database.openQuery(
        QStringLiteral("SELECT * FROM \"Income\" WHERE \"ID\" BETWEEN ? AND ? ORDER BY \"ID\""),
        {*lowest, *highest});
    for (; !rows.lastError().isError() && !rows.eof(); rows.moveNext()) {
        if (wanted.contains(rows.value(QStringLiteral("ID")).toLongLong()))
            entry.rows.append(rows.currentRow());
    }
    if (rows.lastError().isError() || entry.rows.size() != rowIds.size()) {
        logFailure(logEntry(), "reading the rows just imported", rows.lastError());
        return;
    }
    keep(entry);
}

void EntryHistory::keep(Entry entry)
{
    m_entries.append(std::move(entry));
    Q_EMIT kept(describeLast());
    Q_EMIT changed();
}

QString EntryHistory::describeLast() const
{
    return m_entries.isEmpty() ? QString() : describe(m_entries.constLast());
}

QString EntryHistory::describe(const Entry& entry) const
{
    if (!entry.file.isEmpty())
        return entry.rows.size() == 1
            ? QCoreApplication::translate("EntryHistory", "the 1 transaction imported from %1")
                  .arg(entry.file)
            : QCoreApplication::translate("EntryHistory", "the %1 transactions imported from %2")
                  .arg(entry.rows.size())
                  .arg(entry.file);
    const QSqlRecord& row = entry.rows.constFirst();
    const auto tr
        = [](const char* text) { return QCoreApplication::translate("EntryHistory", text); };
    const QString amount
        = m_regional.currency(std::fabs(row.value(QStringLiteral("TranAmt")).toDouble()));
    const QString date = m_regional.shortDate(
        QDate::fromString(row.value(QStringLiteral("TranDate")).toString(), Qt::ISODate));
    const QString category = row.value(QStringLiteral("Transaction")).toString();
    if (isYes(row, "MileTran")) {
        const double miles = std::round(row.value(QStringLiteral("Miles")).toDouble() * 100) / 100;
        return tr("mileage %1, %2 miles, %3, %4")
            .arg(row.value(QStringLiteral("Desc")).toString(),
                m_regional.locale().toString(miles, 'f', QLocale::FloatingPointShortest), amount,
                date);
    }
    return (isYes(row, "IncomeTran") ? tr("income %1, %2, %3") : tr("expense %1, %2, %3"))
        .arg(category, amount, date);
}

EntryHistory::Removal EntryHistory::removeLast(Database& database, Result* failure)
{
    if (m_entries.isEmpty())
        return Removal::ChangedSince;
    const Entry& entry = m_entries.constLast();
    const auto notRead = [&] {
        if (failure)
            *failure = database.lastError();
        logFailure(logEntry(), "removing the last entry", database.lastError());
        static_cast<void>(database.execute(QStringLiteral("ROLLBACK")));
        return Removal::NotRead;
    };
    if (!database.isOpen() || !Dialect::beginWrite(database))
        return notRead();
    // Each row, only while every field still holds what was stored.
    bool removed = true;
    for (const QSqlRecord& stored : entry.rows) {
        QStringList conditions;
        QVariantList values;
        for (int i = 0; i < stored.count(); ++i) {
            conditions << QStringLiteral("%1 IS NOT DISTINCT FROM ?")
                              .arg(Schema::quoted(stored.fieldName(i)));
            values << stored.value(i);
        }
        if (!database.execute(QStringLiteral("DELETE FROM \"Income\" WHERE %1")
                                  .arg(conditions.join(QStringLiteral(" AND "))),
                values))
            return notRead();
        if (database.rowsAffected() != 1) {
            removed = false;
            break;
        }
    }
    for (qsizetype i = 0; removed && i < entry.bankIds.size(); ++i) {
        if (!database.execute(QStringLiteral("DELETE FROM \"ImportedIds\" WHERE \"BankId\" = ?"),
                {entry.bankIds.at(i)}))
            return notRead();
    }
    if (!database.execute(removed ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")))
        return notRead();
    m_entries.removeLast();
    Q_EMIT changed();
    return removed ? Removal::Removed : Removal::ChangedSince;
}
