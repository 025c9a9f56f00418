// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

// The rows an editing grid shows, read in short queries: a category list
// whole, the transactions a page at a time in the order asked for, each page
// going on after the last row held, so no read stays open between pages.
namespace GridPages {

// Which rows of the table the grid shows.
enum class Rows {
    All,
    Transactions, // income and expenses with an amount, not archived
    Mileage, // mileage, not archived
};

// What the rows shown must hold: a text in any text field, a date range, and
// a range of the amount's size (an income and an expense of 12.50 alike).
struct Filter {
    QString text;
    std::optional<QDate> from;
    std::optional<QDate> to;
    std::optional<double> least;
    std::optional<double> most;
    bool operator==(const Filter&) const = default;
};

struct Field {
    QString name;
    bool text = false; // searched by the filter's text, sorted without letter case
};

struct Read {
    QString table;
    Rows rows = Rows::All;
    QList<Field> fields;
    // Transactions: a page at a time by the sort key, newest first as the
    // grid opens. Otherwise all rows at once, by the first field.
    bool paged = false;
    Filter filter;
    int sortField = -1; // an index into fields; -1: the date
    bool descending = true;
    // The fields the filter's dates and amounts are of, and the field that
    // tells an income (none: every row counts as an expense).
    QString dateField = QStringLiteral("TranDate");
    QString amountField = QStringLiteral("TranAmt");
    QString incomeField = QStringLiteral("IncomeTran");
    // The date field holds moments in UTC ("2026-12-18 07:34:24.123"), which
    // the filter's days (the user's own) are turned into.
    bool moments = false;
    // Each row's number of receipts comes after its fields (transactions),
    // counted on the receipts' index without reading one.
    bool receipts = false;
};

struct Row {
    qint64 id = 0;
    QVariant key; // the sort key as read: where the next page goes on from
    bool income = false; // the row's kind, for its category list
    QVariantList values; // in the order of the fields
};

// The next page after the row after (the first page without one).
Result page(
    const QString& databasePath, const Read& read, const Row* after, int size, QList<Row>& rows);

// How many rows the filter lets through, and their amounts added up.
Result summary(const QString& databasePath, const Read& read, qint64& rows, double& total);

} // namespace GridPages
