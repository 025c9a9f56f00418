// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// Builds the main window's menu bar in one pass. addMenu makes each menu on the bar and addItem
// each command in it, while build calls them in the order the user sees and keeps the pointers in
// the fields, which are null until then. Captions arrive as literals that QT_TRANSLATE_NOOP only
// marks for the translation files; the helpers look the translation up in the same "MainMenu"
// context, so the two must match. Nothing is connected here.
QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QCoreApplication::translate("MainMenu", caption));
    menu->setObjectName(QLatin1String(name));
    // A menu is two objects: the QMenu and the action that stands for it on the bar. Both carry
    // the name, so a search by name finds either type.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// Without a shortcut argument the empty key sequence is set, which leaves the item with no
// shortcut.
QAction* addItem(QMenu* menu, const char* name, const char* caption,
    const QKeySequence& shortcut = QKeySequence())
{
    QAction* item = menu->addAction(QCoreApplication::translate("MainMenu", caption));
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // The shortcuts belong to the main window and work wherever its focus is.
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

} // namespace

void MainMenu::build(QMenuBar* bar)
{
    mmuFile = addMenu(bar, "mmuFile", QT_TRANSLATE_NOOP("MainMenu", "&File"));
    mmuImport
        = addItem(mmuFile, "mmuImport", QT_TRANSLATE_NOOP("MainMenu", "&Import Bank Statement..."),
            QKeySequence(Qt::CTRL | Qt::Key_I));
    mmuFile->addSeparator();
    // Ctrl+X is also Cut in a text box. The main window's event filter leaves the key to the box
    // while text is selected there.
    mmuFileExit = addItem(mmuFile, "mmuFileExit", QT_TRANSLATE_NOOP("MainMenu", "E&xit"),
        QKeySequence(Qt::CTRL | Qt::Key_X));

    mmuMilage = addMenu(bar, "mmuMilage", QT_TRANSLATE_NOOP("MainMenu", "&Mileage"));
    mmuEnterMileage = addItem(mmuMilage, "mmuEnterMileage",
        QT_TRANSLATE_NOOP("MainMenu", "&Enter Mileage"), QKeySequence(Qt::CTRL | Qt::Key_E));

    mmuEdit = addMenu(bar, "mmuEdit", QT_TRANSLATE_NOOP("MainMenu", "&Edit"));
    mmuEditTran = addItem(mmuEdit, "mmuEditTran",
        QT_TRANSLATE_NOOP("MainMenu", "Edit Transactions"), QKeySequence(Qt::CTRL | Qt::Key_T));
    mmuEditMiles = addItem(mmuEdit, "mmuEditMiles", QT_TRANSLATE_NOOP("MainMenu", "&Edit Milage"),
        QKeySequence(Qt::CTRL | Qt::Key_G));
    mmuEdit->addSeparator();
    // Ctrl+Z is shared with the text boxes too: a box with typing to undo takes it first.
    mmuUndoEntry = addItem(mmuEdit, "mmuUndoEntry",
        QT_TRANSLATE_NOOP("MainMenu", "&Undo Last Entry"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    mmuChangeHistory = addItem(mmuEdit, "mmuChangeHistory",
        QT_TRANSLATE_NOOP("MainMenu", "Change &History"), QKeySequence(Qt::CTRL | Qt::Key_H));

    mmuReports = addMenu(bar, "mmuReports", QT_TRANSLATE_NOOP("MainMenu", "&Reports"));
    mmuTotIncYTD
        = addItem(mmuReports, "mmuTotIncYTD", QT_TRANSLATE_NOOP("MainMenu", "&Total Income"));
    mmuTotExpYTD
        = addItem(mmuReports, "mmuTotExpYTD", QT_TRANSLATE_NOOP("MainMenu", "&Total Expenses"));
    mmuTotMileYTD
        = addItem(mmuReports, "mmuTotMileYTD", QT_TRANSLATE_NOOP("MainMenu", "&Total Milage"));
    mmuSumRep = addItem(mmuReports, "mmuSumRep", QT_TRANSLATE_NOOP("MainMenu", "&Summary Report"),
        QKeySequence(Qt::CTRL | Qt::Key_S));
    mmuMonExRep = addItem(
        mmuReports, "mmuMonExRep", QT_TRANSLATE_NOOP("MainMenu", "&Monthly Exemption Report"));
    // Belongs to the sales-tax mode: frmMain::applySalesTax shows it and sets its caption when
    // that mode is on.
    mmuMonExRep->setVisible(false);
    // addSeparator gives back an action, so the line itself can be kept and named like an item.
    mmuUnd = mmuReports->addSeparator();
    mmuUnd->setObjectName(QStringLiteral("mmuUnd"));
    // addMenu above takes only a menu bar, so this submenu is made on its parent menu and gets its
    // translation and both names by hand.
    mmuLastYrToDate = mmuReports->addMenu(
        QCoreApplication::translate("MainMenu", "---Previous Year Reports---"));
    mmuLastYrToDate->setObjectName(QStringLiteral("mmuLastYrToDate"));
    mmuLastYrToDate->menuAction()->setObjectName(QStringLiteral("mmuLastYrToDate"));
    // Income, expenses and summary repeat the captions of the current year's items; only the
    // object names tell them apart.
    mmuTotIncLY
        = addItem(mmuLastYrToDate, "mmuTotIncLY", QT_TRANSLATE_NOOP("MainMenu", "&Total Income"));
    mmuTotExpLY
        = addItem(mmuLastYrToDate, "mmuTotExpLY", QT_TRANSLATE_NOOP("MainMenu", "&Total Expenses"));
    mmuTotMileLY
        = addItem(mmuLastYrToDate, "mmuTotMileLY", QT_TRANSLATE_NOOP("MainMenu", "&Total Mileage"));
    mmuSummaryLY = addItem(
        mmuLastYrToDate, "mmuSummaryLY", QT_TRANSLATE_NOOP("MainMenu", "&Summary Report"));

    // None of the items in this menu has a shortcut, so a stray key combination cannot start an
    // archive or a purge.
    mmuPeriodic = addMenu(bar, "mmuPeriodic", QT_TRANSLATE_NOOP("MainMenu", "&Periodic"));
    mmuArchive = addItem(mmuPeriodic, "mmuArchive", QT_TRANSLATE_NOOP("MainMenu", "&Archive Data"));
    mmuUnarchive
        = addItem(mmuPeriodic, "mmuUnarchive", QT_TRANSLATE_NOOP("MainMenu", "&Unarchive Data"));
    mmuPurge = addItem(mmuPeriodic, "mmuPurge", QT_TRANSLATE_NOOP("MainMenu", "&Purge Data"));
    mmuPeriodic->addSeparator();
    mmuClosePeriod
        = addItem(mmuPeriodic, "mmuClosePeriod", QT_TRANSLATE_NOOP("MainMenu", "&Close Period..."));
    mmuYearEnd
        = addItem(mmuPeriodic, "mmuYearEnd", QT_TRANSLATE_NOOP("MainMenu", "&Year-End Package..."));

    mmuMaint = addMenu(bar, "mmuMaint", QT_TRANSLATE_NOOP("MainMenu", "&Maintenance"));
    mmuEdtInc = addItem(mmuMaint, "mmuEdtInc", QT_TRANSLATE_NOOP("MainMenu", "&Edit Income List"));
    mmuEdtExp = addItem(mmuMaint, "mmuEdtExp", QT_TRANSLATE_NOOP("MainMenu", "&Edit Expense List"));
    mmuBackup = addItem(mmuMaint, "mmuBackup", QT_TRANSLATE_NOOP("MainMenu", "&Backup"));
    mmuRestore = addItem(mmuMaint, "mmuRestore", QT_TRANSLATE_NOOP("MainMenu", "&Restore"));
    mmuChgTax = addItem(mmuMaint, "mmuChgTax", QT_TRANSLATE_NOOP("MainMenu", "&Change Tax Option"));
    mmuMaint->addSeparator();
    mmuBookLocation
        = addItem(mmuMaint, "mmuBookLocation", QT_TRANSLATE_NOOP("MainMenu", "Book &Location..."));

    mmuHelp = addMenu(bar, "mmuHelp", QT_TRANSLATE_NOOP("MainMenu", "&Help"));
    mmuContents = addItem(mmuHelp, "mmuContents", QT_TRANSLATE_NOOP("MainMenu", "Contents"));
    // F1 is the one shortcut here without Ctrl.
    mmuIndex = addItem(
        mmuHelp, "mmuIndex", QT_TRANSLATE_NOOP("MainMenu", "Index"), QKeySequence(Qt::Key_F1));
    mmuSearch = addItem(mmuHelp, "mmuSearch", QT_TRANSLATE_NOOP("MainMenu", "Search"));
    mmuAbout = addItem(mmuHelp, "mmuAbout", QT_TRANSLATE_NOOP("MainMenu", "About"));
}
