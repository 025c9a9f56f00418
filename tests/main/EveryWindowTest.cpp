// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/EveryWindow.h"
#include "main/frmMain.h"
#include "support/Accessibility.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

// What holds for every window: F1 opens its help, every control has a name.
class EveryWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both tables over all windows are built from windowsAndTopics, so a window added to that list
    // is covered without a change here.
    void f1OpensTheWindowsTopic_data();
    void f1OpensTheWindowsTopic();
    void f1InTheMainWindowOpensTheIndex();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void theNamesAreTheCaptionsBesideTheControls_data();
    void theNamesAreTheCaptionsBesideTheControls();
};

void EveryWindowTest::f1OpensTheWindowsTopic_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("topic");
    for (const auto& [window, topic] : windowsAndTopics)
        QTest::newRow(window) << window << topic;
}

// The window has to be active before the key is sent, because focusWidget() is null while no
// window of the application has the focus.
void EveryWindowTest::f1OpensTheWindowsTopic()
{
    QFETCH(QString, window);
    QFETCH(QString, topic);
    MainWindowFixture f(true);
    const std::unique_ptr<QWidget> opened = openWindow(window, f);
    showActive(opened.get());
    // From whatever control has the focus, a text box included.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Comparing the whole list also fails if one key press opens the help twice or opens a second
    // topic.
    const QList<QPair<QString, QString>> expected{{f.env.services.helpCollectionPath(), topic}};
    QCOMPARE(f.env.helpViewer.topics, expected);
}

// The main window leads to the index and not to a topic. Three different kinds of field are tried,
// since each could handle the key in its own way.
void EveryWindowTest::f1InTheMainWindowOpensTheIndex()
{
    MainWindowFixture f;
    // The casts give the list one element type; without them the different widget classes could
    // not share a braced list.
    for (QWidget* field :
        {static_cast<QWidget*>(f.window->txtAmt), static_cast<QWidget*>(f.window->dtpDate),
            static_cast<QWidget*>(f.window->lstExpenses)}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(f.env.helpViewer.shown.constLast().second, HelpViewer::Tab::Index);
    }
    // Together with the check inside the loop this shows that each press opened the help exactly
    // once.
    QCOMPARE(f.env.helpViewer.shown.size(), 3);
}

void EveryWindowTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    // The main window comes from the fixture and not from openWindow(), so it gets a row of its
    // own.
    QTest::newRow("frmMain") << "frmMain";
    for (const auto& [window, topic] : windowsAndTopics)
        QTest::newRow(window) << window;
}

void EveryWindowTest::everyControlHasAName()
{
    QFETCH(QString, window);
    MainWindowFixture f(true);
    // Stays null for the main window, which the fixture owns. For other windows it owns the widget
    // and, being declared after the fixture, is destroyed before it.
    std::unique_ptr<QWidget> opened;
    QWidget* shown = f.window.get();
    if (window != "frmMain") {
        opened = openWindow(window, f);
        shown = opened.get();
        showActive(shown);
    }
    // With no controls found, the list of unnamed ones would be empty too and the test would pass
    // without having checked anything.
    QVERIFY(!readableControls(shown).isEmpty());
    const QStringList unnamed = unnamedControls(shown);
    // The failure message lists all the unnamed controls at once.
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void EveryWindowTest::theNamesAreTheCaptionsBesideTheControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    // Each entry holds the window, the object name of the control and the name expected for it.
    // The object names must match those set in the windows, because the test finds the controls by
    // them.
    const char* const names[][3]
        = {{"frmMain", "txtAmt", "Transaction Amount"}, {"frmMain", "dtpDate", "Transaction Date"},
            {"frmMain", "txtDesc", "Enter A Brief Description Here"},
            {"frmMain", "lstIncome", "Income"}, {"frmMain", "lstExpenses", "Expenses"},
            {"frmMain", "txtCYIncome", "Current year income"},
            {"frmMain", "txtCYExpenses", "Current year expenses"},
            {"frmMain", "txtCYProfit", "Current year profit or loss"},
            {"frmMain", "txtLYIncome", "Last year to date income"},
            {"frmMain", "txtLYExpenses", "Last year to date expenses"},
            {"frmMain", "txtLYProfit", "Last year to date profit or loss"},
            {"frmMilage", "txtRate", "Rate"}, {"frmMilage", "txtMiles", "Miles"},
            {"frmMilage", "txtTotal", "Total"}, {"frmMilage", "dtpDate", "Date"},
            {"frmMilage", "txtDesc", "Description"}, {"frmEdit", "dgEdit", "Edit Transactions"},
            {"frmEditMiles", "DataGrid1", "Edit Mileage"}, {"frmIncome", "dgIncome", "Income List"},
            {"frmExpense", "DataGrid1", "Expense List"},
            {"frmBackup", "cboDrives", "Select Drive to backup to"}, {"frmMonth", "cboYr", "Year"}};
    // DataGrid1 occurs in two windows, so the row is named by window and control together, as in
    // "frmExpense DataGrid1".
    for (const auto& [window, control, name] : names)
        QTest::addRow("%s %s", window, control) << window << control << name;
}

void EveryWindowTest::theNamesAreTheCaptionsBesideTheControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    MainWindowFixture f;
    std::unique_ptr<QWidget> opened;
    QWidget* shown = f.window.get();
    if (window != "frmMain") {
        opened = openWindow(window, f);
        shown = opened.get();
    }
    // Searches all levels below the window by object name. A renamed control gives null and fails
    // at the next check, before the pointer is used.
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget);
    // On Linux a combo box speaks its value as its name and its own name
    // through the caption relation; elsewhere the name is spoken.
    if (qobject_cast<QComboBox*>(widget))
        QCOMPARE(widget->accessibleName(), name);
    else
        QCOMPARE(spokenName(widget), name);
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(EveryWindowTest)
#include "EveryWindowTest.moc"
