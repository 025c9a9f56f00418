// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/DeliveredDatabase.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/Schema.h"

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

QStringList DeliveredDatabaseTest::names(Database& db, const QString& select)
{
    QStringList result;
    Recordset rows = db.openQuery(select);
    for (; !rows.eof(); rows.moveNext())
        result << rows.value(QStringLiteral("name")).toString();
    return result;
}

void DeliveredDatabaseTest::carriesTheMarksOfAQuillmarkDatabase()
{
    Database db;
    QVERIFY2(
        db.open(QStringLiteral(QUILLMARK_DELIVERED_DB)), qPrintable(db.lastError().description));
    Recordset marks = db.openQuery(
        QStringLiteral("SELECT (SELECT application_id FROM pragma_application_id) AS app, "
                       "(SELECT user_version FROM pragma_user_version) AS version, "
                       "(SELECT journal_mode FROM pragma_journal_mode) AS journal"));
    QCOMPARE(marks.value(QStringLiteral("app")).toInt(), Schema::applicationId);
    QCOMPARE(marks.value(QStringLiteral("version")).toInt(), Schema::version);
    QCOMPARE(marks.value(QStringLiteral("journal")).toString(), QStringLiteral("delete"));
    marks.close();

    // A year's sums read only that year's days.
    Recordset plan = db.openQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + DaySums::rangeSumsSql(),
        {QStringLiteral("2008-01-01"), QStringLiteral("2008-12-31")});
    QString detail;
    for (; !plan.eof(); plan.moveNext())
        detail += plan.value(QStringLiteral("detail")).toString();
    QVERIFY2(
        detail.contains(QStringLiteral("SEARCH DaySums USING PRIMARY KEY")), qPrintable(detail));
}

void DeliveredDatabaseTest::holdsTheDefaultCategoriesAndOptions()
{
    Database db;
    QVERIFY(db.open(QStringLiteral(QUILLMARK_DELIVERED_DB)));
    QStringList income = DeliveredDatabase::incomeCategories();
    QStringList expenses = DeliveredDatabase::expenseCategories();
    QVERIFY(income.size() >= 5);
    QVERIFY(expenses.size() >= 10);
    QCOMPARE(
        names(db, QStringLiteral("SELECT IncTran AS name FROM IncomeTran ORDER BY ID")), income);
    QCOMPARE(
        names(db, QStringLiteral("SELECT ExpTran AS name FROM ExpenseTran ORDER BY ID")), expenses);
    QCOMPARE(names(db, QStringLiteral("SELECT count(*) AS name FROM Income")),
        QStringList{QStringLiteral("0")});

    Recordset options = db.openTable(QStringLiteral("Type"));
    QCOMPARE(options.value(QStringLiteral("Show")).toInt(), 0);
    QCOMPARE(options.value(QStringLiteral("With")).toInt(), 0);
    QCOMPARE(options.value(QStringLiteral("Monthly")).toInt(), -1);
    QCOMPARE(options.value(QStringLiteral("Qrtly")).toInt(), 0);
    QCOMPARE(options.value(QStringLiteral("BiAnn")).toInt(), 0);
    QCOMPARE(options.value(QStringLiteral("Ann")).toInt(), 0);
    QVERIFY(options.moveNext());
    QVERIFY(options.eof()); // one options row
}

void DeliveredDatabaseTest::neverReplacesAnExistingFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Quillmark.mdb"));
    QVERIFY(!DeliveredDatabase::create(path).isError());
    Database fresh;
    QVERIFY(fresh.open(path));
    QVERIFY(fresh.execute(QStringLiteral("DELETE FROM IncomeTran")));
    fresh.close();

    QVERIFY(DeliveredDatabase::create(path).isError());
    Database kept;
    QVERIFY(kept.open(path));
    QVERIFY(kept.openTable(QStringLiteral("IncomeTran")).eof());
}

QTEST_GUILESS_MAIN(DeliveredDatabaseTest)
#include "DeliveredDatabaseTest.moc"
