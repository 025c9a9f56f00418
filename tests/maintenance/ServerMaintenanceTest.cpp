// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramSettings.h"
#include "common/Services.h"
#include "data/BookLocation.h"
#include "data/Database.h"
#include "data/DatabaseCheck.h"
#include "data/DaySums.h"
#include "maintenance/BookCopy.h"
#include "maintenance/ServerLogin.h"
#include "maintenance/YearMaintenance.h"
#include "support/ScriptedPrompts.h"
#include "support/TestBook.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns -1 when the book cannot be opened, which keeps that failure distinct from an open book
// with no transactions. Takes a server location or a file path alike.
int transactions(const QString& book)
{
    Database db;
    if (db.open(book, Database::Access::ReadOnly).isError())
        return -1;
    const QSqlRecord rows = firstRow(db, QStringLiteral("SELECT count(*) AS n FROM \"Income\""));
    return rows.value(QStringLiteral("n")).toInt();
}

// The insert is tried only after the open succeeds, and a failure of either gives false. Date and
// amount are bound as values, and -1 in IncomeTran marks the row as income.
bool addSale(const QString& book, double amount)
{
    Database db;
    return !db.open(book).isError()
        && !db.execute(QStringLiteral("INSERT INTO \"Income\" (\"Transaction\", \"TranDate\", "
                                      "\"TranAmt\", \"IncomeTran\") VALUES ('Sales', ?, ?, -1)"),
                  {QStringLiteral("2026-12-17"), amount})
                .isError();
}

} // namespace

// A server book at start-up (its password asked for, kept in memory alone),
// in the settings, and backed up to and restored from the book file format.
class ServerMaintenanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before the other tests, and a skip here skips the whole class. Without a
    // test server, then, no test below runs.
    void initTestCase();
    void thePasswordIsAskedForAndNeverKept();
    void anUnreachableServerOffersTheFile_data();
    void anUnreachableServerOffersTheFile();
    void theSettingKeepsTheLocationAlone();
    void aServerBookIsBackedUpAsABookFile();
    void aBookFileIsRestoredIntoTheServerWhole();
    void aYearIsArchivedAndPurgedOnTheServer();

private:
    // Shared by both rows of the unreachable-server test, as the program folder and as a place
    // where no server exists.
    QTemporaryDir m_folder;
};

void ServerMaintenanceTest::initTestCase()
{
    if (!testsOnServer())
        QSKIP("runs against the test server (ServerMaintenanceTest.server)");
    // Sends the standard data and settings locations to test folders, so the run does not write
    // into the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

// The first scripted password is refused and the second accepted, so ready() has to ask again
// instead of giving up. Both prompts must be of the secret kind, and the location must come back
// unchanged.
void ServerMaintenanceTest::thePasswordIsAskedForAndNeverKept()
{
    QTemporaryDir folder;
    const QString location = emptyServerBook(QStringLiteral("keeper"));
    ScriptedPrompts prompts;
    prompts.answerText(QStringLiteral("wrong"));
    prompts.answerText(QStringLiteral("letmein"));
    Services services;
    services.prompts = &prompts;
    services.programFolder = folder.path();
    services.serverBook = location;
    QVERIFY(ServerLogin::ready(services));
    QCOMPARE(services.serverBook, location);
    QCOMPARE(prompts.shown().size(), 2);
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        QCOMPARE(shown.kind, ScriptedPrompts::Shown::Kind::Secret);
    // The book opens for the rest of the run, and the password is nowhere
    // in the location or the settings.
    Database db;
    QVERIFY(!db.open(location).isError());
    QVERIFY(!location.contains(QStringLiteral("letmein")));
    // The setting has to be saved before the file is searched: this call writes Quillmark.ini,
    // which is then read as raw text so that the password would be found under any key.
    QVERIFY(ProgramSettings::setServerBook(folder.path(), location).description.isEmpty());
    QFile settings(folder.filePath(QStringLiteral("Quillmark.ini")));
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(!settings.readAll().contains("letmein"));
}

void ServerMaintenanceTest::anUnreachableServerOffersTheFile_data()
{
    QTest::addColumn<bool>("useTheFile");
    QTest::newRow("the file this time") << true;
    QTest::newRow("end") << false;
}

// Yes and No differ in what is left behind. Yes makes ready() succeed and clears serverBook, so
// databasePath() falls back to the file in the program folder. No makes it fail and keeps the
// server location.
void ServerMaintenanceTest::anUnreachableServerOffersTheFile()
{
    QFETCH(bool, useTheFile);
    ServerBook nowhere = *BookLocation::server(emptyServerBook());
    // Starts from a working location and changes just the host, to a path where nothing exists, so
    // the failure comes from the connection and not from a malformed location.
    nowhere.host = m_folder.filePath(QStringLiteral("no-server-here"));
    ScriptedPrompts prompts;
    prompts.answerYesNo(useTheFile);
    Services services;
    services.prompts = &prompts;
    services.programFolder = m_folder.path();
    services.serverBook = BookLocation::location(nowhere);
    QCOMPARE(ServerLogin::ready(services), useTheFile);
    QCOMPARE(prompts.shown().size(), 1);
    QVERIFY2(prompts.shown().constFirst().text.contains(QStringLiteral("cannot be reached")),
        qPrintable(prompts.shown().constFirst().text));
    QCOMPARE(services.serverBook.isEmpty(), useTheFile);
    if (useTheFile)
        QCOMPARE(services.databasePath(), m_folder.filePath(QStringLiteral("Quillmark.mdb")));
}

// A folder without settings reads as no server book, and storing an empty string returns it to
// that state, which is how the program goes back to using the file.
void ServerMaintenanceTest::theSettingKeepsTheLocationAlone()
{
    QTemporaryDir folder;
    const QString location = emptyServerBook();
    QCOMPARE(ProgramSettings::serverBook(folder.path()), QString());
    QVERIFY(!ProgramSettings::setServerBook(folder.path(), location).isError());
    QCOMPARE(ProgramSettings::serverBook(folder.path()), location);
    QVERIFY(!ProgramSettings::setServerBook(folder.path(), QString()).isError());
    QCOMPARE(ProgramSettings::serverBook(folder.path()), QString());
}

void ServerMaintenanceTest::aServerBookIsBackedUpAsABookFile()
{
    QTemporaryDir work;
    // The starting file has a different name from the backup, so the first backup finds its target
    // name free and the dated copy can come only from the second.
    const QString location = freshBook(work.filePath(QStringLiteral("Delivered.mdb")));
    QVERIFY(addSale(location, 1305.02));
    QVERIFY(addSale(location, 8.40));
    const QString backup = work.filePath(QStringLiteral("Quillmark.mdb"));
    // Comparing the description with an empty string, instead of testing isError(), makes a
    // failure print its reason.
    QCOMPARE(BookCopy::backup(location, backup).description, QString());
    QVERIFY(!DatabaseCheck::check(backup).isError());
    QCOMPARE(transactions(backup), 2);
    // The next backup keeps this one under its dated name.
    QVERIFY(addSale(location, 1.0));
    QCOMPARE(BookCopy::backup(location, backup).description, QString());
    QCOMPARE(transactions(backup), 3);
    // The current backup with three sales and the dated one it displaced.
    QCOMPARE(BookCopy::copiesIn(work.path()).size(), 2);
}

// The two sides hold different numbers of sales, one in the file and two on the server, so the
// result shows what happened: one means replaced, three would mean merged.
void ServerMaintenanceTest::aBookFileIsRestoredIntoTheServerWhole()
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Quillmark.mdb"));
    const QString location = freshBook(file);
    QVERIFY(addSale(file, 50.0)); // the file has one sale, the server none
    QVERIFY(addSale(location, 7.0));
    QVERIFY(addSale(location, 8.0));
    QCOMPARE(BookCopy::restore(file, location).description, QString());
    QCOMPARE(transactions(location), 1);
    Database db;
    QVERIFY(!db.open(location).isError());
    const QSqlRecord sale = firstRow(db, QStringLiteral("SELECT \"TranAmt\" FROM \"Income\""));
    // The amount confirms which sale survived; the server's own were 7 and 8.
    QCOMPARE(sale.value(QStringLiteral("TranAmt")).toDouble(), 50.0);
    // The server book as it was is kept first, as a book file.
    const QList<BookCopy::FoundCopy> kept = BookCopy::copiesIn(BookCopy::safetyFolder(location));
    QVERIFY(!kept.isEmpty());
    // Two transactions, so the safety copy was made before the restore emptied the server book.
    QCOMPARE(kept.constFirst().transactions, 2);
    // A file that is not a book changes nothing.
    QFile garbage(work.filePath(QStringLiteral("garbage.mdb")));
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    // Closing writes the buffered bytes to disk, so the restore reads the full file and refuses it
    // for its content.
    garbage.close();
    QVERIFY(BookCopy::restore(garbage.fileName(), location).isError());
    // Still the one sale from the good restore: the bad file was refused before anything on the
    // server was replaced.
    QCOMPARE(transactions(location), 1);
}

// Calls apply() with the year directly, so no prompts are involved. The four dates are the first
// and last day of 2007 and the days next to them, which makes two the right count at each step.
void ServerMaintenanceTest::aYearIsArchivedAndPurgedOnTheServer()
{
    QTemporaryDir work;
    const QString location = freshBook(work.filePath(QStringLiteral("Quillmark.mdb")));
    Database db;
    QVERIFY(!db.open(location).isError());
    const QString insert = QStringLiteral("INSERT INTO \"Income\" (\"TranDate\", \"TranAmt\", "
                                          "\"IncomeTran\") VALUES (?, 10, -1)");
    for (const char* date : {"2006-12-31", "2007-01-01", "2007-12-31", "2008-01-01"})
        QVERIFY(!db.execute(insert, {QLatin1String(date)}).isError());
    db.close();
    // Opens the book anew for each count, so it sees what apply() has stored. It gives -1 if the
    // book cannot be opened, which matches none of the expected counts.
    const auto count = [&](const char* where) {
        Database book;
        if (book.open(location).isError())
            return -1;
        return single(book,
            QStringLiteral("SELECT count(*) FROM \"Income\" WHERE %1").arg(QLatin1String(where)))
            .toInt();
    };
    QVERIFY(!YearMaintenance::apply(location, YearMaintenance::Action::Archive, 2007).isError());
    QCOMPARE(count("\"Archive\" = -1"), 2);
    QVERIFY(!YearMaintenance::apply(location, YearMaintenance::Action::Unarchive, 2007).isError());
    QCOMPARE(count("\"Archive\" = -1"), 0);
    QVERIFY(!YearMaintenance::apply(location, YearMaintenance::Action::Purge, 2007).isError());
    // The condition TRUE counts the whole table: 2006-12-31 and 2008-01-01 remain.
    QCOMPARE(count("TRUE"), 2);
    Database book;
    QVERIFY(!book.open(location).isError());
    // Deleting rows must also bring the stored day sums down; the query counts the days whose sums
    // no longer match the transactions.
    QCOMPARE(firstRow(book, DaySums::disagreementsSql()).value(QStringLiteral("days")).toInt(), 0);
}

QTEST_GUILESS_MAIN(ServerMaintenanceTest)
#include "ServerMaintenanceTest.moc"
