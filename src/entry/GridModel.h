#pragma once

#include "common/Result.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QVariant>

#include <optional>
#include <utility>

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
        enum class Kind { Text, Number, Date };
        QString field;
        QString caption;
        Kind kind = Kind::Text;
        int longest = 0; // texts: the field's size
        QString format; // numbers and dates: the display pattern
        int widthTwips = 0;
    };
    enum class Order { ByName, NewestFirst };
    struct Query {
        QString table;
        QList<Column> columns;
        QString where; // fixed condition text, no user input
        Order order = Order::ByName;
        bool allowAdding = false;
    };

    // today: the reference for a year typed with two digits.
    GridModel(QString databasePath, Query query, const Regional& regional, QDate today,
        QObject* parent = nullptr);

    // Reads the first page; false when the file could not be read.
    bool load();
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

    static constexpr int pageSize = 200;

Q_SIGNALS:
    // A change was refused; the message tells the user why.
    void refused(const QString& message);

private:
    struct Row {
        qint64 id = 0;
        QVariant date; // where a page newest first goes on from
        QVariantList values;
    };
    QList<Row> readPage();
    bool refuse(const QString& message);
    // The condition that finds a row only as the grid shows it, and its values.
    std::pair<QString, QVariantList> stillAsShown(int row) const;
    // Tells the user and reads the rows again.
    bool changedElsewhere();
    // The typed text as the field stores it, or an explanation.
    std::optional<QVariant> toStored(
        const Column& column, const QVariant& typed, QString& problem) const;

    QString m_databasePath;
    Query m_query;
    const Regional& m_regional;
    QDate m_today;
    QList<Row> m_rows;
    bool m_atEnd = false;
    Result m_error;
};
