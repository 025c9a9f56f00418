// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ReportRows.h"
#include "data/Database.h"
#include "support/FreshDatabase.h"
#include "support/TestBook.h"

#include <QTemporaryDir>
#include <QTest>

// Report rows read a chunk at a time come out as one query would give them.
class ReportRowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chunksFollowTheOrderThroughNullsAndTies_data();
    void chunksFollowTheOrderThroughNullsAndTies();
    void nothingIsHeldBetweenChunks();

private:
    QTemporaryDir m_folder;
};

namespace {

// Rows whose keys repeat across chunk borders and are sometimes null.
QString book(const QTemporaryDir& folder, const QString& name)
{
    // QVERIFY returns without a value and cannot stand in a function that returns a path, so a
    // failure here ends the whole run with qFatal().
    const QString path = folder.filePath(name);
    if (!freshDatabase(path))
        qFatal("no database");
    // The amount is the row's number from 1 to 1300, so it tells each row apart. Row 5 is 'Sales'
    // on 2008-01-03, while row 28 has neither a transaction nor a date.
    Database db;
    if (db.open(path).isError()
        || db.execute(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1300) "
                 "INSERT INTO Income (\"Transaction\", TranDate, TranAmt, IncomeTran) SELECT "
                 "CASE i % 4 WHEN 0 THEN NULL WHEN 1 THEN 'Sales' ELSE 'Repairs' END, "
                 "CASE WHEN i % 7 = 0 THEN NULL ELSE date('2008-01-01', '+' || (i % 3) || ' days') "
                 "END, "
                 "i, -1 FROM n")
               .isError())
        qFatal("no rows");
    return path;
}

} // namespace

// Every order ends in rowid, which no two rows share. Without it, rows with equal keys would have
// no fixed sequence and the two readings could differ.
void ReportRowsTest::chunksFollowTheOrderThroughNullsAndTies_data()
{
    QTest::addColumn<QStringList>("order");
    QTest::newRow("group, date, row") << QStringList{"\"Transaction\"", "\"TranDate\"", "rowid"};
    QTest::newRow("date, row") << QStringList{"\"TranDate\"", "rowid"};
    QTest::newRow("row") << QStringList{"rowid"};
}

// Reads all rows through ReportRows, then once more with a single query in the same order, and
// compares the two lists.
void ReportRowsTest::chunksFollowTheOrderThroughNullsAndTies()
{
    QFETCH(QStringList, order);
    // The three orders have three, two and one terms, so each data row gets a file name of its
    // own.
    const QString path = book(m_folder, QStringLiteral("order%1.mdb").arg(order.size()));
    ReportRows rows(
        path, {"\"Income\"", {"TranAmt AS amount"}, {"amount"}, "IncomeTran = ?", {-1}, {}, order});
    QStringList chunked;
    QVariantList row;
    Result read;
    // An empty row without an error marks the end. An error ends the loop as well, which is why
    // the description is checked after it.
    while (!(read = rows.next(row)).isError() && !row.isEmpty())
        chunked << row.at(0).toString();
    QCOMPARE(read.description, QString());

    Database db;
    QVERIFY(!db.open(path).isError());
    QStringList whole;
    for (const QSqlRecord& all : rowsOf(db,
             QStringLiteral("SELECT TranAmt AS amount FROM Income "
                            "WHERE IncomeTran = -1 ORDER BY %1")
                 .arg(order.join(", "))))
        whole << all.value("amount").toString();
    // Shows that the query used as the measure did see every row, so that two short lists cannot
    // agree by chance.
    QCOMPARE(whole.size(), 1300);
    // Comparing whole lists finds a row that is lost, repeated or out of place where one chunk
    // meets the next.
    QCOMPARE(chunked, whole);
}

// Stops after one row, lets a second connection write, and then reads to the end. The insert must
// not be held up by the unfinished report, and the report must go on correctly after it.
void ReportRowsTest::nothingIsHeldBetweenChunks()
{
    const QString path = book(m_folder, QStringLiteral("held.mdb"));
    ReportRows rows(path,
        {"\"Income\"", {"TranAmt AS amount"}, {"amount"}, "IncomeTran = ?", {-1}, {}, {"rowid"}});
    QVariantList row;
    QVERIFY(!rows.next(row).isError() && !row.isEmpty());
    // Another program writes while the report waits for its next page.
    Database other;
    // In SQLite a read still in progress can keep another connection from writing, so the insert
    // succeeds only if the report has let go of the book.
    QVERIFY(!other.open(path).isError());
    const Result added
        = other.execute("INSERT INTO Income (TranAmt, IncomeTran) VALUES (99999, -1)");
    QVERIFY2(!added.isError(), qPrintable(added.description));
    // Starts at 1 for the row already read: that one, the other 1299 and the new one make 1301.
    int count = 1;
    while (!rows.next(row).isError() && !row.isEmpty())
        ++count;
    QCOMPARE(count, 1301); // the new row comes last, in its place
}

QTEST_GUILESS_MAIN(ReportRowsTest)
#include "ReportRowsTest.moc"
