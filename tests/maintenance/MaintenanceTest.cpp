// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/KeyedStatusBar.h"
#include "entry/GridWindows.h"
#include "main/LastEntry.h"
#include "maintenance/BookCopy.h"
#include "maintenance/frmBackup.h"
#include "maintenance/SafeCopy.h"
#include "maintenance/YearMaintenance.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Puts six rows into Income: three of 2006 and three around it. The rows of 2006 include its first
// and last day, and 2005-12-31 and 2007-01-01 lie just outside, so a year bound that is off by one
// day changes a count. 'rent 2006' starts out archived already. The order of the rows matters,
// because the tests read them back by ID.
void addYears(TestEnvironment& env)
{
    env.sql("INSERT INTO Income (\"Desc\", TranAmt, TranDate, IncomeTran, ExpenseTran, MileTran, "
            "Archive) VALUES "
            "('sale 2006', 10, '2006-03-04', -1, 0, 0, 0), ('rent 2006', -5, '2006-12-31', 0, -1, "
            "0, -1),"
            "('trip 2006', -2, '2006-01-01', 0, 0, -1, 0), ('sale 2007', 20, '2007-01-01', -1, 0, "
            "0, 0),"
            "('sale 2008', 30, '2008-02-01', -1, 0, 0, 0), ('trip 2005', -1, '2005-12-31', 0, 0, "
            "-1, 0)");
}

// Gives the whole file as bytes, so that two files can be compared exactly. A file that cannot be
// opened gives the same empty array as an empty file.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The Periodic commands and the backup window.
class MaintenanceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void archiveHidesAYearAndUnarchiveShowsItAgain();
    void purgeDeletesTheYearOnly();
    // Qt Test runs the private slots in the order declared here. A slot whose name ends in _data
    // is not a test of its own: it fills the table of rows for the slot of the same name, which
    // then runs once per row.
    void yearsAtTheEdgesOfTheDateField_data();
    void yearsAtTheEdgesOfTheDateField();
    void cancelNoAndBadYearsChangeNothing_data();
    void cancelNoAndBadYearsChangeNothing();
    void theYearIsTheSameUnderEveryLocale_data();
    void theYearIsTheSameUnderEveryLocale();
    void backupReplacesAnEarlierCopy();
    void theWindowServesTheDirectionItOpenedFor();
    void anEmptyBoxAsksForADrive();
    void restoreTakesOnlyAHealthyQuillmarkFile_data();
    void restoreTakesOnlyAHealthyQuillmarkFile();
    void aRestoreReplacesTheDatabase();
    void theMainWindowShowsTheRestoredBookAtOnce();
    void aFailedCopyLeavesBothFiles();
};

// Goes through both menu commands in turn: archiving takes the year's rows out of the two edit
// windows but leaves the main window's income figure as it was, and unarchiving brings the rows
// back.
void MaintenanceTest::archiveHidesAYearAndUnarchiveShowsItAgain()
{
    MainWindowFixture f;
    addYears(f.env);
    f.window->GetAmount();
    const QString totals = f.window->txtCYIncome->text();
    // The answers must be set before trigger(), because the command asks its questions while
    // trigger() runs. The year comes first, then the confirmation.
    f.env.prompts.answerText("2006");
    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuArchive->trigger();
    const QList<ScriptedPrompts::Shown> shown = f.env.prompts.shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.at(0).text,
        QStringLiteral("Please enter the four digit year that you wish to archive."));
    QCOMPARE(shown.at(1).text,
        QStringLiteral(
            "WARNING!! You are about to archive data.  Are you sure you want to continue?"));
    // All three rows of 2006 are marked, the first and last day of the year included. 'rent 2006'
    // was marked before the command ran and stays so.
    QCOMPARE(f.env.column("SELECT \"Desc\" FROM Income WHERE Archive = -1 ORDER BY ID"),
        (QVariantList{"sale 2006", "rent 2006", "trip 2006"}));
    {
        // The windows are made after the archiving, so their models load the changed rows, and the
        // block ends their life before the year is unarchived.
        frmEdit edit(f.env.services);
        QCOMPARE(edit.model()->rowCount(), 2); // 2007 and 2008 only
        frmEditMiles miles(f.env.services);
        // Trips have a window of their own. With 'trip 2006' archived, 'trip 2005' is the one
        // left.
        QCOMPARE(miles.model()->rowCount(), 1);
    }
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYIncome->text(), totals);

    f.env.prompts.answerText("2006");
    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuUnarchive->trigger();
    // The count falls to 0, not to 1: unarchiving also clears 'rent 2006', which had been archived
    // before the test's own command.
    QCOMPARE(f.env.column("SELECT count(*) FROM Income WHERE Archive = -1"), QVariantList{0});
    frmEdit edit(f.env.services);
    // Four rows without the trips: the sale and the rent of 2006, and the sales of 2007 and 2008.
    QCOMPARE(edit.model()->rowCount(), 4);
    QCOMPARE(f.env.prompts.messages(), QStringList{}); // no word after
}

void MaintenanceTest::purgeDeletesTheYearOnly()
{
    MainWindowFixture f;
    addYears(f.env);
    f.env.prompts.answerText("2006");
    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuPurge->trigger();
    // Entry 0 is the question for the year, entry 1 the warning that has to be answered with Yes
    // before anything is deleted.
    QCOMPARE(f.env.prompts.shown().at(1).text,
        QStringLiteral(
            "WARNING!! You are about to Purge data.  Are you sure you want to continue?"));
    // An archived row is purged like the others, so 'rent 2006' is gone too. The sale of
    // 2007-01-01 and the trip of 2005-12-31 stay, one day on either side of the year.
    QCOMPARE(f.env.column("SELECT \"Desc\" FROM Income ORDER BY ID"),
        (QVariantList{"sale 2007", "sale 2008", "trip 2005"}));
}

void MaintenanceTest::yearsAtTheEdgesOfTheDateField_data()
{
    QTest::addColumn<QString>("year");
    // The last year of four digits. An upper bound made as the first day of the next year would be
    // 10000-01-01, which as text sorts before 9999-01-01 and would match no row.
    QTest::newRow("9999") << "9999";
    // A year of three digits, stored as 0100. Without the leading zero a bound such as 100-01-01
    // would sort as text after 0100-12-31 and miss the year.
    QTest::newRow("100") << "100";
}

void MaintenanceTest::yearsAtTheEdgesOfTheDateField()
{
    QFETCH(QString, year);
    TestEnvironment env;
    // Only the stored dates are padded, 100 becoming 0100. The prompt gets the year as the user
    // would type it.
    const QString padded = year.rightJustified(4, '0');
    // Amounts 1 and 2 mark the first and last day of the tested year. Amount 3, in 2008, is the
    // row that both commands must leave alone.
    env.sql("INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES (?, 1, -1), (?, 2, -1), "
            "('2008-01-01', 3, -1)",
        {padded + "-01-01", padded + "-12-31"});
    env.prompts.answerText(year);
    env.prompts.answerYesNo(true);
    YearMaintenance::run(env.services, YearMaintenance::Action::Archive);
    QCOMPARE(env.column("SELECT TranAmt FROM Income WHERE Archive = -1 ORDER BY TranAmt"),
        (QVariantList{1.0, 2.0}));
    // The purge runs on rows the first command has just archived, and needs its own pair of
    // answers.
    env.prompts.answerText(year);
    env.prompts.answerYesNo(true);
    YearMaintenance::run(env.services, YearMaintenance::Action::Purge);
    QCOMPARE(env.column("SELECT TranAmt FROM Income"), QVariantList{3.0});
    // messages() leaves out the questions, which shown() does list, so an empty list means that
    // neither command reported anything.
    QVERIFY(env.prompts.messages().isEmpty());
}

void MaintenanceTest::cancelNoAndBadYearsChangeNothing_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("yes");
    // The number of prompts expected: 1 when the command stops at the year, 2 when it gets as far
    // as the warning.
    QTest::addColumn<int>("questions");
    // An empty text stands for Cancel. The confirmation is set to Yes in this row and the next
    // three, so a command that wrongly went on would delete rows and be noticed.
    QTest::newRow("Cancel") << "" << true << 1;
    QTest::newRow("a word") << "twenty" << true << 1;
    QTest::newRow("0") << "0" << true << 1;
    QTest::newRow("out of range") << "40000" << true << 1;
    QTest::newRow("No") << "2006" << false << 2;
    // Accepted as a year and confirmed with Yes, yet nothing goes, because no row is of the year
    // 6. Were it read as 2006, three rows would be missing.
    QTest::newRow("06 is the year 6") << "06" << true << 2;
    // This too reaches the warning and is confirmed. The minus sign must not be dropped, or the
    // rows of 2006 would be purged.
    QTest::newRow("a negative year") << "-2006" << true << 2;
}

void MaintenanceTest::cancelNoAndBadYearsChangeNothing()
{
    QFETCH(QString, answer);
    QFETCH(bool, yes);
    QFETCH(int, questions);
    MainWindowFixture f;
    addYears(f.env);
    f.env.prompts.answerText(answer);
    f.env.prompts.answerYesNo(yes);
    f.window->menu.mmuPurge->trigger();
    QCOMPARE(f.env.prompts.shown().size(), questions);
    // All six rows of addYears are still there, whichever way the command ended.
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{6});
}

void MaintenanceTest::theYearIsTheSameUnderEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    // The three locales write dates differently: month first, day first, and day first with dots.
    // A year bound passed through such a text could fail, as 12/31/2006 is no date where the day
    // comes first.
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("de_DE") << "de_DE";
}

void MaintenanceTest::theYearIsTheSameUnderEveryLocale()
{
    QFETCH(QString, locale);
    TestEnvironment env;
    addYears(env);
    // The locale is replaced after the rows are stored and before the command runs, so it can
    // affect only how the command works out its year, not the dates in the table.
    env.regional = Regional(QLocale(locale));
    env.prompts.answerText("2006");
    env.prompts.answerYesNo(true);
    YearMaintenance::run(env.services, YearMaintenance::Action::Archive);
    QCOMPARE(env.column("SELECT count(*) FROM Income WHERE Archive = -1"), QVariantList{3});
}

void MaintenanceTest::backupReplacesAnEarlierCopy()
{
    MainWindowFixture f;
    QTemporaryDir drive;
    QFile old(drive.filePath("Quillmark.mdb"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older copy");
    old.close();
    // The opener calls this with the window the menu command opens, so it has to be set before
    // trigger(). It plays the user: type the folder, then press the button.
    f.env.opener.whileOpen = [&drive](QDialog& window) {
        auto& backup = static_cast<frmBackup&>(window);
        backup.cboDrives->setEditText(drive.path());
        backup.cmdBackup->click();
    };
    f.window->menu.mmuBackup->trigger();
    QCOMPARE(f.env.prompts.messages(), QStringList{"Backup completed successfully."});
    // The copy is equal to the book byte for byte, under the name the older copy had.
    QCOMPARE(contents(drive.filePath("Quillmark.mdb")), contents(f.env.databasePath()));
    // The earlier copy is kept under its dated name; no other leftovers.
    const QStringList files = QDir(drive.path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files.size(), 2);
    QVERIFY(files.contains("Quillmark.mdb"));
    // Exactly two files were found above, so whichever of them is not Quillmark.mdb must be the
    // dated one. This way the test does not depend on how the two names sort.
    const QString dated = files.at(files.at(0) == "Quillmark.mdb" ? 1 : 0);
    QVERIFY(dated.startsWith("Quillmark-"));
    QCOMPARE(contents(drive.filePath(dated)), QByteArray("an older copy"));
}

void MaintenanceTest::theWindowServesTheDirectionItOpenedFor()
{
    MainWindowFixture f;
    QStringList seen;
    qint16 restoreFlag = 0;
    // The lambda serves both openings below and records what the window shows each time. A
    // QCOMPARE that fails in here leaves only the lambda; the test goes on but is still counted as
    // failed.
    f.env.opener.whileOpen = [&](QDialog& window) {
        auto& backup = static_cast<frmBackup&>(window);
        seen << backup.windowTitle() + "|" + backup.lblBackup->text() + "|"
                + backup.cmdBackup->text();
        // Read while the window is open, since the flag is back to No once it has closed.
        restoreFlag = f.window->blnRestore;
        QCOMPARE(backup.cboDrives->currentText(), QString());
        QCOMPARE(backup.cboDrives->findText("/"), -1); // not the system volume
    };
    f.window->menu.mmuBackup->trigger();
    QCOMPARE(restoreFlag, YesNo::No);
    f.window->menu.mmuRestore->trigger();
    QCOMPARE(restoreFlag, YesNo::Yes);
    QCOMPARE(f.window->blnRestore, YesNo::No); // false again after the window closes
    QCOMPARE(seen,
        (QStringList{"Backup|Select Drive to backup to|Backup",
            "Restore|Select Drive to restore from|Restore"}));
}

void MaintenanceTest::anEmptyBoxAsksForADrive()
{
    TestEnvironment env;
    frmMain main(env.services);
    frmBackup backup(env.services, frmBackup::Direction::Backup, &main);
    // The window is not shown and its box has not been touched. click() works on a hidden window
    // as well, so no event loop is needed.
    backup.cmdBackup->click();
    QCOMPARE(env.prompts.messages(), QStringList{"Please select a valid drive."});
    QCOMPARE(env.prompts.shown().constFirst().title, QStringLiteral("Quillmark"));
}

void MaintenanceTest::restoreTakesOnlyAHealthyQuillmarkFile_data()
{
    // The words "foreign" and "damaged" are not file contents: they tell the test which file to
    // build. Any other text that is not empty is written to the file as it stands.
    QTest::addColumn<QByteArray>("copy"); // empty: no file at all
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("garbage") << QByteArray(8192, 'g');
    QTest::newRow("a foreign SQLite file") << QByteArray("foreign");
    QTest::newRow("a damaged copy") << QByteArray("damaged");
}

void MaintenanceTest::restoreTakesOnlyAHealthyQuillmarkFile()
{
    QFETCH(QByteArray, copy);
    TestEnvironment env;
    QTemporaryDir drive;
    const QString source = drive.filePath("Quillmark.mdb");
    if (copy == "foreign") {
        TestEnvironment other;
        // The file is a sound database with the same tables as a book; its application_id alone is
        // changed, so a check of the tables would not be enough to refuse it.
        other.sql("PRAGMA application_id = 7");
        QFile::copy(other.databasePath(), source);
    } else if (copy == "damaged") {
        QFile::copy(env.databasePath(), source);
        // QFile::copy carries the source's permissions over, so the copy is made writable before
        // it is opened for damage.
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner);
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Every page after the first: the tables are there by name, their rows are not.
        file.seek(4096);
        // The file keeps its length and its first 4096 bytes, so a look at its size or header
        // finds nothing wrong. Only reading further shows the damage.
        file.write(QByteArray(int(file.size()) - 4096, '\xff'));
    } else if (!copy.isEmpty()) {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(copy);
    }
    // Taken before the windows exist, so it can be compared at the end with what the refused
    // restore left behind.
    const QByteArray before = contents(env.databasePath());
    frmMain main(env.services);
    frmBackup restore(env.services, frmBackup::Direction::Restore, &main);
    restore.cboDrives->setEditText(drive.path());
    restore.cmdBackup->click();
    // The description's words, then the reason.
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(env.prompts.messages().constFirst().startsWith(
        "Restore unsuccessfull! Please try again.\n\n"));
    QVERIFY(env.prompts.messages().constFirst().contains(
        QDir::toNativeSeparators(drive.filePath("Quillmark.mdb"))));
    // A refused copy must not have touched the book in use, not even by a byte.
    QCOMPARE(contents(env.databasePath()), before);
}

void MaintenanceTest::aRestoreReplacesTheDatabase()
{
    TestEnvironment env;
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran) "
            "VALUES ('Sales', 'today', 12, '2008-02-29', -1), ('Sales', 'before', 5, "
            "'2008-01-02', -1)");
    // A second environment plays the backup drive: its folder holds a database under the name the
    // restore looks for.
    TestEnvironment backupSide;
    // This row exists only in the backup, so counting it later tells which of the two books is in
    // place.
    backupSide.sql("INSERT INTO IncomeTran (IncTran) VALUES ('From the backup')");
    backupSide.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran) "
                   "VALUES ('Sales', 'old sale', 99, '2007-11-30', -1)");
    // The time is formatted as the question formats it, and read before the restore so that
    // nothing can have changed the file.
    const QString written
        = env.regional.shortDateTime(QFileInfo(backupSide.databasePath()).lastModified());
    frmMain main(env.services);
    frmBackup restore(env.services, frmBackup::Direction::Restore, &main);
    restore.cboDrives->setEditText(backupSide.folder());
    // No, the default: nothing is replaced.
    restore.cmdBackup->click();
    QCOMPARE(env.prompts.shown().size(), 1);
    const ScriptedPrompts::Shown asked = env.prompts.shown().constFirst();
    QCOMPARE(asked.kind, ScriptedPrompts::Shown::Kind::YesNo);
    QCOMPARE(asked.byDefault, Prompts::Answer::No);
    QVERIFY2(asked.text.contains(
                 QStringLiteral("The copy: written %1, 1 transaction, the newest dated 11/30/2007.")
                     .arg(written)),
        qPrintable(asked.text));
    QVERIFY2(asked.text.contains(QStringLiteral("The book in use: written "))
            && asked.text.contains(QStringLiteral("2 transactions, the newest dated 2/29/2008.")),
        qPrintable(asked.text));
    QCOMPARE(env.column("SELECT count(*) FROM IncomeTran WHERE IncTran = 'From the backup'"),
        QVariantList{0});
    // Forgets the first question, so that what is checked next comes from the second click alone.
    env.prompts.clear();

    env.prompts.answerYesNo(true);
    restore.cmdBackup->click();
    QCOMPARE(env.prompts.messages(),
        QStringList{
            "Restore completed successfully.  Please exit the program to use restored data."});
    // The same query as before, at the same path, now finds the marker row: the file behind env
    // has been replaced.
    QCOMPARE(env.column("SELECT count(*) FROM IncomeTran WHERE IncTran = 'From the backup'"),
        QVariantList{1});
}

void MaintenanceTest::aFailedCopyLeavesBothFiles()
{
    TestEnvironment env;
    QTemporaryDir drive;
    const QByteArray database = contents(env.databasePath());
    // A target folder that is a file, and a missing one.
    QFile blocker(drive.filePath("notafolder"));
    // A plain file in the place of a folder makes any path below it impossible.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(
        SafeCopy::copy(env.databasePath(), drive.filePath("notafolder/Quillmark.mdb")).isError());
    QVERIFY(SafeCopy::copy(env.databasePath(), drive.filePath("missing/Quillmark.mdb")).isError());
    // A source that cannot be read leaves the earlier copy as it was.
    const QString target = drive.filePath("Quillmark.mdb");
    QFile earlier(target);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier backup");
    earlier.close();
    // The source does not exist, and the target does. The target must still hold its old bytes, so
    // it may not be emptied before the source has been read.
    QVERIFY(SafeCopy::copy(drive.filePath("nothing.mdb"), target).isError());
    QCOMPARE(contents(target), QByteArray("earlier backup"));
    QCOMPARE(contents(env.databasePath()), database);

    frmMain main(env.services);
    frmBackup backup(env.services, frmBackup::Direction::Backup, &main);
    // The same failure again, now through the window, where the reason is added to the message
    // after a blank line.
    backup.cboDrives->setEditText(drive.filePath("notafolder"));
    backup.cmdBackup->click();
    QCOMPARE(env.prompts.messages(),
        QStringList{"Backup unsuccessfull! Please try again.\n\nThe folder "
            + QDir::toNativeSeparators(drive.filePath("notafolder")) + " does not exist."});
    // The window was not shown here, so the check rests on result(), which is 0 until the dialog
    // is accepted.
    QVERIFY(backup.isVisible() || !backup.result()); // stays open for another try
}

void MaintenanceTest::theMainWindowShowsTheRestoredBookAtOnce()
{
    MainWindowFixture f;
    TestEnvironment backupSide;
    backupSide.sql("INSERT INTO IncomeTran (IncTran) VALUES ('From the backup')");
    backupSide.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran) "
                   "VALUES ('From the backup', 'old sale', 99, '2008-02-01', -1)");
    // Runs while the restore window is open. The Yes has to be set before the click, because the
    // question is asked during it.
    f.env.opener.whileOpen = [&](QDialog& window) {
        // A cast to a reference throws if the menu command opened some other window, which ends
        // the test at once.
        auto& restore = dynamic_cast<frmBackup&>(window);
        restore.cboDrives->setEditText(backupSide.folder());
        f.env.prompts.answerYesNo(true);
        restore.cmdBackup->click();
    };
    f.window->menu.mmuRestore->trigger();
    // The status bar says where the book as it was is kept.
    QCOMPARE(f.window->sbrMain->panelText(LastEntry::panelKey()),
        QStringLiteral("The book as it was before the restore is kept in %1.")
            .arg(QDir::toNativeSeparators(BookCopy::safetyFolder(f.env.databasePath()))));
    // The description's message, and the window shows the restored book.
    QCOMPARE(f.env.prompts.messages(),
        QStringList{
            "Restore completed successfully.  Please exit the program to use restored data."});
    QVERIFY(!f.window->lstIncome->findItems("From the backup", Qt::MatchExactly).isEmpty());
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$99.00"));
    // What is recorded now goes into the book the window shows.
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    f.typeEntry("5", "new sale");
    f.clickItem(f.window->lstIncome, "From the backup");
    QCOMPARE(f.env.column("SELECT count(*) FROM Income WHERE \"Transaction\" = 'From the backup'"),
        QVariantList{2});
    // The restored 99 and the new 5 make 104. Both the table and the figure on the window have to
    // come from the restored book.
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$104.00"));
}

// Makes main() with a QApplication, which the windows need. The .moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(MaintenanceTest)
#include "MaintenanceTest.moc"
