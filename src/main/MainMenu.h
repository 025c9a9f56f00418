// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The menu bar of the main window, every item under the name other code and
// the tests use for it. Commands are connected by the main window.
struct MainMenu {
    QMenu* mmuFile = nullptr;
    QAction* mmuImport = nullptr; // bank statements read into the book
    QAction* mmuFileExit = nullptr;

    QMenu* mmuMilage = nullptr;
    QAction* mmuEnterMileage = nullptr;

    QMenu* mmuEdit = nullptr;
    QAction* mmuEditTran = nullptr;
    QAction* mmuEditMiles = nullptr;
    QAction* mmuUndoEntry = nullptr; // the last transaction of this session taken back
    QAction* mmuChangeHistory = nullptr; // every change to the book, newest first

    QMenu* mmuReports = nullptr;
    QAction* mmuTotIncYTD = nullptr;
    QAction* mmuTotExpYTD = nullptr;
    QAction* mmuTotMileYTD = nullptr;
    QAction* mmuSumRep = nullptr;
    QAction* mmuMonExRep = nullptr;
    QAction* mmuUnd = nullptr;
    QMenu* mmuLastYrToDate = nullptr;
    QAction* mmuTotIncLY = nullptr;
    QAction* mmuTotExpLY = nullptr;
    QAction* mmuTotMileLY = nullptr;
    QAction* mmuSummaryLY = nullptr;

    QMenu* mmuPeriodic = nullptr;
    QAction* mmuArchive = nullptr;
    QAction* mmuUnarchive = nullptr;
    QAction* mmuPurge = nullptr;
    QAction* mmuClosePeriod = nullptr; // the book's closing date
    QAction* mmuYearEnd = nullptr; // the accountant's year in one folder

    QMenu* mmuMaint = nullptr;
    QAction* mmuEdtInc = nullptr;
    QAction* mmuEdtExp = nullptr;
    QAction* mmuBackup = nullptr;
    QAction* mmuRestore = nullptr;
    QAction* mmuChgTax = nullptr;
    QAction* mmuBookLocation = nullptr; // the file, or a book on a server

    QMenu* mmuHelp = nullptr;
    QAction* mmuContents = nullptr;
    QAction* mmuIndex = nullptr;
    QAction* mmuSearch = nullptr;
    QAction* mmuAbout = nullptr;

    // Builds the whole tree on the bar, captions and shortcuts included.
    void build(QMenuBar* bar);
};
