// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportRows.h"

#include "data/Database.h"

ReportRows::ReportRows(QString databasePath, Query query)
    : m_databasePath(std::move(databasePath))
    , m_query(std::move(query))
{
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

    Database database;
    if (!database.open(m_databasePath))
        return database.lastError();
    Recordset rows = database.openQuery(sql, values);
    QList<QVariantList> chunk;
    for (; !rows.lastError().isError() && !rows.eof(); rows.moveNext()) {
        QVariantList row;
        for (const QString& name : std::as_const(m_query.names))
            row << rows.value(name);
        for (qsizetype i = 0; i < m_query.order.size(); ++i)
            row << rows.value(QStringLiteral("ReportKey%1").arg(i));
        chunk.append(row);
    }
    if (rows.lastError().isError())
        return rows.lastError();
    m_more = ordered && chunk.size() == chunkSize;
    m_rows = chunk;
    m_next = 0;
    return Result::success();
}
