// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridView.h"

#include "common/Prompts.h"
#include "common/Twips.h"
#include "entry/CategoryDelegate.h"
#include "entry/GridModel.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>

// Sets up an editing grid from its model's query, which decides the column widths, the drop-downs,
// the sorting and whether files may be dropped. Dragged files pass through the enter, move and
// drop handlers; the last two ask dropRow which row is meant, and a good drop leaves as
// filesDropped, since attaching is not done here. Edits and deletions go to the model, whose
// refusals come back as a signal and are shown as messages.
GridView::GridView(GridModel* model, Prompts& prompts, QWidget* parent)
    : QTableView(parent)
    , m_model(model)
    , m_prompts(prompts)
{
    // Comes before the widths are set, as the header has no sections to size until there is a
    // model.
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(Twips::toPixels(255) + 4);
    verticalHeader()->setFixedWidth(Twips::toPixels(240));
    for (int i = 0; i < model->query().columns.size(); ++i)
        setColumnWidth(i, Twips::toPixels(model->query().columns.at(i).widthTwips));
    connect(model, &GridModel::refused, this,
        [this](const QString& message) { m_prompts.message(message); });
    const QList<GridModel::Column>& columns = model->query().columns;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).kind == GridModel::Column::Kind::Category)
            setItemDelegateForColumn(i, new CategoryDelegate(*model, this));
    }
    if (model->canSort()) {
        // Newest first, as the grid opens; a click on a heading sorts by it.
        horizontalHeader()->setSortIndicator(model->sortColumn(), model->sortOrder());
        // Turning sorting on sorts at once by the indicator's column and order, so the indicator
        // is set to the model's own order first.
        setSortingEnabled(true);
        // The press comes before the click that sorts, so an open edit is stored before the rows
        // are read anew beneath it.
        connect(
            horizontalHeader(), &QHeaderView::sectionPressed, this, &GridView::commitPendingEdit);
        // The receipts are no order: the indicator stays where the rows are.
        connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int column) {
            if (column == m_model->receiptsColumn())
                horizontalHeader()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
        });
    }
    if (model->receiptsColumn() >= 0) {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
    }
}

int GridView::dropRow(const QPoint& position, const QMimeData* data) const
{
    if (m_model->receiptsColumn() < 0 || !data || !data->hasUrls())
        return -1;
    bool files = false;
    // One local file among the links is enough; dropEvent leaves the others out.
    for (const QUrl& url : data->urls())
        files = files || url.isLocalFile();
    const int row = indexAt(position).row();
    return files && row >= 0 && !m_model->isNewRow(row) ? row : -1;
}

void GridView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only the presence of links is tested here. Qt sends no move events for a drag refused on
    // entry, so one that enters over blank space must be let in to reach a row later.
    if (m_model->receiptsColumn() >= 0 && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QTableView::dragEnterEvent(event);
}

void GridView::dragMoveEvent(QDragMoveEvent* event)
{
    if (dropRow(event->position().toPoint(), event->mimeData()) < 0) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}

void GridView::dropEvent(QDropEvent* event)
{
    const int row = dropRow(event->position().toPoint(), event->mimeData());
    if (row < 0) {
        event->ignore();
        return;
    }
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    event->acceptProposedAction();
    // The row dropped on becomes current in the column already in use: with row 2, column 3
    // current, a drop on row 7 goes to row 7, column 3.
    setCurrentIndex(m_model->index(row, currentIndex().isValid() ? currentIndex().column() : 0));
    Q_EMIT filesDropped(row, paths);
}

void GridView::commitPendingEdit()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The editor on the current cell, or else the widget with the focus, which counts only if it
    // lies inside this grid.
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        editor = QApplication::focusWidget();
    if (editor && isAncestorOf(editor)) {
        // Committed before closing, since closing alone would drop the typed text. NoHint keeps
        // the grid from opening the next cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    // While a cell is being edited the key belongs to its text, not to the row.
    if (event->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState) {
        deleteCurrentRow();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::deleteCurrentRow()
{
    const int row = currentIndex().row();
    if (row < 0 || m_model->isNewRow(row) || m_model->query().readOnly)
        return;
    if (m_prompts.askYesNo(tr("Delete the selected row?  This cannot be undone.")))
        m_model->removeRow(row);
}
