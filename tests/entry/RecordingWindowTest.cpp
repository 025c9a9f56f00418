// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookLocation.h"
#include "entry/frmExempt.h"
#include "support/MainWindowFixture.h"
#include "support/TestBook.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// A modal window opened by the program takes the keyboard, as it does on a
// desktop.
void activate(QWidget& window)
{
    // Stops the whole run with qFatal because a QVERIFY here would only leave this helper, and the
    // caller would go on sending keys to a window without the keyboard.
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

} // namespace

// Recording by selecting a category in the main window.
class RecordingWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:

    // Qt Test runs these slots in the order declared. Each test builds its own MainWindowFixture
    // and counts rows from there, so none may lean on what an earlier one typed or stored.
    void theRoadOfOneExpense();
    void anIncomeWithSalesTaxOff();
    void aMissingAmountStoresNothingButRecomputesTheTotals();
    void aTooLongDescriptionStoresNothingAndKeepsTheTotals();
    void fiftyCharactersAreStored();
    void aRefusedClickOnTheSameItemCanRecordAgain();
    void salesTaxModeAsksForATaxStatusAfterTheAmount();
    void taxedIncome();
    void exemptIncomeTakesTheReasonPressedWithTheLeftButton();
    // Qt Test pairs this with the slot of the same name without "_data" and takes its rows from
    // here; it is not run as a test itself.
    void theKeyboardChoosesAReasonAsTheLeftButtonDoes_data();
    void theKeyboardChoosesAReasonAsTheLeftButtonDoes();
    void closingTheReasonsWithoutAChoiceClearsExempt();
    void anExemptSaleByKeyboardAlone();
    void theKeyboardRecordsButTheFocusDoesNot();
    void anUnstorableRowIsReportedAndTheFieldsKept();
    void aDatabaseGoneBeforeRecordingEndsTheProgram();
    void aConnectionCutWhileRecordingStoresNothing();
};

// Follows one entry from typing to totals. Selecting the category is what records, with no further
// confirmation, and the sign comes from the list clicked: 12.50 typed and an expense category
// chosen is stored as -12.5.
void RecordingWindowTest::theRoadOfOneExpense()
{
    MainWindowFixture f;
    // Fixes today's date, which the stored row and the reset date field are both compared with
    // below.
    f.env.clock.set(QDateTime(QDate(2008, 3, 1), QTime(10, 0)));
    f.typeEntry(QStringLiteral("12.50"), QStringLiteral("Printer paper"));
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$12.50"));
    QCOMPARE(QApplication::focusWidget(), f.window->txtDesc);
    QCOMPARE(f.prompt(), QStringLiteral("Select the type of Transaction."));

    f.clickItem(f.window->lstExpenses, QStringLiteral("Office Supplies"));

    // Joining the columns with || checks the whole row in one string, and a NULL in any of them
    // would turn the string into NULL and fail. The list of one value also proves that exactly one
    // row was stored. Transaction and Desc are quoted because both are SQL keywords.
    QCOMPARE(f.env.column(QStringLiteral("SELECT \"Transaction\" || '|' || TranAmt || '|' || "
                                         "TranDate || '|' || \"Desc\" || '|' || ExpenseTran || "
                                         "'|' || IncomeTran FROM Income")),
        QVariantList{QStringLiteral("Office Supplies|-12.5|2008-03-01|Printer paper|-1|0")});
    // Lists reloaded with nothing selected, fields back to their start.
    QVERIFY(f.window->lstExpenses->selectedItems().isEmpty());
    // Exactly one match shows that the reload replaced the old items; a list filled again without
    // being emptied would hold the category twice.
    QCOMPARE(f.window->lstExpenses->findItems(QStringLiteral("Office Supplies"), Qt::MatchExactly)
                 .size(),
        1);
    QVERIFY(f.window->lstIncome->count() > 0);
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$0.00"));
    // The whole amount is selected, so the next figure typed replaces it instead of being added to
    // it.
    QCOMPARE(f.window->txtAmt->selectedText(), QStringLiteral("$0.00"));
    QCOMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QCOMPARE(f.window->txtDesc->text(), QString());
    QCOMPARE(f.window->dtpDate->date(), QDate(2008, 3, 1));
    // The totals include it.
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($12.50)"));
    // With no income the profit is 0 - 12.50, and a negative figure is shown in parentheses.
    QCOMPARE(f.window->txtCYProfit->text(), QStringLiteral("($12.50)"));
}

void RecordingWindowTest::anIncomeWithSalesTaxOff()
{
    MainWindowFixture f;
    f.typeEntry(QStringLiteral("100"), QStringLiteral("Job"));
    f.window->dtpDate->setDate(QDate(2007, 12, 31)); // another year: stored, not in the totals
    f.clickItem(f.window->lstIncome, QStringLiteral("Sales"));
    // With sales tax off neither Tax nor Exempt is set, yet Reason still holds "Taxable Sales".
    // Yes/no columns hold -1 for yes and 0 for no.
    QCOMPARE(
        f.env.column(QStringLiteral("SELECT TranAmt || '|' || TranDate || '|' || IncomeTran "
                                    "|| '|' || Tax || '|' || Exempt || '|' || Reason FROM Income")),
        QVariantList{QStringLiteral("100.0|2007-12-31|-1|0|0|Taxable Sales")});
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
}

void RecordingWindowTest::aMissingAmountStoresNothingButRecomputesTheTotals()
{
    MainWindowFixture f;
    // A total of nothing reads "$0.0" while an empty amount field reads "$0.00"; the tests compare
    // both texts literally, so changing either format breaks them.
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    // A row that reached the file since the totals were last computed.
    f.env.sql(QStringLiteral(
        "INSERT INTO Income (TranAmt, TranDate, IncomeTran) VALUES (40, '2008-01-05', -1)"));
    // Moves the focus off the amount first, so that finding it there afterwards shows the refusal
    // brought it back.
    f.window->txtDesc->setFocus(Qt::MouseFocusReason);
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));

    // The one row is the 40 inserted by SQL above; the refused click added none.
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.prompt(), QStringLiteral("Please enter the amount."));
    QCOMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QCOMPARE(f.window->txtAmt->selectedText(), QStringLiteral("$0.00"));
    // The 40 shows up only because the refused click computed the totals again.
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$40.00"));
    // A missing amount is told through the prompt text in the window, not through a message box as
    // a too long description is.
    QVERIFY(f.env.prompts.shown().isEmpty());
}

// The counterpart of the missing amount: this refusal comes with a message box and leaves the
// totals as they were.
void RecordingWindowTest::aTooLongDescriptionStoresNothingAndKeepsTheTotals()
{
    MainWindowFixture f;
    // One character past the longest description accepted; fiftyCharactersAreStored covers the
    // other side of the limit.
    const QString longText(51, QLatin1Char('d'));
    f.typeEntry(QStringLiteral("5"), longText);
    // A probe for the totals: were they computed again during the refusal, the income below would
    // read $40.00 and not $0.0.
    f.env.sql(QStringLiteral(
        "INSERT INTO Income (TranAmt, TranDate, IncomeTran) VALUES (40, '2008-01-05', -1)"));
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));

    QCOMPARE(f.env.prompts.messages(), QStringList{QStringLiteral("Description too long.")});
    QCOMPARE(f.env.prompts.shown().constFirst().title, QStringLiteral("Quillmark"));
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(QApplication::focusWidget(), f.window->txtDesc);
    // The refused text is kept and selected whole, ready to be shortened or typed over.
    QCOMPARE(f.window->txtDesc->selectedText(), longText);
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$5.00"));
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
}

void RecordingWindowTest::fiftyCharactersAreStored()
{
    MainWindowFixture f;
    const QString text(50, QLatin1Char('d'));
    f.typeEntry(QStringLiteral("5"), text);
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
    QCOMPARE(f.env.column(QStringLiteral("SELECT \"Desc\" FROM Income")), QVariantList{text});
}

void RecordingWindowTest::aRefusedClickOnTheSameItemCanRecordAgain()
{
    MainWindowFixture f;
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
    QCOMPARE(f.rowCount(), 0);
    // The refused item stays selected, so a second click on it need not change the selection.
    // Recording that listened only for a selection change could miss that click.
    QCOMPARE(f.window->lstExpenses->selectedItems().size(), 1);

    f.typeEntry(QStringLiteral("7"), QString());
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
    QCOMPARE(f.rowCount(), 1);
}

void RecordingWindowTest::salesTaxModeAsksForATaxStatusAfterTheAmount()
{
    // The fixture's argument turns sales tax mode on, which brings up the tax options.
    MainWindowFixture f(true);
    QVERIFY(!f.window->fmTaxes->isHidden());

    // The amount is tested first.
    f.clickItem(f.window->lstIncome, QStringLiteral("Sales"));
    QVERIFY(f.env.prompts.shown().isEmpty());
    QCOMPARE(f.prompt(), QStringLiteral("Please enter the amount."));

    f.typeEntry(QStringLiteral("20"), QStringLiteral("kept"));
    f.clickItem(f.window->lstIncome, QStringLiteral("Sales"));
    // Only the second click brings a message box, since the first stopped at the missing amount.
    // The typed entry survives this refusal too.
    QCOMPARE(f.env.prompts.messages(),
        QStringList{QStringLiteral("Please select the Taxed or Exempt.")});
    QCOMPARE(f.rowCount(), 0);
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$20.00"));
    QCOMPARE(f.window->txtDesc->text(), QStringLiteral("kept"));

    // Expenses do not look at the tax status.
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
    // Uses the $20.00 still in the field, with neither tax option chosen.
    QCOMPARE(f.rowCount(), 1);
}

void RecordingWindowTest::taxedIncome()
{
    MainWindowFixture f(true);
    f.typeEntry(QStringLiteral("20"), QString());
    QTest::mouseClick(f.window->optTax[0], Qt::LeftButton);
    // Choosing Taxed opens no window; only Exempt asks for a reason.
    QVERIFY(f.env.opener.opened.isEmpty());
    f.clickItem(f.window->lstIncome, QStringLiteral("Sales"));
    QCOMPARE(
        f.env.column(QStringLiteral("SELECT Tax || '|' || Exempt || '|' || Reason FROM Income")),
        QVariantList{QStringLiteral("-1|0|Taxable Sales")});
    // Both options are cleared after recording, so the next income needs a status of its own.
    QVERIFY(!f.window->optTax[0]->isChecked());
    QVERIFY(!f.window->optTax[1]->isChecked());
}

void RecordingWindowTest::exemptIncomeTakesTheReasonPressedWithTheLeftButton()
{
    MainWindowFixture f(true);
    // Must be set before Exempt is clicked, because that click opens the window and this function
    // acts as the user while it is open.
    f.env.opener.whileOpen = [](QDialog& window) {
        auto& reasons = static_cast<frmExempt&>(window);
        QCOMPARE(reasons.windowTitle(), QStringLiteral("Reasons for Tax Exemptions"));
        // A press without a release: the choice is made, and the window closed, as soon as the
        // button goes down.
        QTest::mousePress(reasons.optReason[6], Qt::LeftButton);
        QVERIFY(!reasons.isVisible());
    };
    f.typeEntry(QStringLiteral("20"), QString());
    QTest::mouseClick(f.window->optTax[1], Qt::LeftButton);
    QCOMPARE(f.env.opener.opened, QStringList{QStringLiteral("frmExempt")});
    // The reason waits here between the choice and the click on a category, which writes it into
    // the row.
    QCOMPARE(f.window->exemption.RetVal, QStringLiteral("Bad Debts"));
    QVERIFY(f.window->optTax[1]->isChecked());

    f.clickItem(f.window->lstIncome, QStringLiteral("Sales"));
    QCOMPARE(
        f.env.column(QStringLiteral("SELECT Tax || '|' || Exempt || '|' || Reason FROM Income")),
        QVariantList{QStringLiteral("0|-1|Bad Debts")});
    QCOMPARE(f.window->exemption.RetVal, QStringLiteral("Bad Debts")); // kept for the run
}

void RecordingWindowTest::theKeyboardChoosesAReasonAsTheLeftButtonDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    // Qt has two key codes for Enter: Key_Return for the main keyboard and Key_Enter for the
    // number pad. Handling one does not cover the other.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
}

void RecordingWindowTest::theKeyboardChoosesAReasonAsTheLeftButtonDoes()
{
    QFETCH(int, key);
    MainWindowFixture f(true);
    // Noted inside the function and verified after it, because a failed QVERIFY in there would
    // leave only the lambda and the key that closes the window would never be sent.
    bool stayedOpen = false;
    f.env.opener.whileOpen = [&](QDialog& window) {
        auto& reasons = static_cast<frmExempt&>(window);
        activate(reasons);
        // The other mouse buttons and the arrows choose nothing.
        QTest::mousePress(reasons.optReason[3], Qt::RightButton);
        QTest::mouseRelease(reasons.optReason[3], Qt::RightButton);
        reasons.optReason[2]->setFocus();
        // Each arrow moves the focus one reason on, from 2 to 3 to 4, so the second key goes to
        // whichever button has the focus by then. Reason 4 is "Returned Goods".
        QTest::keyClick(reasons.optReason[2], Qt::Key_Down);
        QTest::keyClick(reasons.focusWidget(), Qt::Key_Down);
        stayedOpen = reasons.isVisible() && reasons.focusWidget() == reasons.optReason[4];
        QTest::keyClick(reasons.focusWidget(), Qt::Key(key));
    };
    f.typeEntry(QStringLiteral("20"), QString());
    QTest::mouseClick(f.window->optTax[1], Qt::LeftButton);
    QVERIFY(stayedOpen);
    QCOMPARE(f.window->exemption.RetVal, QStringLiteral("Returned Goods"));
    f.clickItem(f.window->lstIncome, QStringLiteral("Sales"));
    QCOMPARE(f.env.column(QStringLiteral("SELECT Exempt || '|' || Reason FROM Income")),
        QVariantList{QStringLiteral("-1|Returned Goods")});
}

void RecordingWindowTest::closingTheReasonsWithoutAChoiceClearsExempt()
{
    MainWindowFixture f(true);
    // A reason chosen for an earlier sale is not this sale's.
    f.window->exemption.RetVal = QStringLiteral("Sales for Resale");
    f.env.opener.whileOpen = [](QDialog& window) {
        activate(window);
        // Escape rejects a QDialog, so the window closes with no reason chosen.
        QTest::keyClick(static_cast<frmExempt&>(window).optReason[0], Qt::Key_Escape);
    };
    f.typeEntry(QStringLiteral("20"), QString());
    QTest::mouseClick(f.window->optTax[1], Qt::LeftButton);
    QVERIFY(!f.window->optTax[0]->isChecked());
    QVERIFY(!f.window->optTax[1]->isChecked());
    // With Exempt cleared, the income is refused as if no status had ever been chosen, and the
    // older reason reaches no row.
    f.clickItem(f.window->lstIncome, QStringLiteral("Sales"));
    QCOMPARE(f.env.prompts.messages(), QStringList{"Please select the Taxed or Exempt."});
    QCOMPARE(f.rowCount(), 0);
}

void RecordingWindowTest::anExemptSaleByKeyboardAlone()
{
    MainWindowFixture f(true);
    f.env.opener.whileOpen = [](QDialog& window) {
        auto& reasons = static_cast<frmExempt&>(window);
        activate(reasons);
        // The first reason has the focus; two arrows down, then Space.
        QCOMPARE(reasons.focusWidget(), reasons.optReason[0]);
        QTest::keyClick(reasons.optReason[0], Qt::Key_Down);
        QTest::keyClick(reasons.focusWidget(), Qt::Key_Down);
        QTest::keyClick(reasons.focusWidget(), Qt::Key_Space);
    };
    f.typeEntry(QStringLiteral("20"), QStringLiteral("pallets to a dealer"));
    // Tab past the lists to the tax options, an arrow to Exempt, Space.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The three Tabs go from the description to the income list, the expense list and then the
    // first tax option.
    QCOMPARE(QApplication::focusWidget(), f.window->optTax[0]);
    QTest::keyClick(f.window->optTax[0], Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.window->optTax[1]);
    QTest::keyClick(f.window->optTax[1], Qt::Key_Space);
    QCOMPARE(f.env.opener.opened, QStringList{QStringLiteral("frmExempt")});
    QVERIFY(f.window->optTax[1]->isChecked());
    // Back to the income list, and the first Down chooses its first category.
    activate(*f.window);
    // Closing the reasons gives the focus back to Exempt, from where two Shift+Tabs pass the
    // expense list and reach the income list.
    QCOMPARE(QApplication::focusWidget(), f.window->optTax[1]);
    QTest::keyClick(f.window->optTax[1], Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), f.window->lstIncome);
    QTest::keyClick(f.window->lstIncome, Qt::Key_Down);
    QCoreApplication::processEvents();
    // Tax and Exempt are joined without a separator here, so "0-1" means not taxed and exempt.
    // Reason 2, two arrows below the first, is "Sales for Resale".
    QCOMPARE(f.env.column(QStringLiteral(
                 "SELECT \"Transaction\" || '|' || \"Desc\" || '|' || Tax || Exempt || '|' || "
                 "Reason FROM Income")),
        QVariantList{f.window->lstIncome->item(0)->text()
            + QStringLiteral("|pallets to a dealer|0-1|Sales for Resale")});
}

void RecordingWindowTest::theKeyboardRecordsButTheFocusDoesNot()
{
    MainWindowFixture f;
    f.typeEntry(QStringLiteral("3"), QString());
    // Tab into the lists: a list that takes the focus records nothing.
    QTest::keyClick(f.window->txtDesc, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window->lstIncome);
    QTest::keyClick(f.window->lstIncome, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window->lstExpenses);
    // Lets pending events run before counting, so that a recording queued by the focus change
    // would be seen.
    QCoreApplication::processEvents();
    QCOMPARE(f.rowCount(), 0);

    // The first Down chooses the first item.
    QTest::keyClick(f.window->lstExpenses, Qt::Key_Down);
    QCoreApplication::processEvents();
    const QString first = f.window->lstExpenses->item(0)->text();
    QCOMPARE(
        f.env.column(QStringLiteral("SELECT \"Transaction\" FROM Income")), QVariantList{first});
}

void RecordingWindowTest::anUnstorableRowIsReportedAndTheFieldsKept()
{
    MainWindowFixture f;
    f.env.sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Income "
                             "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
    f.typeEntry(QStringLiteral("12.50"), QStringLiteral("keep me"));
    // A date other than today's, so that a reset of the date field would show.
    f.window->dtpDate->setDate(QDate(2008, 2, 2));
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));

    QCOMPARE(f.rowCount(), 0);
    const QStringList messages = f.env.prompts.messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.constFirst().startsWith(QStringLiteral("The transaction was not stored.")));
    // The message carries the database's own words after the program's, here the text raised by
    // the trigger.
    QVERIFY(messages.constFirst().contains(QStringLiteral("disk trouble")));
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$12.50"));
    QCOMPARE(f.window->txtDesc->text(), QStringLiteral("keep me"));
    QCOMPARE(f.window->dtpDate->date(), QDate(2008, 2, 2));
    // A row that cannot be stored does not end the program, unlike a missing database file.
    QCOMPARE(f.env.programEnd.requests, 0);

    // Once the file takes rows again, the same click stores the same entry.
    f.env.sql(QStringLiteral("DROP TRIGGER refuse"));
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
    QCOMPARE(f.env.column(QStringLiteral("SELECT \"Desc\" FROM Income")),
        QVariantList{QStringLiteral("keep me")});
}

void RecordingWindowTest::aDatabaseGoneBeforeRecordingEndsTheProgram()
{
    MainWindowFixture f;
    f.typeEntry(QStringLiteral("1"), QStringLiteral("keep me"));
    if (testsOnServer()) {
        // A server gone out of reach: the user is told, nothing is stored,
        // the typing stays for another try, and the program goes on.
        ServerBook gone = *BookLocation::server(f.env.services.serverBook);
        // Only the host is changed, to a path where no server answers; the rest of the location
        // stays as it was.
        gone.host = f.env.folder();
        f.env.services.serverBook = BookLocation::location(gone);
        f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
        QCOMPARE(f.env.prompts.messages().size(), 1);
        QVERIFY2(
            f.env.prompts.messages().constFirst().contains(QStringLiteral("cannot be reached")),
            qPrintable(f.env.prompts.messages().constFirst()));
        QCOMPARE(f.window->txtDesc->text(), QStringLiteral("keep me"));
        QCOMPARE(f.env.programEnd.requests, 0);
        // What follows concerns a book kept in a file, where a missing database does end the
        // program.
        return;
    }
    QVERIFY(QFile::remove(f.env.databasePath()));
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
    QCOMPARE(f.env.prompts.messages(),
        QStringList{
            QStringLiteral("Database was not found.  Please try re-installing the program.")});
    QCOMPARE(f.env.programEnd.requests, 1);
    // SQLite creates a missing file when it opens one by default, so this proves that no empty
    // book was left in place of the lost one.
    QVERIFY(!QFile::exists(f.env.databasePath()));
}

void RecordingWindowTest::aConnectionCutWhileRecordingStoresNothing()
{
    // Cutting a connection needs a server; a book in a file has none to cut.
    if (!testsOnServer())
        QSKIP("a connection to a server book (RecordingWindowTest.server)");
    MainWindowFixture f;
    // The server ends the connection in the middle of storing the row.
    f.env.sql(QStringLiteral(
        "CREATE FUNCTION cut() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(10); RETURN NEW; END $$; "
        "CREATE TRIGGER cut BEFORE INSERT ON \"Income\" FOR EACH ROW EXECUTE FUNCTION cut()"));
    f.typeEntry(QStringLiteral("12.50"), QStringLiteral("keep me"));
    // The insert fires the trigger, which ends its own server process. The sleep in it holds the
    // insert back, so the connection is gone before the row can be returned and stored.
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));

    QCOMPARE(f.rowCount(), 0);
    const QStringList messages = f.env.prompts.messages();
    QCOMPARE(messages.size(), 1);
    // The failure must be reported as a lost connection, not only as a row that was not stored.
    QVERIFY2(messages.constFirst().startsWith(QStringLiteral("The transaction was not stored."))
            && messages.constFirst().contains(QStringLiteral("connection")),
        qPrintable(messages.constFirst()));
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("$12.50"));
    QCOMPARE(f.window->txtDesc->text(), QStringLiteral("keep me"));
    QCOMPARE(f.env.programEnd.requests, 0);

    // The lost connection is not used again: the same click stores the entry.
    f.env.sql(QStringLiteral("DROP TRIGGER cut"));
    f.clickItem(f.window->lstExpenses, QStringLiteral("Rent"));
    QCOMPARE(f.env.column(QStringLiteral("SELECT \"Desc\" FROM Income")),
        QVariantList{QStringLiteral("keep me")});
}

// Builds the main function with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(RecordingWindowTest)
#include "RecordingWindowTest.moc"
