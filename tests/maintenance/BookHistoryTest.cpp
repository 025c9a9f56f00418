// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"
#include "data/DatabaseCheck.h"
#include "maintenance/BookCopy.h"
#include "maintenance/Drives.h"
#include "maintenance/frmBackup.h"
#include "maintenance/YearMaintenance.h"
#include "support/MainWindowFixture.h"
#include "support/TestBook.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Runs backups, yearly purges and restores on temporary books and reads the resulting files back,
// then feeds fixed volume lists and drive buffers to the code that offers places for a backup. A
// new backup sets the copy already at the target aside under a name made from its file time, so
// the tests stamp each backup before they make the next. Where a command asks questions, the
// answers are queued first, because they are used while the command runs. The number of
// transactions tells one copy from another.
QStringList datedCopies(const QString& folder)
{
    return QDir(folder).entryList({"Quillmark-*.mdb"}, QDir::Files, QDir::Name);
}

// Gives a file the time it was written, as a backup made that day would have.
void writtenAt(const QString& path, const QDateTime& when)
{
    QFile file(path);
    // Qt sets a file time only on an open file. A failure ends the whole run, since the dated
    // names expected later would be wrong without it.
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(when, QFileDevice::FileModificationTime))
        qFatal("cannot set the time of %s", qPrintable(path));
}

// Opens the book read-only, so counting does not alter the copy under test. A book that cannot be
// opened gives -1, which no count can equal, so it is not taken for an empty book.
int transactions(const QString& book)
{
    Database db;
    if (db.open(book, Database::Access::ReadOnly).isError())
        return -1;
    return single(db, "SELECT count(*) FROM Income").toInt();
}

} // namespace

// Backups that keep the copies before them, and a safety copy before every
// command that changes many rows.
class BookHistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void threeBackupsKeepTwoDatedCopies();
    void tenDatedCopiesAreKept();
    void aPurgeLeavesASafetyCopyThatBringsTheYearBack();
    void noSafetyCopyNoPurge();
    void aPurgeRecomputesBothHalvesOfTheTotals();
    void restoreListsTheCopiesAndTakesTheChosenOne();
    void placesAreHomeRemovableMediaAndRealFileSystems();
    void windowsDrivesAreListedInOrderWithoutTheFirst_data();
    void windowsDrivesAreListedInOrderWithoutTheFirst();
};

void BookHistoryTest::threeBackupsKeepTwoDatedCopies()
{
    TestEnvironment env;
    QTemporaryDir drive;
    const QString target = drive.filePath("Quillmark.mdb");
    // Each round adds one row before it backs up, so a copy's count is its day: the backup of day
    // 1 holds 1 transaction, that of day 2 holds 2. The second and third rounds each push the copy
    // before them to a dated name.
    for (int day = 1; day <= 3; ++day) {
        env.sql(
            "INSERT INTO Income (TranAmt, TranDate, ExpenseTran) VALUES (-1, '2008-02-01', -1)");
        QCOMPARE(BookCopy::backup(env.databasePath(), target).description, QString());
        // The stamp is read by the next round's backup: the file stamped 1 February 9:30 becomes
        // Quillmark-2008-02-01-093000.mdb when day 2 is written.
        writtenAt(target, QDateTime(QDate(2008, 2, day), QTime(9, 30)));
    }
    // The third backup is not among them: it still has the plain name, which the pattern with its
    // hyphen leaves out.
    QCOMPARE(datedCopies(drive.path()),
        (QStringList{"Quillmark-2008-02-01-093000.mdb", "Quillmark-2008-02-02-093000.mdb"}));
    // Each a whole book, each the book as it was that day.
    QCOMPARE(transactions(target), 3);
    QCOMPARE(transactions(drive.filePath("Quillmark-2008-02-01-093000.mdb")), 1);
    QCOMPARE(transactions(drive.filePath("Quillmark-2008-02-02-093000.mdb")), 2);
    for (const QString& copy : datedCopies(drive.path()))
        QVERIFY(!DatabaseCheck::check(drive.filePath(copy)).isError());
}

void BookHistoryTest::tenDatedCopiesAreKept()
{
    TestEnvironment env;
    QTemporaryDir drive;
    const QString target = drive.filePath("Quillmark.mdb");
    // Thirteen backups set twelve copies aside, those of 1 to 12 March, while the thirteenth keeps
    // the plain name. With ten kept, the two oldest go and 3 to 12 March remain.
    for (int day = 1; day <= 13; ++day) {
        QCOMPARE(BookCopy::backup(env.databasePath(), target).description, QString());
        writtenAt(target, QDateTime(QDate(2008, 3, day), QTime(9, 30)));
    }
    const QStringList kept = datedCopies(drive.path());
    QCOMPARE(kept.size(), BookCopy::keptCopies);
    // The names carry year, month and day in that order, so sorting by name is sorting by time and
    // the first entry is the oldest copy.
    QCOMPARE(kept.constFirst(), QStringLiteral("Quillmark-2008-03-03-093000.mdb"));
    QCOMPARE(kept.constLast(), QStringLiteral("Quillmark-2008-03-12-093000.mdb"));
}

void BookHistoryTest::aPurgeLeavesASafetyCopyThatBringsTheYearBack()
{
    TestEnvironment env;
    env.sql("INSERT INTO Income (TranAmt, TranDate, IncomeTran) VALUES (10, '2006-03-04', -1), "
            "(20, '2007-01-01', -1)");
    // The year and the yes must both be waiting before the purge starts, in the order in which it
    // asks for them.
    env.prompts.answerText("2006");
    env.prompts.answerYesNo(true);
    YearMaintenance::run(env.services, YearMaintenance::Action::Purge);
    QVERIFY(env.prompts.messages().isEmpty()); // a safety copy says nothing
    QCOMPARE(env.column("SELECT TranAmt FROM Income"), QVariantList{20.0});

    const QString safety = env.folder() + "/safety";
    const QStringList copies = datedCopies(safety);
    QCOMPARE(copies.size(), 1);
    // An empty description means success. Comparing the text instead of a flag puts the reason
    // into the test's output when the restore fails.
    QCOMPARE(BookCopy::restore(safety + "/" + copies.constFirst(), env.databasePath()).description,
        QString());
    // The restore replaces the whole book, so the purged 10 of 2006 is back beside the 20 of 2007.
    QCOMPARE(env.column("SELECT TranAmt FROM Income ORDER BY TranAmt"), (QVariantList{10.0, 20.0}));
}

void BookHistoryTest::noSafetyCopyNoPurge()
{
    TestEnvironment env;
    env.sql("INSERT INTO Income (TranAmt, TranDate, IncomeTran) VALUES (10, '2006-03-04', -1)");
    QFile blocker(env.folder() + "/safety"); // a file where the folder would go
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    env.prompts.answerText("2006");
    env.prompts.answerYesNo(true);
    YearMaintenance::run(env.services, YearMaintenance::Action::Purge);
    // One message alone: the purge stops at the failed copy and does not go on to report anything
    // else.
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(env.prompts.messages().constFirst().startsWith(
        "The year 2006 was not changed.\n\nNo safety copy of your books could be made"));
    QCOMPARE(env.column("SELECT TranAmt FROM Income"), QVariantList{10.0});
}

void BookHistoryTest::aPurgeRecomputesBothHalvesOfTheTotals()
{
    TestEnvironment env; // today is 1 March 2008
    env.sql("UPDATE Type SET Show = -1");
    env.sql("INSERT INTO Income (TranAmt, TranDate, IncomeTran) VALUES (70, '2007-02-01', -1), "
            "(30, '2008-02-01', -1)");
    frmMain window(env.services);
    // The totals are computed at start-up, so the 70 of last year is on screen before the purge
    // and the test can see it go.
    QVERIFY(window.startUp());
    QCOMPARE(window.txtLYIncome->text(), QStringLiteral("$70.00"));
    env.prompts.answerText("2007");
    env.prompts.answerYesNo(true);
    // The command is run from the window's own menu, not through YearMaintenance directly, because
    // it is the window that has to refresh its boxes afterwards.
    window.menu.mmuPurge->trigger();
    // No figure of the purged year stays on screen.
    QCOMPARE(window.txtLYIncome->text(), QStringLiteral("$0.0"));
    QCOMPARE(window.txtCYIncome->text(), QStringLiteral("$30.00"));
}

void BookHistoryTest::restoreListsTheCopiesAndTakesTheChosenOne()
{
    TestEnvironment env;
    // The backups in ~/Backups, with home a folder of the test's own.
    QTemporaryDir home;
    // The environment belongs to the whole process, so the real value is kept to be put back for
    // the tests that follow.
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    QVERIFY(QDir(home.path()).mkdir("Backups"));
    const QString target = home.filePath("Backups/Quillmark.mdb");
    // Leaves two files: Quillmark.mdb with 2 transactions, stamped 2 February, and the dated copy
    // of 1 February with 1.
    for (int day = 1; day <= 2; ++day) {
        env.sql(
            "INSERT INTO Income (TranAmt, TranDate, ExpenseTran) VALUES (-1, '2008-02-01', -1)");
        QCOMPARE(BookCopy::backup(env.databasePath(), target).description, QString());
        writtenAt(target, QDateTime(QDate(2008, 2, day), QTime(9, 30)));
    }
    // With the book emptied, any transactions found at the end can only have come from a restored
    // copy.
    env.sql("DELETE FROM Income");
    frmMain main(env.services);
    frmBackup restore(env.services, frmBackup::Direction::Restore, &main);
#ifdef Q_OS_WIN
    // Windows has no "~": the folder is typed.
    restore.cboDrives->setEditText(QDir::toNativeSeparators(home.filePath("Backups")));
#else
    restore.cboDrives->setEditText("~/Backups"); // a leading ~ is the home folder
#endif
    QCOMPARE(restore.lstCopies->count(), 2);
    QVERIFY(restore.lstCopies->item(0)->text().startsWith("Quillmark.mdb"));
    QVERIFY(restore.lstCopies->item(0)->text().contains("2 transactions"));
    QVERIFY(restore.lstCopies->item(1)->text().startsWith("Quillmark-2008-02-01-093000.mdb"));
    QVERIFY(restore.lstCopies->item(1)->text().contains("2/1/2008 9:30 AM, 1 transaction"));
    QCOMPARE(restore.lstCopies->currentRow(), 0); // the default, as always

    // Chosen after the folder is typed, since typing it is what fills the list. The second row is
    // picked so that the result differs from the default's.
    restore.lstCopies->setCurrentRow(1);
    env.prompts.answerYesNo(true);
    restore.cmdBackup->click();
    QCOMPARE(env.prompts.messages(),
        QStringList{
            "Restore completed successfully.  Please exit the program to use restored data."});
    // One transaction is the dated copy's count; the default row would have given 2.
    QCOMPARE(transactions(env.databasePath()), 1);
    qputenv("HOME", realHome);
}

void BookHistoryTest::placesAreHomeRemovableMediaAndRealFileSystems()
{
    // Each volume is its mount point, device, file system and whether it is ready. The root, the
    // proc and tmpfs mounts and the volume that is not ready must drop out.
    const QList<Drives::Volume> volumes{{"/", "/dev/sda1", "ext4", true},
        {"/proc", "proc", "proc", true}, {"/run", "tmpfs", "tmpfs", true},
        {"/data", "/dev/sdb1", "ext4", true}, {"/media/ann/STICK", "/dev/sdc1", "vfat", true},
        {"/run/media/ann/CARD", "/dev/mmcblk0p1", "exfat", true},
        {"/mnt/gone", "/dev/sdd1", "ext4", false}, {"/srv/share", "server:/export", "nfs", true}};
    // Home comes first, then the removable media, then the other file systems: /data stands before
    // the stick in the input and after the card in the result.
    QCOMPARE(Drives::places(volumes, "/home/ann"),
        (QStringList{
            "/home/ann", "/media/ann/STICK", "/run/media/ann/CARD", "/data", "/srv/share"}));
    QCOMPARE(Drives::expandHome("~/Backups"), QDir::homePath() + "/Backups");
    // Only a leading ~ is replaced; one further along the path is part of a name.
    QCOMPARE(Drives::expandHome("/x/~y"), QStringLiteral("/x/~y"));
}

void BookHistoryTest::windowsDrivesAreListedInOrderWithoutTheFirst_data()
{
    // The lengths are given by hand because the text holds null bytes, at which QByteArray would
    // otherwise stop. Each drive takes 4 bytes with its closing null, so three make 12.
    QTest::addColumn<QByteArray>("buffer"); // as GetLogicalDriveStringsA fills it
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("a stick and a card")
        << QByteArray("C:\\\0E:\\\0F:\\\0", 12) << QStringList{"E:\\", "F:\\"};
    // The first entry is dropped by its position, not its letter: after A: the listing starts with
    // C:, which the row above leaves out.
    QTest::newRow("a floppy first")
        << QByteArray("A:\\\0C:\\\0D:\\\0", 12) << QStringList{"C:\\", "D:\\"};
    QTest::newRow("the system's alone") << QByteArray("C:\\\0", 4) << QStringList{};
    QTest::newRow("none") << QByteArray() << QStringList{};
}

void BookHistoryTest::windowsDrivesAreListedInOrderWithoutTheFirst()
{
    QFETCH(QByteArray, buffer);
    QFETCH(QStringList, listed);
    QCOMPARE(Drives::driveLetters(buffer), listed);
}

QTEST_MAIN(BookHistoryTest)
#include "BookHistoryTest.moc"
