// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"
#include "data/DaySums.h"
#include "support/FreshDatabase.h"
#include "support/TestBook.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// A program killed at random moments while it records: the file stays
// healthy and keeps every row that was reported stored.
class PowerCutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedWhileRecordingLosesNothingReported();
};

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

QTEST_GUILESS_MAIN(PowerCutTest)
#include "PowerCutTest.moc"
