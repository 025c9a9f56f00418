// SPDX-License-Identifier: GPL-3.0-or-later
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
// (and, in sales-tax mode, an income's status) proposed for it; the user
// ticks which lines go in, changes any category or status from a drop-down
// or sets one for all selected lines, leaves out the lines of an account
// when the file holds several, and imports. Lines without a category, and
// incomes without a status in sales-tax mode, cannot be imported.
class frmImportReview final : public QDialog {
    Q_OBJECT
public:
    frmImportReview(QList<ImportLine> lines, QStringList incomeList, QStringList expenseList,
        bool salesTax, Services& services, QWidget* parent = nullptr);

    ImportReviewModel* model() const { return m_model; }
    // The lines as the user left them, once "Import" was pressed.
    const QList<ImportLine>& lines() const;

    QTableView* grid = nullptr;
    QComboBox* cboCategory = nullptr;
    QPushButton* cmdSetCategory = nullptr;
    QComboBox* cboStatus = nullptr;
    QPushButton* cmdSetStatus = nullptr;
    QComboBox* cboAccount = nullptr;
    QPushButton* cmdLeaveOut = nullptr;
    QLabel* lblCounts = nullptr;
    QPushButton* cmdImport = nullptr;

    void accept() override;

private:
    void showCounts();
    void setCategoryOfSelected();
    void setStatusOfSelected();
    QList<int> selectedRows() const;
    void showRow(int row, int column);

    Services& m_services;
    ImportReviewModel* m_model;
};
