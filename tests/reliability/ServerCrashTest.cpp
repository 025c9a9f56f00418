// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/KeyedStatusBar.h"
#include "data/Book.h"
#include "data/BookTransfer.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/GridStore.h"
#include "entry/Recording.h"
#include "main/LastEntry.h"
#include "maintenance/BookCopy.h"
#include "support/FreshDatabase.h"
#include "support/ImportAll.h"
#include "support/MainWindowFixture.h"
#include "support/TestBook.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

// The server of a server book crashing and coming back while the user
// records: the window tells the user, keeps the entry, and stores it once
// the server is back, without a restart; nothing reported stored is lost and
// nothing is stored twice. A server of the test's own, for it is stopped.
class ServerCrashTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void recordingsAcrossServerCrashesAreStoredOnce();
    void importsAndGridEditsAcrossServerCrashesAreStoredOnce();
    void aBackupOrAMoveAcrossServerCrashesIsWholeOrNotMade();

private:
    bool server(const QString& command);
    // Crashes the server and waits until it is back.
    bool crashAndRestart();
    // Runs copy on a thread of its own and crashes the server while the
    // copy is inside its work, waiting for the transactions' table.
    Result copyAcrossACrash(const QString& book, const std::function<Result()>& copy);
    // Crashes the server at random moments, each followed by its coming
    // back, until stop(); how many times.
    class Crasher;

    QTemporaryDir m_folder{QStringLiteral("/tmp/quillmark-crash-XXXXXX")};
};

bool ServerCrashTest::server(const QString& command)
{
    QProcess script;
    script.start(QStringLiteral(QUILLMARK_PG_TEST_SERVER), {command, m_folder.path(), "durable"});
    return script.waitForFinished(60000) && script.exitCode() == 0;
}

namespace {

// count expenses, one a day from first, described as prefix and a number.
Result recordRows(const QString& book, int count, const QString& prefix, const QDate& first)
{
    return Book(book).use([&](Database& database) {
        for (int i = 0; i < count; ++i) {
            if (const Result stored = Recording::storeExpense(database,
                    {QStringLiteral("Rent"), 1.5, first.addDays(i),
                        QStringLiteral("%1 %2").arg(prefix).arg(i), {}});
                stored.isError())
                return stored;
        }
        return Result::success();
    });
}

} // namespace

class ServerCrashTest::Crasher {
public:
    // Up for upTo milliseconds at most between crashes.
    explicit Crasher(ServerCrashTest& test, int upTo = 600)
        : m_thread([this, &test, upTo] {
            QRandomGenerator random(31);
            while (m_running) {
                std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(100, upTo)));
                if (!m_running || !test.server("crash"))
                    break;
                ++crashes;
                std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(50, 400)));
                // The crashed server's last process may still be ending.
                bool back = false;
                for (int attempt = 0; attempt < 20 && !back; ++attempt) {
                    back = test.server("restart");
                    if (!back)
                        std::this_thread::sleep_for(std::chrono::milliseconds(250));
                }
                if (!back) {
                    qWarning("the crashed server did not start again");
                    break;
                }
            }
        })
    {
    }
    ~Crasher() { stop(); }
    void stop()
    {
        m_running = false;
        if (m_thread.joinable())
            m_thread.join();
    }
    std::atomic<int> crashes{0};

private:
    std::atomic<bool> m_running{true};
    std::thread m_thread;
};

void ServerCrashTest::initTestCase()
{
    QProcess script;
    script.start(QStringLiteral(QUILLMARK_PG_TEST_SERVER), {"start", m_folder.path(), "durable"});
    if (!script.waitForFinished(60000) || script.exitCode() != 0)
        QSKIP(qPrintable("no PostgreSQL server could be started here: "
            + QString::fromLocal8Bit(script.readAllStandardError())));
    qputenv("QUILLMARK_TEST_SERVER", script.readAllStandardOutput().trimmed());
}

void ServerCrashTest::cleanupTestCase()
{
    server("stop");
}

void ServerCrashTest::recordingsAcrossServerCrashesAreStoredOnce()
{
    MainWindowFixture f;
    QVERIFY(testsOnServer());
    Crasher crasher(*this);
    // At least thirty entries, and on until the server crashed three times.
    int entries = 0;
    int told = 0;
    for (; entries < 30 || (crasher.crashes < 3 && entries < 2000); ++entries) {
        const QString description = QStringLiteral("crash %1").arg(entries);
        f.typeEntry(QStringLiteral("%1.25").arg(entries + 1), description);
        // Not stored: the user is told, the entry stays typed, and a click
        // on the category a little later tries again.
        bool stored = false;
        for (int attempt = 0; attempt < 300 && !stored; ++attempt) {
            const qsizetype shown = f.env.prompts.shown().size();
            const QString before = f.window->sbrMain->panelText(LastEntry::panelKey());
            f.clickItem(f.window->lstExpenses, "Postage");
            // Each entry's amount is its own: a new notice is this entry's.
            const QString after = f.window->sbrMain->panelText(LastEntry::panelKey());
            stored = after != before && after.startsWith("Stored:");
            if (!stored) {
                QVERIFY2(f.env.prompts.shown().size() > shown, "a failure was not told");
                ++told;
                QTest::qWait(100);
            }
        }
        QVERIFY2(stored, qPrintable(description + " was never stored"));
    }
    crasher.stop();

    Database book;
    QVERIFY_DONE(book.open(f.env.databasePath()));
    for (int i = 0; i < entries; ++i) {
        const QString description = QStringLiteral("crash %1").arg(i);
        QVERIFY2(single(book, forTestBook("SELECT count(*) FROM Income WHERE \"Desc\" = ?"),
                     {description})
                     .toInt()
                == 1,
            qPrintable(description + " is not in the book once"));
    }
    QCOMPARE(single(book, DaySums::disagreementsSql()).toInt(), 0);
    qInfo("%d entries, %d crashes, %d failures told and tried again", entries,
        crasher.crashes.load(), told);
    QVERIFY2(crasher.crashes > 0 && told > 0, "the server never crashed while the window recorded");
}

void ServerCrashTest::importsAndGridEditsAcrossServerCrashesAreStoredOnce()
{
    QTemporaryDir folder;
    const QString book = freshBook(folder.filePath("Quillmark.mdb"));
    QVERIFY(!book.isEmpty());
    Crasher crasher(*this);
    // Statements of ten lines, each tried again until it is imported, as
    // the user would after being told: a retry after a lost answer finds
    // its lines already there by the bank's ids.
    int statements = 0;
    int retries = 0;
    for (; statements < 20 || (crasher.crashes < 3 && statements < 1000); ++statements) {
        QList<StatementLine> statement;
        for (int i = 0; i < 10; ++i) {
            StatementLine line;
            line.lineNumber = i + 1;
            line.date = QDate(2008, 1, 1).addDays(statements % 300);
            line.amount = -(statements * 10 + i + 1);
            line.description = QStringLiteral("import %1-%2").arg(statements).arg(i);
            line.bankId = QStringLiteral("crash:%1-%2").arg(statements).arg(i);
            statement << line;
        }
        Result imported = Result::failure("not tried");
        for (int attempt = 0; attempt < 300 && imported.isError(); ++attempt) {
            imported = importAll(book, statement, "Rent");
            if (imported.isError()) {
                ++retries;
                QTest::qWait(100);
            }
        }
        QVERIFY_DONE(imported);
    }
    // Grid edits of the imported lines, each tried again until the row
    // holds the new text: a retry after a lost answer finds it changed.
    int edits = 0;
    for (; edits < 20 || (crasher.crashes < 6 && edits < statements); ++edits) {
        const QString shown = QStringLiteral("import %1-0").arg(edits);
        const QString edited = QStringLiteral("edited %1").arg(edits);
        bool done = false;
        for (int attempt = 0; attempt < 300 && !done; ++attempt) {
            const Result result = Book(book).use([&](Database& database) {
                // The row as the grid reads it: not yet edited, or edited
                // by a try whose answer was lost.
                const QSqlRecord read = firstRow(database,
                    forTestBook("SELECT ID, \"Desc\" FROM Income WHERE \"Desc\" IN (?, ?)"),
                    {shown, edited});
                if (read.isEmpty())
                    return Result::failure("the row cannot be read");
                if (read.value(1).toString() == edited)
                    return Result::success();
                bool changed = false;
                const GridStore::Shown row{"Income", read.value(0).toLongLong(), {"Desc"}, {shown}};
                return GridStore::change(database, row, "Desc", edited, changed);
            });
            done = !result.isError();
            if (!done) {
                ++retries;
                QTest::qWait(100);
            }
        }
        QVERIFY2(done, qPrintable(shown + " was never edited"));
    }
    crasher.stop();

    Database db;
    QVERIFY_DONE(db.open(book));
    QCOMPARE(single(db, forTestBook("SELECT count(*) FROM Income")).toInt(), statements * 10);
    QCOMPARE(single(db,
                 forTestBook("SELECT count(*) FROM (SELECT \"Desc\" FROM Income GROUP BY "
                             "\"Desc\" HAVING count(*) > 1) AS twice"))
                 .toInt(),
        0);
    QCOMPARE(single(db, forTestBook("SELECT count(*) FROM Income WHERE \"Desc\" LIKE 'edited %'"))
                 .toInt(),
        edits);
    QCOMPARE(single(db, DaySums::disagreementsSql()).toInt(), 0);
    qInfo("%d statements, %d edits, %d crashes, %d tries again", statements, edits,
        crasher.crashes.load(), retries);
    QVERIFY2(crasher.crashes > 0 && retries > 0, "the server never crashed while importing");
}

bool ServerCrashTest::crashAndRestart()
{
    if (!server("crash"))
        return false;
    // The crashed server's last process may still be ending.
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (server("restart"))
            return true;
        QTest::qWait(250);
    }
    return false;
}

Result ServerCrashTest::copyAcrossACrash(const QString& book, const std::function<Result()>& copy)
{
    // The test holds the transactions' table, so the copy, once it reaches
    // them, waits inside its work; the server crashes while it waits.
    QSqlDatabase holder = straightConnection(book, QStringLiteral("holder"));
    QSqlDatabase watcher = straightConnection(book, QStringLiteral("watcher"));
    Result copied = Result::failure(QStringLiteral("the copy did not run"));
    if (!holder.open() || !watcher.open() || !holder.transaction()
        || !QSqlQuery(holder).exec(
            QStringLiteral("LOCK TABLE \"Income\" IN ACCESS EXCLUSIVE MODE"))) {
        qWarning("the table could not be held");
    } else {
        std::thread copier([&] { copied = copy(); });
        bool waiting = false;
        for (int look = 0; look < 3000 && !waiting; ++look) {
            QSqlQuery locks(watcher);
            waiting = locks.exec(QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted"))
                && locks.next() && locks.value(0).toInt() > 0;
            if (!waiting)
                QTest::qWait(10);
        }
        if (!waiting)
            qWarning("the copy never reached the transactions");
        if (!crashAndRestart())
            qWarning("the crashed server did not start again");
        copier.join();
    }
    holder.close();
    watcher.close();
    holder = QSqlDatabase();
    watcher = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    QSqlDatabase::removeDatabase(QStringLiteral("watcher"));
    return copied;
}

void ServerCrashTest::aBackupOrAMoveAcrossServerCrashesIsWholeOrNotMade()
{
    QTemporaryDir folder;
    const QString book = freshBook(folder.filePath("Quillmark.mdb"));
    QVERIFY(!book.isEmpty());
    QVERIFY_DONE(recordRows(book, 200, "row", QDate(2008, 1, 1)));
    // The crashes follow the copies, not a clock: each round's copy runs
    // whole and the server crashes after it, or the server crashes inside
    // it. Either way a copy fails with words or is whole.
    constexpr int rounds = 6;
    int made = 0;
    int failed = 0;
    int crashes = 0;
    const auto crashed = [&](const std::function<Result()>& copy, bool inside) {
        ++crashes;
        if (inside)
            return copyAcrossACrash(book, copy);
        const Result copied = copy();
        if (!crashAndRestart())
            qWarning("the crashed server did not start again");
        return copied;
    };

    // Backups of the server book into a file: the copy before stays, or
    // the new one is a whole book.
    const QString target = folder.filePath("backup/Quillmark.mdb");
    QVERIFY(QDir().mkpath(folder.filePath("backup")));
    for (int round = 0; round < rounds; ++round) {
        const Result copied = crashed([&] { return BookCopy::backup(book, target); }, round % 2);
        copied.isError() ? ++failed : ++made;
        if (!QFileInfo::exists(target))
            continue;
        Database copy;
        QVERIFY_DONE(copy.open(target, Database::Access::ReadOnly));
        QCOMPARE(single(copy, "PRAGMA integrity_check").toString(), QStringLiteral("ok"));
        QCOMPARE(single(copy, "SELECT count(*) FROM Income").toInt(), 200);
    }
    // Moves of a file book into the server book (one transaction on the
    // server): the server book holds all its rows or what it had before.
    const QString file = folder.filePath("moved.mdb");
    QVERIFY(freshDatabase(file));
    QVERIFY_DONE(recordRows(file, 300, "moved", QDate(2008, 2, 1)));
    int moved = 0;
    int movesFailed = 0;
    for (int round = 0; round < rounds; ++round) {
        const Result copied = crashed([&] { return BookTransfer::replace(file, book); }, round % 2);
        copied.isError() ? ++movesFailed : ++moved;
        int rows = -1;
        for (int attempt = 0; attempt < 100 && rows < 0; ++attempt) {
            const Result read = Book(book).read([&](Database& database) {
                return database.select(forTestBook("SELECT count(*) FROM Income"), {},
                    [&](const Database::Row& row) { rows = row.value(0).toInt(); });
            });
            if (read.isError())
                QTest::qWait(100);
        }
        QVERIFY2(rows == 200 || rows == 300, qPrintable(QStringLiteral("%1 rows").arg(rows)));
        if (!copied.isError())
            QCOMPARE(rows, 300);
    }
    qInfo("%d backups and %d moves made, %d and %d failed with words, %d crashes", made, moved,
        failed, movesFailed, crashes);
    // Each kind of copy is both made and cut short by a crash.
    QVERIFY(made > 0 && moved > 0);
    QVERIFY2(failed > 0 && movesFailed > 0, "no copy was cut short by the crash inside it");
}

QTEST_MAIN(ServerCrashTest)
#include "ServerCrashTest.moc"
