// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "entry/GridWindows.h"

// "Change History": every change to the book's transactions, category
// lists, options and closing date, newest first, with who made it, when and
// how, and the values before and after. It is read a page at a time however
// long the history grows, found with the same line as Edit Transactions,
// and exported as CSV; nothing in it can be changed.
class frmChangeHistory final : public GridWindow {
    Q_OBJECT
public:
    explicit frmChangeHistory(Services& services, QWidget* parent = nullptr);

    QPushButton* cmdExport = nullptr;

    // Every line the filter lets through, as the grid shows it, to a CSV file.
    Result exportCsv(const QString& path) const;

private:
    void askAndExport();
};
