#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// The year totals as the main window shows them.
class TotalsPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpShowsBothHalves();
    void noRowsShowTheFixedTexts();
    void aLossIsRedAndAProfitIsNot();
    void getAmountRecomputesOnlyTheCurrentYear();
};

void TotalsPanelTest::startUpShowsBothHalves()
{
    TestEnvironment env; // today is 1 March 2008
    env.sql(QStringLiteral("UPDATE Type SET Show = -1"));
    env.sql(QStringLiteral(
        "INSERT INTO Income (TranDate, TranAmt, IncomeTran, ExpenseTran, MileTran, Archive) VALUES "
        "('2008-01-10', 1000, -1, 0, 0, 0), ('2008-02-01', -300, 0, -1, 0, 0),"
        "('2008-02-02', -50, 0, 0, -1, 0), ('2007-12-31', 77, -1, 0, 0, 0),"
        "('2007-01-01', 200, -1, 0, 0, -1), ('2007-03-02', -20, 0, -1, 0, 0),"
        "('2007-03-03', 999, -1, 0, 0, 0), ('2007-02-28', -5, 0, 0, -1, 0)"));
    frmMain window(env.services);
    QVERIFY(window.startUp());
    QCOMPARE(window.txtCYIncome->text(), QStringLiteral("$1,000.00"));
    QCOMPARE(window.txtCYExpenses->text(), QStringLiteral("($350.00)"));
    QCOMPARE(window.txtCYProfit->text(), QStringLiteral("$650.00"));
    QCOMPARE(window.txtLYIncome->text(), QStringLiteral("$200.00"));
    QCOMPARE(window.txtLYExpenses->text(), QStringLiteral("($25.00)"));
    QCOMPARE(window.txtLYProfit->text(), QStringLiteral("$175.00"));
}

void TotalsPanelTest::noRowsShowTheFixedTexts()
{
    MainWindowFixture f;
    for (QLineEdit* box : {f.window->txtCYIncome, f.window->txtLYIncome})
        QCOMPARE(box->text(), QStringLiteral("$0.0"));
    for (QLineEdit* box : {f.window->txtCYExpenses, f.window->txtCYProfit, f.window->txtLYExpenses,
             f.window->txtLYProfit})
        QCOMPARE(box->text(), QStringLiteral("$0.00"));
    QCOMPARE(f.window->txtCYProfit->palette().color(QPalette::Text),
        QApplication::palette().color(QPalette::Text));
}

void TotalsPanelTest::aLossIsRedAndAProfitIsNot()
{
    MainWindowFixture f;
    f.env.sql(QStringLiteral(
        "INSERT INTO Income (TranDate, TranAmt, MileTran) VALUES ('2008-02-02', -58.2, -1)"));
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($58.20)"));
    QCOMPARE(f.window->txtCYProfit->text(), QStringLiteral("($58.20)"));
    QCOMPARE(f.window->txtCYProfit->palette().color(QPalette::Text), QColor(255, 0, 0));

    f.env.sql(QStringLiteral(
        "INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES ('2008-02-03', 100, -1)"));
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYProfit->text(), QStringLiteral("$41.80"));
    QCOMPARE(f.window->txtCYProfit->palette().color(QPalette::Text),
        QApplication::palette().color(QPalette::Text));
}

void TotalsPanelTest::getAmountRecomputesOnlyTheCurrentYear()
{
    MainWindowFixture f;
    f.env.sql(QStringLiteral("INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES "
                             "('2007-02-01', 10, -1), ('2008-02-01', 20, -1)"));
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$20.00"));
    QCOMPARE(f.window->txtLYIncome->text(), QStringLiteral("$0.0"));

    // A missing file leaves the figures as they were.
    QVERIFY(QFile::remove(f.env.databasePath()));
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$20.00"));
}

QTEST_MAIN(TotalsPanelTest)
#include "TotalsPanelTest.moc"
