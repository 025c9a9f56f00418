// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/LastFolders.h"
#include "entry/frmChangeHistory.h"
#include "entry/frmReceipts.h"
#include "entry/GridView.h"
#include "entry/GridWindows.h"
#include "entry/ReceiptAttaching.h"
#include "maintenance/frmBackup.h"
#include "maintenance/frmYearEnd.h"
#include "reports/ReportPreview.h"
#include "support/MainWindowFixture.h"
#include "support/ReceiptSamples.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Looks through all children of the window, nested ones included, for the exact caption with its &
// for the shortcut. A missing button ends the whole run through qFatal, so callers may use the
// result without checking for null.
QPushButton* buttonOf(QWidget& window, const QString& text)
{
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
}

// Opens the one dialog of a road through the program's own windows.
using Road = std::function<void(MainWindowFixture&)>;

// Triggers the summary report from the menu, takes the report the test viewer collected and puts
// it into a real preview, whose button then opens the dialog. The caption must match the button's
// text exactly, & and dots included.
void reportButton(MainWindowFixture& f, const char* caption)
{
    f.window->menu.mmuSumRep->trigger();
    ReportPreview preview(std::move(f.env.reportViewer.shown.back()), f.env.services);
    // The report was moved into the preview, so the list holds only an emptied entry; it is
    // cleared before the next run of the road.
    f.env.reportViewer.shown.clear();
    buttonOf(preview, QLatin1String(caption))->click();
}

// Gives act an edit window on a book with at least one entry. Each call inserts another entry, so
// a road that runs three times in one test finds more rows each time; row 0 is there in every
// case. The window lives only until act returns.
void withReceipt(MainWindowFixture& f, const std::function<void(frmEdit&)>& act)
{
    f.env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
              "VALUES ('Rent', 'Office rent', -100, '2008-02-01', -1)");
    frmEdit edit(f.env.services);
    // Set before act runs, so that the button it clicks finds a current entry.
    edit.grid()->setCurrentIndex(edit.grid()->model()->index(0, 1));
    act(edit);
}

} // namespace

// Every file and folder dialog opens where its kind of file went last; the
// first time in the user's documents folder, made when it is missing.
class FileDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void eachKindOpensWhereItWentLast_data();
    void eachKindOpensWhereItWentLast();
    void aFolderThatIsGoneGivesTheDocumentsFolder();
    void aBackupOffersToMakeAMissingFolder();
    void theYearEndPackageMakesAMissingFolderAfterAsking();
    void theBackupBoxShowsALongPathWhole();

private:
    // Stands in for the home folder during the whole class and is deleted together with the test
    // object, after cleanupTestCase has put HOME back.
    QTemporaryDir m_home;
    QByteArray m_realHome;
};

// The documents folder the dialogs start in: the test's own home's; on
// Windows, where the shell names it whatever HOME says, the user's own,
// which the test never removes.
QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void FileDialogsTest::initTestCase()
{
    // A home of the test's own, without a documents folder.
    m_realHome = qgetenv("HOME");
    // Has to happen before any test asks for the documents folder: eachKindOpensWhereItWentLast
    // removes that folder with everything in it, so it must not be the one of the person running
    // the tests.
    qputenv("HOME", m_home.path().toUtf8());
    qunsetenv("XDG_DOCUMENTS_DIR");
    // On Linux, Qt looks in this configuration folder for user-dirs.dirs, which can name a
    // documents folder anywhere. Unset, the lookup falls back to .config in the temporary home,
    // where no such file exists.
    qunsetenv("XDG_CONFIG_HOME");
}

void FileDialogsTest::cleanupTestCase()
{
    qputenv("HOME", m_realHome);
}

// A road is a function that drives the program up to one dialog, so the test can treat all of them
// alike. The second column tells whether the dialog asks for a folder or a file, which decides
// what kind of answer the test gives.
void FileDialogsTest::eachKindOpensWhereItWentLast_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<bool>("folder"); // a folder dialog, else a file's
    QTest::addRow("importing a statement")
        << Road([](MainWindowFixture& f) { f.window->menu.mmuImport->trigger(); }) << false;
    QTest::addRow("attaching a receipt") << Road([](MainWindowFixture& f) {
        withReceipt(f, [](frmEdit& edit) { edit.cmdAttach->click(); });
    }) << false;
    QTest::addRow("saving a receipt") << Road([](MainWindowFixture& f) {
        withReceipt(f, [&f](frmEdit& edit) {
            const QString slip = f.env.folder() + QStringLiteral("/slip.png");
            QVERIFY(writeSample(slip, samplePicture()));
            // The receipt is attached directly and not through the attach dialog, so the only
            // dialog this road opens is the one for saving. It must be attached before the
            // receipts window is built for the entry.
            QCOMPARE(ReceiptAttaching::attach(
                         f.env.services, edit.model()->idOf(0), {slip}, ChangeTrail::Road::Grid),
                1);
            frmReceipts receipts(f.env.services, edit.model()->idOf(0), QStringLiteral("rent"));
            // Saving works on the chosen receipt, so one is selected before the click.
            receipts.lstReceipts->setCurrentRow(0);
            receipts.cmdSave->click();
        });
    }) << false;
    QTest::addRow("a report as PDF")
        << Road([](MainWindowFixture& f) { reportButton(f, "Save as P&DF..."); }) << false;
    QTest::addRow("a report as CSV")
        << Road([](MainWindowFixture& f) { reportButton(f, "E&xport CSV..."); }) << false;
    QTest::addRow("a report as xlsx")
        << Road([](MainWindowFixture& f) { reportButton(f, "Export &Spreadsheet (.xlsx)..."); })
        << false;
    QTest::addRow("the change history") << Road([](MainWindowFixture& f) {
        frmChangeHistory history(f.env.services);
        history.cmdExport->click();
    }) << false;
    QTest::addRow("the backup's folder") << Road([](MainWindowFixture& f) {
        frmBackup backup(f.env.services, frmBackup::Direction::Backup, f.window.get());
        backup.cmdBrowse->click();
    }) << true;
    QTest::addRow("the restore's folder") << Road([](MainWindowFixture& f) {
        frmBackup restore(f.env.services, frmBackup::Direction::Restore, f.window.get());
        restore.cmdBrowse->click();
    }) << true;
    QTest::addRow("the year-end package's folder") << Road([](MainWindowFixture& f) {
        frmYearEnd yearEnd(f.env.services, f.window.get());
        // The window opens with a folder already in this box. Emptying it leaves the browse dialog
        // to find its starting folder without that text.
        yearEnd.txtFolder->clear();
        yearEnd.cmdBrowse->click();
    }) << true;
}

void FileDialogsTest::eachKindOpensWhereItWentLast()
{
    QFETCH(Road, road);
    QFETCH(bool, folder);
    const QString documents = documentsFolder();
#ifndef Q_OS_WIN
    // With the folder gone at the start of each row, finding it after the first run proves that
    // opening the dialog made it.
    QDir(documents).removeRecursively(); // the test's own home's
#endif
    QTemporaryDir elsewhere;
    MainWindowFixture f;
    // Reduces the last recorded question to a folder. Folder dialogs and file dialogs that start
    // in an existing folder are taken as they are; a suggested file such as "/docs/report.pdf"
    // gives its parent "/docs".
    const auto openedIn = [&] {
        const QString where = f.env.files.asked().constLast().where;
        return folder || QFileInfo(where).isDir() ? where : QFileInfo(where).absolutePath();
    };

    road(f);
    QVERIFY(!f.env.files.asked().isEmpty());
    QCOMPARE(openedIn(), documents);
    QVERIFY(QFileInfo(documents).isDir()); // made for it

    // The user goes elsewhere; the next time the dialog opens there.
    const QString chosen = folder ? elsewhere.path() : elsewhere.filePath("chosen.file");
    // The test itself does not create chosen.file: what counts is the folder around it, which must
    // be remembered from the path alone.
    f.env.files.answer(chosen);
    // Two runs are needed. The first still opens in the old place and receives the answer; only
    // the second shows where the dialog starts after that choice.
    road(f);
    road(f);
    QCOMPARE(openedIn(), elsewhere.path());
}

void FileDialogsTest::aFolderThatIsGoneGivesTheDocumentsFolder()
{
    TestEnvironment env;
    const QString books = env.services.booksFolder();
    {
        // The inner block sets the lifetime: at its closing brace the QTemporaryDir deletes the
        // folder, while the remembered entry stays.
        QTemporaryDir gone;
        // A whole file path is handed over, but only its folder is kept, filed under the books
        // folder and the kind. The next line gets gone.path() back, without "report.pdf".
        LastFolders::remember(books, LastFolders::Kind::ReportPdf, gone.filePath("report.pdf"));
        QCOMPARE(LastFolders::start(books, LastFolders::Kind::ReportPdf), gone.path());
        // Another kind keeps its own.
        QCOMPARE(LastFolders::start(books, LastFolders::Kind::ReportCsv), documentsFolder());
    }
    // The same question as inside the block, now about a folder that no longer exists, so the
    // remembered path must be passed over.
    QCOMPARE(LastFolders::start(books, LastFolders::Kind::ReportPdf), documentsFolder());
}

void FileDialogsTest::aBackupOffersToMakeAMissingFolder()
{
    TestEnvironment env;
    QTemporaryDir drive;
    // Neither "backups" nor "2008" exists on the empty drive, so making the folder has to make its
    // parent as well.
    const QString missing = drive.filePath(QStringLiteral("backups/2008"));
    frmBackup backup(env.services, frmBackup::Direction::Backup, nullptr);
    backup.cboDrives->setEditText(missing);
    backup.cmdBackup->click(); // answered No
    QCOMPARE(env.prompts.shown().size(), 1);
    QCOMPARE(env.prompts.shown().constFirst().text,
        QStringLiteral("The folder %1 does not exist.  Make it and back up into it?")
            .arg(QDir::toNativeSeparators(missing)));
    QVERIFY(!QFileInfo::exists(missing));
    // Cleared so that the checks after the next click see that click's prompts alone.
    env.prompts.clear();

    // The answer has to be set before the click, because the question is asked while the click is
    // being handled.
    env.prompts.answerYesNo(true);
    backup.cmdBackup->click();
    // The list of messages holds the outcome alone; the yes/no question before it is not among
    // them.
    QCOMPARE(env.prompts.messages(), QStringList{"Backup completed successfully."});
    QVERIFY(QFileInfo(missing + QStringLiteral("/Quillmark.mdb")).isFile());
    // The folder the user typed is remembered like one chosen in a dialog, so the next backup can
    // start there.
    QCOMPARE(LastFolders::last(env.services.booksFolder(), LastFolders::Kind::Backup), missing);
    env.prompts.clear();

    // A folder that cannot be made says why, after the described words.
    QFile blocker(drive.filePath(QStringLiteral("a file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    frmBackup again(env.services, frmBackup::Direction::Backup, nullptr);
    again.cboDrives->setEditText(drive.filePath(QStringLiteral("a file/inside")));
    env.prompts.answerYesNo(true);
    again.cmdBackup->click();
    QCOMPARE(env.prompts.messages().size(), 1);
    // The usual failure text comes first, then a blank line and the reason. The words are compared
    // letter for letter, so a change to the window's text has to be made here too.
    QVERIFY2(env.prompts.messages().constFirst().startsWith(
                 QStringLiteral("Backup unsuccessfull! Please try again.\n\nThe folder ")),
        qPrintable(env.prompts.messages().constFirst()));
    QVERIFY(env.prompts.messages().constFirst().contains(QStringLiteral("cannot be made")));
}

void FileDialogsTest::theYearEndPackageMakesAMissingFolderAfterAsking()
{
    TestEnvironment env;
    // The package is for the year before the clock's: on 3 January 2027 it must be that of 2026,
    // as the message checked below says.
    env.clock.set(QDateTime(QDate(2027, 1, 3), QTime(9, 0)));
    QTemporaryDir drive;
    const QString missing = drive.filePath(QStringLiteral("accountant/2026"));
    {
        frmYearEnd window(env.services, nullptr);
        // The documents folder is offered the first time.
        QCOMPARE(QDir::fromNativeSeparators(window.txtFolder->text()), documentsFolder());
        window.txtFolder->setText(QDir::toNativeSeparators(missing));
        window.chkCloseFirst->setChecked(false);
        window.cmdMake->click(); // answered No: nothing is made
        QCOMPARE(env.prompts.shown().constFirst().text,
            QStringLiteral("The folder %1 does not exist.  Make it and put the package into it?")
                .arg(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFileInfo::exists(missing));
        env.prompts.clear();
        env.prompts.answerYesNo(true);
        window.cmdMake->click();
        // value(0) gives an empty string when there was no message, so that case fails the check
        // instead of reading past the end of the list.
        QVERIFY2(env.prompts.messages().value(0).startsWith(
                     QStringLiteral("The year-end package of 2026 is in ")),
            qPrintable(env.prompts.messages().join('\n')));
        // The package goes into a folder of its own inside the chosen one, so exactly one
        // subfolder must have appeared.
        QCOMPARE(QDir(missing).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }
    // And it is offered again next time.
    frmYearEnd next(env.services, nullptr);
    QCOMPARE(QDir::fromNativeSeparators(next.txtFolder->text()), missing);
}

void FileDialogsTest::theBackupBoxShowsALongPathWhole()
{
    TestEnvironment env;
    frmBackup backup(env.services, frmBackup::Direction::Backup, nullptr);
    backup.show();
    // Widths mean little before the window has been laid out on the screen, so the starting width
    // is taken only after it is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&backup));
    const int narrow = backup.width();
    const QString path
        = QStringLiteral("/media/usb-stick/Quillmark/backups/2026/December/week 52/backup");
    backup.cboDrives->setEditText(path);
    QVERIFY(backup.width() > narrow);
    QLineEdit* edit = backup.cboDrives->lineEdit();
    // A wider window alone would not prove that the text fits. The path is measured in the box's
    // own font and must be narrower than the edit field.
    QVERIFY2(edit->fontMetrics().horizontalAdvance(path) < edit->width(),
        qPrintable(QStringLiteral("%1 px for the path").arg(edit->width())));
    // The browse button stays beside the box, inside the window.
    QVERIFY(backup.cmdBrowse->x() > backup.cboDrives->geometry().right());
    // Growing the box must not push the button over the window's right edge.
    QVERIFY(backup.cmdBrowse->geometry().right() < backup.width());
}

// These tests build real windows, so they need the full QApplication that this macro sets up,
// where the tests without windows use the guiless one.
QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"
