// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridModel.h"

#include "common/Regional.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "entry/ChangeHistoryText.h"

#include <QDate>

#include <algorithm>
#include <cmath>

// Feeds a table view from a table query and writes each edit back to the book. load() starts the
// list again from its first page and fetchMore() appends the next ones; setFilter() and sort()
// only change what is asked for and then go through load(). An edit passes through setData(),
// which turns the typed text into a stored value, checks it and writes it through Book. The rows
// in memory change only after the write succeeded, so a refused edit leaves them as they were and
// is reported through refused().
QString GridModel::shownValue(int column, const QVariantList& row) const
{
    const Column& shown = m_query.columns.at(column);
    const QVariant& value = row.at(column);
    // The column's own wording comes before its kind and its format.
    if (shown.words)
        return shown.words(value, row);
    if (shown.kind == Column::Kind::Moment)
        return ChangeHistoryText::moment(value.toString(), m_regional);
    // A null value becomes an empty text here and never reaches the formatter.
    if (shown.format.isEmpty() || value.isNull())
        return value.toString();
    return m_regional.gridValue(shown.format, value);
}

// Nothing is read yet; the rows come with the first load(). The regional settings are held by
// reference and must outlive the model.
GridModel::GridModel(
    QString databasePath, Query query, const Regional& regional, QDate today, QObject* parent)
    : QAbstractTableModel(parent)
    , m_databasePath(std::move(databasePath))
    , m_query(std::move(query))
    , m_regional(regional)
    , m_today(today)
{
    // Newest first, by the date or the moment.
    for (int i = 0; i < m_query.columns.size(); ++i) {
        const Column::Kind kind = m_query.columns.at(i).kind;
        // The loop does not stop at the first match, so the last date or moment column wins.
        // Without one the sort column stays -1.
        if (kind == Column::Kind::Date || kind == Column::Kind::Moment)
            m_sortColumn = i;
    }
}

bool GridModel::load()
{
    // The reset is completed even when the page cannot be read, so views are never left halfway
    // through it. The end mark is lowered first, so that a list once read to its end can fetch
    // further pages again.
    beginResetModel();
    m_rows.clear();
    m_atEnd = false;
    m_rows = readPage();
    endResetModel();
    summaryIsStale();
    return !m_error.isError();
}

bool GridModel::setFilter(const Filter& filter)
{
    // The filter is kept even when the reading fails, so a later load() or sort() still uses it.
    m_filter = filter;
    return load();
}

void GridModel::sort(int column, Qt::SortOrder order)
{
    // Asking for the order already in use reads nothing. In the transactions grid the date is
    // column 3, so sort(3, Qt::DescendingOrder) just after opening returns here.
    if (!canSort() || column < 0 || column >= m_query.columns.size() || column == receiptsColumn()
        || (column == m_sortColumn && order == m_sortOrder))
        return;
    m_sortColumn = column;
    m_sortOrder = order;
    load();
}

bool GridModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void GridModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // The page is read before the insertion is announced, because the announcement needs its size:
    // with 200 rows held and 50 read, rows 200 to 249 are inserted. An empty page has no such
    // range and must return first.
    const QList<Row> page = readPage();
    if (page.isEmpty())
        return;
    const int first = static_cast<int>(m_rows.size());
    beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
    m_rows += page;
    endInsertRows();
}

bool GridModel::isNewRow(int row) const
{
    // The new row's number is one past the last stored row: with three rows held it is row 3. It
    // has no entry in m_rows, so test for it before looking a row up there.
    return m_query.allowAdding && row == m_rows.size();
}

qint64 GridModel::idOf(int row) const
{
    // A row out of range gives 0 as well, including the -1 of a grid with no current cell.
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).id : 0;
}

int GridModel::receiptsColumn() const
{
    for (int i = 0; i < m_query.columns.size(); ++i) {
        if (m_query.columns.at(i).kind == Column::Kind::Receipts)
            return i;
    }
    return -1;
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // The empty row is counted only once the last page is in, or later pages would have to be
    // inserted above it. With 450 rows all read, the count is 451.
    return static_cast<int>(m_rows.size()) + (m_query.allowAdding && m_atEnd ? 1 : 0);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_query.columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // The new row and rows out of range must leave here, before the lookups below.
    if (!index.isValid() || isNewRow(index.row()) || index.row() >= m_rows.size())
        return {};
    const Column& column = m_query.columns.at(index.column());
    const QVariant value = m_rows.at(index.row()).values.at(index.column());
    if (column.kind == Column::Kind::Receipts) {
        const int count = value.toInt();
        // A count of zero is shown as nothing, and frmEdit's double-click relies on that blank to
        // choose between attaching and showing.
        if (role == Qt::DisplayRole)
            return count > 0 ? QVariant(m_regional.locale().toString(count)) : QVariant();
        if (role == Qt::ToolTipRole)
            return count > 0 ? tr("%n receipts: double-click to see them", nullptr, count)
                             : tr("No receipt: double-click to attach one, or drop a file here");
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        return {};
    }
    // A line of the history may be longer than its cell.
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && m_query.readOnly))
        return shownValue(index.column(), m_rows.at(index.row()).values);
    if (role == Qt::EditRole) {
        if (column.kind == Column::Kind::Date)
            return m_regional.gridValue(column.format, value);
        // The editor gets the plain figure without the display pattern, to at most 15 significant
        // digits, which a double holds reliably: 0.1 is offered as 0.1 and not with a tail of
        // stray digits.
        if ((column.kind == Column::Kind::Number || column.kind == Column::Kind::Amount)
            && !value.isNull())
            return m_regional.locale().toString(value.toDouble(), 'g', 15);
        return value.toString();
    }
    if (role == Qt::TextAlignmentRole && !column.isText())
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_query.columns.value(section).caption;
    return isNewRow(section) ? QStringLiteral("*") : QString();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (m_query.readOnly || index.column() == receiptsColumn())
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool GridModel::refuse(const QString& message)
{
    Q_EMIT refused(message);
    return false;
}

GridStore::Shown GridModel::shown(int row) const
{
    // Fields and values grow in step, so that the same position in both lists means the same
    // column. The row must be a stored one, not the new row.
    GridStore::Shown shown{m_query.table, m_rows.at(row).id, {}, {}};
    for (int i = 0; i < m_query.columns.size(); ++i) {
        // The receipts are the row's own, not one of its fields.
        if (m_query.columns.at(i).kind == Column::Kind::Receipts)
            continue;
        shown.fields << m_query.columns.at(i).field;
        shown.values << m_rows.at(row).values.at(i);
    }
    return shown;
}

QDate GridModel::dateOf(int row) const
{
    for (int i = 0; i < m_query.columns.size(); ++i) {
        // Dates are held as ISO text, the form toStored() gives them, whatever pattern the grid
        // shows.
        if (m_query.columns.at(i).kind == Column::Kind::Date)
            return QDate::fromString(m_rows.at(row).values.at(i).toString(), Qt::ISODate);
    }
    return {};
}

// Called with the database that the write uses next. The lists of categories leave at the first
// test, so the invalid date dateOf() gives for them is never looked at.
Result GridModel::refuseClosed(Database& database, const QList<QDate>& dates) const
{
    // Only transactions have dates a period closes.
    if (m_query.table != QStringLiteral("Income"))
        return Result::success();
    return ClosingStore::refuseClosed(database, dates, m_regional);
}

// Returns false so that setData() and removeRows() can hand the refusal straight on. The queued
// reading has the model as its context and is dropped if the model is destroyed first.
bool GridModel::changedElsewhere()
{
    refuse(m_query.table == QStringLiteral("Income")
            ? tr("This transaction was changed or removed elsewhere; the list is read "
                 "again.")
            : tr("This name was changed or removed elsewhere; the list is read again."));
    // Once the grid has finished with the edit that asked.
    QMetaObject::invokeMethod(
        this, [this] { load(); }, Qt::QueuedConnection);
    return false;
}

// No value at all means a refusal, explained in problem; a null QVariant inside the result is a
// valid answer, an emptied field.
std::optional<QVariant> GridModel::toStored(
    const Column& column, const QVariant& typed, QString& problem) const
{
    const QString text = typed.toString();
    switch (column.kind) {
    case Column::Kind::Text:
    case Column::Kind::Category:
        // The length is counted in whole characters, not in UTF-16 units, so an emoji stored as
        // two units counts as one. A longest of 0 sets no limit.
        if (column.longest > 0 && text.toUcs4().size() > column.longest) {
            problem = tr(
                "\"%1\" is too long: it can hold at most %n characters.", nullptr, column.longest)
                          .arg(column.caption);
            return std::nullopt;
        }
        return QVariant(text);
    case Column::Kind::Number:
    case Column::Kind::Amount:
        // An emptied figure is stored as null, not as zero.
        if (text.trimmed().isEmpty())
            return QVariant();
        if (const std::optional<double> number = m_regional.toFigure(text))
            return QVariant(*number);
        // toFigure() has already failed here; if toNumber() can still read the text, the figure
        // was too large rather than misspelt.
        problem = m_regional.toNumber(text)
            ? tr("\"%1\" is larger than any figure Quillmark keeps (at most %2).")
                  .arg(
                      column.caption, m_regional.locale().toString(Regional::largestFigure, 'f', 0))
            : tr("\"%1\" must be a number.").arg(column.caption);
        return std::nullopt;
    case Column::Kind::Date:
        if (const QDate date = m_regional.readDate(text, m_today.year()); date.isValid())
            return QVariant(date.toString(Qt::ISODate));
        problem = tr("\"%1\" must be a real date, for example %2.")
                      .arg(column.caption, m_regional.shortDate(m_today));
        return std::nullopt;
    case Column::Kind::Moment: // the change history's, never typed
    case Column::Kind::Receipts:
        break;
    }
    return std::nullopt;
}

std::optional<QVariant> GridModel::withRowsSign(
    int row, const QVariant& amount, QString& problem) const
{
    // The new row has no stored kind to take a sign from, and an emptied amount has no sign.
    if (amount.isNull() || isNewRow(row))
        return amount;
    const double typed = amount.toDouble();
    // For an expense 12.50 and -12.50 both become -12.5. Zero is set apart because negating it
    // would give a negative zero.
    if (!m_rows.at(row).income)
        return QVariant(typed == 0 ? 0.0 : -std::abs(typed));
    if (typed < 0) {
        problem = tr("An income is above zero; a refund or a cost is recorded as an expense.");
        return std::nullopt;
    }
    return amount;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (m_query.readOnly || !index.isValid() || role != Qt::EditRole
        || index.column() == receiptsColumn())
        return false;
    const Column& column = m_query.columns.at(index.column());
    QString problem;
    const int row = index.row();
    std::optional<QVariant> stored = toStored(column, value, problem);
    // The sign is settled before the comparison with the old value and before the write, so both
    // see the final amount.
    if (stored && column.kind == Column::Kind::Amount)
        stored = withRowsSign(row, *stored, problem);
    if (!stored)
        return refuse(problem + tr("\nThe row keeps its old value."));

    // A category is one of the row's list, spelt as the list spells it: a
    // typing slip never invents a category that no list holds.
    if (column.kind == Column::Kind::Category && !isNewRow(row)) {
        QStringList names;
        // A list that cannot be read is no mistake of the user's.
        if (const Result read = categoriesFor(row, names); read.isError())
            return refuse(tr("The change was not stored.\n\n%1").arg(read.description));
        const QString typed = stored->toString().trimmed();
        // Case and outer spaces are ignored in the search: \" fuel\" finds \"Fuel\", and the
        // list's spelling is what gets stored.
        const auto found = std::find_if(names.cbegin(), names.cend(),
            [&](const QString& name) { return name.compare(typed, Qt::CaseInsensitive) == 0; });
        if (found == names.cend()) {
            const bool income = m_rows.at(row).income;
            return refuse((income ? tr("\"%1\" is not in the income list. Choose a category from "
                                       "the list; new ones are added under Maintenance, Edit "
                                       "Income List.")
                                  : tr("\"%1\" is not in the expense list. Choose a category from "
                                       "the list; new ones are added under Maintenance, Edit "
                                       "Expense List."))
                              .arg(stored->toString())
                + tr("\nThe row keeps its old value."));
        }
        stored = *found;
    }
    const bool adding = isNewRow(row);
    if (adding && stored->toString().isEmpty())
        return false; // nothing typed into the new row
    // Compared after conversion, so typing 12.50 over an expense of -12.5 is no change: nothing is
    // written and no closed period can refuse it.
    if (!adding && m_rows.at(row).values.at(index.column()) == *stored)
        return true;

    qint64 newId = 0;
    // Starts as true because adding a row never sets it; otherwise each added row would be taken
    // for one changed elsewhere.
    bool changed = true;
    const Result written = Book(m_databasePath).use([&](Database& database) {
        if (adding)
            return GridStore::add(database, m_query.table, column.field, *stored, newId);
        // For a changed date both the old and the new one are checked, so a transaction can
        // neither leave a closed period nor be moved into one.
        QList<QDate> dates{dateOf(row)};
        if (column.kind == Column::Kind::Date)
            dates << QDate::fromString(stored->toString(), Qt::ISODate);
        if (const Result open = refuseClosed(database, dates); open.isError())
            return open;
        return GridStore::change(database, shown(row), column.field, *stored, changed);
    });
    if (written.isError())
        return refuse(tr("The change was not stored.\n\n%1").arg(written.description));
    if (!changed)
        return changedElsewhere();

    if (adding) {
        Row newRow;
        newRow.id = newId;
        // Each column needs its entry, even a null one, because data() looks values up by column
        // number.
        for (int i = 0; i < m_query.columns.size(); ++i)
            newRow.values << (i == index.column() ? *stored : QVariant());
        // The new row goes in before the empty one, which stays last.
        beginInsertRows({}, row, row);
        // With three rows held, the typed row 3 becomes a stored one and the empty row moves to 4.
        m_rows.append(newRow);
        endInsertRows();
        return true;
    }
    // Taken before the value is overwritten, as amountChanged() reports both texts.
    const QString before = shownValue(index.column(), m_rows.at(row).values);
    m_rows[row].values[index.column()] = *stored;
    Q_EMIT dataChanged(index, index);
    if (column.kind == Column::Kind::Amount)
        Q_EMIT amountChanged(before, shownValue(index.column(), m_rows.at(row).values));
    summaryIsStale();
    return true;
}

bool GridModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // One row at a time; the bound on the row also keeps the empty new row from being deleted.
    if (m_query.readOnly || parent.isValid() || count != 1 || row < 0 || row >= m_rows.size())
        return false;
    bool removed = false;
    const Result done = Book(m_databasePath).use([&](Database& database) {
        if (const Result open = refuseClosed(database, {dateOf(row)}); open.isError())
            return open;
        return GridStore::remove(database, shown(row), removed);
    });
    if (done.isError())
        return refuse(tr("The row was not deleted.\n\n%1").arg(done.description));
    if (!removed)
        return changedElsewhere();
    // The row leaves the grid only after the file has let it go.
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    summaryIsStale();
    return true;
}
