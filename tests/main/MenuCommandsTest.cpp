// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/HelpViewer.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

// The commands of the main window's menu bar.
class MenuCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpShowsTheOptionsWindowFirstUnlessTurnedOff_data();
    void startUpShowsTheOptionsWindowFirstUnlessTurnedOff();
    void aboutAndChangeTaxOptionOpenTheOptionsWindow();
    void helpCommandsOpenTheHelpAtTheirTab();
    void f1OpensTheIndexAnywhere();
    void ctrlXEndsTheProgramFromATextBox();
    void ctrlXCutsTheTextSelected();
    void shortcutsWinOverTheTextBoxes();
};

// Show holds 0 or -1. With 0 the options window is expected to open at start-up, and with -1 it is
// skipped.
void MenuCommandsTest::startUpShowsTheOptionsWindowFirstUnlessTurnedOff_data()
{
    QTest::addColumn<int>("show");
    QTest::addColumn<bool>("opened");
    QTest::newRow("Show No") << 0 << true;
    QTest::newRow("Show Yes") << -1 << false;
}

// Runs start-up with a hook that looks at the main window while the options window is open, since
// that state is gone once startUp() returns.
void MenuCommandsTest::startUpShowsTheOptionsWindowFirstUnlessTurnedOff()
{
    QFETCH(int, show);
    QFETCH(bool, opened);
    TestEnvironment env;
    // The setting has to be in the table before startUp() runs.
    env.sql("UPDATE Type SET Show = ?", {show});
    frmMain window(env.services);
    // Both flags start at the value that fails the checks below, so a hook that never runs can't
    // pass for a good result.
    bool mainVisibleMeanwhile = true;
    bool listsEmptyMeanwhile = false;
    env.opener.whileOpen = [&](QDialog&) {
        mainVisibleMeanwhile = window.isVisible();
        listsEmptyMeanwhile = window.lstIncome->count() == 0;
    };
    QVERIFY(window.startUp());
    QCOMPARE(env.opener.opened, opened ? QStringList{"frmAbout"} : QStringList{});
    if (opened) {
        QVERIFY(!mainVisibleMeanwhile);
        QVERIFY(listsEmptyMeanwhile); // the rest of start-up waits for it
    }
}

// Both commands lead to the same window. The list of opened windows holds just these two entries,
// so the fixture's own start-up added none.
void MenuCommandsTest::aboutAndChangeTaxOptionOpenTheOptionsWindow()
{
    MainWindowFixture f;
    f.window->menu.mmuAbout->trigger();
    f.window->menu.mmuChgTax->trigger();
    QCOMPARE(f.env.opener.opened, (QStringList{"frmAbout", "frmAbout"}));
}

// The three commands pass the same help collection, found in the environment's folder, and differ
// only in the tab they ask for.
void MenuCommandsTest::helpCommandsOpenTheHelpAtTheirTab()
{
    MainWindowFixture f;
    f.window->menu.mmuContents->trigger();
    f.window->menu.mmuIndex->trigger();
    f.window->menu.mmuSearch->trigger();
    const QString collection = f.env.folder() + "/Quillmark.qhc";
    using Tab = HelpViewer::Tab;
    QCOMPARE(f.env.helpViewer.shown,
        (QList<QPair<QString, Tab>>{
            {collection, Tab::Contents}, {collection, Tab::Index}, {collection, Tab::Search}}));
}

// Presses F1 once in a line edit and once in a list. Two recorded calls show that neither control
// kept the key for itself.
void MenuCommandsTest::f1OpensTheIndexAnywhere()
{
    MainWindowFixture f;
    for (QWidget* focus :
        {static_cast<QWidget*>(f.window->txtAmt), static_cast<QWidget*>(f.window->lstExpenses)}) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
    }
    QCOMPARE(f.env.helpViewer.shown.size(), 2);
    QCOMPARE(f.env.helpViewer.shown.constLast().second, HelpViewer::Tab::Index);
}

// Ctrl+X has two meanings, and the selection decides between them: with no text selected in the
// box it is the Exit command.
void MenuCommandsTest::ctrlXEndsTheProgramFromATextBox()
{
    MainWindowFixture f;
    QTest::keyClicks(f.window->txtAmt, "12");
    f.window->txtAmt->deselect(); // nothing to cut: Ctrl+X is Exit
    QTest::keyClick(f.window->txtAmt, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.env.programEnd.requests, 1);
    QVERIFY(!f.window->isVisible());
}

void MenuCommandsTest::ctrlXCutsTheTextSelected()
{
    MainWindowFixture f;
    f.window->txtDesc->setFocus();
    QTest::keyClicks(f.window->txtDesc, "paper for the printer");
    // Six characters take the word "paper" and the space after it, so "for the printer" stays
    // without a leading space and the clipboard holds "paper " with one.
    f.window->txtDesc->setSelection(0, 6);
    QTest::keyClick(f.window->txtDesc, Qt::Key_X, Qt::ControlModifier);
    // Checked before the second press, so that the request counted at the end can only come from
    // that press.
    QCOMPARE(f.env.programEnd.requests, 0);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->txtDesc->text(), QStringLiteral("for the printer"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("paper "));
    // With nothing selected any more, the next Ctrl+X is Exit.
    QTest::keyClick(f.window->txtDesc, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.env.programEnd.requests, 1);
}

// Ctrl+E must reach the menu while a text box has the focus. The mileage window opens once and the
// text typed before stays as it was.
void MenuCommandsTest::shortcutsWinOverTheTextBoxes()
{
    MainWindowFixture f;
    f.window->txtDesc->setFocus();
    QTest::keyClicks(f.window->txtDesc, "trip");
    QTest::keyClick(f.window->txtDesc, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(f.env.opener.opened, QStringList{"frmMilage"});
    QCOMPARE(f.window->txtDesc->text(), QStringLiteral("trip"));
}

QTEST_MAIN(MenuCommandsTest)
#include "MenuCommandsTest.moc"
