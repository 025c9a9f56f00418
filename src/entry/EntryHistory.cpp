#include "EntryHistory.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Schema.h"

#include <QCoreApplication>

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
    m_entries.append(row.currentRow());
    Q_EMIT kept(describeLast());
    Q_EMIT changed();
}

QString EntryHistory::describeLast() const
{
    return m_entries.isEmpty() ? QString() : describe(m_entries.constLast());
}

QString EntryHistory::describe(const QSqlRecord& row) const
{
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
    // The row, only while every field still holds what was stored.
    const QSqlRecord& stored = m_entries.constLast();
    QStringList conditions;
    QVariantList values;
    for (int i = 0; i < stored.count(); ++i) {
        conditions
            << QStringLiteral("%1 IS NOT DISTINCT FROM ?").arg(Schema::quoted(stored.fieldName(i)));
        values << stored.value(i);
    }
    if (!database.isOpen()
        || !database.execute(QStringLiteral("DELETE FROM \"Income\" WHERE %1")
                                 .arg(conditions.join(QStringLiteral(" AND "))),
            values)) {
        if (failure)
            *failure = database.lastError();
        logFailure(logEntry(), "removing the last entry", database.lastError());
        return Removal::NotRead;
    }
    const bool removed = database.rowsAffected() == 1;
    m_entries.removeLast();
    Q_EMIT changed();
    return removed ? Removal::Removed : Removal::ChangedSince;
}
