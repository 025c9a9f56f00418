// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookLocation.h"
#include "data/BookTransfer.h"
#include "data/ChangeTrail.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/DeliveredDatabase.h"
#include "data/NewBook.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "maintenance/BookCopy.h"
#include "support/FreshDatabase.h"
#include "support/TestBook.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first value of the first row a query gives.
// Statements run on a server database straight, as another program would.
bool runOutsideTheProgram(const QString& location, const QStringList& statements)
{
    const ServerBook book = *BookLocation::server(location);
    bool done = true;
    {
        QSqlDatabase raw
            = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("raw"));
        raw.setHostName(book.host);
        raw.setPort(book.port);
        raw.setDatabaseName(book.database);
        raw.setUserName(book.user);
        done = raw.open();
        QSqlQuery query(raw);
        for (const QString& statement : statements)
            done = done && query.exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    return done;
}

} // namespace

// A book in a PostgreSQL server: made in an empty database, kept and summed
// by the server, written by several programs at once, copied to and from a
// file, and its failures told in words. Runs against the test server alone.
class ServerBookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void locationsAreReadAndWritten_data();
    void locationsAreReadAndWritten();
    void anEmptyDatabaseBecomesABook();
    void aNewerBookOrAnotherProgramsDatabaseIsRefused();
    void theServerKeepsTheDaySums();
    void namesCompareWithoutLetterCase();
    void fourWritersLoseNoRow();
    void everyWorkstationOfTheShopUsesTheBook();
    void keptConnectionsAndStatementsServeEachUseApart();
    void aBookCopiedToTheServerAndBackIsTheSame();
    void aLargeBookMovesToTheServerWhole();
    void failuresAreToldInWords();
    void aBackupDuringAnImportIsWhole();
    void anOlderServerBookIsBroughtUpToDate_data();
    void anOlderServerBookIsBroughtUpToDate();
};

void ServerBookTest::initTestCase()
{
    if (!testsOnServer())
        QSKIP("runs against the test server (ServerBookTest.server)");
}

void ServerBookTest::locationsAreReadAndWritten_data()
{
    QTest::addColumn<QString>("location");
    QTest::addColumn<bool>("server");
    QTest::newRow("host") << "postgresql://anna@books.example:5433/shop?sslmode=verify-full"
                          << true;
    QTest::newRow("socket")
        << "postgresql://anna@/shop?host=/run/postgresql&port=5432&sslmode=prefer" << true;
    QTest::newRow("socket on a Windows drive")
        << "postgresql://anna@/shop?host=C:/Shop/sockets&port=5432&sslmode=prefer" << true;
    QTest::newRow("a password is never kept")
        << "postgresql://anna:secret@books.example/shop" << false;
    QTest::newRow("no database") << "postgresql://anna@books.example/" << false;
    QTest::newRow("unknown TLS mode")
        << "postgresql://anna@books.example/shop?sslmode=maybe" << false;
    QTest::newRow("a file") << "/home/anna/Quillmark.mdb" << false;
}

void ServerBookTest::locationsAreReadAndWritten()
{
    QFETCH(QString, location);
    QFETCH(bool, server);
    const std::optional<ServerBook> book = BookLocation::server(location);
    QCOMPARE(book.has_value(), server);
    if (book)
        QCOMPARE(BookLocation::server(BookLocation::location(*book)), book);
}

void ServerBookTest::anEmptyDatabaseBecomesABook()
{
    const QString location = emptyServerBook();
    for (int opening = 0; opening < 2; ++opening) {
        Database db;
        QVERIFY_DONE(db.open(location));
        QCOMPARE(db.engine().kind(), Schema::Engine::PostgreSQL);
        QCOMPARE(single(db, QStringLiteral("SELECT \"Version\" FROM \"QuillmarkSchema\"")).toInt(),
            Schema::version);
        for (const QString& table : Schema::tableNames())
            QVERIFY_DONE(db.select(QStringLiteral("SELECT * FROM %1").arg(Schema::quoted(table)),
                [](const Database::Row&) {}));
        // A new book starts as the delivered one, once.
        QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"ExpenseTran\"")).toInt(),
            DeliveredDatabase::expenseCategories().size());
        QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Type\"")).toInt(), 1);
    }
}

void ServerBookTest::aNewerBookOrAnotherProgramsDatabaseIsRefused()
{
    const QString newer = emptyServerBook();
    {
        Database db;
        QVERIFY(!db.open(newer).isError());
        QVERIFY(!db.execute(QStringLiteral("UPDATE \"QuillmarkSchema\" SET \"Version\" = 99"))
                     .isError());
    }
    // The program's kept connection reads the book's version again within
    // seconds: from then on the book is refused.
    QTest::qWait(10500);
    Database db;
    const Result refused = db.open(newer);
    QVERIFY(refused.isError());
    QCOMPARE(refused.number, int(Result::NotQuillmarkDatabase));
    QVERIFY(refused.description.contains(QStringLiteral("newer version")));

    const QString foreign = emptyServerBook();
    QVERIFY(runOutsideTheProgram(foreign, {QStringLiteral("CREATE TABLE invoices (n integer)")}));
    const Result other = db.open(foreign);
    QVERIFY(other.isError());
    QCOMPARE(other.number, int(Result::NotQuillmarkDatabase));
    QVERIFY(other.description.contains(QStringLiteral("other tables")));
}

void ServerBookTest::theServerKeepsTheDaySums()
{
    Database db;
    QVERIFY(!db.open(emptyServerBook()).isError());
    const QString insert = QStringLiteral(
        "INSERT INTO \"Income\" (\"TranDate\", \"TranAmt\", \"IncomeTran\", \"ExpenseTran\") "
        "VALUES (?, ?, ?, ?)");
    QVERIFY(!db.execute(insert, {QStringLiteral("2026-03-01"), 100.0, -1, 0}).isError());
    QVERIFY(!db.execute(insert, {QStringLiteral("2026-03-01"), -30.5, 0, -1}).isError());
    QVERIFY(!db.execute(insert, {QStringLiteral("2026-03-02"), 20.0, -1, 0}).isError());
    QVERIFY(
        !db.execute(QStringLiteral(
                        "UPDATE \"Income\" SET \"TranDate\" = '2026-04-01' WHERE \"TranAmt\" = 20"))
             .isError());
    QVERIFY(
        !db.execute(QStringLiteral("DELETE FROM \"Income\" WHERE \"TranAmt\" = -30.5")).isError());
    const QSqlRecord march = firstRow(
        db, DaySums::rangeSumsSql(), {QStringLiteral("2026-03-01"), QStringLiteral("2026-03-31")});
    QCOMPARE(march.value(QStringLiteral("Income")).toDouble(), 100.0);
    QVERIFY(march.value(QStringLiteral("Expenses")).isNull());
    QCOMPARE(single(db, DaySums::disagreementsSql()).toInt(), 0);
    // A date that is not one is refused, as the file refuses it.
    QVERIFY(db.execute(insert, {QStringLiteral("2026-02-30"), 1.0, -1, 0}).isError());
    QVERIFY(db.execute(insert, {QStringLiteral("1.3.2026"), 1.0, -1, 0}).isError());
}

void ServerBookTest::namesCompareWithoutLetterCase()
{
    QTemporaryDir folder;
    Database db;
    QVERIFY(!db.open(freshBook(folder.filePath(QStringLiteral("Quillmark.mdb")))).isError());
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"IncomeTran\" WHERE \"IncTran\" = ?"),
                 {QStringLiteral("sALES")})
                 .toInt(),
        1);
    QVERIFY(
        !db.execute(QStringLiteral("INSERT INTO \"ExpenseTran\" (\"ExpTran\") VALUES ('apples')"))
             .isError());
    QCOMPARE(
        single(db, QStringLiteral("SELECT \"ExpTran\" FROM \"ExpenseTran\" ORDER BY \"ExpTran\""))
            .toString(),
        QStringLiteral("Advertising")); // not "apples": capitals do not sort first
}

void ServerBookTest::fourWritersLoseNoRow()
{
    QTemporaryDir folder;
    const QString location = freshBook(folder.filePath(QStringLiteral("Quillmark.mdb")));
    QVERIFY(!location.isEmpty());
    constexpr int each = 60;
    QList<QProcess*> writers;
    for (int writer = 0; writer < 4; ++writer) {
        auto* program = new QProcess(this);
        program->start(QStringLiteral(QUILLMARK_OTHER_PROGRAM),
            {location, QStringLiteral("record-many"), QString::number(each),
                QStringLiteral("writer %1").arg(writer)});
        writers << program;
    }
    for (QProcess* program : writers) {
        QVERIFY(program->waitForFinished(120000));
        QCOMPARE(program->readAllStandardOutput().trimmed(), QByteArray("done"));
    }
    Database db;
    QVERIFY(!db.open(location).isError());
    QCOMPARE(
        single(db, QStringLiteral("SELECT count(*) FROM \"Income\" WHERE \"Desc\" LIKE 'writer %'"))
            .toInt(),
        4 * each);
    QCOMPARE(single(db, QStringLiteral("SELECT count(DISTINCT \"ID\") FROM \"Income\"")).toInt(),
        single(db, QStringLiteral("SELECT count(*) FROM \"Income\"")).toInt());
    QCOMPARE(single(db, DaySums::disagreementsSql()).toInt(), 0);
    const QSqlRecord year = firstRow(
        db, DaySums::rangeSumsSql(), {QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31")});
    QCOMPARE(year.value(QStringLiteral("Expenses")).toDouble(), -1.25 * 4 * each);
}

void ServerBookTest::everyWorkstationOfTheShopUsesTheBook()
{
    // The keeper makes the book as its owner; each workstation logs in as a
    // user of its own in the shop's role.
    const QString keeper = shopServerBook();
    QVERIFY(!keeper.isEmpty());
    {
        Database db;
        QVERIFY_DONE(db.open(keeper));
    }
    for (const char* user : {"anna", "bob"}) {
        Database db;
        QVERIFY_DONE(db.open(asUser(keeper, QLatin1String(user))));
        QVERIFY_DONE(db.execute(QStringLiteral("INSERT INTO \"Income\" (\"Transaction\", "
                                               "\"TranAmt\", \"TranDate\", \"ExpenseTran\") "
                                               "VALUES (?, ?, ?, ?)"),
            {QStringLiteral("Rent"), -10.0, QStringLiteral("2026-03-01"), -1}));
    }
    Database db;
    QVERIFY_DONE(db.open(asUser(keeper, QStringLiteral("bob"))));
    const QSqlRecord year = firstRow(
        db, DaySums::rangeSumsSql(), {QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31")});
    QCOMPARE(year.value(QStringLiteral("Expenses")).toDouble(), -20.0);
    QCOMPARE(
        single(db, QStringLiteral("SELECT tableowner FROM pg_tables WHERE tablename = 'Income'"))
            .toString(),
        QStringLiteral("shop_books"));
    const QList<QSqlRecord> lines
        = rowsOf(db, QStringLiteral("SELECT \"ChangedBy\" FROM \"ChangeTrail\" ORDER BY \"ID\""));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).value(0).toString(), QStringLiteral("anna"));
    QCOMPARE(lines.at(1).value(0).toString(), QStringLiteral("bob"));
    // A workstation's user cannot make the book nor bring it to a version.
    const QString another = shopServerBook();
    Database refused;
    const Result made = refused.open(asUser(another, QStringLiteral("anna")));
    QCOMPARE(made.number, int(Result::ReadOnly));
    QVERIFY2(made.description.contains(QStringLiteral("shop_books")), qPrintable(made.description));
}

void ServerBookTest::keptConnectionsAndStatementsServeEachUseApart()
{
    const QString location = emptyServerBook();
    const QString byCategory = QStringLiteral(
        "SELECT \"IncTran\" FROM \"IncomeTran\" WHERE \"IncTran\" >= ? ORDER BY \"IncTran\"");
    const auto prepared = [&](Database& db) {
        return single(db,
            QStringLiteral("SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE ?"),
            {QStringLiteral("%\"IncTran\" >= $1%")})
            .toInt();
    };
    QVariant server;
    for (int use = 0; use < 3; ++use) {
        Database db;
        QVERIFY(!db.open(location).isError());
        // One statement read again while its rows are being read: each
        // reading keeps its own rows.
        QStringList all;
        QStringList later;
        QVERIFY_DONE(db.select(byCategory, {QStringLiteral("A")}, [&](const Database::Row& row) {
            all << row.value(0).toString();
            if (all.size() == 1)
                QVERIFY_DONE(db.select(byCategory, {QStringLiteral("S")},
                    [&later](const Database::Row& row) { later << row.value(0).toString(); }));
        }));
        QVERIFY(all.size() > later.size());
        QVERIFY(!later.isEmpty());
        QVERIFY(later.constFirst() >= QStringLiteral("S"));
        QCOMPARE(all.mid(all.size() - later.size()), later);
        // One connection serves every use, and the statement stays prepared
        // on it, once.
        if (use == 0)
            server = single(db, QStringLiteral("SELECT pg_backend_pid()"));
        QCOMPARE(single(db, QStringLiteral("SELECT pg_backend_pid()")), server);
        QCOMPARE(prepared(db), 1);
    }

    // A transaction left open (an operation stopped between its writes) is
    // undone when the book is closed: the kept connection holds no lock
    // meanwhile and the next use starts clean.
    {
        Database db;
        QVERIFY(!db.open(location).isError());
        QVERIFY(!db.execute(QStringLiteral("BEGIN")).isError());
        QVERIFY(!db.execute(QStringLiteral("INSERT INTO \"IncomeTran\" (\"IncTran\") VALUES (?)"),
                       {QStringLiteral("Half")})
                     .isError());
    }
    QVERIFY(runOutsideTheProgram(location,
        {QStringLiteral("BEGIN"), QStringLiteral("SET LOCAL lock_timeout = '2s'"),
            QStringLiteral("LOCK TABLE \"IncomeTran\" IN ACCESS EXCLUSIVE MODE"),
            QStringLiteral("COMMIT")}));
    // A connection kept from a read-only use writes again at the next.
    {
        Database reader;
        QVERIFY(!reader.open(location, Database::Access::ReadOnly).isError());
        QVERIFY(reader.execute(QStringLiteral("DELETE FROM \"IncomeTran\"")).isError());
    }
    Database db;
    QVERIFY(!db.open(location).isError());
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"IncomeTran\" WHERE \"IncTran\" = ?"),
                 {QStringLiteral("Half")})
                 .toInt(),
        0);
    QVERIFY(!db.execute(QStringLiteral("INSERT INTO \"IncomeTran\" (\"IncTran\") VALUES (?)"),
                   {QStringLiteral("Whole")})
                 .isError());
    db.close();

    // A kept connection the server has closed meanwhile (a restart, an
    // administrator) is not handed out: the next use works on a new one.
    QVERIFY(runOutsideTheProgram(location,
        {QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE "
                        "application_name = 'Quillmark' AND datname = current_database() AND "
                        "pid <> pg_backend_pid()")}));
    QTest::qWait(200);
    Database again;
    QVERIFY_DONE(again.open(location));
    QCOMPARE(
        single(again, QStringLiteral("SELECT count(*) FROM \"IncomeTran\" WHERE \"IncTran\" = ?"),
            {QStringLiteral("Whole")})
            .toInt(),
        1);
}

void ServerBookTest::aBookCopiedToTheServerAndBackIsTheSame()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Quillmark.mdb"));
    const QString location = freshBook(file);
    QVERIFY(!location.isEmpty());
    {
        Database server;
        QVERIFY(!server.open(location).isError());
        QVERIFY(!server
                     .execute(QStringLiteral("INSERT INTO \"Income\" (\"Transaction\", "
                                             "\"TranDate\", \"TranAmt\", \"Desc\", "
                                             "\"IncomeTran\") VALUES ('Sales', '2026-12-17', "
                                             "1305.02, 'Müller & Söhne', -1)"))
                     .isError());
    }
    // Back into a new file, as a backup writes it.
    const QString back = folder.filePath(QStringLiteral("Back.mdb"));
    QVERIFY(freshDatabase(back));
    {
        Database target;
        QVERIFY(!target.open(back).isError());
        Database server;
        QVERIFY(!server.open(location, Database::Access::ReadOnly).isError());
        QCOMPARE(BookTransfer::replace(server, target).description, QString());
    }
    Database server;
    Database target;
    QVERIFY(!server.open(location).isError());
    QVERIFY(!target.open(back).isError());
    const QString rows = QStringLiteral(
        "SELECT \"ID\", \"Transaction\", \"TranDate\", \"TranAmt\", \"Desc\" FROM \"Income\" "
        "ORDER BY \"ID\"");
    QSqlQuery a(server.connection());
    QSqlQuery b(target.connection());
    QVERIFY(a.exec(rows) && b.exec(rows));
    int count = 0;
    for (; a.next(); ++count) {
        QVERIFY(b.next());
        for (int column = 0; column < 5; ++column)
            QCOMPARE(b.value(column).toString(), a.value(column).toString());
    }
    QVERIFY(!b.next());
    QCOMPARE(count, 1);
    // The next id on the server follows the copied ones.
    QVERIFY(
        !server.execute(QStringLiteral("INSERT INTO \"IncomeTran\" (\"IncTran\") VALUES ('New')"))
             .isError());
    QVERIFY(single(server, QStringLiteral("SELECT max(\"ID\") FROM \"IncomeTran\"")).toInt() > 8);
}

void ServerBookTest::aLargeBookMovesToTheServerWhole()
{
    // More rows than one statement carries, and a remainder.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Quillmark.mdb"));
    QVERIFY(freshDatabase(file));
    {
        Database book;
        QVERIFY(!book.open(file).isError());
        QVERIFY(!book.execute(QStringLiteral("BEGIN")).isError());
        for (int i = 1; i <= 1203; ++i)
            QVERIFY(!book.execute(QStringLiteral(
                                      "INSERT INTO Income (\"Transaction\", TranAmt, TranDate, "
                                      "ExpenseTran) VALUES ('Rent', ?, ?, -1)"),
                             {-i / 100.0, QDate(2025, 1, 1).addDays(i % 700).toString(Qt::ISODate)})
                         .isError());
        QVERIFY(!book.execute(QStringLiteral("COMMIT")).isError());
    }
    const QString location = emptyServerBook();
    for (int move = 0; move < 2; ++move) {
        Database from;
        Database to;
        QVERIFY(!from.open(file, Database::Access::ReadOnly).isError());
        QVERIFY(!to.open(location).isError());
        QCOMPARE(BookTransfer::replace(from, to).description, QString());
    }
    Database server;
    QVERIFY(!server.open(location).isError());
    QCOMPARE(single(server, QStringLiteral("SELECT count(*) FROM \"Income\"")).toInt(), 1203);
    QCOMPARE(single(server, QStringLiteral("SELECT round(sum(\"TranAmt\") * 100) FROM \"Income\""))
                 .toDouble(),
        -1203 * 1204 / 2.0);
    QCOMPARE(single(server, DaySums::disagreementsSql()).toInt(), 0);
    // The day sums follow the next row again.
    QVERIFY(!server
                 .execute(QStringLiteral("INSERT INTO \"Income\" (\"Transaction\", \"TranAmt\", "
                                         "\"TranDate\", \"ExpenseTran\") "
                                         "VALUES ('Rent', -1, '2026-12-17', -1)"))
                 .isError());
    QCOMPARE(single(server, DaySums::disagreementsSql()).toInt(), 0);
}

void ServerBookTest::failuresAreToldInWords()
{
    const ServerBook book = *BookLocation::server(emptyServerBook());
    ServerBook nowhere = book;
    nowhere.host = QStringLiteral("/nonexistent-socket-folder");
    ServerBook missing = book;
    missing.database = QStringLiteral("no_such_book");
    const struct {
        ServerBook book;
        Result::Number number;
        const char* words;
    } cases[] = {{nowhere, Result::CannotOpen, "cannot be reached"},
        {missing, Result::FileNotFound, "has no database"}};
    for (const auto& [where, number, words] : cases) {
        Database db;
        const Result refused = db.open(BookLocation::location(where));
        QVERIFY(refused.isError());
        QCOMPARE(refused.number, int(number));
        QVERIFY2(
            refused.description.contains(QLatin1String(words)), qPrintable(refused.description));
    }
    // A user who may not act as the database's owner, making a book.
    ServerBook reader = *BookLocation::server(emptyServerBook());
    QVERIFY(runOutsideTheProgram(BookLocation::location(reader),
        {QStringLiteral("DO $$ BEGIN CREATE ROLE reader LOGIN; "
                        "EXCEPTION WHEN duplicate_object THEN NULL; END $$"),
            QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC")}));
    reader.user = QStringLiteral("reader");
    Database db;
    const Result refused = db.open(BookLocation::location(reader));
    QCOMPARE(refused.number, int(Result::ReadOnly));
    QVERIFY2(refused.description.contains(QStringLiteral("may act as the database's owner")),
        qPrintable(refused.description));
}

// A backup reads the server book at one moment: taken while another
// workstation imports, it holds every remembered bank id with its rows.
void ServerBookTest::aBackupDuringAnImportIsWhole()
{
    QTemporaryDir folder;
    const QString location = freshBook(folder.filePath(QStringLiteral("Quillmark.mdb")));
    QVERIFY(!location.isEmpty());
    {
        // Enough rows that a copy takes a while.
        Database db;
        QVERIFY(!db.open(location).isError());
        QVERIFY(
            !db.execute(QStringLiteral(
                            "INSERT INTO \"Income\" (\"Transaction\", \"TranDate\", \"TranAmt\", "
                            "\"ExpenseTran\") SELECT 'Rent', '2025-01-01', -1, -1 FROM "
                            "generate_series(1, 20000)"))
                 .isError());
    }
    QProcess importer;
    importer.start(QStringLiteral(QUILLMARK_OTHER_PROGRAM),
        {location, QStringLiteral("import-many"), QStringLiteral("60"), QStringLiteral("20")});
    QVERIFY(importer.waitForStarted());
    int backups = 0;
    while (importer.state() != QProcess::NotRunning && backups < 15) {
        const QString copy = folder.filePath(QStringLiteral("copy%1.mdb").arg(backups++));
        const Result copied = BookCopy::backup(location, copy);
        QVERIFY2(!copied.isError(), qPrintable(copied.description));
        Database db;
        QVERIFY(!db.open(copy, Database::Access::ReadOnly).isError());
        QCOMPARE(single(db,
                     QStringLiteral("SELECT count(*) FROM ImportedIds WHERE NOT EXISTS (SELECT 1 "
                                    "FROM Income WHERE \"Desc\" = 'line ' || substr(BankId, 6))"))
                     .toInt(),
            0);
        QCOMPARE(single(db, DaySums::disagreementsSql()).toInt(), 0);
    }
    QVERIFY(importer.waitForFinished(120000));
    QCOMPARE(importer.readAllStandardOutput().trimmed(), QByteArray("done"));
    QVERIFY2(backups >= 3, "the backups did not overlap the imports");
}

void ServerBookTest::anOlderServerBookIsBroughtUpToDate_data()
{
    QTest::addColumn<int>("from");
    for (int from = SchemaUpgrade::firstServerVersion; from < Schema::version; ++from)
        QTest::addRow("version %d", from) << from;
}

// Every step of the ladder from every older version a server book can have:
// the first program that opens it brings it up to what a new book holds.
void ServerBookTest::anOlderServerBookIsBroughtUpToDate()
{
    QFETCH(int, from);
    QStringList later;
    for (int version = from + 1; version <= Schema::version; ++version)
        later += SchemaUpgrade::step(version, Schema::Engine::PostgreSQL);
    // Everything a new book is made with (the trail's triggers come after
    // its starting rows), less what the later versions added.
    QStringList asItWas;
    for (const QString& statement :
        NewBook::serverStatements() + ChangeTrail::triggerStatements(Schema::Engine::PostgreSQL)) {
        if (!later.contains(statement))
            asItWas << statement;
    }
    asItWas << QStringLiteral("CREATE TABLE \"QuillmarkSchema\" (\"Version\" INTEGER NOT NULL)")
            << QStringLiteral("INSERT INTO \"QuillmarkSchema\" VALUES (%1)").arg(from);
    const QString older = emptyServerBook();
    QVERIFY(runOutsideTheProgram(older, asItWas));

    // What a book holds besides its rows: triggers, functions and indexes.
    const auto objects = [](const QString& location) {
        Database db;
        if (const Result opened = db.open(location); opened.isError())
            return QStringList{opened.description};
        QStringList names;
        QSqlQuery query(db.connection());
        query.exec(QStringLiteral(
            "SELECT tgname FROM pg_trigger WHERE NOT tgisinternal UNION ALL "
            "SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() UNION ALL "
            "SELECT proname FROM pg_proc WHERE pronamespace = current_schema()::regnamespace "
            "ORDER BY 1"));
        while (query.next())
            names << query.value(0).toString();
        names << QStringLiteral("version %1")
                     .arg(single(db, QStringLiteral("SELECT \"Version\" FROM \"QuillmarkSchema\""))
                              .toInt());
        return names;
    };
    const QStringList upgraded = objects(older);
    QCOMPARE(upgraded, objects(emptyServerBook()));
    QVERIFY(upgraded.contains(QStringLiteral("version %1").arg(Schema::version)));
    // Opened again, it is left as it is.
    QCOMPARE(objects(older), upgraded);
}

QTEST_GUILESS_MAIN(ServerBookTest)
#include "ServerBookTest.moc"
