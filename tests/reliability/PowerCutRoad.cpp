// SPDX-License-Identifier: GPL-3.0-or-later
// One of the program's writing roads, driven through its own windows and
// code under the power-cut layer (tests/reliability/powercut). The book and
// its folder are made first, then the layer is armed and the road runs. It
// says on standard output what a test must find after a cut:
//   book <path>                 the book
//   stored <description>        a transaction the program reported stored: there once
//   removed <description>       one it reported removed: not there
//   state <old> <new> <select>  the road's one change: every state and file is
//   file <path> <old> <new>     old, or every one is new (SHA-256 or "absent");
//   setting <path> <key> <old> <new>  after "done" every one is new
//   copies <folder> <sha>       the dated copies in the folder are this file, whole
//   done                        the road reported success
//   message <text>              what the user was told of a failure
//   untold <description>        a failure the user was not told of
//   changes <n>                 the road ended (not cut) after n changes
// Usage: quillmark-powercut-road <road>

#include "common/KeyedStatusBar.h"
#include "common/ProgramSettings.h"
#include "data/Book.h"
#include "data/Database.h"
#include "data/GridStore.h"
#include "entry/Recording.h"
#include "main/LastEntry.h"
#include "maintenance/BookCopy.h"
#include "maintenance/YearMaintenance.h"
#include "mileage/DefaultRateFile.h"
#include "mileage/frmMilage.h"
#include "reports/SpreadsheetFiles.h"
#include "support/FileDigest.h"
#include "support/ImportAll.h"
#include "support/MainWindowFixture.h"
#include "support/OlderBook.h"

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// What the road needs before it starts; without it there is nothing to test.
void need(bool made, const char* what)
{
    if (!made) {
        say(QStringLiteral("failed: %1").arg(QLatin1String(what)));
        std::_Exit(1);
    }
}

void need(const Result& made, const char* what)
{
    need(!made.isError(), what);
}

// A file that takes the disk's space while the road runs on a full disk.
QString filler;

// With QUILLMARK_FILL_DISK_LEAVE set, the disk is filled but for that many
// bytes before the road runs.
void fillTheDisk(const QString& folder)
{
    bool set = false;
    const qint64 leave = qEnvironmentVariable("QUILLMARK_FILL_DISK_LEAVE").toLongLong(&set);
    if (!set)
        return;
    filler = folder + "/filler";
    QFile file(filler);
    need(file.open(QIODevice::WriteOnly), "the filler");
    const QByteArray block(4096, 'f');
    while (file.write(block) == block.size() && file.flush()) { }
    file.close();
    need(file.resize(std::max<qint64>(0, file.size() - leave)), "room left");
}

// From here on the layer counts changes and may cut, or the disk is full.
void arm(const TestEnvironment& env)
{
    fillTheDisk(env.folder());
    if (auto armLayer = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "powercut_arm")))
        armLayer();
}

// A failure in the road's own words.
bool told(const Result& result)
{
    if (result.isError())
        say("message " + result.description.simplified());
    return !result.isError();
}

// Says what the windows told the user; on a full disk, frees the space and
// records once more, which must work. Says how many changes the road made
// (the layer cuts here when it was set for the change after the last), and
// ends without removing the folder, which the test looks at next.
[[noreturn]] void finish(TestEnvironment& env)
{
    for (const auto& shown : env.prompts.shown()) {
        if (shown.kind == ScriptedPrompts::Shown::Kind::Message)
            say("message " + shown.text.simplified());
    }
    if (!filler.isEmpty()) {
        need(QFile::remove(filler), "the space freed");
        if (told(Book(env.databasePath()).use([](Database& database) {
                return Recording::storeExpense(
                    database, {QStringLiteral("Rent"), 3.5, QDate(2008, 3, 1), "next", {}});
            })))
            say("stored next");
    }
    auto changes = reinterpret_cast<long (*)()>(dlsym(RTLD_DEFAULT, "powercut_finish"));
    say(QStringLiteral("changes %1").arg(changes ? changes() : -1));
    std::_Exit(0);
}

// The book the test looks at after the road, in a folder that stays.
void sayBook(TestEnvironment& env)
{
    env.keepFolder();
    say("book " + env.databasePath());
}

bool record(const QString& path, const QString& description, const QDate& date)
{
    return !Book(path)
                .use([&](Database& database) {
                    return Recording::storeExpense(
                        database, {QStringLiteral("Rent"), 2.5, date, description, {}});
                })
                .isError();
}

qint64 idOf(const QString& path, const QString& description)
{
    qint64 id = 0;
    need(Book(path).read([&](Database& database) {
        return database.select("SELECT ID FROM Income WHERE \"Desc\" = ?", {description},
            [&](const Database::Row& row) { id = row.value(0).toLongLong(); });
    }),
        "the row's id");
    return id;
}

void recordFromTheMainWindow()
{
    MainWindowFixture f;
    sayBook(f.env);
    arm(f.env);
    for (int i = 0; i < 4; ++i) {
        const QString description = QStringLiteral("main %1").arg(i);
        const qsizetype shown = f.env.prompts.shown().size();
        f.typeEntry(QStringLiteral("1%1.25").arg(i), description);
        if (i % 2 == 0)
            f.clickItem(f.window->lstExpenses, "Office Supplies");
        else
            f.clickItem(f.window->lstIncome, "Sales");
        if (f.window->sbrMain->panelText(LastEntry::panelKey()).startsWith("Stored:"))
            say("stored " + description);
        else if (f.env.prompts.shown().size() == shown)
            say("untold " + description);
    }
    finish(f.env);
}

void recordFromTheMileageWindow()
{
    TestEnvironment env;
    need(!DefaultRateFile::write(env.folder(), "0.5").isError(), "the rate file");
    frmMilage window{env.services};
    window.show();
    QApplication::setActiveWindow(&window);
    need(QTest::qWaitForWindowActive(&window), "the mileage window");
    sayBook(env);
    arm(env);
    for (int i = 0; i < 3; ++i) {
        const QString description = QStringLiteral("trip %1").arg(i);
        window.txtMiles->setFocus();
        QTest::keyClicks(window.txtMiles, QString::number(10 + i));
        QTest::keyClick(window.txtMiles, Qt::Key_Return);
        QTest::keyClick(window.dtpDate, Qt::Key_Return);
        QTest::keyClicks(window.txtDesc, description);
        const qsizetype messages = env.prompts.shown().size();
        QTest::keyClick(window.txtDesc, Qt::Key_Return);
        // Stored: the window empties its fields and says nothing.
        if (env.prompts.shown().size() == messages && window.txtDesc->text().isEmpty())
            say("stored " + description);
        else if (env.prompts.shown().size() == messages)
            say("untold " + description);
    }
    finish(env);
}

// Four rows to correct in a grid, each through the grid's own store.
void changeInTheGrid(bool remove)
{
    TestEnvironment env;
    const QString book = env.databasePath();
    for (int i = 0; i < 4; ++i)
        need(record(book, QStringLiteral("grid %1").arg(i), QDate(2008, 2, 1 + i)), "a row");
    sayBook(env);
    arm(env);
    for (int i = 0; i < 4; ++i) {
        const QString shown = QStringLiteral("grid %1").arg(i);
        const GridStore::Shown row{"Income", idOf(book, shown), {"Desc"}, {shown}};
        bool done = false;
        const QString edited = QStringLiteral("edited %1").arg(i);
        const Result result = Book(book).use([&](Database& database) {
            return remove ? GridStore::remove(database, row, done)
                          : GridStore::change(database, row, "Desc", edited, done);
        });
        if (!told(result) || !done)
            continue;
        say("removed " + shown);
        if (!remove)
            say("stored " + edited);
    }
    finish(env);
}

void importAStatement()
{
    TestEnvironment env;
    sayBook(env);
    arm(env);
    for (int round = 0; round < 2; ++round) {
        QList<StatementLine> statement;
        for (int i = 0; i < 20; ++i) {
            StatementLine line;
            line.lineNumber = i + 1;
            line.date = QDate(2008, 1, 1).addDays(i);
            line.amount = -(round * 100 + i + 1);
            line.description = QStringLiteral("line %1-%2").arg(round).arg(i);
            line.bankId = QStringLiteral("bank:%1-%2").arg(round).arg(i);
            statement << line;
        }
        if (told(importAll(env.databasePath(), statement, "Rent"))) {
            for (const StatementLine& line : statement)
                say("stored " + line.description);
        }
    }
    finish(env);
}

void undoEntries()
{
    MainWindowFixture f;
    for (int i = 0; i < 3; ++i) {
        f.typeEntry(QStringLiteral("%1").arg(20 + i), QStringLiteral("undo %1").arg(i));
        f.clickItem(f.window->lstExpenses, "Postage");
    }
    sayBook(f.env);
    say("stored undo 0");
    arm(f.env);
    for (int i = 2; i > 0; --i) {
        f.env.prompts.answerYesNo(true);
        const qsizetype shown = f.env.prompts.shown().size();
        f.window->menu.mmuUndoEntry->trigger();
        if (f.window->sbrMain->panelText(LastEntry::panelKey()).startsWith("Removed:"))
            say(QStringLiteral("removed undo %1").arg(i));
        else if (f.env.prompts.shown().size() <= shown + 1) // the question only
            say(QStringLiteral("untold undo %1").arg(i));
    }
    finish(f.env);
}

QString yearRows(int year, const QString& condition = {})
{
    return QStringLiteral("SELECT count(*) FROM Income WHERE TranDate >= '%1-01-01' AND TranDate "
                          "< '%2-01-01'%3")
        .arg(year)
        .arg(year + 1)
        .arg(condition);
}

// Three rows of 2007 to archive, unarchive or purge, and two of 2008 kept.
void changeAYear(YearMaintenance::Action action)
{
    TestEnvironment env;
    const QString book = env.databasePath();
    for (int i = 0; i < 3; ++i)
        need(record(book, QStringLiteral("year %1").arg(i), QDate(2007, 3 + i, 1)), "a row");
    if (action == YearMaintenance::Action::Unarchive)
        need(YearMaintenance::apply(book, YearMaintenance::Action::Archive, 2007), "the archive");
    sayBook(env);
    for (int i = 0; i < 2; ++i) {
        need(record(book, QStringLiteral("kept %1").arg(i), QDate(2008, 1, 1 + i)), "a row");
        say(QStringLiteral("stored kept %1").arg(i));
    }
    switch (action) {
    case YearMaintenance::Action::Archive:
        say("state 0 3 " + yearRows(2007, " AND Archive <> 0"));
        break;
    case YearMaintenance::Action::Unarchive:
        say("state 3 0 " + yearRows(2007, " AND Archive <> 0"));
        break;
    case YearMaintenance::Action::Purge:
        say("state 3 0 " + yearRows(2007));
        break;
    }
    arm(env);
    // As the command does it: a safety copy, then the year in one statement.
    if (told(BookCopy::safetyCopy(book)) && told(YearMaintenance::apply(book, action, 2007)))
        say("done");
    finish(env);
}

void backUp()
{
    TestEnvironment env;
    const QString book = env.databasePath();
    const QString folder = env.folder() + "/backup";
    QDir().mkpath(folder);
    const QString target = folder + "/Quillmark.mdb";
    need(record(book, "before the first backup", QDate(2008, 1, 2)), "a row");
    need(BookCopy::backup(book, target), "the first backup");
    const QString earlier = sha256OfFile(target);
    need(record(book, "after the first backup", QDate(2008, 1, 3)), "a row");
    sayBook(env);
    say("file " + target + " " + earlier + " " + sha256OfFile(book));
    say("copies " + folder + " " + earlier);
    arm(env);
    if (told(BookCopy::backup(book, target)))
        say("done");
    finish(env);
}

void restore()
{
    TestEnvironment env;
    const QString book = env.databasePath();
    const QString folder = env.folder() + "/backup";
    QDir().mkpath(folder);
    for (int i = 0; i < 4; ++i)
        need(record(book, QStringLiteral("copy %1").arg(i), QDate(2008, 1, 1 + i)), "a row");
    need(BookCopy::backup(book, folder + "/Quillmark.mdb"), "the copy");
    env.sql("DELETE FROM Income");
    for (int i = 0; i < 3; ++i)
        need(record(book, QStringLiteral("old %1").arg(i), QDate(2008, 2, 1 + i)), "a row");
    sayBook(env);
    say("state 3 0 SELECT count(*) FROM Income WHERE \"Desc\" LIKE 'old %'");
    say("state 0 4 SELECT count(*) FROM Income WHERE \"Desc\" LIKE 'copy %'");
    arm(env);
    if (told(BookCopy::restore(folder + "/Quillmark.mdb", book)))
        say("done");
    finish(env);
}

void upgradeAnOlderBook()
{
    TestEnvironment env;
    const QString book = env.databasePath();
    need(olderBook("version1.sql", book), "the older book");
    int rows = 0;
    need(Book(book).read([&](Database& database) {
        return database.select("SELECT count(*) FROM Income", {},
            [&](const Database::Row& row) { rows = row.value(0).toInt(); });
    }),
        "the older book's rows");
    sayBook(env);
    say(QStringLiteral("state %1 %1 SELECT count(*) FROM Income WHERE \"Desc\" <> 'next'")
            .arg(rows));
    arm(env);
    if (told(Book(book).use([](Database&) { return Result::success(); })))
        say("done");
    finish(env);
}

void writeTheRateFile()
{
    TestEnvironment env;
    need(!DefaultRateFile::write(env.folder(), "0.5").isError(), "the rate file");
    const QString file = DefaultRateFile::path(env.folder());
    sayBook(env);
    say("file " + file + " " + sha256OfFile(file) + " " + sha256Of(DefaultRateFile::line("0.62")));
    arm(env);
    // The window's button says nothing either way; the log does.
    if (!DefaultRateFile::write(env.folder(), "0.62").isError())
        say("done");
    finish(env);
}

void rememberAnImportMapping()
{
    TestEnvironment env;
    const QString file = env.folder() + "/import-mappings.ini";
    {
        QSettings mappings(file, QSettings::IniFormat);
        mappings.setValue("Layout/Date,Amount,Payee", "old-mapping");
    }
    sayBook(env);
    say("setting " + file + " Layout/Date,Amount,Payee old-mapping new-mapping");
    arm(env);
    QSettings mappings(file, QSettings::IniFormat);
    mappings.setValue("Layout/Date,Amount,Payee", "new-mapping");
    if (told(ProgramSettings::keep(mappings)))
        say("done");
    finish(env);
}

// A report saved as CSV over the one saved before.
Result saveCsv(const QString& path, int rows)
{
    CsvTable table(path, QLocale(QLocale::English, QLocale::UnitedStates));
    if (const Result opened = table.open(); opened.isError())
        return opened;
    for (int i = 0; i < rows; ++i)
        table.row({TableCell::text(QStringLiteral("Sales line %1").arg(i)),
            TableCell::text(QStringLiteral("%1.25").arg(i))});
    return table.commit();
}

void saveAReport()
{
    TestEnvironment env;
    const QString path = env.folder() + "/TotalIncome.csv";
    need(saveCsv(path, 3), "the report saved before");
    need(saveCsv(env.folder() + "/scratch.csv", 3000), "the report to save");
    const QString written = sha256OfFile(env.folder() + "/scratch.csv");
    need(QFile::remove(env.folder() + "/scratch.csv"), "room");
    sayBook(env);
    say("file " + path + " " + sha256OfFile(path) + " " + written);
    arm(env);
    if (told(saveCsv(path, 3000)))
        say("done");
    finish(env);
}

// The layer's own proof: a file written in place without a sync is lost
// by a power cut, and one synced is kept.
void writeInPlace(bool synced)
{
    TestEnvironment env(false);
    const QString path = env.folder() + "/data.txt";
    const QByteArray old(3000, 'o');
    const QByteArray written(3000, 'n');
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(old);
    file.flush();
    env.keepFolder();
    say("file " + path + " " + sha256Of(old) + " " + sha256Of(written));
    arm(env);
    file.seek(0);
    file.write(written);
    file.flush();
    if (synced)
        fsync(file.handle());
    say("done");
    // A change after it, for the cut to come at.
    QFile after(env.folder() + "/after.txt");
    after.open(QIODevice::WriteOnly);
    after.write("after");
    after.flush();
    finish(env);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString road = QString::fromLatin1(argv[1]);
    if (road == "record-main")
        recordFromTheMainWindow();
    else if (road == "record-mileage")
        recordFromTheMileageWindow();
    else if (road == "grid-edit")
        changeInTheGrid(false);
    else if (road == "grid-delete")
        changeInTheGrid(true);
    else if (road == "import")
        importAStatement();
    else if (road == "undo")
        undoEntries();
    else if (road == "archive")
        changeAYear(YearMaintenance::Action::Archive);
    else if (road == "unarchive")
        changeAYear(YearMaintenance::Action::Unarchive);
    else if (road == "purge")
        changeAYear(YearMaintenance::Action::Purge);
    else if (road == "backup")
        backUp();
    else if (road == "restore")
        restore();
    else if (road == "upgrade")
        upgradeAnOlderBook();
    else if (road == "rate-file")
        writeTheRateFile();
    else if (road == "mappings")
        rememberAnImportMapping();
    else if (road == "csv-report")
        saveAReport();
    else if (road == "unsafe-write")
        writeInPlace(false);
    else if (road == "safe-write")
        writeInPlace(true);
    return 2;
}
