// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"
#include "data/Schema.h"
#include "data/TransactionStore.h"
#include "support/FreshDatabase.h"
#include "support/TestBook.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Exercises Database against a real book that init() makes anew before each test and each data
// row. The first group of tests damages, locks or withholds the file and checks the error number,
// the path or folder named in the message, and that a refused file is left as it was. The second
// group runs statements through open, execute and select, and compares what comes back or how a
// statement is refused. Tests share only m_folder and m_path, and each opens its own Database, so
// they can run in any order. Statements mostly pass through forTestBook(), because the same tests
// also run on a server.
class DatabaseTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();

    void missingFileIsError3024AndIsNotCreated();
    void refusesFilesThatAreNotHealthyQuillmarkDatabases_data();
    void refusesFilesThatAreNotHealthyQuillmarkDatabases();
    void reportsAFileLockedByAnotherProgram();
    void aFolderThatCannotBeWrittenIsNamed_data();
    void aFolderThatCannotBeWrittenIsNamed();
    void aFolderThatCannotBeWrittenIsNamedForReal();

    void selectGivesEveryRowInOrderAndNoneOfAnEmptyTable();
    void aLongSelectIsReadWholeWhileItsTableChanges();
    void fieldNamesIgnoreLetterCase();
    void yesNoFieldsStartAtNoAndHoldOnlyNoOrYes();
    void refusesATextLongerThanItsFieldWhole_data();
    void refusesATextLongerThanItsFieldWhole();
    void sumOverNoRowsGivesOneNullRow();
    void executeBindsItsValues();
    void aRowAddedUnderAKeyIsStoredOnce();
    void aMissingTableIsReportedWhenUsed();

private:
    QString copyOfDelivered();
    // Gives the values of the field named v, one per row, so the select passed in must alias its
    // column AS v.
    QVariantList column(const QString& select);

    // Made once with the test object and kept for the whole run, so it exists even before the
    // first init().
    QTemporaryDir m_folder;
    // Set by init(); the data functions run before that and must not rely on it.
    QString m_path;
};

// Qt Test calls this before each test function, and again for each data row, so what one row does
// to the book never reaches the next.
void DatabaseTest::init()
{
    // A missing, damaged or locked file, and its folder, are the file's own.
    static const QSet<QByteArray> fileOnly{"missingFileIsError3024AndIsNotCreated",
        "refusesFilesThatAreNotHealthyQuillmarkDatabases", "reportsAFileLockedByAnotherProgram",
        "aFolderThatCannotBeWrittenIsNamed", "aFolderThatCannotBeWrittenIsNamedForReal"};
    // currentTestFunction() gives the bare function name without the data row, so one entry in the
    // set covers all rows of a test. A test renamed without its entry here would no longer be
    // skipped on a server.
    if (testsOnServer() && fileOnly.contains(QTest::currentTestFunction()))
        QSKIP("a book file's own failures");
    m_path = freshBook(m_folder.filePath(QStringLiteral("Quillmark.mdb")));
    QVERIFY(!m_path.isEmpty());
}

// Reads through a connection of its own, so it sees only what the test's Database has already
// committed. If the book can't be opened the list is empty, which fails the caller's comparison
// with the values it expects.
QVariantList DatabaseTest::column(const QString& select)
{
    Database db;
    if (db.open(m_path).isError())
        return {};
    QVariantList values;
    for (const QSqlRecord& row : rowsOf(db, forTestBook(select)))
        values << row.value(QStringLiteral("v"));
    return values;
}

void DatabaseTest::missingFileIsError3024AndIsNotCreated()
{
    // Two cases: the folder itself does not exist, and the folder exists but has no such file in
    // it.
    const QString missing = m_folder.filePath(QStringLiteral("nowhere/Quillmark.mdb"));
    const QString missingHere = m_folder.filePath(QStringLiteral("Other.mdb"));
    for (const QString& path : {missing, missingHere}) {
        Database db;
        const Result refused = db.open(path);
        QCOMPARE(refused.number, int(Result::FileNotFound));
        QVERIFY(refused.description.contains(QDir::toNativeSeparators(path)));
        // SQLite by default creates a file that is not there, which would turn a mistyped path
        // into a new, empty book.
        QVERIFY(!QFile::exists(path));
    }
}

void DatabaseTest::refusesFilesThatAreNotHealthyQuillmarkDatabases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    // SQLite itself takes a file of zero bytes for a valid empty database, so this row needs a
    // check beyond a successful open.
    QTest::newRow("zero bytes") << "empty" << int(Result::NotQuillmarkDatabase);
    QTest::newRow("garbage") << "garbage" << int(Result::NotQuillmarkDatabase);
    // A sound SQLite file that even has a table called Income, though with a single column x: a
    // matching table name is not enough.
    QTest::newRow("another SQLite file") << "foreign" << int(Result::NotQuillmarkDatabase);
    // Only the end is cut off, so the file still begins as a book does and is reported as damaged,
    // not as something foreign.
    QTest::newRow("truncated") << "truncated" << int(Result::Damaged);
}

void DatabaseTest::refusesFilesThatAreNotHealthyQuillmarkDatabases()
{
    QFETCH(QString, kind);
    QFETCH(int, number);

    QFile file(m_path);
    if (kind == QStringLiteral("empty")) {
        QVERIFY(file.resize(0));
    } else if (kind == QStringLiteral("garbage")) {
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(4096, 'x'));
        file.close();
    } else if (kind == QStringLiteral("truncated")) {
        QVERIFY(file.resize(file.size() - 4096));
    } else {
        // The book goes first, so that the new file holds nothing but the one table created below.
        QVERIFY(QFile::remove(m_path));
        QSqlDatabase raw
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(m_path);
        QVERIFY(raw.open());
        QSqlQuery query(raw);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE Income (x)")));
        // The query and the handle must both let go of the connection before removeDatabase(), or
        // Qt warns that it is still in use. The file must also be closed before its bytes are read
        // below.
        query = QSqlQuery();
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    // Read before Database touches the file, to be compared with the bytes after the refusal:
    // nothing may be repaired, or filled with tables, on the way to an error.
    const QByteArray before = [this] {
        QFile f(m_path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    Database db;
    const Result refused = db.open(m_path);
    QCOMPARE(refused.number, number);
    QVERIFY2(refused.description.contains(QDir::toNativeSeparators(m_path)),
        qPrintable(refused.description));

    QFile after(m_path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

// A second connection plays the other program. It holds an exclusive transaction while Database
// tries to read, then gives it up.
void DatabaseTest::reportsAFileLockedByAnotherProgram()
{
    QSqlDatabase other
        = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(m_path);
    QVERIFY(other.open());
    {
        // The lock lasts until the ROLLBACK on this query. The inner block destroys the query
        // before its connection is closed and removed.
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("DELETE FROM IncomeTran")));

        Database db;
        // The lock may be met on opening or only at the first read; either is accepted, as long as
        // the number is FileInUse.
        Result read = db.open(m_path);
        if (!read.isError())
            read = db.select(QStringLiteral("SELECT * FROM Type"), [](const Database::Row&) {});
        QCOMPARE(read.number, int(Result::FileInUse));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    // Once the lock is gone the same file opens, so the refusal left no lasting mark.
    Database db;
    QVERIFY(!db.open(m_path).isError());
}

void DatabaseTest::aFolderThatCannotBeWrittenIsNamed_data()
{
    QTest::addColumn<QString>("sqliteCode");
    QTest::addColumn<QString>("message");
    // 8 is SQLite's general read-only code. 1544 is its extended form for a directory that cannot
    // be written: 6 * 256 + 8, with the general code in the low byte.
    QTest::newRow("the file") << "8"
                              << "the file is read-only";
    QTest::newRow("its folder") << "1544"
                                << "its folder " + m_folder.path() + " cannot be written";
}

void DatabaseTest::aFolderThatCannotBeWrittenIsNamed()
{
    QFETCH(QString, sqliteCode);
    QFETCH(QString, message);
    // The error is built by hand with the same texts for both rows, so only the SQLite code can
    // tell the file from its folder. No write is attempted.
    const Result error = Engine::of(m_path).translate(
        QSqlError("Unable to fetch row", "attempt to write a readonly database",
            QSqlError::StatementError, sqliteCode),
        m_path);
    QCOMPARE(error.number, Result::ReadOnly);
    QVERIFY2(error.description.contains(message), qPrintable(error.description));
}

void DatabaseTest::aFolderThatCannotBeWrittenIsNamedForReal()
{
#ifdef Q_OS_UNIX
    // File permissions do not hold for root: the second program runs as
    // nobody, on a book it may write in a folder it may not.
    if (geteuid() != 0 || QStandardPaths::findExecutable("setpriv").isEmpty())
        QSKIP("needs root and setpriv to run a program as another user");
    QTemporaryDir outer;
    const QString folder = outer.filePath("readonly");
    QVERIFY(QDir(outer.path()).mkdir("readonly"));
    const QString book = folder + "/Quillmark.mdb";
    QVERIFY(freshDatabase(book));
    // The book itself is open to all users for writing, so that only the folder can be the cause
    // of the failure.
    QVERIFY(QFile::setPermissions(book,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther
            | QFile::ReadGroup | QFile::WriteGroup));
    // Reading and entering, but no writing. SQLite needs to create its journal beside the book,
    // and that is what fails here.
    const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
        | QFile::ReadGroup | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(folder, everyone));
    // A QTemporaryDir is private to its owner. Without this the other user could not even reach
    // the folder inside it, and the test would meet a different error.
    QVERIFY(QFile::setPermissions(outer.path(), everyone | QFile::WriteOwner));

    QProcess program;
    // Both ids change and root's extra groups are dropped, so no right of root's is left to the
    // program that writes the expense.
    program.start("setpriv",
        {"--reuid=65534", "--regid=65534", "--clear-groups",
            QStringLiteral(QUILLMARK_OTHER_PROGRAM), book, "record-expense", "Rent", "5",
            "2008-02-01", "denied"});
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(said.contains("its folder " + folder + " cannot be written"), qPrintable(said));
    // Gives the owner write access again before outer removes its contents on leaving the
    // function.
    QFile::setPermissions(folder, everyone | QFile::WriteOwner);
#else
    QSKIP("file permissions are tested on Unix");
#endif
}

void DatabaseTest::selectGivesEveryRowInOrderAndNoneOfAnEmptyTable()
{
    Database db;
    QVERIFY_DONE(db.open(m_path));
    // Clears the rows the book already holds, so that the two inserted next are the only ones.
    QVERIFY_DONE(db.execute(forTestBook(QStringLiteral("DELETE FROM IncomeTran"))));
    QVERIFY_DONE(db.execute(
        forTestBook(QStringLiteral("INSERT INTO IncomeTran (IncTran) VALUES ('b'), ('a')"))));

    QStringList names;
    QVERIFY_DONE(
        db.select(forTestBook(QStringLiteral("SELECT IncTran FROM IncomeTran ORDER BY ID")),
            [&names](const Database::Row& row) { names << row.value(0).toString(); }));
    // 'b' was inserted first and has the lower ID, so sorting by name instead of ID would give a,
    // b and fail.
    QCOMPARE(names, QStringList({QStringLiteral("b"), QStringLiteral("a")}));

    QVERIFY_DONE(db.execute(forTestBook(QStringLiteral("DELETE FROM Income"))));
    // An empty table is no error: the select succeeds and the callback is not called once.
    int rows = 0;
    QVERIFY_DONE(db.select(forTestBook(QStringLiteral("SELECT * FROM Income")),
        [&rows](const Database::Row&) { ++rows; }));
    QCOMPARE(rows, 0);
}

// Inserts 1203 rows with ids 3, 6, 9 up to 3609 and amounts 1 to 1203, then updates one row from
// inside the callback while the select is still running. A row lost or read twice would show in
// the count or the sum.
void DatabaseTest::aLongSelectIsReadWholeWhileItsTableChanges()
{
    Database db;
    QVERIFY_DONE(db.open(m_path));
    QVERIFY_DONE(db.execute(forTestBook(QStringLiteral("DELETE FROM Income"))));
    // More rows than a server sends at once, with gaps in the ids.
    for (int i = 1; i <= 1203; ++i)
        QVERIFY_DONE(db.execute(
            forTestBook(QStringLiteral("INSERT INTO Income (ID, TranAmt) VALUES (?, ?)")),
            {i * 3, double(i)}));
    double sum = 0;
    int count = 0;
    QVERIFY_DONE(db.select(
        forTestBook(QStringLiteral("SELECT ID, TranAmt FROM Income ORDER BY ID")),
        [&](const Database::Row& row) {
            sum += row.value(1).toDouble();
            // A change in the middle leaves the reading where it was.
            if (count++ == 700)
                QVERIFY_DONE(db.execute(
                    forTestBook(QStringLiteral("UPDATE Income SET \"Desc\" = 'seen' WHERE ID = ?")),
                    {row.value(0)}));
        }));
    QCOMPARE(count, 1203);
    // The sum of 1 to 1203 is 724206. Whole numbers of this size are exact in a double, so an
    // exact comparison holds.
    QCOMPARE(sum, 1203.0 * 1204 / 2);
    // count++ compares before it adds, so 700 is met on the 701st row, whose ID is 701 * 3 = 2103.
    // Exactly that row must carry the mark. Desc is quoted because it is an SQL keyword.
    QCOMPARE(column(QStringLiteral("SELECT ID AS v FROM Income WHERE \"Desc\" = 'seen'")),
        QVariantList({2103}));
}

void DatabaseTest::fieldNamesIgnoreLetterCase()
{
    Database db;
    QVERIFY_DONE(db.open(m_path));
    QVERIFY_DONE(
        db.execute(forTestBook(QStringLiteral(
                       "INSERT INTO Income (TranDate, MileTran, TranAmt) VALUES (?, ?, ?)")),
            {QStringLiteral("2008-02-29"), -1, -50.0}));
    int rows = 0;
    QVERIFY_DONE(db.select(
        forTestBook(QStringLiteral("SELECT * FROM Income")), [&](const Database::Row& row) {
            // Counted before the comparisons, since a failing QCOMPARE returns only from the
            // lambda, not from the test.
            ++rows;
            QCOMPARE(
                row.value(QStringLiteral("trandate")).toString(), QStringLiteral("2008-02-29"));
            QCOMPARE(row.value(QStringLiteral("MILETRAN")).toInt(), -1);
            QCOMPARE(row.value(QStringLiteral("tranamt")).toDouble(), -50.0);
            // A field that does not exist gives an invalid value, not an error, so a misspelt name
            // has to be noticed by the caller.
            QVERIFY(!row.value(QStringLiteral("Colour")).isValid());
        }));
    QCOMPARE(rows, 1);
}

void DatabaseTest::yesNoFieldsStartAtNoAndHoldOnlyNoOrYes()
{
    Database db;
    QVERIFY_DONE(db.open(m_path));
    QVERIFY_DONE(db.execute(forTestBook(QStringLiteral(
        "INSERT INTO Income (\"Transaction\", IncomeTran, Tax) VALUES ('Sales', -1, -1)"))));
    // Joins six flags into one text, in the order written here. IncomeTran and Tax were set to -1
    // and the other four left out of the insert. In SQL, joining with NULL gives NULL, so a flag
    // without a starting value would spoil the whole text.
    const QVariantList flags = column(QStringLiteral(
        "SELECT IncomeTran || ',' || ExpenseTran || ',' || MileTran || ',' || Tax || ',' || "
        "Exempt || ',' || Archive AS v FROM Income"));
    QCOMPARE(flags, QVariantList({QStringLiteral("-1,0,0,-1,0,0")}));

    // Nothing but 0 and -1 reaches a Yes/No field.
    for (const char* value : {"1", "NULL"}) {
        // The value is put into the statement as text, so that NULL arrives as the SQL keyword.
        const Result refused = db.execute(forTestBook(
            QStringLiteral("UPDATE Income SET Archive = %1").arg(QLatin1String(value))));
        QCOMPARE(refused.number, int(Result::ValidationRule));
    }
}

void DatabaseTest::refusesATextLongerThanItsFieldWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("stored");
    QTest::newRow("description of 50") << "Desc" << 50 << true;
    QTest::newRow("description of 51") << "Desc" << 51 << false;
    QTest::newRow("reason of 59") << "Reason" << 59 << true;
    QTest::newRow("category of 50") << "Transaction" << 50 << true;
    QTest::newRow("category of 51") << "Transaction" << 51 << false;
    // The ~ is a mark for the test, not part of the field name: it asks for accented letters.
    // Fifty of them take 100 bytes in UTF-8 and must still fit, as the limit counts characters.
    QTest::newRow("non-ASCII description of 50") << "Desc~" << 50 << true;
}

void DatabaseTest::refusesATextLongerThanItsFieldWhole()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(bool, stored);

    const bool accented = field.endsWith(QLatin1Char('~'));
    // Taken off before the name goes into any SQL.
    field.remove(QLatin1Char('~'));
    const QString text = QString(length, accented ? QChar(0x00E9) : QLatin1Char('x'));

    Database db;
    QVERIFY_DONE(db.open(m_path));
    // The amount is sent along with the text, so that a refused text can be shown to take the
    // whole row with it.
    const Result added
        = db.execute(QStringLiteral("INSERT INTO \"Income\" (\"TranAmt\", %1) VALUES (?, ?)")
                         .arg(Schema::quoted(field)),
            {12.5, text});
    QCOMPARE(added.number, int(stored ? Result::None : Result::FieldTooSmall));

    const QList<QSqlRecord> rows = rowsOf(db,
        forTestBook(
            QStringLiteral("SELECT %1 AS v, TranAmt FROM Income").arg(Schema::quoted(field))));
    if (stored) {
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("v")).toString(), text);
        QCOMPARE(rows.first().value(QStringLiteral("TranAmt")).toDouble(), 12.5);
    } else {
        QVERIFY(rows.isEmpty()); // refused whole: not even the amount is kept
    }
}

// An aggregate without GROUP BY gives one row even when nothing matches. Callers must test the
// value for null, not the number of rows.
void DatabaseTest::sumOverNoRowsGivesOneNullRow()
{
    Database db;
    QVERIFY_DONE(db.open(m_path));
    const QList<QSqlRecord> sum = rowsOf(db,
        forTestBook(QStringLiteral(
            "SELECT Sum(TranAmt) AS SumOfTranAmt FROM Income WHERE IncomeTran = -1")));
    QCOMPARE(sum.size(), 1);
    QVERIFY(sum.first().value(QStringLiteral("SumOfTranAmt")).isNull());
}

void DatabaseTest::executeBindsItsValues()
{
    Database db;
    QVERIFY_DONE(db.open(m_path));
    // Pasted into the statement, this would end the text early and drop the table. As a bound
    // value it is stored and found again character for character.
    const QString hostile = QStringLiteral("x'); DROP TABLE Income; --");
    QVERIFY_DONE(db.execute(
        forTestBook(QStringLiteral("INSERT INTO ExpenseTran (ExpTran) VALUES (?)")), {hostile}));
    QCOMPARE(single(db,
                 forTestBook(QStringLiteral("SELECT count(*) FROM ExpenseTran WHERE ExpTran = ?")),
                 {hostile})
                 .toInt(),
        1);
    // A count is given even for an empty table, so a valid answer shows that Income still exists.
    QVERIFY(single(db, forTestBook(QStringLiteral("SELECT count(*) FROM Income"))).isValid());
}

void DatabaseTest::aRowAddedUnderAKeyIsStoredOnce()
{
    // Added, then added again as after a lost answer: the second gives the
    // first back; another key, or none, is another row.
    TransactionStore::NewRow row;
    row.kind = TransactionStore::NewRow::Kind::Expense;
    row.category = QStringLiteral("Rent");
    row.amount = -12.5;
    row.date = QDate(2008, 3, 1);
    row.description = QStringLiteral("Keyed");
    row.key = QStringLiteral("3f0c1a52-5d1e-4a57-9b4e-0c2f6a1d7e11");
    Database db;
    QVERIFY_DONE(db.open(m_path));
    IncomeRows::StoredRow first;
    IncomeRows::StoredRow again;
    QVERIFY_DONE(TransactionStore::add(db, row, &first));
    QVERIFY_DONE(TransactionStore::add(db, row, &again));
    QVERIFY(first.value("ID").toLongLong() > 0);
    // The same ID shows that no second row was made, and the description that the stored row was
    // handed back in full.
    QCOMPARE(again.value("ID"), first.value("ID"));
    QCOMPARE(again.value("Desc").toString(), QStringLiteral("Keyed"));
    row.key = QStringLiteral("another");
    QVERIFY_DONE(TransactionStore::add(db, row));
    // An empty key stands for no key: the two adds that follow must not be taken for repeats of
    // each other.
    row.key.clear();
    QVERIFY_DONE(TransactionStore::add(db, row));
    QVERIFY_DONE(TransactionStore::add(db, row));
    // One row for the first key despite two adds, one for the other key and two without a key: 1 +
    // 1 + 2 = 4.
    QCOMPARE(single(db, forTestBook(QStringLiteral("SELECT count(*) FROM Income"))).toInt(), 4);
}

// The book is opened while still complete and loses the table afterwards, so the error has to come
// from the select and not from open().
void DatabaseTest::aMissingTableIsReportedWhenUsed()
{
    Database db;
    QVERIFY_DONE(db.open(m_path));
    // Dropped behind the program (on a server by its administrator: no
    // workstation may).
    if (testsOnServer())
        QVERIFY(asAdministrator(m_path, {forTestBook(QStringLiteral("DROP TABLE ExpenseTran"))}));
    else
        QVERIFY_DONE(db.execute(QStringLiteral("DROP TABLE ExpenseTran")));
    int rows = 0;
    const Result read = db.select(forTestBook(QStringLiteral("SELECT * FROM ExpenseTran")),
        [&rows](const Database::Row&) { ++rows; });
    QCOMPARE(read.number, int(Result::TableNotFound));
    // Letter case is ignored because the name in the message need not be spelt as in the
    // statement.
    QVERIFY(read.description.contains(QStringLiteral("ExpenseTran"), Qt::CaseInsensitive));
    QCOMPARE(rows, 0);
}

// Runs the tests without a GUI, so no display is needed. The moc file is included below because
// the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(DatabaseTest)
#include "DatabaseTest.moc"
