// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/frmMain.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QListWidget>
#include <QTest>

namespace {

// Checks how the main window fills its two category lists, by comparing the widgets' texts with
// what the tables hold. The tests prepare the book through a TestEnvironment before they call
// startUp() or LoadList(), because the lists are filled during that call and would not reflect
// later changes. The environment records prompts and requests to end the program, so failures are
// checked as texts and counts. One pair of slots works from data rows, the others build their own
// tables.
QStringList items(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

QStringList names(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

// Filling the two category lists from their tables.
class LoadListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fillsBothListsInNameOrderIgnoringCase();
    void skipsNullNamesAndKeepsEmptyAndDuplicateOnes();
    void appendsWithoutClearing();
    void emptyTablesGiveEmptyLists();
    void missingDatabaseEndsTheProgramBeforeTheWindowShows();
    void damagedDatabaseIsReportedAndLeavesTheListsEmpty_data();
    void damagedDatabaseIsReportedAndLeavesTheListsEmpty();
};

void LoadListTest::fillsBothListsInNameOrderIgnoringCase()
{
    TestEnvironment env;
    env.sql(QStringLiteral("DELETE FROM IncomeTran"));
    env.sql(QStringLiteral("DELETE FROM ExpenseTran"));
    env.sql(QStringLiteral(
        "INSERT INTO IncomeTran (IncTran) VALUES ('banana'), ('Apple'), ('cherry'), ('apricot')"));
    // A case-sensitive sort would give Bank, Fuel, ads, rent, since ASCII puts capitals before
    // small letters, so these names tell the two orders apart.
    env.sql(QStringLiteral(
        "INSERT INTO ExpenseTran (ExpTran) VALUES ('rent'), ('Fuel'), ('ads'), ('Bank')"));
    frmMain window(env.services);
    QVERIFY(window.startUp());
    QCOMPARE(items(window.lstIncome), names({"Apple", "apricot", "banana", "cherry"}));
    QCOMPARE(items(window.lstExpenses), names({"ads", "Bank", "Fuel", "rent"}));
    QVERIFY(window.lstIncome->selectedItems().isEmpty());
}

void LoadListTest::skipsNullNamesAndKeepsEmptyAndDuplicateOnes()
{
    TestEnvironment env;
    env.sql(QStringLiteral("DELETE FROM IncomeTran"));
    // Four rows go in and three texts come out: NULL is dropped, while the empty name stays and
    // sorts first, and both Sales rows survive.
    env.sql(QStringLiteral(
        "INSERT INTO IncomeTran (IncTran) VALUES ('Sales'), (NULL), (''), ('Sales')"));
    frmMain window(env.services);
    QVERIFY(window.startUp());
    QCOMPARE(items(window.lstIncome), names({"", "Sales", "Sales"}));
}

void LoadListTest::appendsWithoutClearing()
{
    TestEnvironment env;
    frmMain window(env.services);
    QVERIFY(window.startUp());
    const QStringList once = items(window.lstExpenses);
    QVERIFY(window.LoadList());
    // The second pass follows the whole of the first; the two are not merged into one sorted list.
    QCOMPARE(items(window.lstExpenses), once + once);
}

void LoadListTest::emptyTablesGiveEmptyLists()
{
    TestEnvironment env;
    env.sql(QStringLiteral("DELETE FROM IncomeTran"));
    env.sql(QStringLiteral("DELETE FROM ExpenseTran"));
    frmMain window(env.services);
    QVERIFY(window.startUp());
    QCOMPARE(window.lstIncome->count(), 0);
    QCOMPARE(window.lstExpenses->count(), 0);
    QVERIFY(env.prompts.shown().isEmpty());
}

void LoadListTest::missingDatabaseEndsTheProgramBeforeTheWindowShows()
{
    // With false the environment starts without a book file.
    TestEnvironment env(false);
    frmMain window(env.services);
    QVERIFY(!window.startUp());

    QCOMPARE(env.prompts.shown().size(), 1);
    const ScriptedPrompts::Shown& shown = env.prompts.shown().constFirst();
    QCOMPARE(shown.text,
        QStringLiteral("Database was not found.  Please try re-installing the program."));
    QCOMPARE(shown.title, QStringLiteral("Quillmark"));
    QCOMPARE(shown.icon, Prompts::Icon::None);
    QCOMPARE(env.programEnd.requests, 1);
    QVERIFY(!window.isVisible());
    // SQLite by default creates a missing file when it opens one, so this shows that the failed
    // start left no empty book behind.
    QVERIFY(!QFile::exists(env.databasePath()));
}

void LoadListTest::damagedDatabaseIsReportedAndLeavesTheListsEmpty_data()
{
    QTest::addColumn<QByteArray>("content");
    // SQLite takes an empty file for a valid database without tables, so this case does not fail
    // on opening as the garbage does, which lacks SQLite's header.
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("garbage") << QByteArray(8192, '\x5a');
}

void LoadListTest::damagedDatabaseIsReportedAndLeavesTheListsEmpty()
{
    QFETCH(QByteArray, content);
    if (testsOnServer())
        QSKIP("a damaged book file; a server book is never a file");
    TestEnvironment env;
    QFile file(env.databasePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closing flushes the bytes to disk before the window reads the file.
    file.close();

    frmMain window(env.services);
    // LoadList() gives true even here: the damage is told in a message and does not ask the
    // program to end.
    QVERIFY(window.LoadList());
    QCOMPARE(window.lstIncome->count(), 0);
    QCOMPARE(window.lstExpenses->count(), 0);
    QCOMPARE(env.programEnd.requests, 0);
    const QStringList messages = env.prompts.messages();
    // One message covers both lists, though both tables are unreadable.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.constFirst().contains(QDir::toNativeSeparators(env.databasePath())),
        qPrintable(messages.constFirst()));
    QVERIFY(messages.constFirst().contains(QStringLiteral("not a Quillmark database")));
    // An unchanged size shows that the file was not filled with new tables; the empty one must
    // still have 0 bytes.
    QCOMPARE(QFileInfo(env.databasePath()).size(), content.size());
}

QTEST_MAIN(LoadListTest)
#include "LoadListTest.moc"
