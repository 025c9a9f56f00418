// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridModel.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "data/CategoryLists.h"
#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Schema.h"

#include <cmath>

// Reading the rows of a grid: a page at a time in the order asked for,
// only those the filter lets through, their count and total, and the names
// a category may take.

namespace {

// A LIKE pattern that finds the text anywhere, its own % and _ taken as they are.
QString containing(QString text)
{
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + text + QLatin1Char('%');
}

} // namespace

QString GridModel::sortKey() const
{
    if (m_sortColumn < 0)
        return QStringLiteral("\"TranDate\"");
    const Column& column = m_query.columns.at(m_sortColumn);
    // Names sort as a reader expects, whatever their letter case.
    return Schema::quoted(column.field)
        + (column.isText() ? QStringLiteral(" COLLATE NOCASE") : QString());
}

QStringList GridModel::conditions(QVariantList& values) const
{
    QStringList conditions;
    if (!m_query.where.isEmpty())
        conditions << QStringLiteral("(%1)").arg(m_query.where);
    if (!m_filter.text.isEmpty()) {
        QStringList anyText;
        for (const Column& column : m_query.columns) {
            if (!column.isText())
                continue;
            anyText << QStringLiteral("%1 %2 ? ESCAPE '\\'")
                           .arg(Schema::quoted(column.field),
                               Dialect::caseBlindLike(m_databasePath));
            values << containing(m_filter.text);
        }
        conditions << QStringLiteral("(%1)").arg(anyText.join(QStringLiteral(" OR ")));
    }
    if (m_filter.from) {
        conditions << QStringLiteral("\"TranDate\" >= ?");
        values << m_filter.from->toString(Qt::ISODate);
    }
    if (m_filter.to) {
        conditions << QStringLiteral("\"TranDate\" <= ?");
        values << m_filter.to->toString(Qt::ISODate);
    }
    // The amount's size: two ranges, one each side of zero, so the index
    // of the amounts still serves.
    if (m_filter.least || m_filter.most) {
        const double least = std::abs(m_filter.least.value_or(0));
        const double most = std::abs(m_filter.most.value_or(Regional::largestFigure * 2));
        conditions << QStringLiteral(
            "(\"TranAmt\" BETWEEN ? AND ? OR \"TranAmt\" BETWEEN ? AND ?)");
        values << least << most << -most << -least;
    }
    return conditions;
}

const GridModel::Summary& GridModel::summary()
{
    if (m_summaryStale)
        readSummary();
    return m_summary;
}

void GridModel::summaryIsStale()
{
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
    m_summaryStale = false;
    m_summary = {};
    if (m_query.order != Order::NewestFirst) {
        Q_EMIT summaryChanged();
        return;
    }
    QVariantList values;
    const QStringList where = conditions(values);
    Database database;
    if (database.open(m_databasePath)) {
        Recordset sums = database.openQuery(
            QStringLiteral(
                "SELECT count(*) AS n, coalesce(sum(\"TranAmt\"), 0) AS amount FROM %1 WHERE %2")
                .arg(Schema::quoted(m_query.table), where.join(QStringLiteral(" AND "))),
            values);
        if (!sums.lastError().isError() && !sums.eof())
            m_summary = {sums.value(QStringLiteral("n")).toLongLong(),
                sums.value(QStringLiteral("amount")).toDouble()};
        else
            logFailure(logEntry(), "reading the grid's count and total", sums.lastError());
    }
    Q_EMIT summaryChanged();
}

QStringList GridModel::categoriesFor(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const bool income = m_rows.at(row).income;
    Database database;
    QStringList names;
    if (database.open(m_databasePath))
        (void)CategoryLists::names(
            database, income ? CategoryLists::Side::Income : CategoryLists::Side::Expenses, names);
    return names;
}

QList<GridModel::Row> GridModel::readPage()
{
    const bool transactions = m_query.order == Order::NewestFirst;
    const QString key = sortKey();
    QStringList fields{QStringLiteral("\"ID\""),
        transactions ? key + QStringLiteral(" AS SortKey") : QStringLiteral("NULL AS SortKey"),
        transactions ? QStringLiteral("\"IncomeTran\"") : QStringLiteral("0 AS \"IncomeTran\"")};
    for (const Column& column : m_query.columns)
        fields << Schema::quoted(column.field);
    QVariantList values;
    QStringList where = conditions(values);
    QString order;
    if (!transactions) {
        // Category lists are short: all of them at once.
        order = QStringLiteral(" ORDER BY %1, \"ID\"")
                    .arg(Schema::quoted(m_query.columns.at(0).field));
    } else {
        // Going on after the last row held, in the order of the key and the
        // id; rows without a key sort before all others.
        const bool descending = m_sortOrder == Qt::DescendingOrder;
        if (!m_rows.isEmpty()) {
            const Row& last = m_rows.constLast();
            const QString beyond = descending ? QStringLiteral("<") : QStringLiteral(">");
            if (last.key.isNull()) {
                where << (descending
                        ? QStringLiteral("(%1 IS NULL AND \"ID\" < ?)")
                        : QStringLiteral("((%1 IS NULL AND \"ID\" > ?) OR %1 IS NOT NULL)"))
                             .arg(key);
                values << last.id;
            } else {
                where << QStringLiteral("(%1 %2 ? OR (%1 = ? AND \"ID\" %2 ?)%3)")
                             .arg(key, beyond,
                                 descending ? QStringLiteral(" OR %1 IS NULL").arg(key)
                                            : QString());
                values << last.key << last.key << last.id;
            }
        }
        // Said outright: a server puts them last by itself.
        const QString direction = descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
        order = QStringLiteral(" ORDER BY %1 %2 NULLS %3, \"ID\" %2 LIMIT %4")
                    .arg(key, direction,
                        descending ? QStringLiteral("LAST") : QStringLiteral("FIRST"))
                    .arg(pageSize);
    }
    const QString sql
        = QStringLiteral("SELECT %1 FROM %2%3%4")
              .arg(fields.join(QStringLiteral(", ")), Schema::quoted(m_query.table),
                  where.isEmpty() ? QString()
                                  : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
                  order);

    QList<Row> page;
    Database database;
    if (!database.open(m_databasePath)) {
        m_error = database.lastError();
        m_atEnd = true;
        return page;
    }
    Recordset rows = database.openQuery(sql, values);
    for (; !rows.lastError().isError() && !rows.eof(); rows.moveNext()) {
        Row row;
        row.id = rows.value(QStringLiteral("ID")).toLongLong();
        row.key = rows.value(QStringLiteral("SortKey"));
        row.income = rows.value(QStringLiteral("IncomeTran")).toInt() == -1;
        for (const Column& column : m_query.columns)
            row.values << rows.value(column.field);
        page.append(row);
    }
    m_error = rows.lastError();
    m_atEnd = m_error.isError() || !transactions || page.size() < pageSize;
    return page;
}
