#pragma once

#include "import/ImportBook.h"

#include <QDialog>

class ImportReviewModel;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
struct Services;

// "Import Bank Statement": every line of the statement with the category
// proposed for it; the user ticks which lines go in, changes any category
// from a drop-down or sets one for all selected lines, and imports. Lines
// without a category cannot be imported.
class frmImportReview final : public QDialog {
    Q_OBJECT
public:
    frmImportReview(QList<ImportLine> lines, QStringList incomeList, QStringList expenseList,
        Services& services, QWidget* parent = nullptr);

    ImportReviewModel* model() const { return m_model; }
    // The lines as the user left them, once "Import" was pressed.
    const QList<ImportLine>& lines() const;

    QTableView* grid = nullptr;
    QComboBox* cboCategory = nullptr;
    QPushButton* cmdSetCategory = nullptr;
    QLabel* lblCounts = nullptr;
    QPushButton* cmdImport = nullptr;

    void accept() override;

private:
    void showCounts();
    void setCategoryOfSelected();

    Services& m_services;
    ImportReviewModel* m_model;
};
