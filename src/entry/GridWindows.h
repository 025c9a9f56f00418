// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/GridModel.h"

#include <QDialog>

class GridFilterBar;
class GridView;
class QLabel;
class QPushButton;
struct Services;

// A window around one editing grid.
class GridWindow : public QDialog {
    Q_OBJECT
public:
    GridModel* model() const { return m_model; }
    GridView* grid() const { return m_grid; }
    void done(int result) override;

    // Grids of transactions: the filter above, the rows shown and their
    // total below, beside the Delete button.
    GridFilterBar* filterBar = nullptr;
    QLabel* lblSummary = nullptr;
    QPushButton* cmdDelete = nullptr;

protected:
    GridWindow(Services& services, const GridModel::Query& query, QWidget* parent);
    void placeGrid(const char* name, QRect twips);
    // The grid takes the window, the size of the window's twips, with the
    // filter above it and the summary below, beside the Delete button (or
    // the button given in its place) and those given before it.
    void fillWithSearchableGrid(
        QSize twips, QPushButton* footerButton = nullptr, const QList<QPushButton*>& before = {});

    Services& m_services;
    GridModel* m_model;
    GridView* m_grid = nullptr;

private:
    // The rows shown and their total, or what is wrong with the filter.
    void showSummary();
    // The rows read again after another program changed the book.
    void readAgain();
    // The rows read from the book; the user is told when they cannot be.
    bool readRows();

    QString m_filterProblem;
    // The last amount changed, said beside the new total.
    QString m_lastChange;
};

// A category list, closed only by "&Done"; the caller then reloads the lists.
class CategoryWindow : public GridWindow {
    Q_OBJECT
public:
    QPushButton* cmdDone = nullptr;

protected:
    CategoryWindow(Services& services, const GridModel::Query& query, QWidget* parent);
    void layOut(QSize twips, const char* gridName, QRect grid, QRect done);
    void keyPressEvent(QKeyEvent* event) override;
};

// "Income List": the income categories.
class frmIncome final : public CategoryWindow {
    Q_OBJECT
public:
    explicit frmIncome(Services& services, QWidget* parent = nullptr);
};

// "Expense List": the expense categories.
class frmExpense final : public CategoryWindow {
    Q_OBJECT
public:
    explicit frmExpense(Services& services, QWidget* parent = nullptr);
};

// "Edit Transactions": income and expense rows that are not archived and
// not zero, newest first, and how many receipts each has. Receipts are
// attached with a file chooser or by dropping files on a row, and shown in
// the receipts window.
class frmEdit final : public GridWindow {
    Q_OBJECT
public:
    explicit frmEdit(Services& services, QWidget* parent = nullptr);

    QPushButton* cmdAttach = nullptr;
    QPushButton* cmdReceipts = nullptr;

    // The receipts window of the row's transaction.
    void showReceipts(int row);
    // Asks for files and keeps them as the row's receipts.
    void attachReceipts(int row);

private:
    void attachDropped(int row, const QStringList& paths);
    // The row's transaction in words, for the receipts window's title.
    QString described(int row) const;
};

// "Edit Mileage": mileage rows that are not archived, newest first.
class frmEditMiles final : public GridWindow {
    Q_OBJECT
public:
    explicit frmEditMiles(Services& services, QWidget* parent = nullptr);
};
