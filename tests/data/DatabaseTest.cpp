// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Database.h"
#include "data/Schema.h"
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

    void tableRecordsetWalksRowsAndSeesAnEmptyTable();
    void aLongTableIsWalkedWholeAndChangedOnTheWay();
    void fieldNamesIgnoreLetterCase();
    void newRowYesNoFieldsReadNoAndTrueStoresMinusOne();
    void refusesATextLongerThanItsFieldWhole_data();
    void refusesATextLongerThanItsFieldWhole();
    void editChangesTheCurrentRow();
    void sumOverNoRowsGivesOneNullRow();
    void executeBindsItsValues();
    void unknownTableAndFieldAreErrors();
    void aMissingTableIsReportedWhenUsed();

private:
    QString copyOfDelivered();
    QVariantList column(const QString& select);

    QTemporaryDir m_folder;
    QString m_path;
};

void DatabaseTest::init()
{
    // A missing, damaged or locked file, and its folder, are the file's own.
    static const QSet<QByteArray> fileOnly{"missingFileIsError3024AndIsNotCreated",
        "refusesFilesThatAreNotHealthyQuillmarkDatabases", "reportsAFileLockedByAnotherProgram",
        "aFolderThatCannotBeWrittenIsNamed", "aFolderThatCannotBeWrittenIsNamedForReal"};
    if (testsOnServer() && fileOnly.contains(QTest::currentTestFunction()))
        QSKIP("a book file's own failures");
    m_path = freshBook(m_folder.filePath(QStringLiteral("Quillmark.mdb")));
    QVERIFY(!m_path.isEmpty());
}

QVariantList DatabaseTest::column(const QString& select)
{
    Database db;
    if (!db.open(m_path))
        return {};
    QVariantList values;
    Recordset rows = db.openQuery(forTestBook(select));
    for (; !rows.eof(); rows.moveNext())
        values << rows.value(QStringLiteral("v"));
    return values;
}

void DatabaseTest::missingFileIsError3024AndIsNotCreated()
{
    const QString missing = m_folder.filePath(QStringLiteral("nowhere/Quillmark.mdb"));
    const QString missingHere = m_folder.filePath(QStringLiteral("Other.mdb"));
    for (const QString& path : {missing, missingHere}) {
        Database db;
        QVERIFY(!db.open(path));
        QCOMPARE(db.lastError().number, int(Result::FileNotFound));
        QVERIFY(db.lastError().description.contains(path));
        QVERIFY(!QFile::exists(path));
    }
}

void DatabaseTest::refusesFilesThatAreNotHealthyQuillmarkDatabases_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("number");
    QTest::newRow("zero bytes") << "empty" << int(Result::NotQuillmarkDatabase);
    QTest::newRow("garbage") << "garbage" << int(Result::NotQuillmarkDatabase);
    QTest::newRow("another SQLite file") << "foreign" << int(Result::NotQuillmarkDatabase);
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
        QVERIFY(QFile::remove(m_path));
        QSqlDatabase raw
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
        raw.setDatabaseName(m_path);
        QVERIFY(raw.open());
        QSqlQuery query(raw);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE Income (x)")));
        query = QSqlQuery();
        raw.close();
        raw = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
    }
    const QByteArray before = [this] {
        QFile f(m_path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    Database db;
    QVERIFY(!db.open(m_path));
    QCOMPARE(db.lastError().number, number);
    QVERIFY2(db.lastError().description.contains(m_path), qPrintable(db.lastError().description));

    QFile after(m_path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void DatabaseTest::reportsAFileLockedByAnotherProgram()
{
    QSqlDatabase other
        = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
    other.setDatabaseName(m_path);
    QVERIFY(other.open());
    {
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(lock.exec(QStringLiteral("DELETE FROM IncomeTran")));

        Database db;
        const bool opened = db.open(m_path);
        const bool read = opened && !db.openTable(QStringLiteral("Type")).lastError().isError();
        QVERIFY(!read);
        QCOMPARE(db.lastError().number, int(Result::FileInUse));
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
    }
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("other"));

    Database db;
    QVERIFY(db.open(m_path));
}

void DatabaseTest::aFolderThatCannotBeWrittenIsNamed_data()
{
    QTest::addColumn<QString>("sqliteCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("the file") << "8"
                              << "the file is read-only";
    QTest::newRow("its folder") << "1544"
                                << "its folder " + m_folder.path() + " cannot be written";
}

void DatabaseTest::aFolderThatCannotBeWrittenIsNamed()
{
    QFETCH(QString, sqliteCode);
    QFETCH(QString, message);
    const Result error = Database::translate(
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
    QVERIFY(QFile::setPermissions(book,
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther
            | QFile::ReadGroup | QFile::WriteGroup));
    const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
        | QFile::ReadGroup | QFile::ExeGroup;
    QVERIFY(QFile::setPermissions(folder, everyone));
    QVERIFY(QFile::setPermissions(outer.path(), everyone | QFile::WriteOwner));

    QProcess program;
    program.start("setpriv",
        {"--reuid=65534", "--regid=65534", "--clear-groups",
            QStringLiteral(QUILLMARK_OTHER_PROGRAM), book, "record-expense", "Rent", "5",
            "2008-02-01", "denied"});
    QVERIFY(program.waitForFinished(30000));
    const QString said = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(said.contains("its folder " + folder + " cannot be written"), qPrintable(said));
    QFile::setPermissions(folder, everyone | QFile::WriteOwner);
#else
    QSKIP("file permissions are tested on Unix");
#endif
}

void DatabaseTest::tableRecordsetWalksRowsAndSeesAnEmptyTable()
{
    Database db;
    QVERIFY(db.open(m_path));
    QVERIFY(db.execute(forTestBook(QStringLiteral("DELETE FROM IncomeTran"))));
    QVERIFY(db.execute(
        forTestBook(QStringLiteral("INSERT INTO IncomeTran (IncTran) VALUES ('b'), ('a')"))));

    Recordset rows = db.openTable(QStringLiteral("IncomeTran"));
    QVERIFY(!rows.bof());
    QStringList names;
    for (; !rows.eof(); rows.moveNext())
        names << rows.value(QStringLiteral("IncTran")).toString();
    QCOMPARE(names, QStringList({QStringLiteral("b"), QStringLiteral("a")}));
    QVERIFY(!rows.moveNext());
    QCOMPARE(rows.lastError().number, int(Result::NoCurrentRecord));
    QVERIFY(rows.moveFirst());
    QCOMPARE(rows.value(QStringLiteral("IncTran")).toString(), QStringLiteral("b"));
    rows.close();

    QVERIFY(db.execute(forTestBook(QStringLiteral("DELETE FROM Income"))));
    Recordset empty = db.openTable(QStringLiteral("Income"));
    QVERIFY(empty.bof());
    QVERIFY(empty.eof());
    QVERIFY(!empty.value(QStringLiteral("TranAmt")).isValid());
    QCOMPARE(empty.lastError().number, int(Result::NoCurrentRecord));
}

void DatabaseTest::aLongTableIsWalkedWholeAndChangedOnTheWay()
{
    Database db;
    QVERIFY(db.open(m_path));
    QVERIFY(db.execute(forTestBook(QStringLiteral("DELETE FROM Income"))));
    // More rows than one read of a table brings, with gaps in the ids.
    for (int i = 1; i <= 1203; ++i)
        QVERIFY(db.execute(
            forTestBook(QStringLiteral("INSERT INTO Income (ID, TranAmt) VALUES (?, ?)")),
            {i * 3, double(i)}));
    Recordset rows = db.openTable(QStringLiteral("Income"));
    double sum = 0;
    int count = 0;
    for (; !rows.eof(); rows.moveNext(), ++count) {
        sum += rows.value(QStringLiteral("TranAmt")).toDouble();
        // A change in the middle keeps the walk where it was.
        if (count == 700) {
            QVERIFY(rows.edit());
            QVERIFY(rows.setValue(QStringLiteral("Desc"), QStringLiteral("seen")));
            QVERIFY(rows.update());
            QCOMPARE(rows.value(QStringLiteral("TranAmt")).toDouble(), 701.0);
        }
    }
    QVERIFY(!rows.lastError().isError() || rows.lastError().number == int(Result::NoCurrentRecord));
    QCOMPARE(count, 1203);
    QCOMPARE(sum, 1203.0 * 1204 / 2);
    QCOMPARE(column(QStringLiteral("SELECT ID AS v FROM Income WHERE \"Desc\" = 'seen'")),
        QVariantList({2103}));
}

void DatabaseTest::fieldNamesIgnoreLetterCase()
{
    Database db;
    QVERIFY(db.open(m_path));
    Recordset income = db.openTable(QStringLiteral("income"));
    QVERIFY(income.addNew());
    QVERIFY(income.setValue(QStringLiteral("Trandate"), QDate(2008, 2, 29)));
    QVERIFY(income.setValue(QStringLiteral("mileTran"), true));
    QVERIFY(income.setValue(QStringLiteral("TRANAMT"), -50.0));
    QVERIFY(income.update());
    income.close();

    Recordset rows = db.openQuery(forTestBook(QStringLiteral("SELECT * FROM Income")));
    QCOMPARE(rows.value(QStringLiteral("trandate")).toString(), QStringLiteral("2008-02-29"));
    QCOMPARE(rows.value(QStringLiteral("MILETRAN")).toInt(), -1);
    QCOMPARE(rows.value(QStringLiteral("tranamt")).toDouble(), -50.0);

    Recordset lists = db.openQuery(forTestBook(QStringLiteral("SELECT * FROM IncomeTran")));
    QVERIFY(!lists.value(QStringLiteral("inctran")).toString().isEmpty());
}

void DatabaseTest::newRowYesNoFieldsReadNoAndTrueStoresMinusOne()
{
    {
        Database db;
        QVERIFY(db.open(m_path));
        Recordset income = db.openTable(QStringLiteral("Income"));
        QVERIFY(income.addNew());
        QVERIFY(income.setValue(QStringLiteral("Transaction"), QStringLiteral("Sales")));
        QVERIFY(income.setValue(QStringLiteral("IncomeTran"), true));
        QVERIFY(income.setValue(QStringLiteral("Tax"), 1)); // a ticked box's state
        QVERIFY(income.update());
    }
    const QVariantList flags = column(QStringLiteral(
        "SELECT IncomeTran || ',' || ExpenseTran || ',' || MileTran || ',' || Tax || ',' || "
        "Exempt || ',' || Archive AS v FROM Income"));
    QCOMPARE(flags, QVariantList({QStringLiteral("-1,0,0,-1,0,0")}));

    // Nothing but 0 and -1 reaches a Yes/No field.
    Database db;
    QVERIFY(db.open(m_path));
    QVERIFY(!db.execute(forTestBook(QStringLiteral("UPDATE Income SET Archive = 1"))));
    QVERIFY(!db.execute(forTestBook(QStringLiteral("UPDATE Income SET Archive = NULL"))));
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
    QTest::newRow("non-ASCII description of 50") << "Desc~" << 50 << true;
}

void DatabaseTest::refusesATextLongerThanItsFieldWhole()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(bool, stored);

    const bool accented = field.endsWith(QLatin1Char('~'));
    field.remove(QLatin1Char('~'));
    const QString text = QString(length, accented ? QChar(0x00E9) : QLatin1Char('x'));

    Database db;
    QVERIFY(db.open(m_path));
    Recordset income = db.openTable(QStringLiteral("Income"));
    QVERIFY(income.addNew());
    QVERIFY(income.setValue(QStringLiteral("TranAmt"), 12.5));
    QVERIFY(income.setValue(field, text));
    QCOMPARE(income.update(), stored);
    if (!stored)
        QCOMPARE(income.lastError().number, int(Result::FieldTooSmall));
    income.close();

    Recordset rows = db.openQuery(forTestBook(
        QStringLiteral("SELECT %1 AS v, TranAmt FROM Income").arg(Schema::quoted(field))));
    if (stored) {
        QCOMPARE(rows.value(QStringLiteral("v")).toString(), text);
        QCOMPARE(rows.value(QStringLiteral("TranAmt")).toDouble(), 12.5);
    } else {
        QVERIFY(rows.eof()); // refused whole: not even the amount is kept
    }
}

void DatabaseTest::editChangesTheCurrentRow()
{
    Database db;
    QVERIFY(db.open(m_path));
    Recordset options = db.openTable(QStringLiteral("Type"));
    QCOMPARE(options.value(QStringLiteral("With")).toInt(), 0);
    QVERIFY(options.edit());
    QVERIFY(options.setValue(QStringLiteral("With"), true));
    QVERIFY(options.setValue(QStringLiteral("Monthly"), false));
    QVERIFY(options.update());
    // The recordset stays on its row and shows the stored values.
    QCOMPARE(options.value(QStringLiteral("With")).toInt(), -1);
    QCOMPARE(options.value(QStringLiteral("Monthly")).toInt(), 0);
    options.close();

    Recordset again = db.openTable(QStringLiteral("Type"));
    QCOMPARE(again.value(QStringLiteral("With")).toInt(), -1);
    QVERIFY(again.moveNext());
    QVERIFY(again.eof());
}

void DatabaseTest::sumOverNoRowsGivesOneNullRow()
{
    Database db;
    QVERIFY(db.open(m_path));
    Recordset sum = db.openQuery(forTestBook(
        QStringLiteral("SELECT Sum(TranAmt) AS SumOfTranAmt FROM Income WHERE IncomeTran = -1")));
    QVERIFY(!sum.eof());
    QVERIFY(sum.value(QStringLiteral("SumOfTranAmt")).isNull());
    QVERIFY(!sum.lastError().isError());
}

void DatabaseTest::executeBindsItsValues()
{
    Database db;
    QVERIFY(db.open(m_path));
    const QString hostile = QStringLiteral("x'); DROP TABLE Income; --");
    QVERIFY(db.execute(
        forTestBook(QStringLiteral("INSERT INTO ExpenseTran (ExpTran) VALUES (?)")), {hostile}));
    Recordset rows = db.openQuery(
        forTestBook(QStringLiteral("SELECT count(*) AS n FROM ExpenseTran WHERE ExpTran = ?")),
        {hostile});
    QCOMPARE(rows.value(QStringLiteral("n")).toInt(), 1);
    QVERIFY(!db.openTable(QStringLiteral("Income")).lastError().isError());
}

void DatabaseTest::unknownTableAndFieldAreErrors()
{
    Database db;
    QVERIFY(db.open(m_path));
    Recordset nothing = db.openTable(QStringLiteral("sqlite_master"));
    QCOMPARE(nothing.lastError().number, int(Result::TableNotFound));
    QVERIFY(nothing.eof());

    Recordset options = db.openTable(QStringLiteral("Type"));
    QVERIFY(!options.value(QStringLiteral("Colour")).isValid());
    QCOMPARE(options.lastError().number, int(Result::ItemNotFound));
    QVERIFY(options.edit());
    QVERIFY(!options.setValue(QStringLiteral("Colour"), 1));
    QCOMPARE(options.lastError().number, int(Result::ItemNotFound));
}

void DatabaseTest::aMissingTableIsReportedWhenUsed()
{
    Database db;
    QVERIFY(db.open(m_path));
    QVERIFY(db.execute(forTestBook(QStringLiteral("DROP TABLE ExpenseTran"))));
    Recordset rows = db.openQuery(forTestBook(QStringLiteral("SELECT * FROM ExpenseTran")));
    QCOMPARE(rows.lastError().number, int(Result::TableNotFound));
    QVERIFY(rows.lastError().description.contains(QStringLiteral("ExpenseTran")));
    QVERIFY(rows.eof());
}

QTEST_GUILESS_MAIN(DatabaseTest)
#include "DatabaseTest.moc"
