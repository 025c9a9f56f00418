// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ProgramHomes.h"
#include "support/FreshDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty, so callers compare with contents they know to be
// there.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An install: <prefix>/bin and <prefix>/share/quillmark with the program's files.
QString install(const QTemporaryDir& prefix)
{
    QDir(prefix.path()).mkpath("bin");
    QDir(prefix.path()).mkpath("share/quillmark");
    const QString shared = prefix.filePath("share/quillmark");
    // Each file holds its own name as text, enough to make it exist without needing real reports
    // or help files.
    for (const char* name : {"TotalIncome.rpt", "Quillmark.qhc", "Quillmark.qch",
             "Quillmark_de.qhc", "Quillmark_de.qch"}) {
        QFile file(shared + "/" + QLatin1String(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", name);
        file.write(name);
    }
    if (!freshDatabase(shared + "/Quillmark.mdb"))
        qFatal("no delivered database");
    // The bin folder is what decide() gets as the program's place; the shared folder has to be
    // found from there. The caller's QTemporaryDir must outlive the use of this path.
    return prefix.filePath("bin");
}

} // namespace

// Where the program's files and the user's books are, and the first start.
class ProgramHomesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWritableFolderKeepsEverythingBesideTheProgram();
    void anInstalledProgramKeepsTheBooksInTheUsersFolder_data();
    void anInstalledProgramKeepsTheBooksInTheUsersFolder();
    void theVariableNamesAnotherFolderForTheBooks();
    void theFirstStartBringsTheDeliveredBookOnce();
    void aFolderThatCannotBeMadeIsNamed();
};

void ProgramHomesTest::aWritableFolderKeepsEverythingBesideTheProgram()
{
    // The arguments are the program's folder, whether it can be written to, the user's data folder
    // and the value of the variable, here empty for unset. Since all are passed in, the paths need
    // not exist.
    const ProgramHomes homes
        = ProgramHomes::decide("/opt/q", true, "/home/u/.local/share/Quillmark", {});
    QCOMPARE(homes.programFolder, QStringLiteral("/opt/q"));
    // An empty data folder means that the books stay with the program, and booksFolder() then
    // answers with the program folder.
    QCOMPARE(homes.dataFolder, QString());
    QCOMPARE(homes.booksFolder(), QStringLiteral("/opt/q"));
    QVERIFY(!homes.prepare().isError()); // nothing to do
}

void ProgramHomesTest::anInstalledProgramKeepsTheBooksInTheUsersFolder_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("a user's") << false;
    // An administrator can write to Program Files or /usr: still installed.
    QTest::newRow("an administrator's") << true;
}

void ProgramHomesTest::anInstalledProgramKeepsTheBooksInTheUsersFolder()
{
    QFETCH(bool, writable);
    QTemporaryDir prefix;
    const QString bin = install(prefix);
    // The share/quillmark folder next to bin marks an install and outweighs the writable flag, so
    // both rows must give the same folders.
    const ProgramHomes homes
        = ProgramHomes::decide(bin, writable, "/home/u/.local/share/Quillmark", {});
    QCOMPARE(homes.programFolder, prefix.filePath("share/quillmark"));
    QCOMPARE(homes.dataFolder, QStringLiteral("/home/u/.local/share/Quillmark"));
}

void ProgramHomesTest::theVariableNamesAnotherFolderForTheBooks()
{
    QTemporaryDir books;
    // The program folder is writable and would keep the books itself, but the variable comes
    // first. It moves the books alone: the program's files stay where they are.
    const ProgramHomes homes = ProgramHomes::decide("/opt/q", true, "/unused", books.path());
    QCOMPARE(homes.programFolder, QStringLiteral("/opt/q"));
    QCOMPARE(homes.booksFolder(), books.path());
}

void ProgramHomesTest::theFirstStartBringsTheDeliveredBookOnce()
{
    QTemporaryDir prefix;
    QTemporaryDir user;
    // Not even the parent "share" exists yet, so prepare() has to make the whole path before it
    // copies the book.
    const QString data = user.filePath("share/Quillmark");
    const ProgramHomes homes = ProgramHomes::decide(install(prefix), false, data, {});
    const QString book = data + "/Quillmark.mdb";

    // An empty description stands for success, and comparing it shows the reason in the output
    // when something failed.
    QCOMPARE(homes.prepare().description, QString());
    QCOMPARE(contents(book), contents(prefix.filePath("share/quillmark/Quillmark.mdb")));
    // The help is read where it was installed, never copied.
    QVERIFY(!QFileInfo::exists(data + "/help"));

    // A book with the user's work is never replaced...
    QFile file(book);
    // Opening for writing empties the copied book, so what remains is just the text written next.
    // A second prepare() that copied again would be noticed at once.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the user's work");
    file.close();
    QCOMPARE(homes.prepare().description, QString());
    QCOMPARE(contents(book), QByteArray("the user's work"));
    // ...and a lost one is not silently made anew: start-up reports it.
    QVERIFY(QFile::remove(book));
    QCOMPARE(homes.prepare().description, QString());
    QVERIFY(!QFile::exists(book));
}

void ProgramHomesTest::aFolderThatCannotBeMadeIsNamed()
{
    QTemporaryDir user;
    // A plain file takes the place of the parent folder, so the data folder cannot be made
    // whatever rights the user has.
    QFile blocker(user.filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString data = user.filePath("blocker/Quillmark");
    const ProgramHomes homes = ProgramHomes::decide("/opt/q", false, data, {});
    const Result ready = homes.prepare();
    QVERIFY(ready.isError());
    // The message shows the path as the platform writes it, so the expected one is converted in
    // the same way.
    QVERIFY2(
        ready.description.contains(QDir::toNativeSeparators(data)), qPrintable(ready.description));
}

QTEST_GUILESS_MAIN(ProgramHomesTest)
#include "ProgramHomesTest.moc"
