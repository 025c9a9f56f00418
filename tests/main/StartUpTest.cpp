// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/KeyedStatusBar.h"
#include "main/frmMain.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

// What the start-up sequence does to the main window before it is shown.
class StartUpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void appliesTheSalesTaxOptions_data();
    void appliesTheSalesTaxOptions();
    void typeTableWithoutARowTurnsSalesTaxModeOn();
    void unreadableDatabaseStillShowsTheWindowInSalesTaxMode();
    void preparesTheEntryFieldsAndThePrompt();
};

// Each row gives the five flags written to the Type table, with -1 for set and 0 for clear, then
// the expected mode and menu caption. The values are streamed in the order of the columns, and the
// test fetches them by the same names and types.
void StartUpTest::appliesTheSalesTaxOptions_data()
{
    QTest::addColumn<int>("with");
    QTest::addColumn<int>("monthly");
    QTest::addColumn<int>("qrtly");
    QTest::addColumn<int>("biAnn");
    QTest::addColumn<int>("ann");
    QTest::addColumn<bool>("taxMode");
    QTest::addColumn<QString>("caption");

    // The caption expected where start-up replaces nothing. It keeps its access key "&", which the
    // replaced captions lack.
    const QString untouched = QStringLiteral("&Monthly Exemption Report");
    QTest::newRow("without tax") << 0 << -1 << 0 << 0 << 0 << false << untouched;
    QTest::newRow("without tax, quarterly") << 0 << 0 << -1 << 0 << 0 << false << untouched;
    QTest::newRow("monthly") << -1 << -1 << 0 << 0 << 0 << true << "Monthly Sales Tax Report";
    QTest::newRow("quarterly") << -1 << 0 << -1 << 0 << 0 << true << "Quarterly Sales Tax Report";
    QTest::newRow("half-yearly") << -1 << 0 << 0 << -1 << 0 << true << "Bi-Annual Sales Tax Report";
    QTest::newRow("yearly") << -1 << 0 << 0 << 0 << -1 << true << "Annual Sales Tax Report";
    // Tax mode depends on "With" alone: with no period set it is still on, but no new caption is
    // chosen.
    QTest::newRow("no period keeps the caption") << -1 << 0 << 0 << 0 << 0 << true << untouched;
    // With Monthly and Qrtly both -1, the later flag decides, so the caption is the quarterly one.
    QTest::newRow("monthly and quarterly: the last wins")
        << -1 << -1 << -1 << 0 << 0 << true << "Quarterly Sales Tax Report";
}

void StartUpTest::appliesTheSalesTaxOptions()
{
    QFETCH(int, with);
    QFETCH(int, monthly);
    QFETCH(int, qrtly);
    QFETCH(int, biAnn);
    QFETCH(int, ann);
    QFETCH(bool, taxMode);
    QFETCH(QString, caption);

    TestEnvironment env;
    // The options must be stored before startUp() reads them. The list fills the question marks
    // from left to right, and "With" is quoted because it is an SQL keyword.
    env.sql(QStringLiteral("UPDATE Type SET Show = -1, \"With\" = ?, Monthly = ?, Qrtly = ?, "
                           "BiAnn = ?, Ann = ?"),
        {with, monthly, qrtly, biAnn, ann});
    frmMain window(env.services);
    QVERIFY(window.startUp());

    QCOMPARE(window.Tax, taxMode ? YesNo::Yes : YesNo::No);
    // The window is never shown here, so isVisible() would be false for the frame in either mode;
    // isHidden() tells whether the frame itself was hidden. An action's isVisible() does not
    // depend on the window being shown.
    QCOMPARE(!window.fmTaxes->isHidden(), taxMode);
    QCOMPARE(window.menu.mmuMonExRep->isVisible(), taxMode);
    QCOMPARE(window.menu.mmuMonExRep->text(), caption);
}

// An empty Type table counts as tax mode with the annual caption, and the user is told nothing.
// The income list is still filled, so start-up goes on past the missing row.
void StartUpTest::typeTableWithoutARowTurnsSalesTaxModeOn()
{
    TestEnvironment env;
    env.sql(QStringLiteral("DELETE FROM Type"));
    frmMain window(env.services);
    QVERIFY(window.startUp());

    QCOMPARE(window.Tax, YesNo::Yes);
    QVERIFY(!window.fmTaxes->isHidden());
    QVERIFY(window.menu.mmuMonExRep->isVisible());
    QCOMPARE(window.menu.mmuMonExRep->text(), QStringLiteral("Annual Sales Tax Report"));
    QVERIFY(env.prompts.shown().isEmpty());
    QVERIFY(window.lstIncome->count() > 0);
}

void StartUpTest::unreadableDatabaseStillShowsTheWindowInSalesTaxMode()
{
    TestEnvironment env;
    QFile file(env.databasePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a database at all, but it is long enough to have a header............");
    // Closing writes out the buffered text, so the window finds the overwritten file when it
    // starts.
    file.close();

    frmMain window(env.services);
    // Start-up succeeds despite the unreadable file: no end of the program is requested, the list
    // stays empty, and a single message names the database's path.
    QVERIFY(window.startUp());
    QCOMPARE(env.programEnd.requests, 0);
    QCOMPARE(window.Tax, YesNo::Yes);
    QCOMPARE(window.lstIncome->count(), 0);
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(
        env.prompts.messages().constFirst().contains(QDir::toNativeSeparators(env.databasePath())));
}

void StartUpTest::preparesTheEntryFieldsAndThePrompt()
{
    TestEnvironment env;
    // A fixed clock makes the date expected in dtpDate independent of the day the test runs.
    env.clock.set(QDateTime(QDate(2009, 3, 1), QTime(8, 0)));
    frmMain window(env.services);
    // Set to Yes beforehand, so that the No checked below can only come from startUp().
    window.blnRestore = YesNo::Yes;
    QVERIFY(window.startUp());

    QCOMPARE(window.txtAmt->text(), QStringLiteral("$0.00"));
    // The whole amount is selected, so the first typed digit replaces it.
    QCOMPARE(window.txtAmt->selectedText(), QStringLiteral("$0.00"));
    QCOMPARE(window.dtpDate->date(), QDate(2009, 3, 1));
    QCOMPARE(window.txtDesc->text(), QString());
    QVERIFY(!window.optTax[0]->isChecked());
    QVERIFY(!window.optTax[1]->isChecked());
    QCOMPARE(window.blnRestore, YesNo::No);
    QCOMPARE(window.Tax, YesNo::No);
    QVERIFY(window.fmTaxes->isHidden());
    QCOMPARE(window.sbrMain->panelText(QStringLiteral("msg")),
        QStringLiteral("Enter the amount of the transaction."));
    QCOMPARE(window.HelpFile, env.folder() + QStringLiteral("/Quillmark.qhc"));
    QVERIFY(env.prompts.shown().isEmpty());

    // No widget has the focus until its window is shown and active, so the focus is checked last.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(QApplication::focusWidget(), window.txtAmt);
}

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
