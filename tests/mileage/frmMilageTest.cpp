// SPDX-License-Identifier: GPL-3.0-or-later
#include "mileage/frmMilage.h"
#include "common/KeyedStatusBar.h"
#include "mileage/DefaultRateFile.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Puts a live mileage window on top of a test environment whose rate file already holds 0.5.
// Members are built in the order they are declared and destroyed in reverse, so env has to stay
// first and window last: the window takes its rate from the folder and uses the services for its
// whole life.
struct MileageFixture {
    MileageFixture()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        // Without an active window QApplication::focusWidget() is null and the focus checks would
        // mean nothing. QVERIFY would only return from this constructor and let the test go on,
        // hence the hard stop.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the mileage window did not become active");
    }
    // Walks the entry up to the last step: Return in the miles works out the total, Return in the
    // date moves on, and the description is typed. It stops short of the Return that stores, so a
    // test can look at the total or change a field first.
    void typeMiles(const QString& miles, const QString& description)
    {
        window.txtMiles->setFocus();
        QTest::keyClicks(window.txtMiles, miles);
        QTest::keyClick(window.txtMiles, Qt::Key_Return);
        QTest::keyClick(window.dtpDate, Qt::Key_Return);
        QTest::keyClicks(window.txtDesc, description);
    }
    QString prompt() const { return window.sbrMiles->panelText("msg"); }

    TestEnvironment env;
    // Written from an initializer so that the file exists before the next member, the window, is
    // constructed.
    bool rateWritten = !DefaultRateFile::write(env.folder(), "0.5").isError();
    frmMilage window{env.services};
};

} // namespace

// The mileage window as the user drives it.
class frmMilageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensWithTheDefaultRateTodayAndThePrompt();
    void storesMilesTimesRateAsANegativeAmount();
    void anEmptyTotalStoresNothing();
    void leavingTheMilesAlwaysMovesToTheDate();
    void tabAlongTheFieldsStoresWhatWasTyped();
    void clickingTheRateFromTheMilesSkipsItsCheck_data();
    void clickingTheRateFromTheMilesSkipsItsCheck();
    void aRateThatIsNotANumberIsRefusedOnce();
    void changeToDefaultWritesTheRateFile();
    void aTooLongDescriptionIsRefusedAndKept();
    void anUnstorableEntryIsReportedAndKept();
    void theMainWindowTotalsIncludeTheMileage();
};

void frmMilageTest::opensWithTheDefaultRateTodayAndThePrompt()
{
    MileageFixture f;
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Mileage"));
    QCOMPARE(f.window.txtRate->text(), QStringLiteral("0.5"));
    // Today comes from the environment's clock, which keeps the date checks independent of the day
    // the test runs.
    QCOMPARE(f.window.dtpDate->date(), f.env.clock.today());
    QCOMPARE(QApplication::focusWidget(), f.window.txtMiles);
    QCOMPARE(f.prompt(), QStringLiteral("Please enter the number of miles."));
    QVERIFY(f.window.txtTotal->isReadOnly());
}

void frmMilageTest::storesMilesTimesRateAsANegativeAmount()
{
    MileageFixture f;
    f.typeMiles("100", "Supplier trip");
    QCOMPARE(f.window.txtTotal->text(), QStringLiteral("-50"));
    QCOMPARE(f.prompt(), QStringLiteral("Please enter a brief description."));
    // A day other than the clock's today, so the stored row shows that the date box was used and
    // the later check shows that it was reset.
    f.window.dtpDate->setDate(QDate(2008, 2, 2));
    f.window.txtDesc->setFocus();
    QTest::keyClick(f.window.txtDesc, Qt::Key_Return);

    // Joining the columns checks the whole row in one comparison, and the single list item also
    // proves that just one row was stored. A NULL in any column would turn the entire string into
    // NULL. The amounts appear as -50.0 and 100.0 because SQLite renders real numbers with a
    // decimal part.
    QCOMPARE(f.env.column("SELECT TranAmt || '|' || Miles || '|' || Rate || '|' || \"Transaction\" "
                          "|| '|' || MileTran || '|' || IncomeTran || '|' || ExpenseTran || '|' || "
                          "TranDate || '|' || \"Desc\" FROM Income"),
        QVariantList{"-50.0|100.0|0.5|Mileage|-1|0|0|2008-02-02|Supplier trip"});
    // Ready for the next entry at the same rate.
    QCOMPARE(f.window.txtMiles->text(), QString());
    QCOMPARE(f.window.txtTotal->text(), QString());
    QCOMPARE(f.window.txtDesc->text(), QString());
    QCOMPARE(f.window.txtRate->text(), QStringLiteral("0.5"));
    QCOMPARE(f.window.dtpDate->date(), f.env.clock.today());
    QCOMPARE(QApplication::focusWidget(), f.window.txtMiles);
}

void frmMilageTest::anEmptyTotalStoresNothing()
{
    MileageFixture f;
    // With no rate there is no product, so the total stays empty. Return in the description then
    // stores nothing and goes back to the miles.
    f.window.txtRate->clear();
    f.typeMiles("100", "no rate");
    QCOMPARE(f.window.txtTotal->text(), QString());
    QTest::keyClick(f.window.txtDesc, Qt::Key_Return);
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
    QCOMPARE(QApplication::focusWidget(), f.window.txtMiles);
}

void frmMilageTest::leavingTheMilesAlwaysMovesToTheDate()
{
    MileageFixture f;
    QTest::keyClicks(f.window.txtMiles, "12");
    QTest::mouseClick(f.window.txtDesc, Qt::LeftButton);
    // The click aimed at the description, yet the focus has to end on the date. The comparison is
    // retried while events run, so a move that happens a little later also passes. The total is 12
    // times 0.5, negated.
    QTRY_COMPARE(QApplication::focusWidget(), f.window.dtpDate);
    QCOMPARE(f.window.txtTotal->text(), QStringLiteral("-6"));

    f.window.txtMiles->setFocus(Qt::MouseFocusReason);
    f.window.txtRate->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), f.window.dtpDate);
    QVERIFY(f.env.prompts.shown().isEmpty()); // the rate 0.5 is a number
}

void frmMilageTest::tabAlongTheFieldsStoresWhatWasTyped()
{
    MileageFixture f;
    // The keyboard path: miles, Tab, Tab, description, Enter.
    QTest::keyClicks(QApplication::focusWidget(), "100");
    // Keys go to whichever widget has the focus, not to a named box, so a wrong tab order shows up
    // as text in the wrong field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window.dtpDate);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.window.txtDesc);
    QTest::keyClicks(QApplication::focusWidget(), "Stamps 2024");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // The date is still the clock's day, so the digits of "Stamps 2024" went into the description
    // and did not alter the date box.
    QCOMPARE(f.env.column("SELECT TranAmt || '|' || TranDate || '|' || \"Desc\" FROM Income"),
        QVariantList{"-50.0|2008-03-01|Stamps 2024"});
    QVERIFY(f.env.prompts.shown().isEmpty());
}

void frmMilageTest::clickingTheRateFromTheMilesSkipsItsCheck_data()
{
    QTest::addColumn<QString>("rate");
    QTest::newRow("empty") << QString();
    QTest::newRow("a word") << QStringLiteral("abc");
}

void frmMilageTest::clickingTheRateFromTheMilesSkipsItsCheck()
{
    QFETCH(QString, rate);
    MileageFixture f;
    f.window.txtRate->setText(rate);
    QTest::keyClicks(f.window.txtMiles, "12");
    QTest::mouseClick(f.window.txtRate, Qt::LeftButton);
    // At once, not after a round through the rate box.
    QCOMPARE(QApplication::focusWidget(), f.window.dtpDate);
    // Runs whatever focus changes are still queued, to show that the focus stays on the date and
    // no late check of the rate brings up a message.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), f.window.dtpDate);
    QVERIFY(f.env.prompts.shown().isEmpty());
    QCOMPARE(f.window.txtRate->text(), rate);
}

void frmMilageTest::aRateThatIsNotANumberIsRefusedOnce()
{
    MileageFixture f;
    // A real message box takes the focus from the rate while it is shown.
    f.env.prompts.whileShown = [&f] { f.window.txtDesc->setFocus(Qt::MouseFocusReason); };
    // The rate box is reached past the date and the description, as by Tab.
    f.window.txtDesc->setFocus(Qt::TabFocusReason);
    f.window.txtRate->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), f.window.txtRate);
    f.window.txtRate->setText("abc");
    f.window.txtDesc->setFocus(Qt::MouseFocusReason);
    QCOMPARE(f.env.prompts.shown().size(), 1);
    const ScriptedPrompts::Shown& shown = f.env.prompts.shown().constFirst();
    QCOMPARE(shown.text, QStringLiteral("This value must be numeric."));
    QCOMPARE(shown.title, QStringLiteral("ERROR"));
    QCOMPARE(shown.icon, Prompts::Icon::Critical);
    QCOMPARE(QApplication::focusWidget(), f.window.txtRate);
    // The refused text comes back selected, so typing a new rate replaces it.
    QCOMPARE(f.window.txtRate->selectedText(), QStringLiteral("abc"));
}

void frmMilageTest::changeToDefaultWritesTheRateFile()
{
    MileageFixture f;
    // Nine characters, two more than the file holds, so 0.4851234 is saved as 0.48512.
    f.window.txtRate->setText("0.4851234");
    f.window.cmdDef->click();
    QFile file(f.env.folder() + "/mildef.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("0.48512\r\n"));
    // A second window on the same services shows that the saved rate is picked up at construction,
    // without being shown first.
    frmMilage again(f.env.services);
    QCOMPARE(again.txtRate->text(), QStringLiteral("0.48512"));
}

void frmMilageTest::aTooLongDescriptionIsRefusedAndKept()
{
    MileageFixture f;
    // 51 characters are refused, and everything typed stays in place with the focus on the
    // description, ready to be shortened.
    f.typeMiles("10", QString(51, 'd'));
    QTest::keyClick(f.window.txtDesc, Qt::Key_Return);
    QCOMPARE(f.env.prompts.messages(), QStringList{"Description too long."});
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
    QCOMPARE(f.window.txtMiles->text(), QStringLiteral("10"));
    QCOMPARE(f.window.txtTotal->text(), QStringLiteral("-5"));
    QCOMPARE(f.window.txtDesc->text(), QString(51, 'd'));
    QCOMPARE(QApplication::focusWidget(), f.window.txtDesc);
}

void frmMilageTest::anUnstorableEntryIsReportedAndKept()
{
    MileageFixture f;
    // The trigger aborts each insert into Income, so the entry passes the window's own checks and
    // fails only in the database.
    f.env.sql("CREATE TRIGGER refuse BEFORE INSERT ON Income BEGIN SELECT RAISE(ABORT, 'disk "
              "trouble'); END");
    f.typeMiles("10", "kept");
    QTest::keyClick(f.window.txtDesc, Qt::Key_Return);
    QCOMPARE(f.env.prompts.messages().size(), 1);
    // Only the start is compared, which leaves the rest of the message free to carry details of
    // the failure.
    QVERIFY(f.env.prompts.messages().constFirst().startsWith("The mileage entry was not stored."));
    QCOMPARE(f.window.txtTotal->text(), QStringLiteral("-5"));
    QCOMPARE(f.window.txtDesc->text(), QStringLiteral("kept"));
}

void frmMilageTest::theMainWindowTotalsIncludeTheMileage()
{
    MainWindowFixture f;
    // Written before the menu action runs, since the mileage window reads the rate when it opens.
    const Result written = DefaultRateFile::write(f.env.folder(), "0.485");
    QVERIFY2(!written.isError(), qPrintable(written.description));
    // Runs while the dialog is open and plays the user. The cast is unchecked and relies on the
    // menu action opening a frmMilage; the name is compared only after the dialog has closed.
    f.env.opener.whileOpen = [](QDialog& window) {
        auto& mileage = static_cast<frmMilage&>(window);
        mileage.txtMiles->setText("120");
        QTest::keyClick(mileage.txtMiles, Qt::Key_Return);
        mileage.txtDesc->setText("trip");
        QTest::keyClick(mileage.txtDesc, Qt::Key_Return);
    };
    f.window->menu.mmuEnterMileage->trigger();
    QCOMPARE(f.env.opener.opened, QStringList{"frmMilage"});
    QCOMPARE(f.env.column("SELECT TranAmt FROM Income"), QVariantList{-58.2});
    // 120 miles at 0.485 give -58.2, shown among this year's expenses as a bracketed amount with
    // two decimals. The entry carries the clock's today, so last year's figure stays at zero.
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($58.20)"));
    QCOMPARE(f.window->txtLYExpenses->text(), QStringLiteral("$0.00"));
}

// Widgets need a full QApplication, which this macro creates, unlike the guiless one.
QTEST_MAIN(frmMilageTest)
#include "frmMilageTest.moc"
