// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

class GridModel;
class Prompts;

// The grid of an editing window: cells are edited in place and stored when
// the edit ends; Delete removes the selected row after a Yes/No question;
// a refused change is explained in a message box. A grid of transactions
// sorts by the column whose heading is clicked, and its categories are
// chosen from a drop-down. A grid with a column of receipts takes files
// dropped on a row as receipts for it.
class GridView final : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel* model, Prompts& prompts, QWidget* parent = nullptr);

    // Stores the cell still being edited, as when the user moves on.
    void commitPendingEdit();
    // Deletes the selected row after a Yes/No question.
    void deleteCurrentRow();

Q_SIGNALS:
    // Files were dropped on a row to be kept as its receipts.
    void filesDropped(int row, const QStringList& paths);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The row a drop at position lands on; -1 when none takes files.
    int dropRow(const QPoint& position, const QMimeData* data) const;

    GridModel* m_model;
    Prompts& m_prompts;
};
