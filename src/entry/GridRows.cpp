// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridModel.h"

#include "common/Logging.h"
#include "data/Book.h"
#include "data/CategoryLists.h"
#include "data/Database.h"
#include "data/ReceiptStore.h"

// Reading the rows of a grid: a page at a time in the order asked for,
// only those the filter lets through, their count and total, and the names
// a category may take.

GridPages::Read GridModel::reading() const
{
    GridPages::Read read;
    read.table = m_query.table;
    read.rows = m_query.rows;
    read.paged = m_query.order == Order::NewestFirst;
    read.filter = m_filter;
    // The sort column counts the grid's columns, while the fields gathered below leave out the
    // receipts. The two agree because the receipts come last: with them at column 4, columns 0 to
    // 3 are also fields 0 to 3.
    read.sortField = m_sortColumn;
    read.descending = m_sortOrder == Qt::DescendingOrder;
    for (const Column& column : m_query.columns) {
        if (column.kind == Column::Kind::Receipts) {
            read.receipts = true;
            continue;
        }
        read.fields << GridPages::Field{column.field, column.isText()};
        if (column.kind == Column::Kind::Moment) {
            // The change history: its moments, the amounts of its lines.
            read.dateField = column.field;
            read.moments = true;
            read.amountField = QStringLiteral("Amount");
            read.incomeField.clear();
        }
    }
    return read;
}

const GridModel::Summary& GridModel::summary()
{
    if (m_summaryStale)
        readSummary();
    return m_summary;
}

void GridModel::summaryIsStale()
{
    // Several changes in one turn of the event loop cost one read: the first queues it, the later
    // ones only set the flag. If summary() is called before then, it reads at once and the queued
    // call finds nothing left to do.
    m_summaryStale = true;
    if (m_summaryQueued)
        return;
    m_summaryQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_summaryQueued = false;
            if (m_summaryStale)
                readSummary();
        },
        Qt::QueuedConnection);
}

void GridModel::readSummary()
{
    // Cleared before the signal below goes out, since a slot of summaryChanged may call summary()
    // again, which would otherwise read and signal without end.
    m_summaryStale = false;
    m_summary = {};
    if (m_query.order == Order::NewestFirst) {
        const Result read
            = GridPages::summary(m_databasePath, reading(), m_summary.rows, m_summary.total);
        if (read.isError())
            logFailure(logEntry(), "reading the grid's count and total", read);
    }
    Q_EMIT summaryChanged();
}

Result GridModel::categoriesFor(int row, QStringList& names) const
{
    names.clear();
    // A row outside those read so far gets an empty list, not an error.
    if (row < 0 || row >= m_rows.size())
        return Result::success();
    const bool income = m_rows.at(row).income;
    return Book(m_databasePath).use([&](Database& database) {
        return CategoryLists::names(
            database, income ? CategoryLists::Side::Income : CategoryLists::Side::Expenses, names);
    });
}

Result GridModel::forEachRow(const std::function<void(const QVariantList& values)>& each) const
{
    constexpr int exportPage = 1000;
    const GridPages::Read read = reading();
    QList<Row> page;
    Row last;
    // A full page may have more behind it: 2500 rows come as 1000, 1000 and 500, while exactly
    // 2000 need a third, empty page to end the loop. After an error, the rows of earlier pages
    // have already gone to the caller.
    do {
        if (const Result done = GridPages::page(
                m_databasePath, read, page.isEmpty() ? nullptr : &last, exportPage, page);
            done.isError())
            return done;
        for (const Row& row : std::as_const(page))
            each(row.values);
        // The next call fills page anew, so the row to continue after is kept as a copy outside
        // it.
        if (!page.isEmpty())
            last = page.constLast();
    } while (page.size() == exportPage);
    return Result::success();
}

QList<GridModel::Row> GridModel::readPage()
{
    QList<Row> page;
    m_error = GridPages::page(m_databasePath, reading(),
        m_rows.isEmpty() ? nullptr : &m_rows.constLast(), pageSize, page);
    // A page of fewer than 200 rows is the last. Lists by name come in a single read, and a failed
    // read also ends the fetching.
    m_atEnd = m_error.isError() || m_query.order != Order::NewestFirst || page.size() < pageSize;
    return page;
}

void GridModel::readReceipts(int row)
{
    const int column = receiptsColumn();
    if (column < 0 || row < 0 || row >= m_rows.size())
        return;
    QList<ReceiptStore::Receipt> receipts;
    const Result read = Book(m_databasePath).use([&](Database& database) {
        return ReceiptStore::list(database, m_rows.at(row).id, receipts);
    });
    if (read.isError()) {
        // The cell keeps the count it had.
        logFailure(logEntry(), "reading a row's receipts", read);
        return;
    }
    m_rows[row].values[column] = qint64(receipts.size());
    Q_EMIT dataChanged(index(row, column), index(row, column));
}
