// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

class GridModel;
class Prompts;

// The grid of an editing window: cells are edited in place and stored when
// the edit ends; Delete removes the selected row after a Yes/No question;
// a refused change is explained in a message box. A grid of transactions
// sorts by the column whose heading is clicked, and its categories are
// chosen from a drop-down.
class GridView final : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel* model, Prompts& prompts, QWidget* parent = nullptr);

    // Stores the cell still being edited, as when the user moves on.
    void commitPendingEdit();
    // Deletes the selected row after a Yes/No question.
    void deleteCurrentRow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    GridModel* m_model;
    Prompts& m_prompts;
};
