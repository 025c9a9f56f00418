// SPDX-License-Identifier: GPL-3.0-or-later
#include "EveryWindow.h"

#include "entry/frmChangeHistory.h"
#include "entry/frmExempt.h"
#include "entry/frmReceipts.h"
#include "entry/GridWindows.h"
#include "import/frmImportCsv.h"
#include "import/frmImportReview.h"
#include "maintenance/frmBackup.h"
#include "maintenance/frmBookLocation.h"
#include "maintenance/frmClosePeriod.h"
#include "maintenance/frmYearEnd.h"
#include "mileage/frmMilage.h"
#include "options/frmAbout.h"
#include "reports/frmMonth.h"
#include "reports/ReportPreview.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// Builds a window from its name for tests that go through the whole table of windows, and brings
// it to the front when they need the focus. openWindow supplies what each constructor asks for,
// with sample data where a command would have the user's. The caller owns the window and must let
// it go before the fixture, whose services and main window it uses. A new window needs a branch in
// openWindow, a row in the table and a larger size in both declarations of the table.
std::unique_ptr<QWidget> openWindow(const QString& name, MainWindowFixture& f)
{
    Services& services = f.env.services;
    frmMain* main = f.window.get();
    if (name == "frmMilage")
        return std::make_unique<frmMilage>(services, main);
    if (name == "frmEdit")
        return std::make_unique<frmEdit>(services, main);
    if (name == "frmEditMiles")
        return std::make_unique<frmEditMiles>(services, main);
    if (name == "frmIncome")
        return std::make_unique<frmIncome>(services, main);
    if (name == "frmExpense")
        return std::make_unique<frmExpense>(services, main);
    if (name == "frmExempt")
        return std::make_unique<frmExempt>(services, main->exemption, main);
    if (name == "frmMonth")
        return std::make_unique<frmMonth>(services, *main->CryRep, main);
    if (name == "frmBackup")
        return std::make_unique<frmBackup>(services, frmBackup::Direction::Backup, main);
    // The same class serves both directions, so the name carries an extra word to tell them apart.
    if (name == "frmBackup restoring")
        return std::make_unique<frmBackup>(services, frmBackup::Direction::Restore, main);
    if (name == "frmBookLocation")
        return std::make_unique<frmBookLocation>(services, main);
    if (name == "frmClosePeriod")
        return std::make_unique<frmClosePeriod>(services, main);
    if (name == "frmYearEnd")
        return std::make_unique<frmYearEnd>(services, main);
    if (name == "frmReceipts")
        return std::make_unique<frmReceipts>(services, 1, QStringLiteral("Office rent"), main);
    if (name == "frmChangeHistory")
        return std::make_unique<frmChangeHistory>(services, main);
    if (name == "frmAbout")
        return std::make_unique<frmAbout>(services, main);
    if (name == "frmImportCsv") {
        // The window takes the contents of a statement and not its path, so the sample is read
        // here; without it there is nothing to show.
        QFile file(QStringLiteral(QUILLMARK_STATEMENTS_DIR "/day-first-debit-credit.csv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no sample statement");
        return std::make_unique<frmImportCsv>(
            file.readAll(), CsvStatement::Mapping{}, services, main);
    }
    if (name == "frmImportReview") {
        ImportLine line;
        // One line is enough to fill the review: a payment of 45.25, negative because the money
        // goes out, with one income and one expense category to choose from.
        line.line.lineNumber = 2;
        line.line.date = QDate(2026, 11, 3);
        line.line.amount = -45.25;
        line.line.description = QStringLiteral("City Power");
        line.description = line.line.description;
        return std::make_unique<frmImportReview>(QList<ImportLine>{line}, QStringList{"Sales"},
            QStringList{"Utilities"}, true, services, main);
    }
    if (name == "ReportPreview") {
        // The preview needs a finished report, so the menu command makes one first. The fixture's
        // viewer collects it, and the newest is moved out into the preview.
        main->menu.mmuSumRep->trigger();
        std::unique_ptr<ReportDocument> report = std::move(f.env.reportViewer.shown.back());
        return std::make_unique<ReportPreview>(std::move(report), services, main);
    }
    // A misspelt name ends the program, so callers need not test for an empty pointer.
    qFatal("no window %s", qPrintable(name));
}

void showActive(QWidget* window)
{
    window->show();
    // The window has to be shown before it can become active. Activation may come later through
    // the window system, hence the wait.
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
}

// The first text of each row must match a name in openWindow exactly. Several windows share a help
// topic, such as both directions of the backup.
const WindowAndTopic windowsAndTopics[18] = {{"frmMilage", "mileage.html"},
    {"frmEdit", "editing.html"}, {"frmEditMiles", "editing.html"}, {"frmIncome", "categories.html"},
    {"frmExpense", "categories.html"}, {"frmExempt", "salestax.html"},
    {"frmMonth", "report-salestax.html"}, {"frmBackup", "backup.html"},
    {"frmBackup restoring", "backup.html"}, {"frmAbout", "options.html"},
    {"ReportPreview", "reports.html"}, {"frmImportCsv", "import.html"},
    {"frmImportReview", "import.html"}, {"frmBookLocation", "server.html"},
    {"frmClosePeriod", "closing.html"}, {"frmChangeHistory", "closing.html"},
    {"frmYearEnd", "yearend.html"}, {"frmReceipts", "receipts.html"}};
