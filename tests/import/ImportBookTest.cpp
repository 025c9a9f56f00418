// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportBook.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "import/OfxReader.h"
#include "support/TestBook.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The date is ISO text such as "2026-11-03". Text that is no date would give a null QDate, and
// nothing here checks for it. Without a bankId the line carries an empty one, so it can be
// recognized only by its date, amount and words.
StatementLine line(int number, const char* date, double amount, const QString& description,
    const QString& bankId = {})
{
    StatementLine line;
    line.lineNumber = number;
    line.date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
    line.amount = amount;
    line.description = description;
    line.bankId = bankId;
    return line;
}

// Reads one column of a query's rows, in their order. The value is looked up by the name v, so
// each query passed in has to call its column v.
QVariantList column(Database& db, const QString& select)
{
    QVariantList values;
    for (const QSqlRecord& row : rowsOf(db, forTestBook(select)))
        values << row.value("v");
    return values;
}

} // namespace

// A statement's way into the book: proposals, duplicates, one transaction.
class ImportBookTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void proposesFromRulesAndEarlierTransactions();
    void proposesAnIncomesTaxStatusFromTheBook();
    void marksWhatTheBookOrTheFileAlreadyHolds();
    void matchesATransactionTypedByHandAFewDaysApart();
    void storesAsTheMainWindowRecordsAndLearns();
    void storesLinesWithoutWordsAsTheyAre();
    void passesOverWhatAnotherProgramStoredMeanwhile();
    void theSameStatementTwiceAddsNothing();
    void aFailureInTheMiddleStoresNothing();
    // Qt Test takes a slot whose name ends in _data as the source of rows for the test of the same
    // name, and runs that test once for each row.
    void aBookWhoseMarksCannotBeReadIsNotImportedInto_data();
    void aBookWhoseMarksCannotBeReadIsNotImportedInto();
    void aLineWithoutACategoryStoresNothing();
    void longDescriptionsAreCutAtAWordAndMarked_data();
    void longDescriptionsAreCutAtAWordAndMarked();

private:
    // Members are destroyed in reverse order, so m_db goes before the folder that holds its file
    // is removed.
    QTemporaryDir m_folder;
    QString m_path;
    Database m_db;
};

// Qt Test calls this before each test and before each data row, so no test sees what another one
// stored. The two rows inserted here are the starting point of the counts below: a book with
// nothing imported has 2 rows in Income, and imported rows are found by ID > 2.
void ImportBookTest::init()
{
    // The last test's book may still be open, and not every platform lets an open file be removed.
    // On the first run there is no file, and the failed removal does not matter.
    m_db.close();
    m_path = m_folder.filePath("Quillmark.mdb");
    QFile::remove(m_path);
    // The book is opened by the path freshBook returns, which need not be the one asked for; an
    // empty path means that no book was made.
    m_path = freshBook(m_path);
    QVERIFY(!m_path.isEmpty());
    QVERIFY(!m_db.open(m_path).isError());
    // The flags hold -1 for true and 0 for false, here and in the queries that read them back.
    QVERIFY(!m_db.execute(forTestBook(
                              "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, "
                              "IncomeTran, ExpenseTran) "
                              "VALUES ('Utilities', 'City Power', -40, '2026-10-03', 0, -1),"
                              "('Sales', 'Counter sale', 80, '2026-11-02', -1, 0)"))
                 .isError());
}

void ImportBookTest::proposesFromRulesAndEarlierTransactions()
{
    // The pattern is in lower case and has neither the "&" nor the date of the bank's text, yet it
    // has to fit "CITY POWER & LIGHT 11/03". No row of the book uses Telephone, so that answer can
    // come only from this rule.
    QVERIFY(
        !m_db.execute(forTestBook("INSERT INTO ImportRules (Pattern, IncomeRule, Category) VALUES "
                                  "('city power light', 0, 'Telephone')"))
             .isError());
    QList<ImportLine> lines;
    QVERIFY(!ImportBook::prepare(m_db,
        {line(1, "2026-11-03", -45.25, "CITY POWER & LIGHT 11/03"),
            line(2, "2026-11-04", -41, "city power"), line(3, "2026-11-05", 12, "City Power"),
            line(4, "2026-11-06", -9, "Someone new")},
        lines)
                 .isError());
    // The rule learnt for the payee's words; else the newest row with that
    // description of the same kind (an income is never proposed an expense's).
    QCOMPARE(lines.at(0).category, QStringLiteral("Telephone"));
    QCOMPARE(lines.at(1).category, QStringLiteral("Utilities"));
    QCOMPARE(lines.at(2).category, QString());
    QCOMPARE(lines.at(3).category, QString());
}

void ImportBookTest::proposesAnIncomesTaxStatusFromTheBook()
{
    // The Bank interest row has a Reason but neither flag set, so its None below shows that the
    // status comes from Tax and Exempt and not from the Reason.
    QVERIFY(!m_db
                 .execute(forTestBook(
                     "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, "
                     "IncomeTran, Tax, Exempt, Reason) VALUES "
                     "('Sales', 'Wholesale Co', 300, '2026-10-01', -1, 0, -1, 'Resale'),"
                     "('Sales', 'Market stall', 20, '2026-10-02', -1, -1, 0, 'Taxable Sales'),"
                     "('Interest', 'Bank interest', 1, '2026-10-03', -1, 0, 0, 'Taxable Sales')"))
                 .isError());
    QList<ImportLine> lines;
    QVERIFY(!ImportBook::prepare(m_db,
        {line(1, "2026-11-03", 310, "Wholesale Co"),
            line(2, "2026-11-04", 22, "Someone at the till"),
            line(3, "2026-11-05", 1.5, "Bank interest"), line(4, "2026-11-06", 9, "Stranger")},
        lines)
                 .isError());
    using T = Recording::TaxStatus;
    // The same payee's last income; else the category's (set below); never a guess.
    QCOMPARE(lines.at(0).tax, T::Exempt);
    QCOMPARE(lines.at(0).reason, QStringLiteral("Resale"));
    // This payee is neither in the book nor in a rule yet, so there is no category to take a
    // status from. The rule added below changes that.
    QCOMPARE(lines.at(1).tax, T::None);
    QCOMPARE(lines.at(2).tax, T::None); // interest was never a taxed sale
    QCOMPARE(lines.at(3).tax, T::None);
    QVERIFY(
        !m_db.execute(forTestBook("INSERT INTO ImportRules (Pattern, IncomeRule, Category) VALUES "
                                  "('someone at the till', -1, 'Sales')"))
             .isError());
    // The list still holds the four lines from before. The checks on at(0) need prepare to replace
    // them, not append to them.
    QVERIFY(!ImportBook::prepare(m_db, {line(2, "2026-11-04", 22, "Someone at the till")}, lines)
                 .isError());
    QCOMPARE(lines.at(0).category, QStringLiteral("Sales"));
    // Market stall is the only Sales row with Tax set. The Counter sale from init has a later
    // date, 2026-11-02, but was entered without a tax status, and it must not turn the answer into
    // None.
    QCOMPARE(lines.at(0).tax, T::Taxed); // the newest Sales income was taxed
}

void ImportBookTest::marksWhatTheBookOrTheFileAlreadyHolds()
{
    QVERIFY(
        !m_db.execute(forTestBook("INSERT INTO ImportedIds (BankId) VALUES ('acct:7')")).isError());
    QList<ImportLine> lines;
    QVERIFY(!ImportBook::prepare(m_db,
        {line(1, "2026-11-02", 80, "Counter sale"), line(2, "2026-11-09", -5, "Coffee"),
            line(3, "2026-11-09", -5, "Coffee"), line(4, "2026-11-10", -7, "Tea", "acct:7"),
            line(5, "2026-11-11", 0, "Nothing"), line(6, "2026-11-02", 80.001, "Counter sale 2"),
            line(7, "2026-11-12", -2, "Fee", "acct:8"), line(8, "2026-11-12", -2, "Fee", "acct:9"),
            line(9, "2026-11-12", -2, "Fee", "acct:9")},
        lines)
                 .isError());
    using D = ImportLine::Duplicate;
    // The second coffee is kept (a bank charges twice a day), and marked;
    // lines with ids of their own are never one another, the same id twice is.
    const QList<D> expected{D::InBook, D::None, D::None, D::ImportedBefore, D::None, D::None,
        D::None, D::None, D::InFile};
    const QList<bool> repeated{false, false, true, false, false, false, false, false, false};
    for (int i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines.at(i).duplicate, expected.at(i));
        QCOMPARE(lines.at(i).repeated, repeated.at(i));
        // Left out unless the user ticks it; a line of nothing too.
        QCOMPARE(lines.at(i).included, expected.at(i) == D::None && i != 4);
    }
}

void ImportBookTest::matchesATransactionTypedByHandAFewDaysApart()
{
    // The book holds City Power -40 on 2026-10-03, typed by hand.
    QList<ImportLine> lines;
    QVERIFY(!ImportBook::prepare(m_db,
        {line(1, "2026-10-06", -40, "CITY POWER DD 4411", "z:1"),
            line(2, "2026-10-06", -40, "CITY POWER DD 4412", "z:2"),
            line(3, "2026-10-07", 80, "Counter")},
        lines)
                 .isError());
    // The same amount within three days, whatever the wording; each
    // transaction of the book matches one line only.
    QCOMPARE(lines.at(0).duplicate, ImportLine::Duplicate::LikeInBook);
    QVERIFY(!lines.at(0).included);
    // The match holds the book's own date, words and signed amount, not those of the statement
    // line, so that the user can be shown which transaction is meant.
    QCOMPARE(lines.at(0).match.date, QDate(2026, 10, 3));
    QCOMPARE(lines.at(0).match.description, QStringLiteral("City Power"));
    QCOMPARE(lines.at(0).match.amount, -40.0);
    QCOMPARE(lines.at(1).duplicate, ImportLine::Duplicate::None);
    QCOMPARE(lines.at(2).duplicate, ImportLine::Duplicate::None); // the sale is 35 days off
    QVERIFY(
        !ImportBook::prepare(m_db, {line(1, "2026-10-07", -40, "City Power")}, lines).isError());
    QCOMPARE(lines.at(0).duplicate, ImportLine::Duplicate::None); // four days apart
}

void ImportBookTest::storesAsTheMainWindowRecordsAndLearns()
{
    QList<ImportLine> lines;
    QVERIFY(!ImportBook::prepare(m_db,
        {line(1, "2026-11-03", -45.25, "CITY POWER 11/03", "a:1"),
            line(2, "2026-11-05", 1250, "Bakery")},
        lines)
                 .isError());
    // The categories and the tax status are set here as the user would set them in the review,
    // between prepare and store.
    lines[0].category = QStringLiteral("Utilities");
    lines[1].category = QStringLiteral("Sales");
    lines[1].tax = Recording::TaxStatus::Taxed;
    ImportResult stored;
    // The third argument is true in this test alone. With it, the income marked Taxed is expected
    // in the book with Tax -1 and the reason "Taxable Sales".
    const Result done = ImportBook::store(m_db, lines, true, &stored);
    QVERIFY2(!done.isError(), qPrintable(done.description));
    QCOMPARE(stored.stored, 2);
    QCOMPARE(stored.rowIds.size(), 2);
    QCOMPARE(stored.bankIds, QStringList{"a:1"});
    // The flags are joined without a gap: "0-10" is IncomeTran 0, ExpenseTran -1, MileTran 0, and
    // "-100" is -1, 0, 0. In SQL a null makes the whole joined text null, so an absent Reason is
    // turned into "-".
    QCOMPARE(
        column(m_db,
            "SELECT \"Transaction\" || '|' || \"Desc\" || '|' || TranAmt || '|' || TranDate "
            "|| '|' || IncomeTran || ExpenseTran || MileTran || '|' || Tax || Exempt || '|' || "
            "ifnull(Reason, '-') AS v FROM Income WHERE ID > 2 ORDER BY ID"),
        (QVariantList{"Utilities|CITY POWER 11/03|-45.25|2026-11-03|0-10|00|-",
            "Sales|Bakery|1250.0|2026-11-05|-100|-10|Taxable Sales"}));
    // The running totals keep up, and the payee's category is learnt.
    QCOMPARE(column(m_db, DaySums::disagreementsSql().replace("AS days", "AS v")), QVariantList{0});
    // Both the case and the date in the text differ from what was stored, 12/03 instead of 11/03,
    // so the proposal cannot rest on equal text.
    QList<ImportLine> again;
    QVERIFY(!ImportBook::prepare(m_db, {line(1, "2026-12-03", -47, "City Power 12/03")}, again)
                 .isError());
    QCOMPARE(again.constFirst().category, QStringLiteral("Utilities"));
}

void ImportBookTest::theSameStatementTwiceAddsNothing()
{
    QList<StatementLine> statement;
    QVERIFY(!OfxReader::read(QStringLiteral(QUILLMARK_STATEMENTS_DIR "/statement.ofx"), statement)
                 .isError());
    // Each round prepares the statement anew against the book as it then is. In the second round
    // the lines get categories too, so it is not a missing category that keeps them out, and
    // storing none of them is still a success.
    for (int round = 0; round < 2; ++round) {
        QList<ImportLine> lines;
        QVERIFY(!ImportBook::prepare(m_db, statement, lines).isError());
        for (ImportLine& each : lines)
            each.category = each.isIncome() ? QStringLiteral("Sales") : QStringLiteral("Utilities");
        ImportResult stored;
        QVERIFY(!ImportBook::store(m_db, lines, false, &stored).isError());
        QCOMPARE(stored.stored, round == 0 ? 2 : 0);
    }
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM Income"), QVariantList{4});
}

void ImportBookTest::aFailureInTheMiddleStoresNothing()
{
    QList<ImportLine> lines;
    QVERIFY(!ImportBook::prepare(m_db,
        {line(1, "2026-11-03", -1, "first", "b:1"), line(2, "2026-11-04", -2, "second", "b:2"),
            line(3, "2026-11-05", -3, "third", "b:3")},
        lines)
                 .isError());
    // Every line needs a category, or store would refuse the list for that reason and never reach
    // the row the book rejects.
    for (ImportLine& each : lines)
        each.category = QStringLiteral("Rent");
    // The bad line is the second of three, so the first has been accepted by the time the failure
    // comes and has to be taken back.
    lines[1].category = QString(51, 'x'); // the book refuses a category this long
    const Result done = ImportBook::store(m_db, lines, false);
    QVERIFY(done.isError());
    // The line in words, and no text of the database's.
    QCOMPARE(done.description,
        QStringLiteral("Nothing was imported: the book did not accept line 2 of the file "
                       "(2026-11-04, \"second\", -2.00)."));
    // The ids and the learnt rules belong to the same transaction as the rows. An id left behind
    // would mark "first" as imported before although the book does not hold it.
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM Income"), QVariantList{2});
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM ImportedIds"), QVariantList{0});
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM ImportRules"), QVariantList{0});
    // The book takes the next import as usual.
    lines[1].category = QStringLiteral("Rent");
    // The same list is stored again without a new prepare, so a failed store must leave neither
    // the lines spoiled nor a transaction open. The book then has 2 + 3 rows.
    QVERIFY(!ImportBook::store(m_db, lines, false).isError());
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM Income"), QVariantList{5});
}

void ImportBookTest::aBookWhoseMarksCannotBeReadIsNotImportedInto_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("the ids imported before") << "ImportedIds";
    QTest::newRow("the learnt rules") << "ImportRules";
}

// Without the ids imported before, a statement imported again would come in
// twice; without the rules, with no proposals: the import says so instead.
void ImportBookTest::aBookWhoseMarksCannotBeReadIsNotImportedInto()
{
    QFETCH(QString, table);
    // Gone behind the program (on a server by its administrator).
    const QString drop = forTestBook(QStringLiteral("DROP TABLE %1").arg(table));
    // On a server the table is dropped by the administrator, otherwise through the test's own
    // connection. In both cases m_db stays open and learns of it only when prepare reads the
    // table.
    if (testsOnServer())
        QVERIFY(asAdministrator(m_path, {drop}));
    else
        QVERIFY(!m_db.execute(drop).isError());
    QList<ImportLine> lines;
    const Result prepared
        = ImportBook::prepare(m_db, {line(1, "2026-11-03", -1, "Fee", "b:1")}, lines);
    QCOMPARE(prepared.number, int(Result::TableNotFound));
    // The message has to name the missing table. Case is ignored because databases differ in how
    // they write a name back.
    QVERIFY2(prepared.description.contains(table, Qt::CaseInsensitive),
        qPrintable(prepared.description));
    // A failed prepare hands out no lines, so a caller has nothing half marked to store.
    QVERIFY(lines.isEmpty());
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM Income"), QVariantList{2});
}

void ImportBookTest::storesLinesWithoutWordsAsTheyAre()
{
    QList<ImportLine> lines;
    // One description is empty, one has digits only and one has words. The book takes all three,
    // but the first two leave no words to make a pattern from.
    QVERIFY(!ImportBook::prepare(m_db,
        {line(1, "2026-11-03", -1, ""), line(2, "2026-11-04", -2, "4711 0815"),
            line(3, "2026-11-04", -3, "Post Office")},
        lines)
                 .isError());
    for (ImportLine& each : lines)
        each.category = QStringLiteral("Postage");
    ImportResult stored;
    const Result done = ImportBook::store(m_db, lines, false, &stored);
    QVERIFY2(!done.isError(), qPrintable(done.description));
    QCOMPARE(stored.stored, 3);
    QCOMPARE(column(m_db, "SELECT \"Desc\" AS v FROM Income WHERE ID > 2 ORDER BY ID"),
        (QVariantList{"", "4711 0815", "Post Office"}));
    // Only a payee with words is learnt.
    QCOMPARE(column(m_db, "SELECT Pattern AS v FROM ImportRules"), QVariantList{"post office"});
}

void ImportBookTest::passesOverWhatAnotherProgramStoredMeanwhile()
{
    // Two programs read the same statement; the other one stores it first.
    const QList<StatementLine> statement{line(1, "2026-11-03", -1, "Fee"),
        line(2, "2026-11-03", -1, "Fee"), line(3, "2026-11-04", -2, "Rent", "q:1")};
    QList<ImportLine> mine;
    QList<ImportLine> theirs;
    // Both lists are prepared before either is stored, so neither has any mark of the other. Only
    // a second look at the book within store can keep the lines of the later one out.
    QVERIFY(!ImportBook::prepare(m_db, statement, mine).isError());
    QVERIFY(!ImportBook::prepare(m_db, statement, theirs).isError());
    for (QList<ImportLine>* lines : {&mine, &theirs})
        for (ImportLine& each : *lines)
            each.category = QStringLiteral("Rent");
    ImportResult first;
    QVERIFY(!ImportBook::store(m_db, theirs, false, &first).isError());
    QCOMPARE(first.stored, 3);
    ImportResult second;
    QVERIFY(!ImportBook::store(m_db, mine, false, &second).isError());
    QCOMPARE(second.stored, 0);
    // Two equal fees in the book answer for two equal lines, and the id for the third. Lines
    // passed over are counted apart from stored ones and are no error.
    QCOMPARE(second.alreadyThere, 3);
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM Income"), QVariantList{5});
}

void ImportBookTest::aLineWithoutACategoryStoresNothing()
{
    QList<ImportLine> lines;
    // The line numbers 4 and 9 differ from the list positions 0 and 1, so the message shows that
    // it names the line of the file.
    QVERIFY(!ImportBook::prepare(
        m_db, {line(4, "2026-11-03", -1, "a"), line(9, "2026-11-04", -2, "b")}, lines)
                 .isError());
    lines[0].category = QStringLiteral("Rent");
    const Result done = ImportBook::store(m_db, lines, false);
    QVERIFY(done.description.contains("line 9 of the file has no category"));
    // The first line was complete, but it is not stored either: the list goes in whole or not at
    // all.
    QCOMPARE(column(m_db, "SELECT count(*) AS v FROM Income"), QVariantList{2});
}

void ImportBookTest::longDescriptionsAreCutAtAWordAndMarked_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("stored");
    // Exactly 50 characters is the longest text that stays as it is.
    QTest::newRow("fits") << QString(50, 'a') << QString(50, 'a');
    // The words up to "the" take 42 characters, 43 with the ellipsis. With " landlord's" it would
    // be 53 before the ellipsis, over the limit of 50.
    QTest::newRow("cut at a word")
        << "Rent for November, paid by transfer to the landlord's account at the bank"
        << QString::fromUtf8("Rent for November, paid by transfer to the…");
    // Without a space there is no word to cut at, so 49 letters are kept and the ellipsis is the
    // 50th character.
    QTest::newRow("one long word") << QString(60, 'b') << QString(49, 'b') + QChar(0x2026);
}

void ImportBookTest::longDescriptionsAreCutAtAWordAndMarked()
{
    QFETCH(QString, description);
    QFETCH(QString, stored);
    bool cut = false;
    QCOMPARE(ImportBook::fitted(description, &cut), stored);
    // The flag must be set exactly when the text was changed, so a text of 50 characters leaves it
    // false.
    QCOMPARE(cut, description != stored);
    QVERIFY(stored.size() <= 50);
}

// This main creates no GUI application, so the tests here can run without a display but cannot use
// widgets.
QTEST_GUILESS_MAIN(ImportBookTest)
#include "ImportBookTest.moc"
