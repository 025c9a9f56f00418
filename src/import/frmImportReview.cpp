// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmImportReview.h"

#include "common/CaptionName.h"
#include "common/HelpKey.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "import/ImportReviewModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <functional>

namespace {

// A cell edited by a drop-down of the texts its row may take.
class ListCell final : public QStyledItemDelegate {
public:
    // The function is called with the row each time an editor opens, not once here, so a row's
    // choices can change between two edits. The grid shows the review model directly, so the
    // number it gets is the model's own row.
    ListCell(std::function<QStringList(int)> choices, const QString& name, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_choices(std::move(choices))
        , m_name(name)
    {
    }
    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("cellEditor"));
        box->addItems(m_choices(index.row()));
        box->setAccessibleName(m_name);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // A text missing from the choices makes findText return -1, which leaves the box blank.
        // Without that, a row whose value is not in the list would open on the first choice and
        // take it on closing, though the user picked nothing.
        box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
    }
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // The choice goes through the model's setData under the edit role, the same way
        // setStatusOfSelected writes, so both kinds of edit meet the same rules in the model.
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    std::function<QStringList(int)> m_choices;
    QString m_name;
};

QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default unless told otherwise: Enter would press the one
    // that has the focus. Switching it off for these helpers leaves Enter to the Import button,
    // the declared default.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Only the lines are moved into the model. The two category lists are passed on unmoved because
// the body still needs them for the chooser below the grid. Services is kept by reference and must
// outlive the dialog.
frmImportReview::frmImportReview(QList<ImportLine> lines, QStringList incomeList,
    QStringList expenseList, bool salesTax, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_model(new ImportReviewModel(
          std::move(lines), incomeList, expenseList, salesTax, *services.regional, this))
{
    setObjectName(QStringLiteral("frmImportReview"));
    setWindowTitle(tr("Import Bank Statement"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    addHelpKey(this, services, QStringLiteral("import.html"));

    auto* intro = new QLabel(tr("Tick the lines to import and give each one a category. Lines the "
                                "book already holds start unticked."),
        this);
    intro->setWordWrap(true);

    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setAccessibleName(windowTitle());
    grid->setModel(m_model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
        | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // A view does not take ownership of its delegates, so the dialog is given as the parent and
    // deletes them. The category list depends on the row, while the status list is the same for
    // each row and ignores it.
    grid->setItemDelegateForColumn(ImportReviewModel::Category,
        new ListCell(
            [this](int row) { return m_model->categoriesFor(row); }, tr("Category"), this));
    grid->setItemDelegateForColumn(ImportReviewModel::Status,
        new ListCell(
            [](int) { return ImportReviewModel::statusChoices(); }, tr("Sales tax"), this));
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(ImportReviewModel::Include, 55);
    grid->setColumnWidth(ImportReviewModel::Date, 85);
    grid->setColumnWidth(ImportReviewModel::Account, 110);
    grid->setColumnWidth(ImportReviewModel::Description, 270);
    grid->setColumnWidth(ImportReviewModel::Amount, 90);
    grid->setColumnWidth(ImportReviewModel::Category, 150);
    grid->setColumnWidth(ImportReviewModel::Status, 150);
    const QStringList accounts = m_model->accounts();
    // With fewer than two accounts there is nothing to tell apart, so the column goes, as does the
    // row of account controls further down. The two tests must stay in step.
    grid->setColumnHidden(ImportReviewModel::Account, accounts.size() < 2);
    grid->setColumnHidden(ImportReviewModel::Status, !salesTax);

    auto* label = new QLabel(tr("Category for the &selected lines:"), this);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    // One chooser serves incomes and expenses alike, so a name on both lists is offered once:
    // Sales and Other joined with Other and Rent gives Other, Rent, Sales. A name may therefore
    // not suit every selected line, which setCategoryOfSelected reports.
    QStringList both = incomeList + expenseList;
    both.removeDuplicates();
    both.sort(Qt::CaseInsensitive);
    cboCategory->addItems(both);
    nameAfterCaption(cboCategory, label);
    cmdSetCategory = button(tr("Se&t"), "cmdSetCategory", this);
    connect(cmdSetCategory, &QPushButton::clicked, this, &frmImportReview::setCategoryOfSelected);

    auto* statusLabel = new QLabel(tr("Sales ta&x for the selected incomes:"), this);
    cboStatus = new QComboBox(this);
    cboStatus->setObjectName(QStringLiteral("cboStatus"));
    cboStatus->addItems(ImportReviewModel::statusChoices());
    nameAfterCaption(cboStatus, statusLabel);
    cmdSetStatus = button(tr("Set Stat&us"), "cmdSetStatus", this);
    connect(cmdSetStatus, &QPushButton::clicked, this, &frmImportReview::setStatusOfSelected);

    auto* accountLabel = new QLabel(tr("Acc&ount:"), this);
    cboAccount = new QComboBox(this);
    cboAccount->setObjectName(QStringLiteral("cboAccount"));
    cboAccount->addItems(accounts);
    nameAfterCaption(cboAccount, accountLabel);
    cmdLeaveOut = button(tr("&Leave Out Its Lines"), "cmdLeaveOut", this);
    // The account is read when the button is pressed, so the lambda follows the present choice in
    // the box. Passing false only leaves lines out; no button here ticks a whole account again.
    connect(cmdLeaveOut, &QPushButton::clicked, this,
        [this] { m_model->includeAccount(cboAccount->currentText(), false); });

    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    lblCounts->setWordWrap(true);
    cmdImport = new QPushButton(tr("&Import"), this);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    cmdImport->setDefault(true);
    auto* cmdCancel = new QPushButton(tr("Cancel"), this);
    connect(cmdImport, &QPushButton::clicked, this, &frmImportReview::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The counts are redrawn from the model's signal, so the handlers that change lines here need
    // not call showCounts themselves.
    connect(m_model, &ImportReviewModel::countsChanged, this, &frmImportReview::showCounts);
    connect(m_model, &ImportReviewModel::refused, this,
        [this](const QString& message) { m_services.prompts->message(message); });
    // Deferred: the category's editor is still closing when the model says so.
    connect(m_model, &ImportReviewModel::samePayee, this,
        [this](const QList<int>& rows, const QString& category, const QString& payee) {
            // The queued call runs after the signal has returned, when its reference arguments may
            // be gone, so rows, category and payee are captured by value. With the dialog as
            // context, a call still waiting when it is destroyed is dropped.
            QMetaObject::invokeMethod(
                this,
                [this, rows, category, payee] {
                    const QString question
                        = tr("Give \"%1\" to the other %n lines of \"%2\" in this file too?",
                            nullptr, int(rows.size()))
                              .arg(category, payee);
                    if (m_services.prompts->askYesNo(question))
                        m_model->setCategory(rows, category);
                },
                Qt::QueuedConnection);
        });

    auto* chooser = new QHBoxLayout;
    chooser->addWidget(label);
    chooser->addWidget(cboCategory, 1);
    chooser->addWidget(cmdSetCategory);
    auto* statusChooser = new QHBoxLayout;
    statusChooser->addWidget(statusLabel);
    statusChooser->addWidget(cboStatus, 1);
    statusChooser->addWidget(cmdSetStatus);
    auto* accountChooser = new QHBoxLayout;
    accountChooser->addWidget(accountLabel);
    accountChooser->addWidget(cboAccount, 1);
    accountChooser->addWidget(cmdLeaveOut);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblCounts, 1);
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(grid, 1);
    layout->addLayout(chooser);
    layout->addLayout(statusChooser);
    layout->addLayout(accountChooser);
    layout->addLayout(buttons);
    // The casts give the braces one common element type; a label, a combo box and a button would
    // otherwise not form a list the loop can run over.
    for (QWidget* part : {static_cast<QWidget*>(statusLabel), static_cast<QWidget*>(cboStatus),
             static_cast<QWidget*>(cmdSetStatus)})
        part->setVisible(salesTax);
    for (QWidget* part : {static_cast<QWidget*>(accountLabel), static_cast<QWidget*>(cboAccount),
             static_cast<QWidget*>(cmdLeaveOut)})
        part->setVisible(accounts.size() > 1);
    resize(1120, 600);
    // The model was built before its signal was connected, so the label needs this first call to
    // have any text.
    showCounts();
}

// The list holds the unticked lines too, so a caller must look at each line's included flag. The
// reference points into the model, a child of the dialog, and is good only while the dialog lives.
const QList<ImportLine>& frmImportReview::lines() const
{
    return m_model->lines();
}

void frmImportReview::showCounts()
{
    const int included = m_model->includedCount();
    const int left = m_model->rowCount() - included;
    int uncategorized = 0;
    int closed = 0;
    std::optional<QDate> closedThrough;
    // Why the lines are left out, each line by its first reason.
    int unread = 0;
    int balances = 0;
    int inBook = 0;
    int nothing = 0;
    for (const ImportLine& line : m_model->lines()) {
        // Only ticked lines count here, since a line left out needs no category.
        uncategorized += line.included && line.category.isEmpty() ? 1 : 0;
        closed += line.closedThrough ? 1 : 0;
        // A line without a date keeps the one found before it, so whenever closed is above zero
        // there is a date to read in the sentence below.
        closedThrough = line.closedThrough ? line.closedThrough : closedThrough;
        // Lines in the closed period have a sentence of their own, so they are kept out of the
        // reasons that follow.
        if (line.included || line.closedThrough)
            continue;
        // The order of the tests decides the reason: an unreadable line whose amount is zero
        // counts as unread, not as of no amount. A line the user unticked may match none of them,
        // so of 3 lines left out, 1 unread and 1 in the book, the third shows only in the total.
        if (!line.line.problem.isEmpty())
            ++unread;
        else if (!line.line.leftOut.isEmpty() || line.line.openingBalance)
            ++balances;
        else if (line.duplicate != ImportLine::Duplicate::None)
            ++inBook;
        else if (line.line.amount == 0)
            ++nothing;
    }
    // Each count is a sentence of its own, so that each language can say it whole.
    QStringList sentences{
        tr("%1 of %Ln lines will be imported.", nullptr, m_model->rowCount()).arg(included)};
    if (left > 0)
        sentences << tr("%Ln lines are left out.", nullptr, left);
    if (unread > 0)
        sentences << tr("%Ln cannot be read.", nullptr, unread);
    if (balances > 0)
        sentences << tr("%Ln are balances or totals, not transactions.", nullptr, balances);
    if (inBook > 0)
        sentences << tr("%Ln are in the book or the file already.", nullptr, inBook);
    if (nothing > 0)
        sentences << tr("%Ln are of no amount.", nullptr, nothing);
    if (closed > 0)
        sentences << tr("%Ln lines are dated up to %1, in the closed period: the book no longer "
                        "takes them.",
            nullptr, closed)
                         .arg(m_services.regional->shortDate(*closedThrough));
    if (uncategorized > 0)
        sentences << tr("%Ln lines have no category.", nullptr, uncategorized);
    lblCounts->setText(sentences.join(QLatin1Char(' ')));
}

// The message for an empty selection is given here, so callers need only do nothing when the list
// comes back empty.
QList<int> frmImportReview::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        m_services.prompts->message(tr("Select the lines that take the category first."));
    return rows;
}

void frmImportReview::setCategoryOfSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // The model returns how many rows took the category. With 3 incomes and 2 expenses selected
    // and a category only on the income list, 3 is less than 5, and the message says so.
    const int given = m_model->setCategory(rows, cboCategory->currentText());
    if (given < rows.size())
        m_services.prompts->message(
            tr("%1 of the %2 selected lines took \"%3\"; the others are of the other kind "
               "(income or expense), whose list does not hold it.")
                .arg(given)
                .arg(rows.size())
                .arg(cboCategory->currentText()));
}

void frmImportReview::setStatusOfSelected()
{
    const QList<int> rows = selectedRows();
    for (const int row : rows)
        m_model->setData(
            m_model->index(row, ImportReviewModel::Status), cboStatus->currentText(), Qt::EditRole);
}

void frmImportReview::showRow(int row, int column)
{
    grid->selectRow(row);
    grid->scrollTo(m_model->index(row, column));
}

// The checks run in turn and the first that fails keeps the dialog open, so the user meets one
// problem at a time. Only when all three pass does the base class close it as accepted.
void frmImportReview::accept()
{
    if (m_model->includedCount() == 0) {
        m_services.prompts->message(tr("No line is ticked, so there is nothing to import."));
        return;
    }
    // A negative row means that no line lacks a category. The message names the line by its number
    // in the file, while showRow needs the row in the grid; the two must not be swapped.
    if (const int row = m_model->firstWithoutCategory(); row >= 0) {
        m_services.prompts->message(tr("Line %1 of the file has no category. Give every ticked "
                                       "line a category, or untick it.")
                                        .arg(m_model->line(row).line.lineNumber));
        return showRow(row, ImportReviewModel::Category);
    }
    // The sales-tax mode is not tested here, as the model was told of it when it was built.
    if (const int row = m_model->firstWithoutStatus(); row >= 0) {
        m_services.prompts->message(
            tr("Please select the Taxed or Exempt.\n\nLine %1 of the file is an income "
               "without it.")
                .arg(m_model->line(row).line.lineNumber));
        return showRow(row, ImportReviewModel::Status);
    }
    QDialog::accept();
}
