#include "MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* addMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

QAction* addItem(QMenu* menu, const char* name, const char* caption,
    const QKeySequence& shortcut = QKeySequence())
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // The shortcuts belong to the main window and work wherever its focus is.
    item->setShortcutContext(Qt::WindowShortcut);
    return item;
}

} // namespace

void MainMenu::build(QMenuBar* bar)
{
    mmuFile = addMenu(bar, "mmuFile", "&File");
    mmuImport = addItem(
        mmuFile, "mmuImport", "&Import Bank Statement...", QKeySequence(Qt::CTRL | Qt::Key_I));
    mmuFile->addSeparator();
    mmuFileExit = addItem(mmuFile, "mmuFileExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X));

    mmuMilage = addMenu(bar, "mmuMilage", "&Mileage");
    mmuEnterMileage = addItem(
        mmuMilage, "mmuEnterMileage", "&Enter Mileage", QKeySequence(Qt::CTRL | Qt::Key_E));

    mmuEdit = addMenu(bar, "mmuEdit", "&Edit");
    mmuEditTran
        = addItem(mmuEdit, "mmuEditTran", "Edit Transactions", QKeySequence(Qt::CTRL | Qt::Key_T));
    mmuEditMiles
        = addItem(mmuEdit, "mmuEditMiles", "&Edit Milage", QKeySequence(Qt::CTRL | Qt::Key_G));
    mmuEdit->addSeparator();
    mmuUndoEntry
        = addItem(mmuEdit, "mmuUndoEntry", "&Undo Last Entry", QKeySequence(Qt::CTRL | Qt::Key_Z));

    mmuReports = addMenu(bar, "mmuReports", "&Reports");
    mmuTotIncYTD = addItem(mmuReports, "mmuTotIncYTD", "&Total Income");
    mmuTotExpYTD = addItem(mmuReports, "mmuTotExpYTD", "&Total Expenses");
    mmuTotMileYTD = addItem(mmuReports, "mmuTotMileYTD", "&Total Milage");
    mmuSumRep
        = addItem(mmuReports, "mmuSumRep", "&Summary Report", QKeySequence(Qt::CTRL | Qt::Key_S));
    mmuMonExRep = addItem(mmuReports, "mmuMonExRep", "&Monthly Exemption Report");
    mmuMonExRep->setVisible(false);
    mmuUnd = mmuReports->addSeparator();
    mmuUnd->setObjectName(QStringLiteral("mmuUnd"));
    mmuLastYrToDate = mmuReports->addMenu(QStringLiteral("---Previous Year Reports---"));
    mmuLastYrToDate->setObjectName(QStringLiteral("mmuLastYrToDate"));
    mmuLastYrToDate->menuAction()->setObjectName(QStringLiteral("mmuLastYrToDate"));
    mmuTotIncLY = addItem(mmuLastYrToDate, "mmuTotIncLY", "&Total Income");
    mmuTotExpLY = addItem(mmuLastYrToDate, "mmuTotExpLY", "&Total Expenses");
    mmuTotMileLY = addItem(mmuLastYrToDate, "mmuTotMileLY", "&Total Mileage");
    mmuSummaryLY = addItem(mmuLastYrToDate, "mmuSummaryLY", "&Summary Report");

    mmuPeriodic = addMenu(bar, "mmuPeriodic", "&Periodic");
    mmuArchive = addItem(mmuPeriodic, "mmuArchive", "&Archive Data");
    mmuUnarchive = addItem(mmuPeriodic, "mmuUnarchive", "&Unarchive Data");
    mmuPurge = addItem(mmuPeriodic, "mmuPurge", "&Purge Data");

    mmuMaint = addMenu(bar, "mmuMaint", "&Maintenance");
    mmuEdtInc = addItem(mmuMaint, "mmuEdtInc", "&Edit Income List");
    mmuEdtExp = addItem(mmuMaint, "mmuEdtExp", "&Edit Expense List");
    mmuBackup = addItem(mmuMaint, "mmuBackup", "&Backup");
    mmuRestore = addItem(mmuMaint, "mmuRestore", "&Restore");
    mmuChgTax = addItem(mmuMaint, "mmuChgTax", "&Change Tax Option");

    mmuHelp = addMenu(bar, "mmuHelp", "&Help");
    mmuContents = addItem(mmuHelp, "mmuContents", "Contents");
    mmuIndex = addItem(mmuHelp, "mmuIndex", "Index", QKeySequence(Qt::Key_F1));
    mmuSearch = addItem(mmuHelp, "mmuSearch", "Search");
    mmuAbout = addItem(mmuHelp, "mmuAbout", "About");
}
