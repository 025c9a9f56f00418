// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/KeyedStatusBar.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "main/LastEntry.h"
#include "support/MainWindowFixture.h"
#include "support/TestBook.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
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

private:
    bool server(const QString& command);

    QTemporaryDir m_folder{QStringLiteral("/tmp/quillmark-crash-XXXXXX")};
};

bool ServerCrashTest::server(const QString& command)
{
    QProcess script;
    script.start(QStringLiteral(QUILLMARK_PG_TEST_SERVER), {command, m_folder.path(), "durable"});
    return script.waitForFinished(60000) && script.exitCode() == 0;
}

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
    // Crashes at random moments while the window records, each followed by
    // the server's coming back.
    std::atomic<bool> recording{true};
    std::atomic<int> crashes{0};
    std::thread crasher([&] {
        QRandomGenerator random(31);
        while (recording) {
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(100, 600)));
            if (!recording || !server("crash"))
                break;
            ++crashes;
            std::this_thread::sleep_for(std::chrono::milliseconds(random.bounded(50, 400)));
            if (!server("restart"))
                break;
        }
    });

    // At least thirty entries, and on until the server crashed three times.
    int entries = 0;
    int told = 0;
    for (; entries < 30 || (crashes < 3 && entries < 2000); ++entries) {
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
    recording = false;
    crasher.join();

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
    qInfo(
        "%d entries, %d crashes, %d failures told and tried again", entries, crashes.load(), told);
    QVERIFY2(crashes > 0 && told > 0, "the server never crashed while the window recorded");
}

QTEST_MAIN(ServerCrashTest)
#include "ServerCrashTest.moc"
