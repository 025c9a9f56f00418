// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

// The amount, date and description fields while the user fills them.
class EntryFieldsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterOnTheEmptyAmountStays();
    void enterShowsTheCurrencyFormAndMovesToTheDate_data();
    void enterShowsTheCurrencyFormAndMovesToTheDate();
    void aWordIsRefusedAndLeftSelected();
    void leavingAWordWarnsOnceThoughTheBoxTakesTheFocus();
    void anEmptyAmountMayBeLeft();
    void enterInTheDateMovesToTheDescription();
    void theDescriptionSelectsItsTextOnEntry();
    void tabAlongTheFieldsRecordsWhatWasTyped();
    void theAmountIsCheckedWhenTheUserComesBackElsewhere();
};

void EntryFieldsTest::enterOnTheEmptyAmountStays()
{
    // The expected focus shows that the fixture opens the window with the cursor already in the
    // amount. "$0.00" counts as nothing entered, so Enter neither moves on nor complains.
    MainWindowFixture f;
    QCOMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QCOMPARE(f.prompt(), QStringLiteral("Enter the amount."));
    QTest::keyClick(f.window->txtAmt, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$0.00"));
    QVERIFY(f.env.prompts.shown().isEmpty());
}

void EntryFieldsTest::enterShowsTheCurrencyFormAndMovesToTheDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12.5") << "12.5"
                          << "$12.50";
    QTest::newRow("1234") << "1234"
                          << "$1,234.00";
    // Text that already carries the dollar sign and comma has to read back as the same number, so
    // that Enter on a formatted amount changes nothing.
    QTest::newRow("already currency") << "$1,234.50"
                                      << "$1,234.50";
    QTest::newRow("negative") << "-5"
                              << "($5.00)";
}

void EntryFieldsTest::enterShowsTheCurrencyFormAndMovesToTheDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    MainWindowFixture f;
    // The field is not cleared first. The first key must replace what the field held, or the typed
    // text would be mixed with it and the comparison below would fail.
    QTest::keyClicks(f.window->txtAmt, typed);
    QTest::keyClick(f.window->txtAmt, Qt::Key_Return);
    QCOMPARE(f.window->txtAmt->text(), shown);
    QCOMPARE(QApplication::focusWidget(), f.window->dtpDate);
    QVERIFY(f.env.prompts.shown().isEmpty());
}

void EntryFieldsTest::aWordIsRefusedAndLeftSelected()
{
    MainWindowFixture f;
    QTest::keyClicks(f.window->txtAmt, QStringLiteral("abc"));
    QTest::keyClick(f.window->txtAmt, Qt::Key_Return);

    QCOMPARE(f.env.prompts.shown().size(), 1);
    // The size is checked before this line because constFirst() needs a list that is not empty; a
    // failed QCOMPARE returns from the test.
    const ScriptedPrompts::Shown& shown = f.env.prompts.shown().constFirst();
    QCOMPARE(shown.text, QStringLiteral("This value must be numeric."));
    QCOMPARE(shown.title, QStringLiteral("ERROR"));
    QCOMPARE(shown.icon, Prompts::Icon::Critical);
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("abc"));
    // The refused word stays selected, so the next key typed replaces it.
    QCOMPARE(f.window->txtAmt->selectedText(), QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), f.window->txtAmt);
}

void EntryFieldsTest::leavingAWordWarnsOnceThoughTheBoxTakesTheFocus()
{
    MainWindowFixture f;
    // A real message box takes the focus from the amount while it is shown.
    f.env.prompts.whileShown = [&f] { f.window->txtDesc->setFocus(Qt::MouseFocusReason); };
    QTest::keyClicks(f.window->txtAmt, QStringLiteral("12a"));
    // The amount is left by focus here, not by Enter. While the message is up, the hook focuses
    // the description again, and that must not start a second check. The results are compared
    // without waiting, so the warning and the return of the focus must both be done when
    // setFocus() returns.
    f.window->txtDesc->setFocus(Qt::MouseFocusReason);

    QCOMPARE(f.env.prompts.messages(), QStringList{QStringLiteral("This value must be numeric.")});
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("12a"));
    QCOMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QCOMPARE(f.window->txtAmt->selectedText(), QStringLiteral("12a"));
}

void EntryFieldsTest::anEmptyAmountMayBeLeft()
{
    MainWindowFixture f;
    f.window->txtAmt->clear();
    f.window->txtDesc->setFocus(Qt::TabFocusReason);
    QVERIFY(f.env.prompts.shown().isEmpty());
    // An emptied field stays empty when left; it is neither refused like a word nor turned into
    // "$0.00".
    QCOMPARE(f.window->txtAmt->text(), QString());
    QCOMPARE(QApplication::focusWidget(), f.window->txtDesc);
}

void EntryFieldsTest::enterInTheDateMovesToTheDescription()
{
    MainWindowFixture f;
    f.window->dtpDate->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.window->dtpDate, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.window->txtDesc);
    QCOMPARE(f.prompt(), QStringLiteral("Select the type of Transaction."));
    // Enter only moves on: the date still is the test clock's today.
    QCOMPARE(f.window->dtpDate->date(), f.env.clock.today());
}

void EntryFieldsTest::theDescriptionSelectsItsTextOnEntry()
{
    MainWindowFixture f;
    f.window->txtDesc->setText(QStringLiteral("last one"));
    f.window->txtDesc->setFocus(Qt::TabFocusReason);
    QCOMPARE(f.window->txtDesc->selectedText(), QStringLiteral("last one"));
    // Typing is the proof that the selection is real: "next" replaces "last one" and is not added
    // to it.
    QTest::keyClicks(f.window->txtDesc, QStringLiteral("next"));
    QCOMPARE(f.window->txtDesc->text(), QStringLiteral("next"));
}

void EntryFieldsTest::tabAlongTheFieldsRecordsWhatWasTyped()
{
    MainWindowFixture f;
    // The name is read from the list, so the test does not depend on which expense comes first.
    const QString firstExpense = f.window->lstExpenses->item(0)->text();
    // amount, Tab, Tab, description, Tab, Tab, Down: the keyboard path.
    const auto type
        = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    // Both helpers ask for the focused widget at each call. The keys therefore follow the real tab
    // order, and a field out of place would receive the wrong text.
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    type(QStringLiteral("7.25"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type(QStringLiteral("Stamps 2024"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window->lstExpenses);
    press(Qt::Key_Down);
    // Runs what the key press left in the event queue before the table is read.
    QCoreApplication::processEvents();

    // Joining the columns with || makes one text of the row, and a NULL in any of them would make
    // the whole text NULL. The typed 7.25 is stored as -7.25 because an expense was chosen, the
    // date is the one the Tab key passed over, and the flags hold -1 for yes and 0 for no.
    QCOMPARE(f.env.column("SELECT \"Transaction\" || '|' || TranAmt || '|' || TranDate || '|' "
                          "|| \"Desc\" || '|' || ExpenseTran || '|' || IncomeTran FROM Income"),
        QVariantList{firstExpense + "|-7.25|2008-03-01|Stamps 2024|-1|0"});
    QVERIFY(f.env.prompts.shown().isEmpty());
}

void EntryFieldsTest::theAmountIsCheckedWhenTheUserComesBackElsewhere()
{
    MainWindowFixture f;
    QTest::keyClicks(f.window->txtAmt, QStringLiteral("12a"));
    // Another program takes the focus...
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Losing the focus to another window is not leaving the field, so the half-typed amount brings
    // no warning yet.
    QVERIFY(f.env.prompts.shown().isEmpty());
    // ...and the user comes back by clicking the description.
    QTest::mouseClick(f.window->txtDesc, Qt::LeftButton);
    // The click came while the window was inactive. Qt then only notes the description as the
    // widget to focus later, so the amount gets no second focus-out event and the check has to
    // happen on the way back.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));

    // The check may run from the event loop after the activation, hence the waiting comparison.
    QTRY_COMPARE(
        f.env.prompts.messages(), QStringList{QStringLiteral("This value must be numeric.")});
    QCOMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QCOMPARE(f.window->txtAmt->selectedText(), QStringLiteral("12a"));
}

QTEST_MAIN(EntryFieldsTest)
#include "EntryFieldsTest.moc"
