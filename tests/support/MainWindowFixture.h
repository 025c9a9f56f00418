// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "main/frmMain.h"
#include "support/TestEnvironment.h"

#include <QListWidget>

#include <memory>

// A started main window, shown and active, over a test environment.
struct MainWindowFixture {
    explicit MainWindowFixture(bool salesTax = false,
        const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates));

    // Clicks an item of a list with the left button and waits for the
    // choice to be handled.
    void clickItem(QListWidget* list, const QString& text, Qt::MouseButton button = Qt::LeftButton);
    // Types an amount, Enter, Enter, a description, as the user does.
    void typeEntry(const QString& amount, const QString& description);

    int rowCount();
    // The prompt in the status bar's "msg" panel.
    QString prompt() const;

    TestEnvironment env;
    std::unique_ptr<frmMain> window;
};
