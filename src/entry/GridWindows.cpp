// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridWindows.h"

#include "common/Clock.h"
#include "common/HelpKey.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "data/BookChanges.h"
#include "data/Schema.h"
#include "entry/frmReceipts.h"
#include "entry/GridFilterBar.h"
#include "entry/GridView.h"
#include "entry/ReceiptAttaching.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Column = GridModel::Column;
using Kind = GridModel::Column::Kind;

// The caption arrives as source text, marked by the caller with QT_TRANSLATE_NOOP, and is
// translated here when the window is built. Both must use the context \"GridWindows\", or the
// translation is not found. The closing true lets the user type new names into the empty last row,
// and the order by name makes canSort() false.
GridModel::Query categoryQuery(const char* table, const char* field, const char* caption)
{
    return {QLatin1String(table),
        {{QLatin1String(field), QCoreApplication::translate("GridWindows", caption), Kind::Text,
            Schema::categorySize, {}, 3000}},
        GridPages::Rows::All, GridModel::Order::ByName, true};
}

// The longest text is enforced by GridModel::toStored(), which refuses a longer one instead of
// cutting it. The caption needs the same marking for translation as in categoryQuery().
Column text(const char* field, const char* caption, int longest, int width)
{
    return {QLatin1String(field), QCoreApplication::translate("GridWindows", caption), Kind::Text,
        longest, {}, width};
}

// A category, chosen from the list of the row's kind.
Column category(int width)
{
    // The kind makes setData() accept only names from the row's list; the size limit is checked
    // before that.
    return {QStringLiteral("Transaction"),
        QCoreApplication::translate("GridWindows", "Transaction"), Kind::Category,
        Schema::categorySize, {}, width};
}

// The 0 stands in the place of a text's longest size, which is not looked at for figures.
Column number(const char* field, const char* caption, const char* format, int width)
{
    return {QLatin1String(field), QCoreApplication::translate("GridWindows", caption), Kind::Number,
        0, QString::fromUtf8(format), width};
}

// A transaction's amount, which keeps the sign of the row's kind.
Column amount(const char* format, int width)
{
    // Kind::Amount instead of Kind::Number is what makes setData() apply the row's sign and report
    // the change through amountChanged(), which the summary line shows.
    return {QStringLiteral("TranAmt"), QCoreApplication::translate("GridWindows", "Amount"),
        Kind::Amount, 0, QString::fromUtf8(format), width};
}

// The column of the receipts, after the description's own columns.
constexpr int receiptsWidth = 900;

Column date(const char* field, int width)
{
    // The pattern serves showing and editing; the stored value is ISO text.
    return {QLatin1String(field), QCoreApplication::translate("GridWindows", "Date"), Kind::Date, 0,
        QStringLiteral("M/d/yyyy"), width};
}

} // namespace

// The model takes its own copy of the query, so callers may pass a temporary one, and as a child
// of the window it is deleted with it. No rows are read before placeGrid(). The services are kept
// by reference and must outlive the window.
GridWindow::GridWindow(Services& services, const GridModel::Query& query, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_model(new GridModel(
          services.databasePath(), query, *services.regional, services.clock->today(), this))
{
    setFont(timesNewRoman(9.75, true));
}

// Needs the window title to be set already, since the grid takes its accessible name from it, and
// must run before fillWithSearchableGrid(), which connects to the grid and lays it out. The first
// rows are read here; if that fails the user is told and the window stays, with an empty grid.
void GridWindow::placeGrid(const char* name, QRect twips)
{
    m_grid = new GridView(m_model, *m_services.prompts, this);
    m_grid->setObjectName(QLatin1String(name));
    // A screen reader names the grid by the window's title.
    m_grid->setAccessibleName(windowTitle());
    m_grid->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    readRows();
    // Without a source of book changes the window still works, but it does not follow changes made
    // elsewhere.
    if (m_services.bookChanges)
        connect(m_services.bookChanges, &BookChanges::changed, this, &GridWindow::readAgain);
}

bool GridWindow::readRows()
{
    if (m_model->load())
        return true;
    m_services.prompts->message(
        tr("The rows could not be read.\n\n%1").arg(m_model->lastError().description));
    return false;
}

void GridWindow::readAgain()
{
    // Another workstation changed the book: the rows as they are now, the
    // same row current, unless a cell is being typed into.
    const QWidget* focus = QApplication::focusWidget();
    // Focus on a widget inside the grid means an open cell editor, which a reset of the model
    // would close. The grid itself has to be excluded by name, because isAncestorOf() counts a
    // widget as its own ancestor and a focused grid would never be refreshed. The reading is
    // skipped, not put off.
    if (focus && focus != m_grid && m_grid->isAncestorOf(focus))
        return;
    // Remembered before the reading, because the reset clears the current cell.
    const QModelIndex current = m_grid->currentIndex();
    if (!readRows())
        return;
    // The cell is found again by its position. Only the first page is back after a reading, so
    // with 200 rows loaded a former row 350 is out of range and no cell is made current.
    if (current.isValid() && current.row() < m_model->rowCount())
        m_grid->setCurrentIndex(m_model->index(current.row(), current.column()));
}

// Call it after placeGrid(). A null footerButton asks for a Delete button; the buttons in before
// stand to its left, in their order. The layout made here takes over the grid's position and size.
void GridWindow::fillWithSearchableGrid(
    QSize twips, QPushButton* footerButton, const QList<QPushButton*>& before)
{
    filterBar = new GridFilterBar(*m_model, *m_services.regional, m_services.clock->today(), this);
    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setAccessibleName(tr("Rows shown"));
    if (!footerButton) {
        cmdDelete = new QPushButton(tr("&Delete"), this);
        cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
        cmdDelete->setToolTip(
            tr("Deletes the selected row, after a question (the Delete key too)."));
        connect(cmdDelete, &QPushButton::clicked, m_grid, &GridView::deleteCurrentRow);
        footerButton = cmdDelete;
    }
    // Buttons in a QDialog are auto-default, so without this the Enter key could press one of them
    // while the user works in the grid or the filter fields.
    footerButton->setAutoDefault(false);
    connect(m_model, &GridModel::summaryChanged, this, [this] { showSummary(); });
    // setData() emits amountChanged() before it marks the summary stale, so this text is in place
    // when the summary is next shown.
    connect(m_model, &GridModel::amountChanged, this,
        [this](const QString& before, const QString& after) {
            m_lastChange = tr("the amount %1 is now %2").arg(before, after);
        });
    // Said until the rows are read anew.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_lastChange.clear(); });
    // An empty text clears the problem, and the same call then brings the summary back.
    connect(filterBar, &GridFilterBar::problem, this, [this](const QString& problem) {
        m_filterProblem = problem;
        showSummary();
    });

    // A sizable window: the grid follows its size.
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(4, 2, 4, 4);
    footer->addWidget(lblSummary, 1);
    for (QPushButton* button : before) {
        button->setAutoDefault(false);
        footer->addWidget(button);
    }
    footer->addWidget(footerButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(filterBar);
    layout->addWidget(m_grid, 1);
    layout->addLayout(footer);
    // The grid keeps the size it always had; the lines above and below add to it.
    const QSize grid = Twips::size(twips.width(), twips.height());
    // The window is at least as wide as the filter bar wants to be. The 6 added to the height
    // matches the footer's margins, 2 above and 4 below. This is only the opening size; the user
    // may change it.
    resize(std::max(grid.width(), filterBar->sizeHint().width()),
        grid.height() + filterBar->sizeHint().height() + footerButton->sizeHint().height() + 6);
    centreOnScreen(this);
}

void GridWindow::showSummary()
{
    // A problem in the filter fields hides the summary for as long as it lasts, since the rows
    // still shown do not answer what was typed.
    if (!m_filterProblem.isEmpty()) {
        lblSummary->setText(m_filterProblem);
        return;
    }
    // This may read from the file, when the rows have changed since the summary was last read.
    const GridModel::Summary& summary = m_model->summary();
    if (m_model->query().readOnly) {
        lblSummary->setText(tr("%Ln changes", nullptr, summary.rows));
        return;
    }
    const QString total = m_services.regional->currency(summary.total);
    // tr() puts the count in for %Ln first, which leaves %1 for the total. A changed amount
    // follows after a semicolon, as in \"12 rows, total $90.00; the amount $5.00 is now $7.00\".
    const QString rows = tr("%Ln rows, total %1", nullptr, summary.rows).arg(total);
    lblSummary->setText(m_lastChange.isEmpty() ? rows : rows + QStringLiteral("; ") + m_lastChange);
}

// accept(), reject() and the close box all end here, so this one place covers each way of closing.
// The window closes even if the last edit is refused. The grid is null if placeGrid() was never
// called.
void GridWindow::done(int result)
{
    // A cell still being edited is stored, not dropped.
    if (m_grid)
        m_grid->commitPendingEdit();
    QDialog::done(result);
}

CategoryWindow::CategoryWindow(Services& services, const GridModel::Query& query, QWidget* parent)
    : GridWindow(services, query, parent)
{
    // No close box and no system menu: "&Done" closes the window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    addHelpKey(this, services, QStringLiteral("categories.html"));
}

// Set the window title first, because placeGrid() reads it. The button takes the window's width
// and not the one in done: in frmIncome it is 3585 twips wide, although the rectangle says 3615.
void CategoryWindow::layOut(QSize twips, const char* gridName, QRect grid, QRect done)
{
    setFixedSize(Twips::size(twips.width(), twips.height()));
    placeGrid(gridName, grid);
    cmdDone = new QPushButton(tr("&Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    cmdDone->setFont(timesNewRoman(14.25, true));
    cmdDone->setGeometry(Twips::rect(done.x(), done.y(), twips.width(), done.height()));
    // accept() leads to GridWindow::done(), so a name still being typed is stored.
    connect(cmdDone, &QPushButton::clicked, this, &QDialog::accept);
    centreOnScreen(this);
}

// QDialog would answer Esc with reject(), so the key is swallowed before it gets there. Other keys
// go on as usual.
void CategoryWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the window; only "&Done" does.
    if (event->key() == Qt::Key_Escape)
        return;
    GridWindow::keyPressEvent(event);
}

frmIncome::frmIncome(Services& services, QWidget* parent)
    : CategoryWindow(services,
        categoryQuery("IncomeTran", "IncTran", QT_TRANSLATE_NOOP("GridWindows", "Income")), parent)
{
    setObjectName(QStringLiteral("frmIncome"));
    setWindowTitle(tr("Income List"));
    layOut({3585, 4455}, "dgIncome", {0, 120, 3495, 3975}, {0, 4080, 3615, 375});
}

frmExpense::frmExpense(Services& services, QWidget* parent)
    : CategoryWindow(services,
        categoryQuery("ExpenseTran", "ExpTran", QT_TRANSLATE_NOOP("GridWindows", "Expenses")),
        parent)
{
    setObjectName(QStringLiteral("frmExpense"));
    setWindowTitle(tr("Expense List"));
    layOut({3600, 4215}, "DataGrid1", {0, 0, 3495, 3735}, {0, 3840, 3615, 375});
}

// The receipts column has to stay last, because described() takes the columns before it as the
// transaction's description. The table's name also matters: GridModel checks closed periods only
// for \"Income\". Adding is off, so each row shown is a stored transaction.
frmEdit::frmEdit(Services& services, QWidget* parent)
    : GridWindow(services,
        {QStringLiteral("Income"),
            {category(2505),
                text("Desc", QT_TRANSLATE_NOOP("GridWindows", "Description"),
                    Schema::descriptionSize, 2505),
                amount("\"$\"#,##0.00", 1305), date("TranDate", 1305),
                {QStringLiteral("Receipts"), QCoreApplication::translate("GridWindows", "Receipts"),
                    Kind::Receipts, 0, {}, receiptsWidth}},
            GridPages::Rows::Transactions, GridModel::Order::NewestFirst, false},
        parent)
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(tr("Edit Transactions"));
    addHelpKey(this, services, QStringLiteral("editing.html"));
    placeGrid("dgEdit", {0, 0, 8055 + receiptsWidth, 3135});
    cmdAttach = new QPushButton(tr("A&ttach Receipt..."), this);
    cmdAttach->setObjectName(QStringLiteral("cmdAttach"));
    cmdAttach->setToolTip(tr("Keeps files (PDF, JPEG or PNG) as receipts of the selected "
                             "transaction; files dropped on a row are kept as its receipts too."));
    cmdReceipts = new QPushButton(tr("Recei&pts..."), this);
    cmdReceipts->setObjectName(QStringLiteral("cmdReceipts"));
    cmdReceipts->setToolTip(tr("Shows the receipts of the selected transaction."));
    // With no current cell the row is -1, for which idOf() gives 0. attachReceipts() then asks for
    // a selection, while showReceipts() does nothing.
    connect(cmdAttach, &QPushButton::clicked, this,
        [this] { attachReceipts(m_grid->currentIndex().row()); });
    connect(cmdReceipts, &QPushButton::clicked, this,
        [this] { showReceipts(m_grid->currentIndex().row()); });
    connect(m_grid, &GridView::filesDropped, this, &frmEdit::attachDropped);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() != m_model->receiptsColumn())
            return;
        // The cell is blank when the count is zero, so a double-click there attaches a first
        // receipt, and on a number it opens the list.
        if (index.data(Qt::DisplayRole).toString().isEmpty())
            attachReceipts(index.row());
        else
            showReceipts(index.row());
    });
    // The extra column widens grid and window alike, here to 8190 + 900 = 9090 twips. Both extra
    // buttons must exist by now, as they are placed in the footer.
    fillWithSearchableGrid({8190 + receiptsWidth, 3195}, nullptr, {cmdAttach, cmdReceipts});
}

// Joins the texts as the grid shows them: category, description, amount and date, separated by
// commas. In a grid without a receipts column the bound would be -1 and the result empty.
QString frmEdit::described(int row) const
{
    QStringList parts;
    for (int column = 0; column < m_model->receiptsColumn(); ++column)
        parts << m_model->index(row, column).data().toString();
    return parts.join(QStringLiteral(", "));
}

void frmEdit::showReceipts(int row)
{
    const qint64 id = m_model->idOf(row);
    if (id == 0)
        return;
    frmReceipts window(m_services, id, described(row), this);
    // Connected before the window opens, so that changes made while it is up reach the row's count
    // in the grid.
    connect(
        &window, &frmReceipts::receiptsChanged, this, [this, row] { m_model->readReceipts(row); });
    m_services.opener->showModal(window);
}

void frmEdit::attachReceipts(int row)
{
    const qint64 id = m_model->idOf(row);
    if (id == 0) {
        m_services.prompts->message(tr("Select the transaction the receipt belongs to first."));
        return;
    }
    // The count is read again only when the result is above zero; otherwise the grid stays
    // untouched.
    if (ReceiptAttaching::chooseAndAttach(m_services, this, id, ChangeTrail::Road::Grid) > 0)
        m_model->readReceipts(row);
}

// The row comes with the drop, so the current selection plays no part.
void frmEdit::attachDropped(int row, const QStringList& paths)
{
    if (ReceiptAttaching::attach(m_services, m_model->idOf(row), paths, ChangeTrail::Road::Grid)
        > 0)
        m_model->readReceipts(row);
}

// Works on the same table as frmEdit, so the closed period applies here too; the choice of rows
// narrows it to mileage. There is no receipts column, and receiptsColumn() is -1.
frmEditMiles::frmEditMiles(Services& services, QWidget* parent)
    : GridWindow(services,
        {QStringLiteral("Income"),
            {text("Desc", QT_TRANSLATE_NOOP("GridWindows", "Description"), Schema::descriptionSize,
                 2700),
                number("Miles", QT_TRANSLATE_NOOP("GridWindows", "Miles"), "0;(0)", 1005),
                number("Rate", QT_TRANSLATE_NOOP("GridWindows", "Rate"), "0.000;(0.000)", 1005),
                amount("\"$\"#,##0.00;(\"$\"#,##0.00)", 1200), date("TranDate", 1305)},
            GridPages::Rows::Mileage, GridModel::Order::NewestFirst, false},
        parent)
{
    setObjectName(QStringLiteral("frmEditMiles"));
    setWindowTitle(tr("Edit Mileage"));
    addHelpKey(this, services, QStringLiteral("editing.html"));
    placeGrid("DataGrid1", {0, 0, 8295, 3015});
    fillWithSearchableGrid({8295, 3165});
}
