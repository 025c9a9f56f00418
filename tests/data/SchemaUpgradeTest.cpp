// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookIdentity.h"
#include "data/Database.h"
#include "data/DatabaseCheck.h"
#include "data/DaySums.h"
#include "data/Schema.h"
#include "support/FreshDatabase.h"
#include "support/OlderBook.h"
#include "support/TestBook.h"

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The field "v" of the first row a query gives.
QVariant valueOf(Database& db, const QString& select, const QString& field = QStringLiteral("v"))
{
    return firstRow(db, select).value(field);
}

int version(Database& db)
{
    return valueOf(db, QStringLiteral("SELECT user_version AS v FROM pragma_user_version")).toInt();
}

// Takes away what version 7 added, as a book of version 6 was: the closing
// date, the trail and their triggers.
bool asVersion6(Database& raw)
{
    // Version 7 had no receipts; the table takes its own triggers with it.
    // Version 9's guards against replacing inserts go with the trail's, and
    // version 10's identity of the book with them.
    if (raw.execute("DROP TRIGGER \"ReceiptsGoWithTransaction\"").isError()
        || raw.execute("DROP TABLE \"Receipts\"").isError())
        return false;
    QStringList triggers;
    for (const QSqlRecord& trigger : rowsOf(raw,
             "SELECT name FROM sqlite_master WHERE type = 'trigger' AND (name LIKE 'Closed%' OR "
             "name LIKE 'Closing%' OR name LIKE 'Trail%' OR name LIKE '%NeverReplaced')"))
        triggers << trigger.value(0).toString();
    if (triggers.size() != 26)
        return false;
    for (const QString& trigger : std::as_const(triggers)) {
        if (raw.execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(trigger)).isError())
            return false;
    }
    for (const char* table : {"ChangeTrail", "Closing", "TrailContext", "BookIdentity"}) {
        if (raw.execute(QStringLiteral("DROP TABLE \"%1\"").arg(QLatin1String(table))).isError())
            return false;
    }
    return !raw.execute("PRAGMA user_version=6").isError();
}

} // namespace

// Books written by older versions are brought up to this one when opened.
class SchemaUpgradeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anOlderBookIsUpgradedWithEveryRow_data();
    void anOlderBookIsUpgradedWithEveryRow();
    void aVersion2BookGainsTheGridIndexes();
    void aVersion6BookGainsTheTrailFromNowOn();
    void idsAreNeverGivenOutTwice();
    void readingOnlyLeavesTheFileAsItIs();
    void aFailedUpgradeLeavesTheFileAsItWas();
    void aNewerBookIsRefusedWithWords();
    void everyBookHasAnIdOfItsOwn();

private:
    QTemporaryDir m_folder;
};

void SchemaUpgradeTest::anOlderBookIsUpgradedWithEveryRow_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("version 1") << "version1.sql";
    QTest::newRow("version 1 without running totals") << "version1-early.sql";
}

void SchemaUpgradeTest::anOlderBookIsUpgradedWithEveryRow()
{
    QFETCH(QString, fixture);
    const QString path = m_folder.filePath(fixture + ".mdb");
    QVERIFY(olderBook(fixture, path));

    Database db;
    QVERIFY_DONE(db.open(path));
    QCOMPARE(version(db), Schema::version);
    QVERIFY(valueOf(db, "SELECT sql AS v FROM sqlite_master WHERE name = 'Income'")
                .toString()
                .contains("AUTOINCREMENT"));
    QCOMPARE(valueOf(db,
                 "SELECT group_concat(ID || ':' || \"Transaction\" || ':' || TranAmt || ':' || "
                 "TranDate || ':' || Archive, ' ') AS v FROM (SELECT * FROM Income ORDER BY ID)")
                 .toString(),
        QStringLiteral("1:Sales:1000.0:2008-01-10:0 2:Rent:-300.0:2008-02-01:0 "
                       "3:Mileage:-50.0:2008-02-02:0 4:Postage:-12.5:2007-03-01:-1"));
    QCOMPARE(valueOf(db, "SELECT count(*) AS v FROM IncomeTran").toInt(), 8);
    QCOMPARE(valueOf(db, "SELECT count(*) AS v FROM ExpenseTran").toInt(), 19);
    QCOMPARE(valueOf(db, "SELECT count(*) AS v FROM Type").toInt(), 1);
    // The running totals agree with the rows and keep up with new ones.
    QCOMPARE(valueOf(db, DaySums::disagreementsSql(), "days").toInt(), 0);
    QVERIFY(!db.execute("INSERT INTO Income (TranDate, TranAmt, ExpenseTran) VALUES "
                        "('2008-02-01', -20, -1)")
                 .isError());
    const QSqlRecord sums = firstRow(db, DaySums::rangeSumsSql(), {"2008-01-01", "2008-12-31"});
    QCOMPARE(sums.value("Income").toDouble(), 1000.0);
    QCOMPARE(sums.value("Expenses").toDouble(), -320.0);
    QCOMPARE(sums.value("Mileage").toDouble(), -50.0);
    QCOMPARE(
        valueOf(db, "PRAGMA integrity_check", "integrity_check").toString(), QStringLiteral("ok"));
    // An id of its own, and no time made: that is not known.
    BookIdentity::Identity identity;
    QVERIFY_DONE(BookIdentity::read(db, identity));
    QCOMPARE(identity.id.size(), 16);
    QVERIFY(!identity.madeAt.isValid());
}

void SchemaUpgradeTest::aVersion2BookGainsTheGridIndexes()
{
    const QString path = m_folder.filePath("version2.mdb");
    QVERIFY(freshDatabase(path));
    {
        // As version 2 left a book: no indexes for the grids' orders.
        Database raw;
        QVERIFY(!raw.open(path).isError());
        for (const char* index :
            {"GridByDate", "GridByAmount", "GridByDescription", "GridByCategory"})
            QVERIFY(!raw.execute(QStringLiteral("DROP INDEX \"%1\"").arg(QLatin1String(index)))
                         .isError());
        // Nor the recordings' keys of version 6.
        QVERIFY(!raw.execute("DROP INDEX \"IncomeEntryKey\"").isError());
        QVERIFY(asVersion6(raw));
        QVERIFY(!raw.execute("ALTER TABLE \"Income\" DROP COLUMN \"EntryKey\"").isError());
        QVERIFY(!raw.execute("PRAGMA user_version=2").isError());
    }
    Database db;
    QVERIFY_DONE(db.open(path));
    QCOMPARE(version(db), Schema::version);
    QCOMPARE(valueOf(db,
                 "SELECT count(*) AS v FROM sqlite_master WHERE type = 'index' AND name "
                 "LIKE 'Grid%'")
                 .toInt(),
        4);
    // The grid sorted by amount reads that index, not the whole table.
    QString plan;
    for (const QSqlRecord& steps : rowsOf(db,
             "EXPLAIN QUERY PLAN SELECT ID FROM Income WHERE TranAmt <> 0 "
             "AND Archive = 0 AND MileTran = 0 ORDER BY TranAmt, ID "
             "LIMIT 200"))
        plan += steps.value("detail").toString() + ' ';
    QVERIFY2(plan.contains("GridByAmount"), qPrintable(plan));
}

void SchemaUpgradeTest::aVersion6BookGainsTheTrailFromNowOn()
{
    const QString path = m_folder.filePath("version6.mdb");
    QVERIFY(freshDatabase(path));
    {
        Database raw;
        QVERIFY(!raw.open(path).isError());
        QVERIFY(asVersion6(raw));
        QVERIFY(!raw.execute("INSERT INTO Income (\"Transaction\", TranAmt, TranDate, "
                             "ExpenseTran) VALUES ('Postage', -7, '2026-01-05', -1)")
                     .isError());
    }
    Database db;
    QVERIFY_DONE(db.open(path));
    QCOMPARE(version(db), Schema::version);
    // The rows already there are no change; nothing is closed yet.
    QCOMPARE(valueOf(db, "SELECT count(*) AS v FROM ChangeTrail").toInt(), 0);
    QVERIFY(valueOf(db, "SELECT ClosedThrough AS v FROM Closing").isNull());
    // The upgraded book is the same as a new one, and its triggers work.
    db.close();
    QVERIFY_DONE(DatabaseCheck::ownSchema(path));
    QVERIFY_DONE(db.open(path));
    QVERIFY_DONE(db.execute("UPDATE Income SET TranAmt = -8"));
    QCOMPARE(valueOf(db, "SELECT Action || ' ' || Amount AS v FROM ChangeTrail").toString(),
        QStringLiteral("update -8.0"));
}

void SchemaUpgradeTest::idsAreNeverGivenOutTwice()
{
    const QString path = m_folder.filePath("ids.mdb");
    QVERIFY(olderBook("version1.sql", path));
    Database db;
    QVERIFY(!db.open(path).isError());
    for (const char* table : {"Income", "IncomeTran", "ExpenseTran"}) {
        const QString name = QLatin1String(table);
        const QString field = name == "Income" ? QStringLiteral("\"Desc\"")
            : name == "IncomeTran"             ? QStringLiteral("IncTran")
                                               : QStringLiteral("ExpTran");
        QVERIFY(
            !db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('newest')").arg(name, field))
                 .isError());
        const qint64 newest
            = valueOf(db, QStringLiteral("SELECT max(ID) AS v FROM %1").arg(name)).toLongLong();
        QVERIFY(!db.execute(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(name), {newest})
                     .isError());
        QVERIFY(!db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('next')").arg(name, field))
                     .isError());
        QCOMPARE(valueOf(db, QStringLiteral("SELECT max(ID) AS v FROM %1").arg(name)).toLongLong(),
            newest + 1);
    }
}

void SchemaUpgradeTest::readingOnlyLeavesTheFileAsItIs()
{
    const QString path = m_folder.filePath("backup.mdb");
    QVERIFY(olderBook("version1.sql", path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        Database db;
        QVERIFY(!db.open(path, Database::Access::ReadOnly).isError());
        QCOMPARE(version(db), 1);
        QCOMPARE(valueOf(db, "SELECT count(*) AS v FROM Income").toInt(), 4);
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void SchemaUpgradeTest::aFailedUpgradeLeavesTheFileAsItWas()
{
    const QString path = m_folder.filePath("blocked.mdb");
    QVERIFY(olderBook("version1.sql", path));
    {
        // A table in the way of the upgrade's own work table.
        Database db;
        QVERIFY(!db.open(path, Database::Access::ReadOnly).isError());
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QVERIFY(QSqlQuery(raw).exec("CREATE TABLE \"Income_version1\" (x)"));
        raw.close();
    }
    QSqlDatabase::removeDatabase("raw");

    Database db;
    const Result refused = db.open(path);
    QVERIFY(refused.isError());
    QCOMPARE(refused.number, Result::Damaged);
    QVERIFY(refused.description.contains("older version of Quillmark"));
    QVERIFY(!db.open(path, Database::Access::ReadOnly).isError());
    QCOMPARE(version(db), 1);
    QCOMPARE(valueOf(db, "SELECT count(*) AS v FROM Income").toInt(), 4);
    QVERIFY(!valueOf(db, "SELECT sql AS v FROM sqlite_master WHERE name = 'Income'")
                 .toString()
                 .contains("AUTOINCREMENT"));
}

void SchemaUpgradeTest::aNewerBookIsRefusedWithWords()
{
    const QString path = m_folder.filePath("newer.mdb");
    QVERIFY(olderBook("version1.sql", path));
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "raw");
        raw.setDatabaseName(path);
        QVERIFY(raw.open());
        QVERIFY(
            QSqlQuery(raw).exec(QStringLiteral("PRAGMA user_version=%1").arg(Schema::version + 1)));
        raw.close();
    }
    QSqlDatabase::removeDatabase("raw");
    Database db;
    const Result refused2 = db.open(path);
    QVERIFY(refused2.isError());
    QVERIFY(refused2.description.contains("newer version of Quillmark"));
    // Named as the system names it (backslashes on Windows).
    QVERIFY2(refused2.description.contains(QDir::toNativeSeparators(path)),
        qPrintable(refused2.description));
}

void SchemaUpgradeTest::everyBookHasAnIdOfItsOwn()
{
    // The delivered book, every shop's first, carries none.
    Database delivered;
    QVERIFY_DONE(
        delivered.open(QStringLiteral(QUILLMARK_DELIVERED_DB), Database::Access::ReadOnly));
    BookIdentity::Identity none;
    QVERIFY_DONE(BookIdentity::read(delivered, none));
    QCOMPARE(none.id, QString());
    // Each copy of it takes one, and its time, when the program first opens it.
    QStringList ids;
    for (const char* name : {"shop-a.mdb", "shop-b.mdb"}) {
        const QString path = m_folder.filePath(QLatin1String(name));
        QVERIFY(freshDatabase(path));
        for (int opening = 0; opening < 2; ++opening) {
            Database db;
            QVERIFY_DONE(db.open(path));
            BookIdentity::Identity identity;
            QVERIFY_DONE(BookIdentity::read(db, identity));
            QCOMPARE(identity.id.size(), 16);
            QVERIFY(qAbs(identity.madeAt.secsTo(QDateTime::currentDateTimeUtc())) < 24 * 3600);
            if (opening == 0)
                ids << identity.id;
            else
                QCOMPARE(identity.id, ids.constLast()); // kept, not given anew
        }
    }
    QVERIFY(ids.at(0) != ids.at(1));
}

QTEST_GUILESS_MAIN(SchemaUpgradeTest)
#include "SchemaUpgradeTest.moc"
