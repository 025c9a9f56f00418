// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportReviewModel.h"

#include "common/Regional.h"
#include "entry/frmExempt.h"

#include <algorithm>

// Holds a statement's lines as an editable Qt table, on the one list m_lines that every method
// reads or changes. Control runs through flags(), which decides whether a cell may change, then
// setData(), which applies the edit, and changed(), which tells views and listeners. Categories
// enter through listed(), here as well as in later edits, so a line holds either a list's own
// spelling or nothing. The bulk setters bypass flags() and test canBeStored() themselves. The
// searches at the end find the first included row that still lacks a category or a tax status.
ImportReviewModel::ImportReviewModel(QList<ImportLine> lines, QStringList incomeList,
    QStringList expenseList, bool salesTax, const Regional& regional, QObject* parent)
    : QAbstractTableModel(parent)
    , m_lines(std::move(lines))
    , m_incomeList(std::move(incomeList))
    , m_expenseList(std::move(expenseList))
    , m_salesTax(salesTax)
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

// Gives the list's own spelling for a name typed with other case or outer spaces: " rent " becomes
// "Rent" if the list holds that. The row matters because its amount's sign picks the list, so one
// name can be found for an income and not for an expense. Empty means not found.
QString ImportReviewModel::listed(int row, const QString& name) const
{
    for (const QString& each : categoriesFor(row)) {
        if (each.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return each;
    }
    return {};
}

// Accounts come in the order they first appear in the statement; lines without one add nothing.
QStringList ImportReviewModel::accounts() const
{
    QStringList accounts;
    for (const ImportLine& line : m_lines) {
        if (!line.line.account.isEmpty() && !accounts.contains(line.line.account))
            accounts << line.line.account;
    }
    return accounts;
}

// These texts are also what setData() compares an entered status with, so display and parsing must
// keep using this one function. None gives an empty text, which setData() turns back into None.
QString ImportReviewModel::statusText(Recording::TaxStatus tax, const QString& reason)
{
    switch (tax) {
    case Recording::TaxStatus::Taxed:
        return tr("Taxed");
    case Recording::TaxStatus::Exempt:
        return tr("Exempt: %1").arg(reason);
    case Recording::TaxStatus::None:
        break;
    }
    return {};
}

QStringList ImportReviewModel::statusChoices()
{
    QStringList choices{statusText(Recording::TaxStatus::Taxed, {})};
    for (const QString& reason : frmExempt::reasons())
        choices << statusText(Recording::TaxStatus::Exempt, reason);
    return choices;
}

// The table is flat: a valid parent is a cell, and cells have no children.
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
    // The vertical header shows the line number from the statement, not the row. value() gives a
    // default line for a section out of range, where at() would not allow it.
    if (orientation == Qt::Vertical)
        return m_lines.value(section).line.lineNumber;
    switch (section) {
    case Include:
        return tr("Import");
    case Date:
        return tr("Date");
    case Account:
        return tr("Account");
    case Description:
        return tr("Description");
    case Amount:
        return tr("Amount");
    case Category:
        return tr("Category");
    case Status:
        return tr("Sales tax");
    case Note:
        return tr("Note");
    }
    return {};
}

QString ImportReviewModel::note(const ImportLine& line) const
{
    QStringList notes;
    switch (line.duplicate) {
    case ImportLine::Duplicate::InBook:
        notes << tr("already in the book");
        break;
    case ImportLine::Duplicate::LikeInBook:
        // The three texts are filled in by one arg() call, so a "%1" inside a bank's description
        // is not taken for a placeholder.
        notes << tr("matches %1 %2 %3 in the book")
                     .arg(m_regional.shortDate(line.match.date), line.match.description,
                         m_regional.currency(std::abs(line.match.amount)));
        break;
    case ImportLine::Duplicate::InFile:
        notes << tr("the same bank id earlier in this file");
        break;
    case ImportLine::Duplicate::ImportedBefore:
        notes << tr("imported before");
        break;
    case ImportLine::Duplicate::None:
        break;
    }
    if (line.repeated)
        notes << tr("twice in this file");
    if (line.closedThrough)
        notes << tr("dated in the closed period (up to %1)")
                     .arg(m_regional.shortDate(*line.closedThrough));
    // A reader's reason is a sentence; among the notes it loses its full stop.
    if (QString problem = line.line.problem; !problem.isEmpty())
        notes << (problem.endsWith(QLatin1Char('.')) ? problem.chopped(1) : problem);
    else if (line.line.amount == 0)
        notes << tr("an amount of nothing");
    if (line.line.openingBalance)
        notes << tr("the account's opening balance");
    if (!line.line.leftOut.isEmpty())
        notes << line.line.leftOut;
    // The second case is a description such as "4411/03": it has text, but its pattern is empty,
    // so no payee can be matched or learnt from it.
    if (line.description.trimmed().isEmpty())
        notes << tr("no description");
    else if (ImportBook::pattern(line.description).isEmpty())
        notes << tr("a description without words");
    if (line.cut)
        notes << tr("description cut");
    return notes.join(QStringLiteral("; "));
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
    // A long note is cut in its cell; it shows whole when the mouse rests on it.
    if (role == Qt::ToolTipRole && index.column() == Note)
        return note(line);
    // Display and edit share their texts, so an editor opens with the very text setData() can
    // match again.
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case Date:
        return m_regional.shortDate(line.line.date);
    case Account:
        return line.line.account;
    case Description:
        return line.description;
    case Amount:
        // With a problem on the line the amount stays blank, so that no unreliable figure is
        // shown.
        return line.line.problem.isEmpty() ? m_regional.currency(line.line.amount) : QString();
    case Category:
        return line.category;
    case Status:
        return line.isIncome() ? statusText(line.tax, line.reason) : QString();
    case Note:
        return note(line);
    }
    return {};
}

// A line that cannot be stored stays selectable but locked in every column. The status also needs
// an income and the sales tax switched on.
Qt::ItemFlags ImportReviewModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const ImportLine& line = m_lines.at(index.row());
    if (index.column() == Include && line.canBeStored())
        flags |= Qt::ItemIsUserCheckable;
    if (index.column() == Category && line.canBeStored())
        flags |= Qt::ItemIsEditable;
    if (index.column() == Status && m_salesTax && line.isIncome() && line.canBeStored())
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Repaints from the edited column through Note, so the column passed must not lie to the right of
// Note.
void ImportReviewModel::changed(int row, int column)
{
    Q_EMIT dataChanged(index(row, column), index(row, Note));
    Q_EMIT countsChanged();
}

bool ImportReviewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Asking flags() here keeps locked cells unchanged even when the call does not come from a
    // view's editor.
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)))
        return false;
    ImportLine& line = m_lines[index.row()];
    if (index.column() == Include && role == Qt::CheckStateRole) {
        line.included = value.toInt() == Qt::Checked;
        changed(index.row(), Include);
        return true;
    }
    if (index.column() == Status && role == Qt::EditRole) {
        const QString text = value.toString().trimmed();
        if (text.isEmpty()) {
            line.tax = Recording::TaxStatus::None;
        } else if (text == statusText(Recording::TaxStatus::Taxed, {})) {
            line.tax = Recording::TaxStatus::Taxed;
        } else {
            // The shown text is traced back to its reason by rendering each reason the same way.
            // An unknown text returns before the line is touched. A reason left over after a
            // switch to Taxed or None does no harm to the display, as statusText() uses it for
            // Exempt alone.
            const auto& reasons = frmExempt::reasons();
            const auto reason
                = std::find_if(reasons.cbegin(), reasons.cend(), [&](const QString& r) {
                      return statusText(Recording::TaxStatus::Exempt, r) == text;
                  });
            if (reason == reasons.cend())
                return false;
            line.tax = Recording::TaxStatus::Exempt;
            line.reason = *reason;
        }
        changed(index.row(), Status);
        return true;
    }
    if (index.column() == Category && role == Qt::EditRole) {
        // An empty result has two meanings: blank input clears the category, while a name missing
        // from the list is refused and the old category stays.
        const QString name = listed(index.row(), value.toString());
        if (name.isEmpty() && !value.toString().trimmed().isEmpty()) {
            Q_EMIT refused((line.isIncome() ? tr("\"%1\" is not in the income list.")
                                            : tr("\"%1\" is not in the expense list."))
                               .arg(value.toString().trimmed()));
            return false;
        }
        line.category = name;
        changed(index.row(), Category);
        // The payee's other lines of the same kind that have another category.
        const QString payee = ImportBook::pattern(line.description);
        // Nothing is changed on these rows here; they are only offered through samePayee. "RENT
        // 01" and "Rent 02" both have the pattern "rent", so editing one offers the other. A
        // cleared category or a description without letters offers none, since the loop then never
        // runs.
        QList<int> others;
        for (int row = 0; row < m_lines.size() && !payee.isEmpty() && !name.isEmpty(); ++row) {
            const ImportLine& other = m_lines.at(row);
            if (row != index.row() && other.canBeStored() && other.isIncome() == line.isIncome()
                && other.category != name && ImportBook::pattern(other.description) == payee)
                others << row;
        }
        if (!others.isEmpty())
            Q_EMIT samePayee(others, name, line.description);
        return true;
    }
    return false;
}

// Gives the category to the rows that can take it and returns how many did. The name is looked up
// for each row, so in a mixed selection an expense category passes over the incomes. With three
// rows, one of them in the closed period, the result is 2. Unlike setData(), it emits no
// samePayee, so accepting an offer does not raise another.
int ImportReviewModel::setCategory(const QList<int>& rows, const QString& category)
{
    int given = 0;
    for (const int row : rows) {
        const QString name = listed(row, category);
        if (name.isEmpty() || !m_lines.at(row).canBeStored())
            continue;
        m_lines[row].category = name;
        ++given;
        Q_EMIT dataChanged(index(row, Category), index(row, Category));
    }
    Q_EMIT countsChanged();
    return given;
}

// Sets every storable line of the account, including duplicates and opening balances that
// prepare() had left out. An empty account name selects the lines without an account.
void ImportReviewModel::includeAccount(const QString& account, bool included)
{
    for (int row = 0; row < m_lines.size(); ++row) {
        ImportLine& line = m_lines[row];
        if (line.line.account != account || !line.canBeStored())
            continue;
        line.included = included;
        Q_EMIT dataChanged(index(row, Include), index(row, Include));
    }
    Q_EMIT countsChanged();
}

int ImportReviewModel::includedCount() const
{
    return static_cast<int>(std::count_if(
        m_lines.cbegin(), m_lines.cend(), [](const ImportLine& line) { return line.included; }));
}

// ImportBook::store() gives up the whole import at an included line without a category, so this
// finds such a row beforehand; -1 means there is none.
int ImportReviewModel::firstWithoutCategory() const
{
    for (int row = 0; row < m_lines.size(); ++row) {
        if (m_lines.at(row).included && m_lines.at(row).category.isEmpty())
            return row;
    }
    return -1;
}

// With the sales tax off the loop never starts and the answer is -1, as no status is then needed.
// Expenses are passed over.
int ImportReviewModel::firstWithoutStatus() const
{
    for (int row = 0; m_salesTax && row < m_lines.size(); ++row) {
        const ImportLine& line = m_lines.at(row);
        if (line.included && line.isIncome() && line.tax == Recording::TaxStatus::None)
            return row;
    }
    return -1;
}
