// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/RowCondition.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

// The rows of one report section, read in short queries that each end
// before the next page is asked for, so that an open preview never keeps
// another program from writing. Ordered rows are read a chunk at a time,
// each chunk going on after the last row read by its order keys; the last
// key must be unique (rowid).
class ReportRows final {
public:
    struct Query {
        QString table; // quoted
        QStringList fields; // "expression AS name"
        QStringList names; // the names of the fields, read in this order
        QString where; // the condition, with values bound in order
        QVariantList values;
        QString tail; // after the condition when not ordered: " GROUP BY 1 ORDER BY 1"
        QStringList order; // the ORDER BY keys; empty: all rows in one query
    };

    // A section of a report in the template's terms: its rows come out as
    // the group, then one value per column.
    struct Section {
        enum class Kind { Detail, Summary, Total };
        struct Column {
            QString field;
            // Detail: the field's value, or nothing; otherwise the sum of
            // the field, or nothing, over the rows of year when it is set.
            bool shown = true;
            std::optional<RowCondition> year;
        };
        QString table;
        Kind kind = Kind::Detail;
        QString group; // the field the rows are grouped by; empty: none
        bool groupByMonth = false; // by the month of that date field ("2026-03")
        QString order; // the field detail rows are ordered by within a group
        QList<Column> columns;
        RowCondition where;
    };

    ReportRows(QString databasePath, Query query);
    ReportRows(QString databasePath, const Section& section);

    // The fields of a table of the book, to check a template against.
    static Result fieldsOf(const QString& databasePath, const QString& table, QStringList& fields);

    // The next row, its fields in the order of names; an empty row at the end.
    Result next(QVariantList& row);

    static constexpr int chunkSize = 500;

private:
    static Query sectionQuery(const Section& section);
    Result readChunk();
    QString after(QVariantList& values) const;

    QString m_databasePath;
    Query m_query;
    QList<QVariantList> m_rows; // fields, then the order keys
    qsizetype m_next = 0;
    bool m_more = true;
};
