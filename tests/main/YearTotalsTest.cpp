// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/YearTotals.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "support/FreshDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using YearTotals::Figures;
using YearTotals::Sum;
using YearTotals::Sums;

// Checks the yearly figures at three levels: the date ranges worked out from a given day, the
// turning of sums into displayed text, and the database query that yields the sums. The first two
// are driven by tables: a slot ending in _data fills the rows, and the slot it is named after runs
// once per row. A Sum carries two separate facts, whether its query was read and whether it gave a
// value, and many cases turn on keeping them apart. The declaration here lets Sums travel through
// a table column as a QVariant.
Q_DECLARE_METATYPE(Sums)

namespace {

Sum sum(double value)
{
    return {true, value};
}
// The query worked but no row matched, so there is no value. This is different from a sum of zero
// and from a failed query.
const Sum none{true, std::nullopt};
// The query itself failed, so nothing is known about the amount and the figure shown before may
// have to stay.
const Sum unread{false, std::nullopt};

} // namespace

class YearTotalsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rangesRunToTodayOneYearEarlier_data();
    void rangesRunToTodayOneYearEarlier();
    void figuresFollowThePanelRules_data();
    void figuresFollowThePanelRules();
    void sumsCountTheRangeOnlyArchivedRowsIncluded();
    void sumsAreUnreadWhenTheDatabaseIsNot();

private:
    // A fixed locale, so that the expected texts such as "($350.00)" do not depend on the settings
    // of the machine.
    const Regional m_regional{QLocale(QLocale::English, QLocale::UnitedStates)};
};

void YearTotalsTest::rangesRunToTodayOneYearEarlier_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("previousFirst");
    QTest::addColumn<QDate>("previousLast");
    // The range ends 365 days before today, not on the same calendar date: with 29 February 2008
    // in between, 1 March 2008 leads back to 2 March 2007.
    QTest::newRow("across 29 February")
        << QDate(2008, 3, 1) << QDate(2007, 1, 1) << QDate(2007, 3, 2);
    // Here the leap day lies before both dates, so 365 days back from 1 March 2009 is 1 March
    // 2008.
    QTest::newRow("after a leap year")
        << QDate(2009, 3, 1) << QDate(2008, 1, 1) << QDate(2008, 3, 1);
    QTest::newRow("new year's day") << QDate(2010, 1, 1) << QDate(2009, 1, 1) << QDate(2009, 1, 1);
}

void YearTotalsTest::rangesRunToTodayOneYearEarlier()
{
    QFETCH(QDate, today);
    QFETCH(QDate, previousFirst);
    QFETCH(QDate, previousLast);
    const YearTotals::Range current = YearTotals::currentYear(today);
    QCOMPARE(current.first, QDate(today.year(), 1, 1));
    QCOMPARE(current.last, QDate(today.year(), 12, 31));
    const YearTotals::Range previous = YearTotals::previousYearToDate(today);
    QCOMPARE(previous.first, previousFirst);
    QCOMPARE(previous.last, previousLast);
}

void YearTotalsTest::figuresFollowThePanelRules_data()
{
    QTest::addColumn<Sums>("sums");
    QTest::addColumn<QStringList>("before"); // income, expenses, profit as shown
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<bool>("loss");

    const QStringList blank{QString(), QString(), QString()};
    QTest::newRow("no rows") << Sums{none, none, none} << blank
                             << QStringList{"$0.0", "$0.00", "$0.00"} << false;
    // Expenses and mileage are added into one figure: -300 and -50 show as ($350.00), and 1000 -
    // 350 leaves $650.00.
    QTest::newRow("profit") << Sums{sum(1000), sum(-300), sum(-50)} << blank
                            << QStringList{"$1,000.00", "($350.00)", "$650.00"} << false;
    QTest::newRow("loss in red") << Sums{sum(100), sum(-300), none} << blank
                                 << QStringList{"$100.00", "($300.00)", "($200.00)"} << true;
    QTest::newRow("only mileage") << Sums{none, none, sum(-16.5)} << blank
                                  << QStringList{"$0.0", "($16.50)", "($16.50)"} << true;
    QTest::newRow("failed queries keep the old figures")
        << Sums{unread, unread, unread} << QStringList{"$5.00", "($1.00)", "$4.00"}
        << QStringList{"$5.00", "($1.00)", "$4.00"} << false;
    // With nothing in the box to fall back on, unread income counts as zero, so the profit is 0 -
    // 20 and the loss flag is set.
    QTest::newRow("a failed query on an empty box gives $0.0")
        << Sums{unread, sum(-20), none} << blank << QStringList{"$0.0", "($20.00)", "($20.00)"}
        << true;
    // "junk" cannot be turned into a number, so the profit, which needs the income, keeps its old
    // $9.00. The expenses depend on sums that were read and are still renewed.
    QTest::newRow("an unreadable box leaves what needs it")
        << Sums{unread, sum(-20), none} << QStringList{"junk", QString(), "$9.00"}
        << QStringList{"junk", "($20.00)", "$9.00"} << false;
}

void YearTotalsTest::figuresFollowThePanelRules()
{
    QFETCH(Sums, sums);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(bool, loss);
    // The loss flag goes in as false, so a true one in the result was set by apply.
    const Figures figures
        = YearTotals::apply(m_regional, sums, Figures{before[0], before[1], before[2], false});
    QCOMPARE(QStringList({figures.income, figures.expenses, figures.profit}), after);
    QCOMPARE(figures.loss, loss);
}

void YearTotalsTest::sumsCountTheRangeOnlyArchivedRowsIncluded()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quillmark.mdb"));
    QVERIFY(freshDatabase(path));
    Database db;
    QVERIFY(!db.open(path).isError());
    // The column name is put into the SQL text because a placeholder can stand for a value but not
    // for a column. A failed QVERIFY in here leaves the lambda alone, not the test.
    const auto add = [&db](const char* date, double amount, const char* kind, int archived) {
        QVERIFY(!db.execute(QStringLiteral("INSERT INTO Income (TranDate, TranAmt, %1, Archive) "
                                           "VALUES (?, ?, -1, ?)")
                                .arg(QLatin1String(kind)),
                       {QString::fromLatin1(date), amount, archived})
                     .isError());
    };
    // Income must come to 100 + 50 = 150, which needs both edge days and the archived row. Either
    // 999 row would push it far off.
    add("2007-01-01", 100, "IncomeTran", 0); // first day of the range
    add("2007-03-02", 50, "IncomeTran", -1); // last day, archived
    add("2007-03-03", 999, "IncomeTran", 0); // after the range
    add("2006-12-31", 999, "IncomeTran", 0); // before it
    add("2007-02-10", -30, "ExpenseTran", 0);
    add("2007-02-11", -12.5, "MileTran", -1);

    const Sums sums = YearTotals::query(db, {QDate(2007, 1, 1), QDate(2007, 3, 2)});
    QVERIFY(sums.income.read && sums.expenses.read && sums.mileage.read);
    QCOMPARE(sums.income.value, std::optional<double>(150));
    QCOMPARE(sums.expenses.value, std::optional<double>(-30));
    QCOMPARE(sums.mileage.value, std::optional<double>(-12.5));

    // A range without rows is still a successful read: the flag is true and the values are empty.
    const Sums empty = YearTotals::query(db, {QDate(2001, 1, 1), QDate(2001, 12, 31)});
    QVERIFY(empty.income.read);
    QVERIFY(!empty.income.value && !empty.expenses.value && !empty.mileage.value);
}

void YearTotalsTest::sumsAreUnreadWhenTheDatabaseIsNot()
{
    Database missing;
    QVERIFY(missing.open(QStringLiteral("/nonexistent/Quillmark.mdb")).isError());
    const Sums sums = YearTotals::query(missing, {QDate(2007, 1, 1), QDate(2007, 12, 31)});
    QVERIFY(!sums.income.read && !sums.expenses.read && !sums.mileage.read);
}

QTEST_GUILESS_MAIN(YearTotalsTest)
#include "YearTotalsTest.moc"
