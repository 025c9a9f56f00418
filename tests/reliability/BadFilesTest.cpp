// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/GridWindows.h"
#include "entry/TransactionRecorder.h"
#include "main/frmMain.h"
#include "maintenance/frmBackup.h"
#include "maintenance/YearMaintenance.h"
#include "reports/ReportComponent.h"
#include "reports/YearReports.h"
#include "support/TestEnvironment.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Gives the raw bytes without going through SQLite, so it works on a damaged file as well.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every part of the program meets a database file in a bad state: each one
// says so clearly, none crashes or hangs, and the file is left as it was.
class BadFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyPartCopesWithABadFile_data();
    void everyPartCopesWithABadFile();
};

void BadFilesTest::everyPartCopesWithABadFile_data()
{
    QTest::addColumn<QString>("kind");
    // The text serves as both the row's name and the kind the test compares. The last kind has no
    // comparison of its own there and falls to the final else.
    for (const char* kind :
        {"zero bytes", "garbage", "truncated", "foreign", "locked by another program"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void BadFilesTest::everyPartCopesWithABadFile()
{
    QFETCH(QString, kind);
    TestEnvironment env;
    // One stored row, so that an empty list further down means the file could not be read, not
    // that the book was empty.
    env.sql("INSERT INTO Income (\"Transaction\", TranAmt, TranDate, ExpenseTran) VALUES ('Rent', "
            "-5, '2008-01-01', -1)");
    QFile file(env.databasePath());
    // Optional, so that the connection object can be let go before its name is removed at the end.
    std::optional<QSqlDatabase> holder;
    if (kind == "zero bytes") {
        QVERIFY(file.resize(0));
    } else if (kind == "garbage") {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Without SQLite's header at the start this is no database at all.
        file.write(QByteArray(16384, 'q'));
        file.close();
    } else if (kind == "truncated") {
        // The header survives, but pages it counts on are gone.
        QVERIFY(file.resize(file.size() / 2));
    } else if (kind == "foreign") {
        // The mark lies in the file's header: the tables stay readable, and only the mark sets the
        // file apart.
        env.sql("PRAGMA application_id = 42");
    } else {
        // A name of its own keeps this connection apart from the program's.
        holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder->setDatabaseName(env.databasePath());
        QVERIFY(holder->open());
        QSqlQuery lock(*holder);
        // The transaction stays open through all the parts below, until the ROLLBACK near the end.
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
    }
    // Taken after the damage and before any window opens the file.
    const QByteArray before = contents(env.databasePath());

    {
        frmMain window(env.services);
        QVERIFY(window.startUp()); // shown, with the lists empty and a message
        QCOMPARE(window.lstIncome->count(), 0);
        QVERIFY(!env.prompts.messages().isEmpty());
        // A bad file is reported, but must not end the program.
        QCOMPARE(env.programEnd.requests, 0);
        // Emptied before each step, so that the next message looked at belongs to that step.
        env.prompts.clear();

        window.txtAmt->setText("$12.50");
        window.txtDesc->setText("kept");
        window.findChild<TransactionRecorder*>()->recordExpense("Rent");
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(env.prompts.messages().constFirst().startsWith("The transaction was not stored."));
        // The typed amount and description stay in the fields, so the user does not have to enter
        // them again.
        QCOMPARE(window.txtAmt->text(), QStringLiteral("$12.50"));
        QCOMPARE(window.txtDesc->text(), QStringLiteral("kept"));
        QCOMPARE(env.programEnd.requests, 0);
    }
    {
        frmMain window(env.services);
        env.prompts.clear();
        frmEdit edit(env.services);
        QCOMPARE(edit.model()->rowCount(), 0);
        QVERIFY(env.prompts.messages().constFirst().startsWith("The rows could not be read."));
        env.prompts.clear();

        ReportComponent component(env.services);
        runReport(component, env.services.programFile("TotalIncome.rpt"),
            YearReports::currentYearFormula(YearReports::Kind::Income));
        // No report window may appear, not even an empty one.
        QVERIFY(env.reportViewer.shown.empty());
        QCOMPARE(env.prompts.shown().size(), 1);
        QCOMPARE(env.prompts.shown().constFirst().title, ReportComponent::messageTitle());
        env.prompts.clear();

        // The answers are set before run(), which asks for the year and a confirmation while it is
        // running.
        env.prompts.answerText("2008");
        env.prompts.answerYesNo(true);
        YearMaintenance::run(env.services, YearMaintenance::Action::Purge);
        QVERIFY(env.prompts.messages().constFirst().startsWith("The year 2008 was not changed."));
        env.prompts.clear();

        // A restore from a bad file is refused; the program's file stays.
        QTemporaryDir drive;
        // The lock does not travel with the bytes: in the locked case it is the program's own file
        // that is held, not this copy.
        QVERIFY(QFile::copy(env.databasePath(), drive.filePath("Quillmark.mdb")));
        frmBackup restore(env.services, frmBackup::Direction::Restore, &window);
        restore.cboDrives->setEditText(drive.path());
        env.prompts.answerYesNo(true);
        restore.cmdBackup->click();
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY(env.prompts.messages().constFirst().startsWith(
            "Restore unsuccessfull! Please try again.\n\n"));
    }
    if (holder) {
        // The query is a temporary, gone at the end of the statement, so it does not keep the
        // connection in use.
        QSqlQuery(*holder).exec("ROLLBACK");
        holder->close();
        // Qt warns that a connection is still in use if it is removed while an object refers to
        // it, so the last one goes first.
        holder.reset();
        QSqlDatabase::removeDatabase("holder");
    }
    // Compared byte for byte, after every part has had its turn and the lock is gone.
    QCOMPARE(contents(env.databasePath()), before);
}

QTEST_MAIN(BadFilesTest)
#include "BadFilesTest.moc"
