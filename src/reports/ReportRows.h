// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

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

    ReportRows(QString databasePath, Query query);

    // The next row, its fields in the order of names; an empty row at the end.
    Result next(QVariantList& row);

    static constexpr int chunkSize = 500;

private:
    Result readChunk();
    QString after(QVariantList& values) const;

    QString m_databasePath;
    Query m_query;
    QList<QVariantList> m_rows; // fields, then the order keys
    qsizetype m_next = 0;
    bool m_more = true;
};
