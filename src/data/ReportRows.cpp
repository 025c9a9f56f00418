// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRows.h"

#include "data/Book.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QHash>
#include <QMutex>
#include <QSqlRecord>

ReportRows::ReportRows(QString databasePath, Query query)
    : m_databasePath(std::move(databasePath))
    , m_query(std::move(query))
{
}

ReportRows::ReportRows(QString databasePath, const Section& section)
    : ReportRows(std::move(databasePath), sectionQuery(section))
{
}

ReportRows::Query ReportRows::sectionQuery(const Section& section)
{
    // The columns by position: c0, c1, ...; sums for summaries and totals,
    // each over its own year when the section shows two.
    const bool detail = section.kind == Section::Kind::Detail;
    QStringList fields;
    QVariantList values;
    for (int i = 0; i < section.columns.size(); ++i) {
        const Section::Column& column = section.columns.at(i);
        const QString field = Schema::quoted(column.field);
        QString value = QStringLiteral("NULL");
        if (column.shown && detail) {
            value = field;
        } else if (column.shown && !column.year) {
            value = QStringLiteral("Sum(%1)").arg(field);
        } else if (column.shown) {
            value = QStringLiteral("Sum(CASE WHEN %1 THEN %2 END)").arg(column.year->text(), field);
            values += column.year->values;
        }
        fields << QStringLiteral("%1 AS c%2").arg(value).arg(i);
    }
    // A month is the first seven characters of an ISO date, on either engine.
    const QString group = section.group.isEmpty() ? QStringLiteral("NULL")
        : section.groupByMonth
        ? QStringLiteral("substr(%1, 1, 7)").arg(Schema::quoted(section.group))
        : Schema::quoted(section.group);

    Query query{Schema::quoted(section.table), {QStringLiteral("%1 AS ReportGroup").arg(group)},
        {QStringLiteral("ReportGroup")}, section.where.text(), values + section.where.values, {},
        {}};
    query.fields += fields;
    for (int i = 0; i < section.columns.size(); ++i)
        query.names << QStringLiteral("c%1").arg(i);
    if (detail) {
        if (!section.group.isEmpty())
            query.order << group;
        if (!section.order.isEmpty())
            query.order << Schema::quoted(section.order);
        query.order << QStringLiteral("\"ID\"");
    } else if (section.kind == Section::Kind::Summary) {
        query.tail = QStringLiteral(" GROUP BY 1 ORDER BY 1 NULLS FIRST");
    }
    return query;
}

Result ReportRows::fieldsOf(const QString& databasePath, const QString& table, QStringList& fields)
{
    // A table's fields do not change while the program runs: each book's
    // are read once (on a server, a round trip saved at every report).
    static QMutex lock;
    static QHash<QString, QStringList> known;
    const QString key = databasePath + QLatin1Char('\n') + table;
    {
        const QMutexLocker locker(&lock);
        if (const auto found = known.constFind(key); found != known.cend()) {
            fields = *found;
            return Result::success();
        }
    }
    fields.clear();
    const Result read = Book(databasePath).use([&](Database& database) {
        const QSqlRecord columns = database.connection().record(table);
        for (int i = 0; i < columns.count(); ++i)
            fields << columns.fieldName(i);
        return Result::success();
    });
    if (!read.isError() && !fields.isEmpty()) {
        const QMutexLocker locker(&lock);
        known.insert(key, fields);
    }
    return read;
}

Result ReportRows::next(QVariantList& row)
{
    row.clear();
    if (m_next >= m_rows.size() && m_more) {
        if (Result read = readChunk(); read.isError())
            return read;
    }
    if (m_next < m_rows.size())
        row = m_rows.at(m_next++).mid(0, m_query.names.size());
    return Result::success();
}

QString ReportRows::after(QVariantList& values) const
{
    // Going on after the last row read, in the order of the keys. Without a
    // null among them a row value says it; a null sorts first and compares
    // as unknown, so then each key is spelt out.
    const QVariantList& last = m_rows.constLast();
    const qsizetype first = m_query.names.size();
    const qsizetype keys = m_query.order.size();
    bool anyNull = false;
    for (qsizetype i = 0; i < keys; ++i)
        anyNull = anyNull || last.at(first + i).isNull();
    if (!anyNull) {
        for (qsizetype i = 0; i < keys; ++i)
            values << last.at(first + i);
        return QStringLiteral("(%1) > (%2)")
            .arg(m_query.order.join(QStringLiteral(", ")),
                QStringList(keys, QStringLiteral("?")).join(QStringLiteral(", ")));
    }
    QString condition;
    for (qsizetype i = keys - 1; i >= 0; --i) {
        const QString& key = m_query.order.at(i);
        const QVariant& value = last.at(first + i);
        QString greater;
        if (value.isNull()) {
            greater = QStringLiteral("%1 IS NOT NULL").arg(key);
        } else {
            greater = QStringLiteral("%1 > ?").arg(key);
        }
        condition = condition.isEmpty()
            ? greater
            : QStringLiteral("%1 OR (%2 IS NOT DISTINCT FROM ? AND (%3))")
                  .arg(greater, key, condition);
    }
    // The values in the order the placeholders appear: each key's own, then
    // its value again for "IS ?" before the inner condition.
    for (qsizetype i = 0; i < keys; ++i) {
        const QVariant& value = last.at(first + i);
        if (!value.isNull())
            values << value;
        if (i < keys - 1)
            values << value;
    }
    return condition;
}

Result ReportRows::readChunk()
{
    const bool ordered = !m_query.order.isEmpty();
    QStringList fields = m_query.fields;
    for (qsizetype i = 0; i < m_query.order.size(); ++i)
        fields << QStringLiteral("%1 AS ReportKey%2").arg(m_query.order.at(i)).arg(i);
    QVariantList values = m_query.values;
    QString condition = QStringLiteral("(%1)").arg(m_query.where);
    if (ordered && !m_rows.isEmpty())
        condition += QStringLiteral(" AND (%1)").arg(after(values));
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                      .arg(fields.join(QStringLiteral(", ")), m_query.table, condition);
    // Rows without a key come first, on a server as in the file.
    sql += ordered ? QStringLiteral(" ORDER BY %1 NULLS FIRST LIMIT %2")
                         .arg(m_query.order.join(QStringLiteral(" NULLS FIRST, ")))
                         .arg(chunkSize)
                   : m_query.tail;

    // The named fields come first, then the keys of the order.
    const qsizetype width = m_query.names.size() + m_query.order.size();
    QList<QVariantList> chunk;
    const Result read = Book(m_databasePath).use([&](Database& database) {
        return database.select(sql, values, [&](const Database::Row& found) {
            QVariantList row;
            row.reserve(width);
            for (int i = 0; i < width; ++i)
                row << found.value(i);
            chunk.append(row);
        });
    });
    if (read.isError())
        return read;
    m_more = ordered && chunk.size() == chunkSize;
    m_rows = chunk;
    m_next = 0;
    return Result::success();
}
