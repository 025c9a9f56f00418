// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"
#include "data/DaySums.h"
#include "maintenance/BookCopy.h"
#include "maintenance/SafeCopy.h"
#include "support/FreshDatabase.h"
#include "support/OlderBook.h"
#include "support/OtherProgram.h"
#include "support/TestBook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A book with enough rows to fill many pages, each row described by text.
bool bookWithRows(const QString& path, int count, const QString& description)
{
    // The tables must exist before rows can be inserted, so the empty book is made first.
    if (!freshDatabase(path))
        return false;
    Database db;
    // The recursive query counts from 1 and stops once i reaches the count, so 3 gives the rows 1,
    // 2 and 3. Each row is an expense of -1 on the same day, which makes the day's sum the
    // negative count: 5 rows give -5. The insert runs only if the book could be opened.
    return !db.open(path).isError()
        && !db.execute(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "INSERT INTO Income (\"Transaction\", TranAmt, TranDate, ExpenseTran, \"Desc\") "
                  "SELECT 'Rent', -1, '2008-02-01', -1, ? FROM n",
                  {count, description})
                .isError();
}

// True only if the whole text was accepted. The file is closed when the function returns, so a
// caller may copy it at once.
bool writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// Gives the named field of the last row the query returns. If opening or reading fails, the
// error's words come back as the value, so a failed comparison of texts shows the reason.
QVariant single(const QString& path, const QString& select, const QString& field = "v")
{
    Database db;
    // Reading only, so that looking at a copy does not alter what the test is about to check.
    if (const Result opened = db.open(path, Database::Access::ReadOnly); opened.isError())
        return opened.description;
    // A query without rows leaves this invalid.
    QVariant value;
    const Result read
        = db.select(select, [&](const Database::Row& row) { value = row.value(field); });
    return read.isError() ? QVariant(read.description) : value;
}

} // namespace

// Backups and restores that never spoil a copy, whatever lies beside it.
class BackupSafetyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aJournalLeftBesideTheOldBackupIsNotPlayedIntoTheNewOne();
    void aKilledCopysLeftoversAreRemovedTheNextTime();
    void aCopyLeftHalfWrittenIsRefusedInWords();
    void aCopyWithPartsNotOfABookIsNotRestored_data();
    void aCopyWithPartsNotOfABookIsNotRestored();
    void aLinkIsNeverFollowed();
    void aCopyThatFailsItsCheckReplacesNothing();
    void aTargetAnotherProgramHoldsIsWaitedForThenLeft_data();
    void aTargetAnotherProgramHoldsIsWaitedForThenLeft();
    void anOlderBookIsRestoredWithItsRunningTotals_data();
    void anOlderBookIsRestoredWithItsRunningTotals();
    void runningTotalsThatDisagreeAreMadeAnewOnRestore();
};

// SQLite finds a journal by the database's name alone. If the new backup took the old one's place
// while the old journal still lay there, the next opening would write yesterday's pages into
// today's copy.
void BackupSafetyTest::aJournalLeftBesideTheOldBackupIsNotPlayedIntoTheNewOne()
{
    QTemporaryDir folder;
    const QString book = folder.filePath("book/Quillmark.mdb");
    const QString target = folder.filePath("drive/Quillmark.mdb");
    QVERIFY(QDir(folder.path()).mkpath("book") && QDir(folder.path()).mkpath("drive"));
    // The two books differ in their number of rows and in their text, so a mixture of both would
    // show in either.
    QVERIFY(bookWithRows(book, 20, "today's book"));
    // Yesterday's backup, its writer killed in the middle of a write.
    QVERIFY(bookWithRows(target, 3000, "yesterday's backup"));
    QVERIFY(killedWhileWriting(target));
    // Makes sure there really is something to play back; with an empty journal the test would
    // prove nothing.
    QVERIFY(QFileInfo(target + "-journal").size() > 0);

    // An empty description means success; comparing it, not just isError(), prints the words when
    // the backup fails.
    QCOMPARE(BookCopy::backup(book, target).description, QString());
    QVERIFY(!QFileInfo::exists(target + "-journal"));
    // Gives the count and the different texts in one string. A mixed file would list both texts
    // after the count instead of one.
    const auto rows = [](const QString& path) {
        return single(
            path, "SELECT count(*) || ' ' || group_concat(DISTINCT \"Desc\") AS v FROM Income")
            .toString();
    };
    QCOMPARE(single(target, "PRAGMA integrity_check", "integrity_check").toString(),
        QStringLiteral("ok"));
    QCOMPARE(rows(target), QStringLiteral("20 today's book"));
    // Yesterday's backup is kept as it was before the stopped write: its
    // journal was played back into it first.
    const QList<BookCopy::FoundCopy> kept = BookCopy::copiesIn(folder.filePath("drive"));
    // The new backup and yesterday's, which comes second in the list.
    QCOMPARE(kept.size(), 2);
    const QString earlier = kept.at(1).path;
    QVERIFY(!QFileInfo::exists(earlier + "-journal"));
    QCOMPARE(single(earlier, "PRAGMA integrity_check", "integrity_check").toString(),
        QStringLiteral("ok"));
    // All 3000 rows are back with their old text, so nothing of the stopped write remains.
    QCOMPARE(rows(earlier), QStringLiteral("3000 yesterday's backup"));
}

void BackupSafetyTest::aKilledCopysLeftoversAreRemovedTheNextTime()
{
    QTemporaryDir folder;
    const QString book = folder.filePath("book/Quillmark.mdb");
    const QString target = folder.filePath("drive/Quillmark.mdb");
    QVERIFY(QDir(folder.path()).mkpath("book") && QDir(folder.path()).mkpath("drive"));
    QVERIFY(bookWithRows(book, 5, "today's book"));
    // Makes a file that looks last written the given number of minutes ago: 60 sets its time back
    // by 3600 seconds.
    const auto leftover = [](const QString& path, int minutesAgo) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(QByteArray(4096, 'x'));
        // The bytes must be written out before the time is set, or writing them at closing would
        // make the file look new again.
        return file.flush()
            && file.setFileTime(QDateTime::currentDateTime().addSecs(-60 * minutesAgo),
                QFileDevice::FileModificationTime);
    };
    // A copy killed an hour ago, one under way in another program, and a
    // file of the user's own.
    QVERIFY(leftover(target + ".copying-Ab12Cd", 60));
    // The name has the same form as the first, but the file is fresh, so its copy may still be
    // running.
    QVERIFY(leftover(target + ".copying-Xy34Zw", 0));
    // As old as the first, but without ".copying-" in its name. A leftover must have both the name
    // and the age to be removed.
    QVERIFY(leftover(target + ".before-move", 60));
    QCOMPARE(BookCopy::backup(book, target).description, QString());
    QVERIFY(!QFileInfo::exists(target + ".copying-Ab12Cd"));
    QVERIFY(QFileInfo::exists(target + ".copying-Xy34Zw"));
    QVERIFY(QFileInfo::exists(target + ".before-move"));
}

void BackupSafetyTest::aCopyLeftHalfWrittenIsRefusedInWords()
{
    QTemporaryDir folder;
    const QString book = folder.filePath("Quillmark.mdb");
    const QString copy = folder.filePath("drive/Quillmark.mdb");
    QVERIFY(QDir(folder.path()).mkpath("drive"));
    QVERIFY(bookWithRows(book, 5, "today's book"));
    QVERIFY(bookWithRows(copy, 3000, "a backup"));
    QVERIFY(killedWhileWriting(copy));
    // The copy is only read: its journal is not played back, and the words
    // say why it cannot be used as it is.
    QVERIFY(QFile::setPermissions(folder.filePath("drive"),
        QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    // Playing the journal back would mean writing to the copy and deleting the journal, which the
    // folder no longer allows.
    const Result refused = BookCopy::restore(copy, book);
    // The right to write is given back before the checks: a failed check leaves the function at
    // once, and the temporary folder could then not be removed.
    QFile::setPermissions(
        folder.filePath("drive"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(refused.isError());
    QVERIFY2(refused.description.contains("was being written when its writer stopped"),
        qPrintable(refused.description));
    // The refusal must come before the program's own book is touched.
    QCOMPARE(single(book, "SELECT count(*) AS v FROM Income").toInt(), 5);
}

void BackupSafetyTest::aCopyWithPartsNotOfABookIsNotRestored_data()
{
    // The change holds one or more statements with " | " between them, which the test runs one at
    // a time.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("words");
    // Once restored, such a trigger would go on halving each amount the user enters.
    QTest::newRow("a trigger of another program")
        << "CREATE TRIGGER halve AFTER INSERT ON Income BEGIN "
           "UPDATE Income SET TranAmt = TranAmt / 2 WHERE ID = new.ID; END"
        << "not a Quillmark book's";
    QTest::newRow("a view") << "CREATE VIEW big AS SELECT * FROM Income WHERE TranAmt > 100"
                            << "not a Quillmark book's";
    QTest::newRow("an index") << "CREATE INDEX byReason ON Income (Reason)"
                              << "not a Quillmark book's";
    // The name is right and only the body differs, so a check of the names alone would let it
    // through.
    QTest::newRow("a day-sum trigger changed")
        << "DROP TRIGGER DaySumsAdd | CREATE TRIGGER DaySumsAdd AFTER INSERT ON Income "
           "BEGIN SELECT 1; END"
        << "not a Quillmark book's";
    // A missing part is reported in other words than a part that does not belong.
    QTest::newRow("without a day-sum trigger") << "DROP TRIGGER DaySumsAdd"
                                               << "lacks parts of a Quillmark book";
}

void BackupSafetyTest::aCopyWithPartsNotOfABookIsNotRestored()
{
    QFETCH(QString, change);
    QFETCH(QString, words);
    QTemporaryDir folder;
    const QString book = folder.filePath("Quillmark.mdb");
    const QString copy = folder.filePath("copy.mdb");
    QVERIFY(bookWithRows(book, 5, "today's book"));
    QVERIFY(bookWithRows(copy, 7, "the copy"));
    {
        // The inner block closes the copy before the restore reads it.
        Database db;
        QVERIFY_DONE(db.open(copy));
        for (const QString& statement : change.split(QStringLiteral(" | ")))
            QVERIFY_DONE(db.execute(statement));
    }
    const Result refused = BookCopy::restore(copy, book);
    QVERIFY2(refused.description.contains(words), qPrintable(refused.description));
    // The book still has its own 5 rows, not the copy's 7.
    QCOMPARE(
        single(book, "SELECT count(*) || ' ' || group_concat(DISTINCT \"Desc\") AS v FROM Income")
            .toString(),
        QStringLiteral("5 today's book"));
}

void BackupSafetyTest::aLinkIsNeverFollowed()
{
#ifdef Q_OS_WIN
    // A skip leaves the test function here, so nothing below runs on Windows.
    QSKIP("QFile::link makes a shortcut (.lnk) on Windows, a file the file system never follows");
#endif
    QTemporaryDir folder;
    const QString book = folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(book));
    QVERIFY(QDir(folder.path()).mkpath("drive"));
    // This file lies outside the backup's folder; writing through the link would overwrite it.
    const QString precious = folder.filePath("precious.txt");
    QFile file(precious);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("someone else's file");
    // Closing writes the text out, so that the later comparison sees it.
    file.close();
    const QString target = folder.filePath("drive/Quillmark.mdb");
    QVERIFY(QFile::link(precious, target));

    const QString problem = BookCopy::backup(book, target).description;
    QVERIFY2(problem.contains("is a link to another file"), qPrintable(problem));
    QCOMPARE(contents(precious), QByteArray("someone else's file"));
    // The link itself must also remain, neither replaced by a backup nor removed.
    QVERIFY(QFileInfo(target).isSymLink());
}

void BackupSafetyTest::aCopyThatFailsItsCheckReplacesNothing()
{
    QTemporaryDir folder;
    const QString source = folder.filePath("new.txt");
    const QString target = folder.filePath("old.txt");
    QVERIFY(writeFile(source, "new") && writeFile(target, "old"));
    QString looked;
    // The check is handed the path of the new copy before it takes the target's name. Its failure
    // is what copy() returns, and the target keeps its old text.
    const QString problem = SafeCopy::copy(source, target, [&](const QString& written) {
        looked = QString::fromLatin1(contents(written));
        return Result::failure(QStringLiteral("not good enough"));
    }).description;
    QCOMPARE(problem, QStringLiteral("not good enough"));
    // The check saw the complete new text, so it runs after the writing, not before.
    QCOMPARE(looked, QStringLiteral("new"));
    QCOMPARE(contents(target), QByteArray("old"));
    // No half copy left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"new.txt", "old.txt"}));
}

void BackupSafetyTest::aTargetAnotherProgramHoldsIsWaitedForThenLeft_data()
{
    QTest::addColumn<int>("heldForMilliseconds");
    QTest::addColumn<bool>("replaced");
    // One second is well inside the five for which the copy keeps trying.
    QTest::newRow("let go after a second") << 1000 << true;
    QTest::newRow("held on") << -1 << false; // until the copy is over
}

// On Windows a file another program holds open (an antivirus, a preview)
// cannot take a new file's name: the copy tries again for five seconds,
// then says so and leaves the old file whole.
void BackupSafetyTest::aTargetAnotherProgramHoldsIsWaitedForThenLeft()
{
#ifndef Q_OS_WIN
    QSKIP("elsewhere a file held open takes the new file's name at once");
#else
    QFETCH(int, heldForMilliseconds);
    QFETCH(bool, replaced);
    QTemporaryDir folder;
    const QString source = folder.filePath("new.txt");
    const QString target = folder.filePath("old.txt");
    QVERIFY(writeFile(source, "new") && writeFile(target, "old"));
    // Held as a reader that shares the file for reading alone.
    const HANDLE held
        = CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(target).utf16()),
            GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    // The copy blocks this thread while it tries again, so the handle has to be let go from
    // another one. Below zero the thread ends at once and leaves the handle to the test.
    std::thread holder([held, heldForMilliseconds] {
        if (heldForMilliseconds >= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(heldForMilliseconds));
            CloseHandle(held);
        }
    });
    QElapsedTimer waited;
    waited.start();
    const Result copied = SafeCopy::copy(source, target);
    // Taken before the join, so that only the copy is measured.
    const qint64 elapsed = waited.elapsed();
    // The join comes before any check, since a failed check returns, and destroying a thread that
    // was not joined ends the whole program.
    holder.join();
    // The thread has not closed the handle in this case, so it is closed exactly once either way.
    if (heldForMilliseconds < 0)
        CloseHandle(held);

    QCOMPARE(contents(target), QByteArray(replaced ? "new" : "old"));
    if (replaced) {
        QVERIFY2(!copied.isError(), qPrintable(copied.description));
    } else {
        // The copy may not give up before its five seconds are over.
        QVERIFY(elapsed >= 5000);
        QCOMPARE(copied.description,
            QStringLiteral("%1 is open in another program (an antivirus or a preview may be "
                           "reading it), so it was left as it was. Close that program and try "
                           "again.")
                .arg(QDir::toNativeSeparators(target)));
    }
    // No half copy left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"new.txt", "old.txt"}));
#endif
}

void BackupSafetyTest::anOlderBookIsRestoredWithItsRunningTotals_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::newRow("version 1") << "version1.sql";
    // The same sums are expected as from the first book, so here the restore has to build the
    // running totals from the rows.
    QTest::newRow("version 1 without running totals") << "version1-early.sql";
}

void BackupSafetyTest::anOlderBookIsRestoredWithItsRunningTotals()
{
    QFETCH(QString, fixture);
    QTemporaryDir folder;
    const QString book = folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(book));
    const QString copy = folder.filePath("backup.mdb");
    QVERIFY(olderBook(fixture, copy));
    // Kept to show afterwards that bringing the older book up to date did not happen in the backup
    // itself.
    const QByteArray copyBefore = contents(copy);

    QCOMPARE(BookCopy::restore(copy, book).description, QString());
    QCOMPARE(contents(copy), copyBefore); // the backup is only read
    Database db;
    QVERIFY(!db.open(book).isError());
    // The range covers the whole of 2008, both ends given as dates.
    const QSqlRecord sums = firstRow(db, DaySums::rangeSumsSql(), {"2008-01-01", "2008-12-31"});
    QCOMPARE(sums.value("Income").toDouble(), 1000.0);
    QCOMPARE(sums.value("Expenses").toDouble(), -300.0);
    QCOMPARE(sums.value("Mileage").toDouble(), -50.0);
}

void BackupSafetyTest::runningTotalsThatDisagreeAreMadeAnewOnRestore()
{
    QTemporaryDir folder;
    const QString book = folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(book));
    const QString copy = folder.filePath("backup.mdb");
    QVERIFY(bookWithRows(copy, 5, "rent"));
    {
        Database db;
        QVERIFY(!db.open(copy).isError());
        // The rows in Income still add up to -5, so the stored sum now contradicts them.
        QVERIFY(!db.execute("UPDATE DaySums SET ExpenseSum = 1e6").isError());
    }
    QCOMPARE(BookCopy::restore(copy, book).description, QString());
    QCOMPARE(single(book, DaySums::disagreementsSql(), "days").toInt(), 0);
    // Five rows of -1 on the same day: the sum comes from the rows again, not from the altered
    // 1e6.
    QCOMPARE(single(book, "SELECT ExpenseSum AS v FROM DaySums").toDouble(), -5.0);
}

// No widgets are used here, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(BackupSafetyTest)
#include "BackupSafetyTest.moc"
