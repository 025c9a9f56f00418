// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"
#include "data/DaySums.h"
#include "support/FileDigest.h"
#include "support/FreshDatabase.h"
#include "support/SmallDisk.h"
#include "support/TestBook.h"

#include "data/Book.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// A program killed at random moments while it records: the file stays
// healthy and keeps every row that was reported stored. And every writing
// road cut by a power cut: under the power-cut layer, which loses what was
// not synced, the book and the files beside it keep what was reported.
class PowerCutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWhileRecordingLosesNothingReported();
    void theLayerLosesWhatWasNotSynced();
    void everyWritingRoadKeepsWhatItReported_data();
    void everyWritingRoadKeepsWhatItReported();
    void aFullDiskIsToldAndTheNextActionWorks_data();
    void aFullDiskIsToldAndTheNextActionWorks();
};

namespace {

// What one run of a road said and what was found after it.
struct Run {
    QStringList said;
    bool cut = false;
    long changes = -1;
    int reported = 0;
    QStringList wrong; // what was not as the road reported
};

// The book after the run: whole, opening, and holding what was reported.
void checkBook(const QString& path, const QStringList& said, QStringList& wrong)
{
    {
        Database db;
        if (const Result opened = db.open(path); opened.isError()) {
            wrong << "the book does not open: " + opened.description;
            return;
        }
        const QVariant check = single(db, "PRAGMA integrity_check");
        if (check.toString() != "ok")
            wrong << "integrity check: " + check.toString();
    }
    // Opened as the program opens it (an older book brought up to date).
    if (const Result opened = Book(path).use([&](Database&) { return Result::success(); });
        opened.isError()) {
        wrong << "the program cannot open the book: " + opened.description;
        return;
    }
    Database book;
    if (book.open(path).isError())
        return;
    for (const QString& line : said) {
        const QString description = line.section(' ', 1);
        if (line.startsWith("stored ") || line.startsWith("removed ")) {
            const int there
                = single(book, "SELECT count(*) FROM Income WHERE \"Desc\" = ?", {description})
                      .toInt();
            if (there != (line.startsWith("stored ") ? 1 : 0))
                wrong << QStringLiteral("%1 rows of \"%2\", reported %3")
                             .arg(there)
                             .arg(description, line.section(' ', 0, 0));
        }
    }
    const QList<QSqlRecord> twice = rowsOf(book,
        "SELECT \"Desc\" FROM Income GROUP BY \"Desc\", TranDate, TranAmt HAVING count(*) > 1");
    for (const QSqlRecord& row : twice)
        wrong << "stored twice: " + row.value(0).toString();
    // The running totals agree with the rows.
    if (const int days = single(book, DaySums::disagreementsSql()).toInt(); days != 0)
        wrong << QStringLiteral("the running totals of %1 days disagree with the rows").arg(days);
}

// The road's one change: all old or all new, and new once reported done.
void checkChange(const QString& bookPath, const QStringList& said, QStringList& wrong)
{
    const bool done = said.contains("done");
    QStringList sides;
    Database book;
    const bool open = !book.open(bookPath).isError();
    for (const QString& line : said) {
        const QStringList parts = line.split(' ');
        QString now;
        QString old;
        QString written;
        if (parts.first() == "state" && open) {
            old = parts.at(1);
            written = parts.at(2);
            now = single(book, line.section(' ', 3)).toString();
        } else if (parts.first() == "file") {
            old = parts.at(2);
            written = parts.at(3);
            now = sha256OfFile(parts.at(1));
        } else if (parts.first() == "setting") {
            old = parts.at(3);
            written = parts.at(4);
            now = QSettings(parts.at(1), QSettings::IniFormat).value(parts.at(2)).toString();
        } else if (parts.first() == "copies") {
            const QDir folder(parts.at(1));
            for (const QString& name : folder.entryList({"Quillmark-*.mdb"}, QDir::Files)) {
                if (sha256OfFile(folder.filePath(name)) != parts.at(2))
                    wrong << "the dated copy " + name + " is not the earlier copy, whole";
            }
            continue;
        } else {
            continue;
        }
        if (now == written && (old != written || done))
            sides << "new";
        else if (now == old && !done)
            sides << "old";
        else
            wrong << QStringLiteral("%1: %2 is neither what was there (%3) nor what was "
                                    "written (%4)%5")
                         .arg(line.section(' ', 0, 1), now, old, written,
                             QLatin1String(done ? ", after it was reported done" : ""));
    }
    sides.removeDuplicates();
    if (sides.size() > 1)
        wrong << "half of the change was kept";
}

// Runs the road with the environment given, in root, and checks what it left.
Run runChild(
    const QString& road, QProcessEnvironment environment, const QString& root, const QString& how)
{
    Run run;
    environment.insert("TMPDIR", root);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QUILLMARK_POWERCUT_ROAD, {road});
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished();
        run.wrong << "the road did not end (" + how + ")";
        return run;
    }
    run.said = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    run.cut = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 86;
    if (!run.cut && child.exitCode() != 0)
        run.wrong << QStringLiteral("the road failed (%1)").arg(child.exitCode());
    QString bookPath;
    for (const QString& line : std::as_const(run.said)) {
        if (line.startsWith("book "))
            bookPath = line.mid(5);
        else if (line.startsWith("changes "))
            run.changes = line.mid(8).toLong();
        else if (line.startsWith("stored ") || line.startsWith("removed ") || line == "done")
            ++run.reported;
        else if (line.startsWith("untold "))
            run.wrong << "the user was not told of a failure: " + line.mid(7);
    }
    if (!bookPath.isEmpty())
        checkBook(bookPath, run.said, run.wrong);
    checkChange(bookPath, run.said, run.wrong);
    if (!run.wrong.isEmpty())
        run.wrong
            << QStringLiteral("(road %1, %2; it said: %3)").arg(road, how, errors.right(1500));
    return run;
}

enum class Loss { ByChance, All };

// Runs the road under the layer, cut at the given change (0: not cut; one
// after the last: when it ends), in a folder of its own.
Run runRoad(const QString& road, long cutAt, quint64 seed, Loss loss = Loss::ByChance)
{
    QTemporaryDir root;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QUILLMARK_POWERCUT_LAYER);
    environment.insert("POWERCUT_ROOT", root.path());
    environment.insert("POWERCUT_SEED", QString::number(seed));
    if (cutAt > 0)
        environment.insert("POWERCUT_AT", QString::number(cutAt));
    if (loss == Loss::All)
        environment.insert("POWERCUT_LOSE_ALL", "1");
    // The sanitizers' library comes after the layer, and an ended process
    // has no leaks to tell.
    environment.insert("ASAN_OPTIONS",
        environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0:detect_leaks=0");
    return runChild(road, environment, root.path(),
        QStringLiteral("cut at %1, seed %2%3")
            .arg(cutAt)
            .arg(seed)
            .arg(QLatin1String(loss == Loss::All ? ", everything unsynced lost" : "")));
}

// Runs the road on a disk filled but for leave bytes, then frees the space.
Run runOnAFullDisk(const QString& road, const QString& disk, qint64 leave)
{
    QTemporaryDir root(disk + "/run-XXXXXX");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLMARK_FILL_DISK_LEAVE", QString::number(leave));
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
    Run run = runChild(road, environment, root.path(),
        QStringLiteral("the disk full but for %1 bytes").arg(leave));
    for (const QString& line : std::as_const(run.said)) {
        if (line.startsWith("message ") && !line.contains("disk", Qt::CaseInsensitive)
            && !line.contains("space", Qt::CaseInsensitive))
            run.wrong << "a message that does not say the disk is full: " + line.mid(8);
    }
    if (!run.said.contains("stored next"))
        run.wrong << QStringLiteral("with the space free again, the next recording failed "
                                    "(the disk full but for %1 bytes)")
                         .arg(leave);
    return run;
}

} // namespace

void PowerCutTest::killedWhileRecordingLosesNothingReported()
{
    const int rounds = qEnvironmentVariableIntValue("QUILLMARK_POWERCUT_ROUNDS") > 0
        ? qEnvironmentVariableIntValue("QUILLMARK_POWERCUT_ROUNDS")
        : 12;
    QTemporaryDir folder;
    const QString path = folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(path));

    QRandomGenerator random(20081);
    QSet<long> reported;
    long next = 1;
    for (int round = 0; round < rounds; ++round) {
        QProcess child;
        child.start(QStringLiteral(QUILLMARK_POWERCUT_CHILD), {path, QString::number(next)});
        QVERIFY(child.waitForStarted());
        // Once it is storing rows (however slowly the machine starts it),
        // the cut comes at a random moment.
        QByteArray output;
        while (!output.contains("stored") && child.waitForReadyRead(30000))
            output += child.readAllStandardOutput();
        QVERIFY2(output.contains("stored"), "the child stored nothing");
        QTest::qWait(random.bounded(150));
        child.kill(); // SIGKILL: no chance to finish anything
        QVERIFY(child.waitForFinished());
        output += child.readAllStandardOutput();
        const QList<QByteArray> lines = output.split('\n');
        for (const QByteArray& line : lines) {
            if (line.startsWith("stored ")) {
                const long number = line.mid(7).toLong();
                reported.insert(number);
                next = std::max(next, number + 2);
            }
        }
        next += 1000; // numbers of a killed child never meet the next one's
    }
    QVERIFY2(reported.size() >= rounds, "the children stored too little to prove anything");

    Database db;
    QVERIFY(!db.open(path).isError());
    const QSqlRecord check = firstRow(db, "PRAGMA integrity_check");
    QCOMPARE(check.value("integrity_check").toString(), QStringLiteral("ok"));
    QSet<long> stored;
    for (const QSqlRecord& rows : rowsOf(db, "SELECT \"Desc\" FROM Income"))
        stored.insert(rows.value("Desc").toString().toLong());
    const QSet<long> lost = reported - stored;
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 reported rows lost").arg(lost.size())));

    // The running totals agree with the rows after every interruption.
    const QSqlRecord kept = firstRow(db, DaySums::rangeSumsSql(), {"0001-01-01", "9999-12-31"});
    const QSqlRecord direct
        = firstRow(db, "SELECT Sum(TranAmt) AS Expenses FROM Income WHERE ExpenseTran = -1");
    QCOMPARE(kept.value("Expenses").toDouble(), direct.value("Expenses").toDouble());
    qInfo("%d rounds, %d rows reported stored, %d rows in the file", rounds, int(reported.size()),
        int(stored.size()));
}

void PowerCutTest::theLayerLosesWhatWasNotSynced()
{
    // A file written in place and reported written, then cut at each change
    // with several seeds: without a sync some cut loses it, with one none does.
    for (const bool synced : {false, true}) {
        const QString road = QLatin1String(synced ? "safe-write" : "unsafe-write");
        const Run whole = runRoad(road, 0, 1);
        QVERIFY2(whole.wrong.isEmpty(), qPrintable(whole.wrong.join('\n')));
        QVERIFY(whole.changes > 0);
        int lost = 0;
        for (long at = 1; at <= whole.changes + 1; ++at) {
            for (quint64 seed = 1; seed <= 6; ++seed) {
                const Run run = runRoad(road, at, seed);
                QVERIFY(run.cut);
                if (run.said.contains("done") && !run.wrong.isEmpty())
                    ++lost;
            }
        }
        if (synced)
            QCOMPARE(lost, 0);
        else
            QVERIFY2(lost > 0, "the layer lost nothing that was not synced");
    }
}

void PowerCutTest::everyWritingRoadKeepsWhatItReported_data()
{
    QTest::addColumn<QString>("road");
    for (const char* road : {"record-main", "record-mileage", "grid-edit", "grid-delete", "import",
             "undo", "archive", "unarchive", "purge", "backup", "restore", "upgrade", "rate-file",
             "mappings", "csv-report"})
        QTest::newRow(road) << QString::fromLatin1(road);
}

void PowerCutTest::everyWritingRoadKeepsWhatItReported()
{
    QFETCH(QString, road);
    // make test cuts each road at a few moments; make reliability at many.
    const int points = qEnvironmentVariableIntValue("QUILLMARK_POWERCUT_POINTS") > 0
        ? qEnvironmentVariableIntValue("QUILLMARK_POWERCUT_POINTS")
        : 3;
    const Run whole = runRoad(road, 0, 1);
    QVERIFY2(whole.wrong.isEmpty(), qPrintable(whole.wrong.join('\n')));
    QVERIFY2(whole.said.contains("done") || whole.reported > 1, "the road reported nothing");
    QVERIFY(whole.changes > 0);

    // Cut right after the road reported what it did, losing everything that
    // was not synced: a journal's removal that commits, a file's new name.
    const Run atTheEnd = runRoad(road, whole.changes + 1, 0, Loss::All);
    QVERIFY(atTheEnd.cut);
    QVERIFY2(atTheEnd.wrong.isEmpty(), qPrintable(atTheEnd.wrong.join('\n')));

    int cuts = 1;
    int reported = atTheEnd.reported;
    QStringList wrong;
    for (int point = 0; point < points; ++point) {
        // Spread over the road's changes, from the first to after the last.
        const long at = 1 + whole.changes * point / std::max(points - 1, 1);
        const Run run = runRoad(road, at, quint64(point) * 7919 + qHash(road, 0));
        cuts += run.cut ? 1 : 0;
        reported += run.reported;
        wrong += run.wrong;
    }
    qInfo("%s: %ld changes, %d cuts, %d reported, %d wrong", qPrintable(road), whole.changes, cuts,
        reported, int(wrong.size()));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
}

void PowerCutTest::aFullDiskIsToldAndTheNextActionWorks_data()
{
    everyWritingRoadKeepsWhatItReported_data();
}

void PowerCutTest::aFullDiskIsToldAndTheNextActionWorks()
{
    QFETCH(QString, road);
    // A small disk of its own, so that nothing else fills up.
    const SmallDisk disk("4m");
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    // Full at once, then with room for a little of what the road writes.
    int told = 0;
    for (const qint64 leave : {0, 8192, 65536, 262144}) {
        const Run run = runOnAFullDisk(road, disk.path(), leave);
        QVERIFY2(run.wrong.isEmpty(), qPrintable(run.wrong.join('\n')));
        for (const QString& line : run.said)
            told += line.startsWith("message ") ? 1 : 0;
    }
    qInfo("%s: %d messages", qPrintable(road), told);
}

QTEST_GUILESS_MAIN(PowerCutTest)
#include "PowerCutTest.moc"
