// SPDX-License-Identifier: GPL-3.0-or-later
// A shop's server book as a workstation's user meets it: every statement
// that would get round the closing date or the trail is refused, or still
// writes its line; and a book shared as an older version set it up is set
// apart by its keeper once the server is, after words that say how.
#include "data/BookLocation.h"
#include "data/ChangeTrail.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/NewBook.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "support/TestBook.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString closedDay = QStringLiteral("2026-01-10");
const QString openDay = QStringLiteral("2026-03-01");

int trailLines(Database& db)
{
    return single(db, QStringLiteral("SELECT count(*) FROM \"ChangeTrail\"")).toInt();
}

} // namespace

class WorkstationRightsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void aWorkstationCannotGetRoundTheRules_data();
    void aWorkstationCannotGetRoundTheRules();
    void anOldSharedBookIsSetApartByItsKeeper();

private:
    QString m_keeper;
};

void WorkstationRightsTest::initTestCase()
{
    if (!testsOnServer())
        QSKIP("runs against the test server (WorkstationRightsTest.server)");
    // A closed row in January, an open one in March.
    m_keeper = shopServerBook();
    QVERIFY(!m_keeper.isEmpty());
    QVERIFY_DONE(Database().open(m_keeper));
    Database anna;
    QVERIFY_DONE(anna.open(asUser(m_keeper, QStringLiteral("anna"))));
    QVERIFY_DONE(addExpense(anna, QDate::fromString(closedDay, Qt::ISODate), -10, "January"));
    QVERIFY_DONE(addExpense(anna, QDate::fromString(openDay, Qt::ISODate), -20, "March"));
    QVERIFY_DONE(ClosingStore::close(anna, QDate(2026, 1, 31), QString()));
}

void WorkstationRightsTest::aWorkstationCannotGetRoundTheRules_data()
{
    QTest::addColumn<QStringList>("statements");
    // Refused, or let through with a line in the trail for each row.
    QTest::addColumn<bool>("trailed");
    const auto refused = [](const char* name, QStringList statements) {
        QTest::newRow(name) << statements << false;
    };
    refused("empty the transactions", {"TRUNCATE \"Income\" CASCADE"});
    refused("empty the closing date", {"TRUNCATE \"Closing\""});
    refused("empty the receipts", {"TRUNCATE \"Receipts\""});
    refused("empty the trail", {"TRUNCATE \"ChangeTrail\""});
    refused(
        "turn off the closing date", {"ALTER TABLE \"Income\" DISABLE TRIGGER \"ClosedPeriod\""});
    refused("turn off every trigger", {"ALTER TABLE \"Income\" DISABLE TRIGGER USER"});
    refused("replace the closing date's rule",
        {"CREATE OR REPLACE FUNCTION \"ClosedPeriod\"() RETURNS trigger LANGUAGE plpgsql AS "
         "$$ BEGIN RETURN coalesce(NEW, OLD); END $$"});
    // The server grants nothing and warns; the change it was for is refused.
    refused("grant oneself the trail",
        {"GRANT UPDATE, DELETE ON \"ChangeTrail\" TO shop", "DELETE FROM \"ChangeTrail\""});
    refused("drop the trail's guard", {"DROP TRIGGER \"TrailKept\" ON \"ChangeTrail\""});
    refused("change a line", {"UPDATE \"ChangeTrail\" SET \"ChangedBy\" = 'bert'"});
    refused("write a line in another's name",
        {"INSERT INTO \"ChangeTrail\" (\"ChangedAt\", \"ChangedBy\", \"Road\", \"TableName\", "
         "\"Action\", \"LineKey\") VALUES ('2026-01-01', 'bert', 'grid', 'Income', 'insert', "
         "'forged')"});
    refused("change the day sums", {"UPDATE \"DaySums\" SET \"ExpenseSum\" = 0"});
    refused("claim a bulk road",
        {"INSERT INTO \"BulkRoad\" VALUES (txid_current(), 'purge', '2000-01-01', '2100-01-01')"});
    refused("act as the owner", {"SET ROLE shop_books"});
    refused("make a table", {"CREATE TABLE \"Sneaky\" (x integer)"});
    refused("hide the closing date behind a table of one's own",
        {"CREATE TEMP TABLE \"Closing\" (\"ClosedThrough\" text)"});
    refused("change a closed row",
        {"UPDATE \"Income\" SET \"TranAmt\" = -998 WHERE \"TranDate\" = '2026-01-10'"});
    refused("reopen without a reason", {"UPDATE \"Closing\" SET \"ClosedThrough\" = NULL"});
    refused("purge the closed year", {"SELECT \"PurgeYear\"('2026-01-01', '2026-12-31')"});
    refused("begin a copy and never end it", {"SELECT \"BeginCopy\"('restore')"});
    refused("begin a copy on another road", {"SELECT \"BeginCopy\"('purge')"});
    refused("end a copy never begun", {"SELECT \"EndCopy\"(NULL, NULL, true, NULL)"});
    refused("copy rows outside a copy",
        {"SELECT \"CopyRows\"('Income', '[{\"TranDate\": \"2026-02-01\"}]')"});
    refused("copy into what a copy does not carry",
        {"SELECT \"BeginCopy\"('restore')", "SELECT \"CopyRows\"('Closing', '[{\"ID\": 2}]')"});
    refused("copy a book that reopens the period without a reason",
        {"SELECT \"BeginCopy\"('restore')", "SELECT \"EndCopy\"(NULL, NULL, true, NULL)"});
    const auto trailed = [](const char* name, QStringList statements) {
        QTest::newRow(name) << statements << true;
    };
    trailed("name the purge's road and dates",
        {"SET quillmark.road = 'purge'", "SET quillmark.purge_first = '2000-01-01'",
            "SET quillmark.purge_last = '2100-12-31'",
            "DELETE FROM \"Income\" WHERE \"TranDate\" = '2026-03-01'"});
    trailed("name the restore's road",
        {"SELECT set_config('quillmark.road', 'restore', true)",
            "INSERT INTO \"Income\" (\"TranAmt\", \"TranDate\", \"ExpenseTran\") "
            "VALUES (-1, '2026-04-01', -1)"});
}

void WorkstationRightsTest::aWorkstationCannotGetRoundTheRules()
{
    QFETCH(QStringList, statements);
    QFETCH(bool, trailed);
    Database anna;
    QVERIFY_DONE(anna.open(asUser(m_keeper, QStringLiteral("anna"))));
    const int linesBefore = trailLines(anna);
    QVERIFY_DONE(anna.execute(QStringLiteral("BEGIN")));
    Result done;
    for (const QString& statement : std::as_const(statements)) {
        if (done = anna.execute(statement); done.isError())
            break;
    }
    if (trailed) {
        QVERIFY_DONE(done);
        // The changed row's own line, in anna's name.
        QCOMPARE(trailLines(anna), linesBefore + 1);
        QCOMPARE(single(anna,
                     QStringLiteral(
                         "SELECT \"ChangedBy\" FROM \"ChangeTrail\" ORDER BY \"ID\" DESC LIMIT 1"))
                     .toString(),
            QStringLiteral("anna"));
        QVERIFY_DONE(anna.execute(QStringLiteral("ROLLBACK")));
    } else {
        if (!done.isError())
            done = anna.execute(QStringLiteral("COMMIT")); // refused at the commit
        QVERIFY2(done.isError(), qPrintable(statements.join(QStringLiteral("; "))));
        static_cast<void>(anna.execute(QStringLiteral("ROLLBACK")));
    }
    anna.close();
    // The book as it was, whoever looks.
    Database bob;
    QVERIFY_DONE(bob.open(asUser(m_keeper, QStringLiteral("bob"))));
    QCOMPARE(
        single(bob, QStringLiteral("SELECT \"TranAmt\" FROM \"Income\" WHERE \"TranDate\" = ?"),
            {closedDay})
            .toDouble(),
        -10.0);
    std::optional<QDate> closed;
    QVERIFY_DONE(ClosingStore::closedThrough(bob, closed));
    QCOMPARE(closed, std::optional<QDate>(QDate(2026, 1, 31)));
    QCOMPARE(trailLines(bob), linesBefore);
    QCOMPARE(single(bob, QStringLiteral("SELECT count(*) FROM \"Income\"")).toInt(), 2);
}

void WorkstationRightsTest::anOldSharedBookIsSetApartByItsKeeper()
{
    // As the README of an older version set it up: the shop's role owns the
    // book and each workstation's user is a member of it.
    QVERIFY(asAdministrator(qEnvironmentVariable("QUILLMARK_TEST_SERVER"),
        {QStringLiteral("DO $$ BEGIN CREATE ROLE oldshop LOGIN; EXCEPTION WHEN duplicate_object "
                        "OR unique_violation THEN NULL; END $$"),
            QStringLiteral("ALTER ROLE oldshop LOGIN"),
            QStringLiteral("DO $$ BEGIN CREATE ROLE carl LOGIN IN ROLE oldshop; EXCEPTION WHEN "
                           "duplicate_object OR unique_violation THEN NULL; END $$")}));
    const QString location = emptyServerBook(QStringLiteral("oldshop"));
    const int older = SchemaUpgrade::workstationsApartVersion - 1;
    QStringList later;
    for (int version = older + 1; version <= Schema::version; ++version)
        later += SchemaUpgrade::step(version, Schema::Engine::PostgreSQL);
    QStringList asItWas{QStringLiteral("SET ROLE oldshop")};
    for (const QString& statement : NewBook::serverStatements())
        asItWas << statement;
    asItWas << QStringLiteral("INSERT INTO \"Income\" (\"TranAmt\", \"TranDate\", \"ExpenseTran\") "
                              "VALUES (-10, '2026-01-10', -1)");
    for (const QString& statement : ChangeTrail::triggerStatements(Schema::Engine::PostgreSQL)) {
        if (!later.contains(statement))
            asItWas << statement;
    }
    asItWas << QStringLiteral("CREATE TABLE \"QuillmarkSchema\" (\"Version\" INTEGER NOT NULL)")
            << QStringLiteral("INSERT INTO \"QuillmarkSchema\" VALUES (%1)").arg(older);
    QVERIFY(asAdministrator(location, asItWas));

    // A workstation opens it: nothing changes, and the words say what the
    // server's administrator runs.
    const QString carl = asUser(location, QStringLiteral("carl"));
    Result refused = Database().open(carl);
    QCOMPARE(refused.number, int(Result::ReadOnly));
    QVERIFY2(refused.description.contains(QStringLiteral("REASSIGN OWNED BY oldshop TO "
                                                         "oldshop_owner")),
        qPrintable(refused.description));
    // The roles as the words name them, then the SQL they give, as it is.
    QStringList commands{QStringLiteral("DO $$ BEGIN CREATE ROLE oldshop_owner NOLOGIN; EXCEPTION "
                                        "WHEN duplicate_object OR unique_violation THEN NULL; "
                                        "END $$"),
        QStringLiteral("DO $$ BEGIN CREATE ROLE oldkeeper LOGIN IN ROLE oldshop_owner; EXCEPTION "
                       "WHEN duplicate_object OR unique_violation THEN NULL; END $$")};
    const QRegularExpression sql(QStringLiteral("-c '([^']*)'"));
    for (const QRegularExpressionMatch& match : sql.globalMatch(refused.description))
        commands << match.captured(1);
    QCOMPARE(commands.size(), 6);
    QVERIFY(asAdministrator(location, commands));

    // Until its keeper opens it, the workstations are told to wait for that.
    refused = Database().open(carl);
    QVERIFY2(refused.description.contains(QStringLiteral("oldshop_owner")),
        qPrintable(refused.description));
    QVERIFY_DONE(Database().open(asUser(location, QStringLiteral("oldkeeper"))));

    Database db;
    QVERIFY_DONE(db.open(carl));
    QCOMPARE(single(db, QStringLiteral("SELECT \"Version\" FROM \"QuillmarkSchema\"")).toInt(),
        Schema::version);
    QVERIFY_DONE(ClosingStore::close(db, QDate(2026, 1, 31), QString()));
    QVERIFY_DONE(addExpense(db, {2026, 2, 1}, -5, "February"));
    QCOMPARE(single(db,
                 QStringLiteral(
                     "SELECT \"ChangedBy\" FROM \"ChangeTrail\" ORDER BY \"ID\" DESC LIMIT 1"))
                 .toString(),
        QStringLiteral("carl"));
    for (const char* statement :
        {"TRUNCATE \"Income\" CASCADE", "ALTER TABLE \"Income\" DISABLE TRIGGER USER",
            "DROP TRIGGER \"TrailKept\" ON \"ChangeTrail\"", "SET ROLE oldshop_owner"})
        QVERIFY2(db.execute(QLatin1String(statement)).isError(), statement);
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Income\"")).toInt(), 2);
}

QTEST_GUILESS_MAIN(WorkstationRightsTest)
#include "WorkstationRightsTest.moc"
