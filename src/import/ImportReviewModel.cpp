#include "ImportReviewModel.h"

#include "common/Regional.h"

#include <algorithm>

ImportReviewModel::ImportReviewModel(QList<ImportLine> lines, QStringList incomeList,
    QStringList expenseList, const Regional& regional, QObject* parent)
    : QAbstractTableModel(parent)
    , m_lines(std::move(lines))
    , m_incomeList(std::move(incomeList))
    , m_expenseList(std::move(expenseList))
    , m_regional(regional)
{
    // A proposal that no list holds any more is no proposal.
    for (int row = 0; row < m_lines.size(); ++row)
        m_lines[row].category = listed(row, m_lines.at(row).category);
}

const QStringList& ImportReviewModel::categoriesFor(int row) const
{
    return m_lines.at(row).isIncome() ? m_incomeList : m_expenseList;
}

QString ImportReviewModel::listed(int row, const QString& name) const
{
    for (const QString& each : categoriesFor(row)) {
        if (each.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return each;
    }
    return {};
}

int ImportReviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int ImportReviewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ImportReviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return m_lines.value(section).line.lineNumber;
    switch (section) {
    case Include:
        return tr("Import");
    case Date:
        return tr("Date");
    case Description:
        return tr("Description");
    case Amount:
        return tr("Amount");
    case Category:
        return tr("Category");
    case Note:
        return tr("Note");
    }
    return {};
}

QVariant ImportReviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ImportLine& line = m_lines.at(index.row());
    if (role == Qt::CheckStateRole && index.column() == Include)
        return line.included ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && index.column() == Amount)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case Date:
        return m_regional.shortDate(line.line.date);
    case Description:
        return line.description;
    case Amount:
        return m_regional.currency(line.line.amount);
    case Category:
        return line.category;
    case Note: {
        QStringList notes;
        switch (line.duplicate) {
        case ImportLine::Duplicate::InBook:
            notes << tr("already in the book");
            break;
        case ImportLine::Duplicate::InFile:
            notes << tr("twice in this file");
            break;
        case ImportLine::Duplicate::ImportedBefore:
            notes << tr("imported before");
            break;
        case ImportLine::Duplicate::None:
            break;
        }
        if (line.line.amount == 0)
            notes << tr("an amount of nothing");
        if (line.cut)
            notes << tr("description cut");
        return notes.join(QStringLiteral("; "));
    }
    }
    return {};
}

Qt::ItemFlags ImportReviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == Include && m_lines.at(index.row()).line.amount != 0)
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == Category)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ImportReviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    ImportLine& line = m_lines[index.row()];
    if (index.column() == Include && role == Qt::CheckStateRole && line.line.amount != 0) {
        line.included = value.toInt() == Qt::Checked;
        Q_EMIT dataChanged(index, index);
        Q_EMIT countsChanged();
        return true;
    }
    if (index.column() == Category && role == Qt::EditRole) {
        const QString name = listed(index.row(), value.toString());
        if (name.isEmpty() && !value.toString().trimmed().isEmpty()) {
            Q_EMIT refused((line.isIncome() ? tr("\"%1\" is not in the income list.")
                                            : tr("\"%1\" is not in the expense list."))
                               .arg(value.toString().trimmed()));
            return false;
        }
        line.category = name;
        Q_EMIT dataChanged(index, index);
        Q_EMIT countsChanged();
        return true;
    }
    return false;
}

int ImportReviewModel::setCategory(const QList<int>& rows, const QString& category)
{
    int given = 0;
    for (const int row : rows) {
        const QString name = listed(row, category);
        if (name.isEmpty())
            continue;
        m_lines[row].category = name;
        ++given;
        Q_EMIT dataChanged(index(row, Category), index(row, Category));
    }
    Q_EMIT countsChanged();
    return given;
}

int ImportReviewModel::includedCount() const
{
    return static_cast<int>(std::count_if(
        m_lines.cbegin(), m_lines.cend(), [](const ImportLine& line) { return line.included; }));
}

int ImportReviewModel::firstWithoutCategory() const
{
    for (int row = 0; row < m_lines.size(); ++row) {
        if (m_lines.at(row).included && m_lines.at(row).category.isEmpty())
            return row;
    }
    return -1;
}
