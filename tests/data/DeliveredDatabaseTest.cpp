// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DeliveredDatabase.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/Schema.h"
#include "support/TestBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The database file that is delivered beside the program.
class DeliveredDatabaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void carriesTheMarksOfAQuillmarkDatabase();
    void holdsTheDefaultCategoriesAndOptions();
    void neverReplacesAnExistingFile();

private:
    QStringList names(Database& db, const QString& select);
};

// Every select passed here must name its column "name", whatever the column is called in the
// table. Values come back as text, so even a count can be read through it.
QStringList DeliveredDatabaseTest::names(Database& db, const QString& select)
{
    QStringList result;
    for (const QSqlRecord& row : rowsOf(db, select))
        result << row.value(QStringLiteral("name")).toString();
    return result;
}

void DeliveredDatabaseTest::carriesTheMarksOfAQuillmarkDatabase()
{
    // Read only: the delivered book stays as every shop receives it.
    Database db;
    QVERIFY_DONE(db.open(QStringLiteral(QUILLMARK_DELIVERED_DB), Database::Access::ReadOnly));
    const QSqlRecord marks = firstRow(db,
        QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id) AS app, "
                       "(SELECT user_version FROM pragma_user_version) AS version, "
                       "(SELECT journal_mode FROM pragma_journal_mode) AS journal"));
    QCOMPARE(marks.value(QStringLiteral("app")).toInt(), Schema::applicationId);
    QCOMPARE(marks.value(QStringLiteral("version")).toInt(), Schema::version);
    // "delete" is SQLite's rollback journal. Write-ahead logging would be recorded in the file
    // itself and would need further files beside it when it is opened.
    QCOMPARE(marks.value(QStringLiteral("journal")).toString(), QStringLiteral("delete"));

    // A year's sums read only that year's days.
    QString detail;
    // A plan can have several steps, so their texts are joined and searched as one. The dates are
    // bound as in a real call.
    for (const QSqlRecord& plan :
        rowsOf(db, QStringLiteral("EXPLAIN QUERY PLAN ") + DaySums::rangeSumsSql(),
            {QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31")}))
        detail += plan.value(QStringLiteral("detail")).toString();
    // SEARCH means that SQLite goes straight to the key range, whereas SCAN would walk through
    // every day in the table.
    QVERIFY2(
        detail.contains(QStringLiteral("SEARCH DaySums USING PRIMARY KEY")), qPrintable(detail));
}

void DeliveredDatabaseTest::holdsTheDefaultCategoriesAndOptions()
{
    Database db;
    QVERIFY(!db.open(QStringLiteral(QUILLMARK_DELIVERED_DB), Database::Access::ReadOnly).isError());
    QStringList income = DeliveredDatabase::incomeCategories();
    QStringList expenses = DeliveredDatabase::expenseCategories();
    // The least sizes keep the comparisons below from passing on two empty lists.
    QVERIFY(income.size() >= 5);
    QVERIFY(expenses.size() >= 10);
    // Ordering by ID makes the sequence of the categories part of the check, not only their names.
    QCOMPARE(
        names(db, QStringLiteral("SELECT IncTran AS name FROM IncomeTran ORDER BY ID")), income);
    QCOMPARE(
        names(db, QStringLiteral("SELECT ExpTran AS name FROM ExpenseTran ORDER BY ID")), expenses);
    QCOMPARE(names(db, QStringLiteral("SELECT count(*) AS name FROM Income")),
        QStringList{QStringLiteral("0")});

    const QList<QSqlRecord> rows = rowsOf(db, QStringLiteral("SELECT * FROM Type"));
    // This check returns on failure, so first() below is never called on an empty list.
    QCOMPARE(rows.size(), 1); // one options row
    const QSqlRecord& options = rows.first();
    QCOMPARE(options.value(QStringLiteral("Show")).toInt(), 0);
    QCOMPARE(options.value(QStringLiteral("With")).toInt(), 0);
    // Yes is stored as -1 and no as 0. Of the four period options only this one is on.
    QCOMPARE(options.value(QStringLiteral("Monthly")).toInt(), -1);
    QCOMPARE(options.value(QStringLiteral("Qrtly")).toInt(), 0);
    QCOMPARE(options.value(QStringLiteral("BiAnn")).toInt(), 0);
    QCOMPARE(options.value(QStringLiteral("Ann")).toInt(), 0);
}

// Creates a book, changes it so that it can be told from a new one, and tries to create it again
// at the same path. The second call must fail and the change must still be there.
void DeliveredDatabaseTest::neverReplacesAnExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quillmark.mdb"));
    QVERIFY(!DeliveredDatabase::create(path).isError());
    Database fresh;
    QVERIFY(!fresh.open(path).isError());
    // A newly created book has default income categories, so an empty table marks this file as the
    // changed one.
    QVERIFY(!fresh.execute(QStringLiteral("DELETE FROM IncomeTran")).isError());
    // Closed so that the second create meets a file nobody holds, and its refusal does not hang on
    // an open connection.
    fresh.close();

    QVERIFY(DeliveredDatabase::create(path).isError());
    Database kept;
    QVERIFY(!kept.open(path).isError());
    QCOMPARE(single(kept, QStringLiteral("SELECT count(*) FROM IncomeTran")).toInt(), 0);
}

QTEST_GUILESS_MAIN(DeliveredDatabaseTest)
#include "DeliveredDatabaseTest.moc"
