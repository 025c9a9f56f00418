// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/KeyedStatusBar.h"
#include "common/Twips.h"
#include "main/frmMain.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

// The main window as built: places, fonts, menus, tab order, closing.
class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls the slot ending in _data first and then runs controlsStandAtTheirPlaces() once
    // for each row it added, so the two names must stay paired.
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void fontsFollowTheWindowAndTheirOwn();
    void totalsBoxesAreLocked();
    void menuTreeHasItsCaptionsAndShortcuts();
    void tabOrderRunsFromTheAmountToTheTotals();
    void windowIsFixedWithCaptionIconAndStatusPanels();
    void closingTheWindowEndsTheProgram();
    void exitCommandClosesTheWindow();
};

// Each row gives a control's object name and its left, top, width and height in twips. The places
// are measured from the control's parent, as QWidget::geometry() does, so a control inside a group
// box counts from that box's corner and not from the window's.
void MainWindowTest::controlsStandAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips");
    // The name serves twice, as the row's label in the test log and as the object name looked up
    // later, so a failing row names its control.
    const auto row = [](const char* name, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h);
    };
    row("lstIncome", 120, 480, 2655, 3195);
    row("txtAmt", 3120, 840, 1455, 450);
    row("dtpDate", 3120, 1800, 1575, 375);
    row("fmTaxes", 3120, 2520, 1575, 1095);
    row("optTax(0)", 120, 360, 1215, 330);
    row("optTax(1)", 120, 720, 1335, 330);
    row("lstExpenses", 5040, 480, 2775, 3195);
    row("txtDesc", 840, 4320, 6735, 450);
    row("Label3", 840, 3960, 6735, 375);
    row("Label4", 8640, 240, 1695, 375);
    row("txtCYIncome", 9360, 720, 1215, 285);
    row("txtCYExpenses", 9360, 1080, 1215, 330);
    row("txtCYProfit", 9360, 1440, 1215, 330);
    row("Label11", 8280, 1920, 2415, 375);
    row("Label10", 8280, 2400, 975, 255);
    row("txtLYIncome", 9360, 2400, 1215, 285);
    row("txtLYExpenses", 9360, 2760, 1215, 330);
    row("txtLYProfit", 9360, 3120, 1215, 330);
}

// Builds a fresh window for each row without running startUp(), so what is measured is the layout
// the constructor leaves.
void MainWindowTest::controlsStandAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    // The environment is declared before the window, which is built on its services, so it is
    // destroyed after the window.
    TestEnvironment env;
    frmMain window(env.services);
    // findChild() searches the whole tree of children, so controls inside the group box are found
    // too. It gives null for a name that is not there, and the next check then ends the row before
    // the pointer is used.
    auto* control = window.findChild<QWidget*>(name);
    QVERIFY(control);
    // QRect keeps width() and height() exactly as the row gave them, while right() and bottom()
    // would be one less than left plus width and top plus height. That is why the four values are
    // passed on through width() and height().
    QCOMPARE(
        control->geometry(), Twips::rect(twips.left(), twips.top(), twips.width(), twips.height()));
}

// Checks a sample of the controls for family, size and weight, then the fixed captions and the
// tool tip. The family and the bold weight are the same throughout, and only the size differs,
// from 9.75 points for the totals to 14.25 for the entry fields.
void MainWindowTest::fontsFollowTheWindowAndTheirOwn()
{
    TestEnvironment env;
    frmMain window(env.services);
    // A failing QCOMPARE returns from the lambda only, so the test is marked as failed but the
    // widgets after it are still checked.
    const auto check = [](QWidget* widget, double points, bool bold) {
        QCOMPARE(widget->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
    };
    check(window.txtAmt, 14.25, true);
    check(window.txtDesc, 14.25, true);
    check(window.Label1, 14.25, true);
    check(window.Label4, 14.25, true);
    check(window.lstIncome, 12, true);
    check(window.lstExpenses, 12, true);
    check(window.Label13, 12, true);
    check(window.optTax[0], 11.25, true);
    check(window.txtCYIncome, 9.75, true);
    check(window.Label5, 9.75, true);
    QCOMPARE(window.Label1->text(), QStringLiteral("Income"));
    QCOMPARE(window.Label2->text(), QStringLiteral("Expenses"));
    QCOMPARE(window.Label3->text(), QStringLiteral("Enter A Brief Description Here"));
    QCOMPARE(window.Label7->text(), QStringLiteral("Profit/Loss"));
    QCOMPARE(window.fmTaxes->title(), QStringLiteral("Tax Status"));
    QCOMPARE(
        window.dtpDate->toolTip(), QStringLiteral("Use the mouse to select the transaction date"));
}

// The six totals are read-only line edits, so they show figures that the user can't type over. The
// amount box is checked the other way round, which proves that the lock is not on every line edit
// of the window.
void MainWindowTest::totalsBoxesAreLocked()
{
    TestEnvironment env;
    frmMain window(env.services);
    for (QLineEdit* box : {window.txtCYIncome, window.txtCYExpenses, window.txtCYProfit,
             window.txtLYIncome, window.txtLYExpenses, window.txtLYProfit})
        QVERIFY(box->isReadOnly());
    QVERIFY(!window.txtAmt->isReadOnly());
}

// Writes the menu bar out as one flat list of text lines and compares it with the expected list. A
// moved, added, renamed or missing item therefore fails the test, and so does a changed shortcut.
void MainWindowTest::menuTreeHasItsCaptionsAndShortcuts()
{
    TestEnvironment env;
    frmMain window(env.services);

    // Each menu with its items in order: name, caption, shortcut.
    QStringList tree;
    for (QAction* top : window.menuBar()->actions()) {
        tree << top->objectName() + QLatin1Char('=') + top->text();
        // The walk calls itself for submenus, so it is held in a std::function that it captures by
        // reference; a lambda declared with auto could not name itself. Each level adds two
        // spaces, which puts the items under mmuLastYrToDate at four.
        const std::function<void(QMenu*, const QString&)> walk
            = [&](QMenu* menu, const QString& indent) {
                  for (QAction* item : menu->actions()) {
                      // A separator is written as a dash whatever text it carries. One without an
                      // object name gives "  =-", while the named one gives "  mmuUnd=-".
                      QString line = indent + item->objectName() + QLatin1Char('=')
                          + (item->isSeparator() ? QStringLiteral("-") : item->text());
                      // toString() uses the portable form by default, so the line reads "Ctrl+I"
                      // on every platform.
                      if (!item->shortcut().isEmpty())
                          line += QLatin1Char(' ') + item->shortcut().toString();
                      // This is the action's own flag, which does not depend on the window being
                      // on screen. The window has not been shown here, and still only mmuMonExRep
                      // is marked hidden.
                      if (!item->isVisible())
                          line += QStringLiteral(" hidden");
                      tree << line;
                      if (item->menu())
                          walk(item->menu(), indent + QStringLiteral("  "));
                  }
              };
        walk(top->menu(), QStringLiteral("  "));
    }
    const QStringList expected{
        QStringLiteral("mmuFile=&File"),
        QStringLiteral("  mmuImport=&Import Bank Statement... Ctrl+I"),
        QStringLiteral("  =-"),
        QStringLiteral("  mmuFileExit=E&xit Ctrl+X"),
        QStringLiteral("mmuMilage=&Mileage"),
        QStringLiteral("  mmuEnterMileage=&Enter Mileage Ctrl+E"),
        QStringLiteral("mmuEdit=&Edit"),
        QStringLiteral("  mmuEditTran=Edit Transactions Ctrl+T"),
        QStringLiteral("  mmuEditMiles=&Edit Milage Ctrl+G"),
        QStringLiteral("  =-"),
        QStringLiteral("  mmuUndoEntry=&Undo Last Entry Ctrl+Z"),
        QStringLiteral("  mmuChangeHistory=Change &History Ctrl+H"),
        QStringLiteral("mmuReports=&Reports"),
        QStringLiteral("  mmuTotIncYTD=&Total Income"),
        QStringLiteral("  mmuTotExpYTD=&Total Expenses"),
        QStringLiteral("  mmuTotMileYTD=&Total Milage"),
        QStringLiteral("  mmuSumRep=&Summary Report Ctrl+S"),
        QStringLiteral("  mmuMonExRep=&Monthly Exemption Report hidden"),
        QStringLiteral("  mmuUnd=-"),
        QStringLiteral("  mmuLastYrToDate=---Previous Year Reports---"),
        QStringLiteral("    mmuTotIncLY=&Total Income"),
        QStringLiteral("    mmuTotExpLY=&Total Expenses"),
        QStringLiteral("    mmuTotMileLY=&Total Mileage"),
        QStringLiteral("    mmuSummaryLY=&Summary Report"),
        QStringLiteral("mmuPeriodic=&Periodic"),
        QStringLiteral("  mmuArchive=&Archive Data"),
        QStringLiteral("  mmuUnarchive=&Unarchive Data"),
        QStringLiteral("  mmuPurge=&Purge Data"),
        QStringLiteral("  =-"),
        QStringLiteral("  mmuClosePeriod=&Close Period..."),
        QStringLiteral("  mmuYearEnd=&Year-End Package..."),
        QStringLiteral("mmuMaint=&Maintenance"),
        QStringLiteral("  mmuEdtInc=&Edit Income List"),
        QStringLiteral("  mmuEdtExp=&Edit Expense List"),
        QStringLiteral("  mmuBackup=&Backup"),
        QStringLiteral("  mmuRestore=&Restore"),
        QStringLiteral("  mmuChgTax=&Change Tax Option"),
        QStringLiteral("  =-"),
        QStringLiteral("  mmuBookLocation=Book &Location..."),
        QStringLiteral("mmuHelp=&Help"),
        QStringLiteral("  mmuContents=Contents"),
        QStringLiteral("  mmuIndex=Index F1"),
        QStringLiteral("  mmuSearch=Search"),
        QStringLiteral("  mmuAbout=About"),
    };
    QCOMPARE(tree, expected);
}

// Follows the focus chain from the amount box and notes the expected controls in the order they
// are met.
void MainWindowTest::tabOrderRunsFromTheAmountToTheTotals()
{
    TestEnvironment env;
    frmMain window(env.services);
    const QStringList expected{QStringLiteral("txtAmt"), QStringLiteral("dtpDate"),
        QStringLiteral("txtDesc"), QStringLiteral("lstIncome"), QStringLiteral("lstExpenses"),
        QStringLiteral("optTax(0)"), QStringLiteral("optTax(1)"), QStringLiteral("txtCYIncome"),
        QStringLiteral("txtCYExpenses"), QStringLiteral("txtCYProfit"),
        QStringLiteral("txtLYIncome"), QStringLiteral("txtLYExpenses"),
        QStringLiteral("txtLYProfit")};
    QStringList chain;
    QWidget* widget = window.txtAmt;
    // The focus chain is a ring, so a control missing from it would keep the loop going for good;
    // 60 steps are the limit. The loop ends sooner once all 13 names are found.
    for (int i = 0; i < 60 && chain.size() < expected.size(); ++i) {
        // The chain also holds widgets that are no part of the order tested, such as labels and
        // containers, so names outside the list are passed over. A name met twice counts at its
        // first place only.
        if (expected.contains(widget->objectName()) && !chain.contains(widget->objectName()))
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    }
    QCOMPARE(chain, expected);
}

// Equal minimum and maximum sizes are what keep the window from being resized, and the maximize
// button has to be absent as well.
void MainWindowTest::windowIsFixedWithCaptionIconAndStatusPanels()
{
    TestEnvironment env;
    frmMain window(env.services);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillmark"));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
    // Every control fits inside the client area, above the status bar.
    const QWidget* client = window.centralWidget();
    // Only direct children are taken, because their geometry is in the client area's own
    // coordinates. A control nested deeper is measured from its own parent and could not be
    // compared with this rectangle.
    for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(client->rect().contains(child->geometry()), qPrintable(child->objectName()));
    QCOMPARE(window.sbrMain->height(), Twips::toPixels(375));
    QVERIFY(window.sbrMain->findChild<QLabel*>(QStringLiteral("msg")));
    // The time panel shows the clock's time of day.
    const QString time = window.sbrMain->panelText(QStringLiteral("time"));
    // The expected time comes from the test's clock and not from the system, so the comparison
    // does not depend on when the test runs.
    QCOMPARE(time, QLocale().toString(env.clock.now().time(), QLocale::ShortFormat));
}

// The end of the program is a request that the environment counts, so the test can go on after it.
// The count is checked before and after, which shows that neither start-up nor showing asks for it
// and that one close asks exactly once.
void MainWindowTest::closingTheWindowEndsTheProgram()
{
    TestEnvironment env;
    frmMain window(env.services);
    QVERIFY(window.startUp());
    window.show();
    QCOMPARE(env.programEnd.requests, 0);
    window.close();
    QCOMPARE(env.programEnd.requests, 1);
}

// Exit has to go the same way as closing the window: the window disappears and a single request is
// counted, not one for the command and another for the close.
void MainWindowTest::exitCommandClosesTheWindow()
{
    TestEnvironment env;
    frmMain window(env.services);
    QVERIFY(window.startUp());
    window.show();
    // Waits until the window is really on screen, so that the check for invisibility below shows a
    // change made by the command.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.menu.mmuFileExit->trigger();
    QVERIFY(!window.isVisible());
    QCOMPARE(env.programEnd.requests, 1);
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
