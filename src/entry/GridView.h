#pragma once

#include <QTableView>

class GridModel;
class Prompts;

// The grid of an editing window: cells are edited in place and stored when
// the edit ends; Delete removes the selected row after a Yes/No question;
// a refused change is explained in a message box.
class GridView final : public QTableView {
    Q_OBJECT
public:
    GridView(GridModel* model, Prompts& prompts, QWidget* parent = nullptr);

    // Stores the cell still being edited, as when the user moves on.
    void commitPendingEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void deleteCurrentRow();

    GridModel* m_model;
    Prompts& m_prompts;
};
