// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryHistory.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/IncomeRows.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Holds the session's entries in a list, newest last, and takes them back from the end. Single
// rows and imports both pass through keep(), which appends the entry and announces it;
// removeLast() checks the dates against the closed periods, asks for the rows to be removed, and
// only then drops the entry. The descriptions are worded from the stored fields, where -1 stands
// for yes.
bool isYes(const IncomeRows::StoredRow& row, const char* field)
{
    return row.value(QLatin1String(field)).toInt() == -1;
}

} // namespace

// The regional settings are held by reference and must outlive this object.
EntryHistory::EntryHistory(const Regional& regional, QObject* parent)
    : QObject(parent)
    , m_regional(regional)
{
}

void EntryHistory::keepAdded(const IncomeRows::StoredRow& row)
{
    keep(Entry{{row}, {}, {}});
}

// The rows are read back from the book by id, so that the entry holds them as stored, which is
// what a later removal hands over for comparison.
void EntryHistory::keepImport(Database& database, const QList<qint64>& rowIds,
    const QStringList& bankIds, const QString& fileName)
{
    if (rowIds.isEmpty())
        return;
    Entry entry{{}, bankIds, fileName};
    // Without the stored rows there is nothing to compare later, so a failed read is logged and
    // the import gets no entry.
    if (const Result read = IncomeRows::byIds(database, rowIds, entry.rows); read.isError()) {
        logFailure(logEntry(), "reading the rows just imported", read);
        return;
    }
    keep(entry);
}

void EntryHistory::keep(Entry entry)
{
    // Appended before the signals, since describeLast() and the listeners look at the newest
    // entry.
    m_entries.append(std::move(entry));
    Q_EMIT kept(describeLast());
    Q_EMIT changed();
}

void EntryHistory::forget()
{
    m_entries.clear();
    Q_EMIT changed();
}

qint64 EntryHistory::lastTransaction() const
{
    if (isEmpty() || lastIsImport() || m_entries.constLast().rows.isEmpty())
        return 0;
    return m_entries.constLast().rows.constFirst().value(QStringLiteral("ID")).toLongLong();
}

QString EntryHistory::describeLast() const
{
    return m_entries.isEmpty() ? QString() : describe(m_entries.constLast());
}

QString EntryHistory::describe(const Entry& entry) const
{
    // Past this branch the entry must hold a row, because constFirst() needs one; keepAdded()
    // supplies exactly one.
    if (!entry.file.isEmpty())
        return entry.rows.size() == 1
            ? QCoreApplication::translate("EntryHistory", "the 1 transaction imported from %1")
                  .arg(entry.file)
            : QCoreApplication::translate("EntryHistory", "the %1 transactions imported from %2")
                  .arg(entry.rows.size())
                  .arg(entry.file);
    const IncomeRows::StoredRow& row = entry.rows.constFirst();
    const auto tr
        = [](const char* text) { return QCoreApplication::translate("EntryHistory", text); };
    // The sign is dropped, so -12.5 reads as 12.50.
    const QString amount
        = m_regional.currency(std::fabs(row.value(QStringLiteral("TranAmt")).toDouble()));
    const QString date = m_regional.shortDate(
        QDate::fromString(row.value(QStringLiteral("TranDate")).toString(), Qt::ISODate));
    const QString category = row.value(QStringLiteral("Transaction")).toString();
    if (isYes(row, "MileTran")) {
        // Rounded to hundredths: 12.3456 becomes 12.35, while 12.5 stays 12.5 and gains no zero.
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
    // This refers into the list, so it must not be used once the entry has been dropped below.
    const Entry& entry = m_entries.constLast();
    QList<QDate> dates;
    for (const IncomeRows::StoredRow& row : entry.rows)
        dates << QDate::fromString(row.value(QStringLiteral("TranDate")).toString(), Qt::ISODate);
    bool removed = false;
    // A closed period is said in words, and the entry kept for a reopening.
    Result done = ClosingStore::refuseClosed(database, dates, m_regional);
    // The rows are touched only if the closing check passed; both failures then share one way out,
    // which keeps the entry.
    if (!done.isError())
        done = IncomeRows::removeUnchanged(database, entry.rows, entry.bankIds, removed);
    if (done.isError()) {
        if (failure)
            *failure = done;
        logFailure(logEntry(), "removing the last entry", done);
        return Removal::NotRead;
    }
    // Dropped even when the rows had changed, so that an entry which can no longer be undone does
    // not block the older ones.
    m_entries.removeLast();
    Q_EMIT changed();
    return removed ? Removal::Removed : Removal::ChangedSince;
}
