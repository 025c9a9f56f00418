// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/KeyedStatusBar.h"
#include "main/LastEntry.h"
#include "mileage/frmMilage.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

namespace {

// The text of the status bar panel that reports the last entry stored or removed.
QString stored(MainWindowFixture& f)
{
    return f.window->sbrMain->panelText(LastEntry::panelKey());
}

// Collects the texts of all prompts shown so far, oldest first. Plain messages are among them as
// well as yes-or-no questions.
QStringList questions(MainWindowFixture& f)
{
    QStringList asked;
    for (const auto& shown : f.env.prompts.shown())
        asked << shown.text;
    return asked;
}

} // namespace

// Edit, Undo Last Entry: the transactions of this session taken back one at
// a time, never a row changed since; and what was stored, named on screen.
class UndoEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void undoesTheNewestEntriesOneAtATime();
    void answeringNoKeepsTheEntry();
    void aRowChangedSinceIsNotRemoved();
    void aMileageEntryIsUndoneToo();
    void ctrlZUndoesTypingFirst();
};

// Runs before each test and clears the active window, so no test starts with the activation left
// by the one before.
void UndoEntryTest::init()
{
    QApplication::setActiveWindow(nullptr);
}

void UndoEntryTest::undoesTheNewestEntriesOneAtATime()
{
    MainWindowFixture f;
    // The clock is fixed because the entry's date is part of the texts compared below.
    f.env.clock.set(QDateTime(QDate(2008, 3, 1), QTime(10, 0)));
    QAction* undo = f.window->menu.mmuUndoEntry;
    QVERIFY(!undo->isEnabled()); // nothing recorded yet

    // An entry is recorded in two steps: the amount and description are typed, then a click on a
    // category stores it. The list clicked decides whether it is income or an expense.
    f.typeEntry("12.50", "Printer paper");
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    QCOMPARE(stored(f), QStringLiteral("Stored: expense Office Supplies, $12.50, 3/1/2008"));
    f.typeEntry("100", "Counter sale");
    f.clickItem(f.window->lstIncome, "Sales");
    QCOMPARE(stored(f), QStringLiteral("Stored: income Sales, $100.00, 3/1/2008"));
    f.typeEntry("7", "Stamps");
    f.clickItem(f.window->lstExpenses, "Postage");
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{3});
    QVERIFY(undo->isEnabled());

    // The answers are lined up before the commands run, one for each question to come.
    f.env.prompts.answerYesNo(true);
    f.env.prompts.answerYesNo(true);
    undo->trigger();
    undo->trigger();
    // The newest entry goes first, so Postage is asked about before Sales.
    QCOMPARE(questions(f),
        (QStringList{"Remove the expense Postage, $7.00, 3/1/2008?",
            "Remove the income Sales, $100.00, 3/1/2008?"}));
    QCOMPARE(stored(f), QStringLiteral("Removed: income Sales, $100.00, 3/1/2008"));
    // The book holds the first entry, and the totals agree with it.
    QCOMPARE(f.env.column("SELECT \"Desc\" || '|' || TranAmt FROM Income"),
        QVariantList{"Printer paper|-12.5"});
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    // The expense is stored as -12.5 and shown in parentheses. The totals have followed the two
    // removals without a call from the test.
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($12.50)"));
    QCOMPARE(f.window->txtCYProfit->text(), QStringLiteral("($12.50)"));

    // As far back as the session goes, and no further.
    f.env.prompts.answerYesNo(true);
    undo->trigger();
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
    // Three entries were recorded and three removed, so the command has nothing left and is
    // disabled again.
    QVERIFY(!undo->isEnabled());
}

// Answering No must leave both the row and the place in the undo order, so the same entry can be
// offered again.
void UndoEntryTest::answeringNoKeepsTheEntry()
{
    MainWindowFixture f;
    f.typeEntry("12.50", "Printer paper");
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    f.env.prompts.answerYesNo(false);
    f.window->menu.mmuUndoEntry->trigger();
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{1});
    QVERIFY(f.window->menu.mmuUndoEntry->isEnabled()); // it can still be undone
}

// Undo compares the row with what was recorded before removing it. One entry is altered and the
// other already deleted, and both are answered with a message in place of a removal.
void UndoEntryTest::aRowChangedSinceIsNotRemoved()
{
    MainWindowFixture f;
    f.typeEntry("12.50", "Printer paper");
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    f.typeEntry("30", "Ink");
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    // Corrected in the grid since it was recorded; the earlier one removed.
    f.env.sql("UPDATE Income SET TranAmt = -31 WHERE \"Desc\" = 'Ink'");
    f.env.sql("DELETE FROM Income WHERE \"Desc\" = 'Printer paper'");

    // The first press meets the altered Ink row and the second the missing Printer paper row. Each
    // gives up its entry although nothing is deleted, so the command ends up disabled and does not
    // get stuck on the same one.
    for (int press = 0; press < 2; ++press) {
        f.env.prompts.answerYesNo(true);
        f.window->menu.mmuUndoEntry->trigger();
    }
    QCOMPARE(
        f.env.column("SELECT \"Desc\" || '|' || TranAmt FROM Income"), QVariantList{"Ink|-31.0"});
    const QStringList told = questions(f).filter("changed or removed since");
    QCOMPARE(told.size(), 2);
    // The message gives the amount as recorded, $30.00, and not the 31 that is in the book now.
    QVERIFY(told.at(0).startsWith("The expense Office Supplies, $30.00,"));
    QVERIFY(!f.window->menu.mmuUndoEntry->isEnabled());
}

void UndoEntryTest::aMileageEntryIsUndoneToo()
{
    MainWindowFixture f;
    f.env.clock.set(QDateTime(QDate(2008, 3, 1), QTime(10, 0)));
    // The hook is set before the command runs, because it fills in the mileage window while that
    // window is open. The cast to a reference throws if another kind of dialog is opened.
    f.env.opener.whileOpen = [](QDialog& dialog) {
        auto& window = dynamic_cast<frmMilage&>(dialog);
        window.txtRate->setText("0.5");
        // Return moves from the miles to the date and on to the description, where the last one
        // stores the entry. 25.5 miles at a rate of 0.5 make the $12.75 expected below.
        QTest::keyClicks(window.txtMiles, "25.5");
        QTest::keyClick(window.txtMiles, Qt::Key_Return);
        QTest::keyClick(window.dtpDate, Qt::Key_Return);
        QTest::keyClicks(window.txtDesc, "Supplier trip");
        QTest::keyClick(window.txtDesc, Qt::Key_Return);
    };
    f.window->menu.mmuEnterMileage->trigger();
    QCOMPARE(f.env.column("SELECT count(*) FROM Income WHERE MileTran = -1"), QVariantList{1});
    QCOMPARE(
        stored(f), QStringLiteral("Stored: mileage Supplier trip, 25.5 miles, $12.75, 3/1/2008"));

    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuUndoEntry->trigger();
    QCOMPARE(questions(f).constLast(),
        QStringLiteral("Remove the mileage Supplier trip, 25.5 miles, $12.75, 3/1/2008?"));
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
}

// Ctrl+Z serves the text box as long as there is typing to take back, and only then becomes the
// menu command. The order matters to the user, since the command removes a row from the book.
void UndoEntryTest::ctrlZUndoesTypingFirst()
{
    MainWindowFixture f;
    f.typeEntry("12.50", "Printer paper");
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.window->txtAmt->setFocus();
    QTest::keyClicks(f.window->txtAmt, "44");
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("44"));

    // The typing goes first, and no question is asked for it.
    QTest::keyClick(f.window->txtAmt, Qt::Key_Z, Qt::ControlModifier);
    // One press takes back both digits and brings back the text they had replaced.
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$0.00"));
    QVERIFY(f.env.prompts.shown().isEmpty());
    // Then the last entry.
    f.env.prompts.answerYesNo(true);
    QTest::keyClick(f.window->txtAmt, Qt::Key_Z, Qt::ControlModifier);
    // This test leaves the clock as the environment sets it, so the date in the question is built
    // from the clock and the regional format.
    QCOMPARE(questions(f),
        QStringList{"Remove the expense Office Supplies, $12.50, "
            + f.env.regional.shortDate(f.env.clock.today()) + "?"});
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
}

QTEST_MAIN(UndoEntryTest)
#include "UndoEntryTest.moc"
