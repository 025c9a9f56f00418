// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/GridPages.h"
#include "data/GridStore.h"

#include "common/Result.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

class Database;
class QLocale;
class Regional;

// The rows of a table query for an editing grid. Rows are fetched a page at
// a time as the grid is scrolled, each page by its own short query, so no
// read stays open on the file and every change is stored the moment it is
// made. A changed cell is written at once; rows that no longer meet the
// query stay in the grid until it is loaded again.
class GridModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        // Category: a text that must be a name of the row's category list.
        // Moment: a time in UTC as the change history keeps it, shown in
        // the user's own time.
        // Receipts: how many receipts the row's transaction has, never
        // typed; the last column of a grid of transactions.
        // Amount: a transaction's amount, which keeps the row's kind: an
        // income above zero, an expense or a trip below it.
        enum class Kind { Text, Number, Amount, Date, Category, Moment, Receipts };
        QString field;
        QString caption;
        Kind kind = Kind::Text;
        int longest = 0; // texts: the field's size
        QString format; // numbers and dates: the display pattern
        int widthTwips = 0;
        // Shows the value in words of its own, the row's values beside it.
        std::function<QString(const QVariant& value, const QVariantList& row)> words = {};
        bool isText() const { return kind == Kind::Text || kind == Kind::Category; }
    };
    enum class Order { ByName, NewestFirst };
    struct Query {
        QString table;
        QList<Column> columns;
        GridPages::Rows rows = GridPages::Rows::All;
        Order order = Order::ByName;
        bool allowAdding = false;
        // Shown only (the change history), never changed.
        bool readOnly = false;
    };

    // today: the reference for a year typed with two digits.
    GridModel(QString databasePath, Query query, const Regional& regional, QDate today,
        QObject* parent = nullptr);

    using Filter = GridPages::Filter;

    // The rows the filter lets through, and their amounts added up.
    struct Summary {
        qint64 rows = 0;
        double total = 0;
    };

    // Reads the first page; false when the file could not be read.
    bool load();
    // Shows the rows that meet the filter, read anew.
    bool setFilter(const Filter& filter);
    const Filter& filter() const { return m_filter; }
    // Read when first asked for after the rows change, so the first screen
    // never waits for it; summaryChanged tells when it is new.
    const Summary& summary();
    // Sorted by a column, read anew; the grids of transactions only.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canSort() const { return m_query.order == Order::NewestFirst && !m_query.readOnly; }
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }
    // Every row the filter lets through, in the grid's order, read a page at
    // a time however many there are (an export).
    Result forEachRow(const std::function<void(const QVariantList& values)>& each) const;
    // The value as a column shows it.
    QString shownValue(int column, const QVariantList& row) const;
    // The names a category cell of the row may take: its kind's list.
    Result categoriesFor(int row, QStringList& names) const;
    const Result& lastError() const { return m_error; }
    const Query& query() const { return m_query; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    // True for the empty row at the end where a new row is typed.
    bool isNewRow(int row) const;
    // The id of the row's record; 0 for the new row.
    qint64 idOf(int row) const;
    // The receipts column, -1 when the grid has none.
    int receiptsColumn() const;
    // The row's count of receipts, read again after one was attached or removed.
    void readReceipts(int row);

    static constexpr int pageSize = 200;

Q_SIGNALS:
    // A change was refused; the message tells the user why.
    void refused(const QString& message);
    // The rows shown were read anew or changed: the summary may differ.
    void summaryChanged();
    // A row's amount was changed, as the grid shows amounts.
    void amountChanged(const QString& before, const QString& after);

private:
    using Row = GridPages::Row;
    // What the grid reads: its rows, fields, filter and order.
    GridPages::Read reading() const;
    void readSummary();
    // The summary is read again once the event loop runs, or when asked for.
    void summaryIsStale();
    QList<Row> readPage();
    bool refuse(const QString& message);
    // The row as the grid shows it, to be changed only while it still is.
    GridStore::Shown shown(int row) const;
    // Tells the user and reads the rows again.
    bool changedElsewhere();
    // The row's transaction date; none in a grid without one.
    QDate dateOf(int row) const;
    // A failure in words when a date lies in the book's closed period.
    Result refuseClosed(Database& database, const QList<QDate>& dates) const;
    // The typed text as the field stores it, or an explanation.
    std::optional<QVariant> toStored(
        const Column& column, const QVariant& typed, QString& problem) const;
    // The typed amount with the sign of the row's kind, or an explanation.
    std::optional<QVariant> withRowsSign(int row, const QVariant& amount, QString& problem) const;

    QString m_databasePath;
    Query m_query;
    const Regional& m_regional;
    QDate m_today;
    QList<Row> m_rows;
    bool m_atEnd = false;
    Filter m_filter;
    Summary m_summary;
    bool m_summaryStale = true;
    bool m_summaryQueued = false;
    int m_sortColumn = -1; // the date's column, newest first, as the grid opens
    Qt::SortOrder m_sortOrder = Qt::DescendingOrder;
    Result m_error;
};
