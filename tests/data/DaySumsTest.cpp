// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DaySums.h"
#include "data/Database.h"
#include "support/TestBook.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// The running totals per day must always give what summing the rows gives.
class DaySumsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so every case
    // starts from a book of its own.
    void init();
    void followEveryInsertChangeAndDelete();
    void anEmptyKindSumsToNullNotZero();
    void disagreementsAreFoundAndRebuilt_data();
    void disagreementsAreFoundAndRebuilt();

private:
    void compareWithTheRows(const QString& first, const QString& last);

    // One folder serves the whole class. Each init() puts its book at the same path inside it.
    QTemporaryDir m_folder;
    QString m_path;
    Database m_db;
};

void DaySumsTest::init()
{
    // m_db outlives a single test, so the connection the previous one left open on this path is
    // closed before a new book is put there.
    m_db.close();
    m_path = freshBook(m_folder.filePath(QStringLiteral("Quillmark.mdb")));
    QVERIFY(!m_path.isEmpty());
    QVERIFY(!m_db.open(m_path).isError());
}

// Asks for the same range twice, once through DaySums and once by summing the Income rows
// directly, and holds the two records against each other. Both ends of the range count. A failed
// check returns only from this helper: the test is marked as failed, but its caller goes on with
// the next range.
void DaySumsTest::compareWithTheRows(const QString& first, const QString& last)
{
    const QSqlRecord kept = firstRow(m_db, DaySums::rangeSumsSql(), {first, last});
    // The CASE has no ELSE, so a row of another kind gives null and Sum passes over it. A kind
    // with no amounts in the range therefore sums to null, not to zero.
    const QSqlRecord direct = firstRow(m_db,
        forTestBook("SELECT Sum(CASE WHEN IncomeTran = -1 THEN TranAmt END) AS Income, "
                    "Sum(CASE WHEN ExpenseTran = -1 THEN TranAmt END) AS Expenses, "
                    "Sum(CASE WHEN MileTran = -1 THEN TranAmt END) AS Mileage "
                    "FROM Income WHERE TranDate >= ? AND TranDate <= ?"),
        {first, last});
    for (const char* field : {"Income", "Expenses", "Mileage"}) {
        const QVariant a = kept.value(QLatin1String(field));
        const QVariant b = direct.value(QLatin1String(field));
        QVERIFY2(a.isNull() == b.isNull(), field);
        // The two sums may add the same doubles in a different order, so they can differ in the
        // last digits. The amounts are whole cents, so a real disagreement is far larger than this
        // tolerance.
        if (!a.isNull())
            QVERIFY2(qAbs(a.toDouble() - b.toDouble()) < 1e-6, field);
    }
}

void DaySumsTest::followEveryInsertChangeAndDelete()
{
    // The fixed seed repeats the same actions, dates and amounts in every run. Which row an update
    // or delete hits still varies, because the SQL picks it with the database's own random().
    QRandomGenerator random(2024);
    const auto randomDate = [&random] {
        // The offset runs from 0 to 1094, which gives 2007-01-01 to 2009-12-30, as 2008 is a leap
        // year.
        return QDate(2007, 1, 1).addDays(random.bounded(3 * 365)).toString(Qt::ISODate);
    };
    for (int step = 0; step < 1500; ++step) {
        // Of ten values five insert, two change an amount, one changes another field, one deletes
        // a row and one deletes a range, so the table tends to grow while all paths are used.
        const int action = random.bounded(10);
        const int kind = random.bounded(3);
        // Gives -100.00 to 99.99 in whole cents: a draw of 0 becomes -100.00 and 10050 becomes
        // 0.50.
        const double amount = (random.bounded(20000) - 10000) / 100.0;
        Result done;
        if (action < 5) {
            done = m_db.execute(
                forTestBook("INSERT INTO Income (TranDate, TranAmt, IncomeTran, ExpenseTran, "
                            "MileTran) VALUES (?, ?, ?, ?, ?)"),
                {randomDate(), random.bounded(20) == 0 ? QVariant() : QVariant(amount),
                    kind == 0 ? -1 : 0, kind == 1 ? -1 : 0, kind == 2 ? -1 : 0});
        } else if (action < 7) {
            // On an empty table the subquery gives null, which equals no ID, so the statement
            // changes nothing and still succeeds.
            done = m_db.execute(
                forTestBook("UPDATE Income SET TranAmt = ? WHERE ID = (SELECT ID FROM Income "
                            "ORDER BY random() LIMIT 1)"),
                {amount});
        } else if (action < 8) {
            // One field at a time, as a grid cell changes it.
            const char* field = kind == 0 ? "TranDate" : kind == 1 ? "IncomeTran" : "MileTran";
            // The flag is set without clearing the others, so an expense row can become income as
            // well and must then count under both kinds.
            const QVariant value = kind == 0 ? QVariant(randomDate()) : QVariant(-1);
            // The field name is put into the text because a placeholder can stand only for a
            // value.
            done = m_db.execute(
                forTestBook(QStringLiteral("UPDATE Income SET %1 = ? WHERE ID = (SELECT ID "
                                           "FROM Income ORDER BY random() LIMIT 1)")
                                .arg(QLatin1String(field))),
                {value});
        } else if (action < 9) {
            done = m_db.execute(forTestBook(
                "DELETE FROM Income WHERE ID = (SELECT ID FROM Income ORDER BY random() LIMIT 1)"));
        } else {
            // A whole year at once, as a purge does.
            done = m_db.execute(
                forTestBook("DELETE FROM Income WHERE TranDate >= ? AND TranDate <= ?"),
                {QStringLiteral("2008-03-01"), QStringLiteral("2008-04-30")});
        }
        QVERIFY2(!done.isError(), qPrintable(done.description));
    }
    // All days, one calendar year, a single day and the two months the range delete empties: the
    // borders of a range matter as much as its middle.
    compareWithTheRows(QStringLiteral("2007-01-01"), QStringLiteral("2009-12-31"));
    compareWithTheRows(QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31"));
    compareWithTheRows(QStringLiteral("2007-06-15"), QStringLiteral("2007-06-15"));
    compareWithTheRows(QStringLiteral("2008-03-01"), QStringLiteral("2008-04-30"));

    // No day is kept that has no rows left.
    const QSqlRecord orphans = firstRow(m_db,
        forTestBook("SELECT count(*) AS n FROM DaySums WHERE TranDate NOT IN "
                    "(SELECT TranDate FROM Income WHERE TranAmt IS NOT NULL)"));
    // Rows whose amount is null do not keep a day alive, so the subquery leaves them out.
    QCOMPARE(orphans.value("n").toInt(), 0);
}

// Empties one kind of a day while another kind keeps the day itself in place, then sets the
// remaining amount to zero. Null must mean no rows, and zero must mean rows that add up to zero.
void DaySumsTest::anEmptyKindSumsToNullNotZero()
{
    // In doubles, 0.1 + 0.2 - 0.1 - 0.2 does not come back to exactly zero. A total kept by adding
    // and subtracting could not show by its value alone that the last income row is gone.
    QVERIFY(!m_db.execute(forTestBook("INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES "
                                      "('2008-01-01', 0.1, -1), ('2008-01-01', 0.2, -1)"))
                 .isError());
    QVERIFY(!m_db.execute(forTestBook("INSERT INTO Income (TranDate, TranAmt, ExpenseTran) VALUES "
                                      "('2008-01-01', -5, -1)"))
                 .isError());
    QVERIFY(!m_db.execute(forTestBook("DELETE FROM Income WHERE IncomeTran = -1")).isError());
    const QSqlRecord sums = firstRow(m_db, DaySums::rangeSumsSql(), {"2008-01-01", "2008-12-31"});
    QVERIFY(sums.value("Income").isNull());
    QCOMPARE(sums.value("Expenses").toDouble(), -5.0);
    QVERIFY(sums.value("Mileage").isNull());

    // An amount changed to zero still counts as a row.
    QVERIFY(!m_db.execute(forTestBook("UPDATE Income SET TranAmt = 0")).isError());
    const QSqlRecord zero = firstRow(m_db, DaySums::rangeSumsSql(), {"2008-01-01", "2008-12-31"});
    QVERIFY(!zero.value("Expenses").isNull());
    QCOMPARE(zero.value("Expenses").toDouble(), 0.0);
}

// Each row gives a statement that spoils the day sums and the number of days the check must then
// report. The counts rest on the two days, 2008-01-10 and 2008-02-01, that the test itself
// inserts.
void DaySumsTest::disagreementsAreFoundAndRebuilt_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<int>("days");
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("a sum off by a cent")
        << "UPDATE DaySums SET ExpenseSum = ExpenseSum + 0.01 WHERE TranDate = '2008-02-01'" << 1;
    // Each of the two days has one income row, so a count of 2 is wrong on both.
    QTest::newRow("a count off") << "UPDATE DaySums SET IncomeCount = 2" << 2;
    QTest::newRow("a day missing") << "DELETE FROM DaySums WHERE TranDate = '2008-01-10'" << 1;
    QTest::newRow("a day without rows")
        << "INSERT INTO DaySums VALUES ('2009-01-01', 1, 5, 0, 0, 0, 0)" << 1;
    QTest::newRow("all missing") << "DELETE FROM DaySums" << 2;
}

// Inserts three rows on two days, spoils the sums, expects the check to count the spoiled days,
// then rebuilds and expects none. The unspoiled case goes through the rebuild too, which must
// leave right sums right.
void DaySumsTest::disagreementsAreFoundAndRebuilt()
{
    QFETCH(QString, spoil);
    QFETCH(int, days);
    QVERIFY(
        !m_db.execute(forTestBook(
                          "INSERT INTO Income (TranDate, TranAmt, IncomeTran, ExpenseTran) VALUES "
                          "('2008-01-10', 1000, -1, 0), ('2008-02-01', -300.1, 0, -1), "
                          "('2008-02-01', 0.3, -1, 0)"))
             .isError());
    // A server's day sums are the owner's alone to write: the test spoils
    // and mends them as the server's administrator.
    const auto staged = [this](const QString& statement) {
        // Both ways give true on success, so the callers need not know which kind of book they run
        // on.
        return testsOnServer() ? asAdministrator(m_path, {statement})
                               : !m_db.execute(statement).isError();
    };
    if (!spoil.isEmpty())
        QVERIFY(staged(forTestBook(spoil)));
    const auto disagreeing = [this] {
        const QSqlRecord check = firstRow(m_db, DaySums::disagreementsSql());
        return check.value("days").toInt();
    };
    QCOMPARE(disagreeing(), days);
    for (const QString& statement : DaySums::rebuildStatements())
        QVERIFY(staged(statement));
    QCOMPARE(disagreeing(), 0);
    // The range reaches to the end of 2009 so that the invented day 2009-01-01 would show up if
    // the rebuild had left it behind.
    compareWithTheRows("2008-01-01", "2009-12-31");
}

QTEST_GUILESS_MAIN(DaySumsTest)
#include "DaySumsTest.moc"
