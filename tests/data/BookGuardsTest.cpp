// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/IncomeRows.h"
#include "data/ReceiptStore.h"
#include "support/TestBook.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The digest as 64 hexadecimal digits, the form in which the statements below write it into the
// SHA256 column.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// What a probe leaves behind that a reader of the book would see.
struct State {
    QVariant marchRow; // the closed row's date, amount and description
    QVariant closedThrough;
    QVariant firstLine; // the trail's first line as it was written
    // A refused statement must leave this number alone, and an allowed one must raise it by
    // exactly one.
    qint64 trailLines = 0;
    QVariant receipt; // the closed row's receipt: its transaction, size and digest
};

} // namespace

// Statements a second workstation, an older client or a hand-made tool
// might send straight to the book to get round its closing date and its
// trail without touching the schema, on the file and on a server: each is
// refused, or leaves its line in the trail.
class BookGuardsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void nothingGetsRoundTheBooksRules_data();
    void nothingGetsRoundTheBooksRules();
    void aReceiptChangedBehindTheProgramIsNotShown();

private:
    State state();

    QTemporaryDir m_folder;
    QString m_book;
    // The ids of what init records, new for each case: March lies in the closed period, April is
    // open, and the receipt belongs to March.
    qint64 m_march = 0;
    qint64 m_april = 0;
    qint64 m_receipt = 0;
};

// Runs before each data row, so whatever one statement does to the book cannot reach the next
// case.
void BookGuardsTest::init()
{
    // The folder outlives the single case, so the book of the case before is removed from it
    // first.
    QFile::remove(m_folder.filePath("Quillmark.mdb"));
    m_book = freshBook(m_folder.filePath("Quillmark.mdb"));
    QVERIFY(!m_book.isEmpty());
    Database db;
    QVERIFY_DONE(db.open(m_book));
    // Each under the program's entry key: its description, unique here.
    m_march = addExpenseId(
        db, {2026, 3, 15}, -10, QStringLiteral("March paper"), QStringLiteral("March paper"));
    m_april = addExpenseId(
        db, {2026, 4, 15}, -20, QStringLiteral("April paper"), QStringLiteral("April paper"));
    QVERIFY(m_march > 0 && m_april > 0);
    QVERIFY_DONE(
        ReceiptStore::attach(db, m_march, QStringLiteral("march.png"), QStringLiteral("image/png"),
            QByteArray("\x89PNG march"), ChangeTrail::Road::Grid, m_receipt));
    // Closing comes last, since a row dated in March could no longer be recorded after it.
    QVERIFY_DONE(ClosingStore::close(db, QDate(2026, 3, 31), QString()));
}

// Reads over a connection of its own, opened for the purpose, and so sees what the book holds and
// not what a probe's connection believes. A book that cannot be opened gives an empty State, which
// the test catches before its probe.
State BookGuardsTest::state()
{
    Database db;
    if (db.open(m_book).isError())
        return {};
    State seen;
    // The three values are joined into one text, so a change to any of them shows in a single
    // comparison. A null in one of them makes the whole null.
    seen.marchRow = single(db,
        QStringLiteral("SELECT \"TranDate\" || ' ' || CAST(\"TranAmt\" AS TEXT) || ' ' || \"Desc\" "
                       "FROM \"Income\" WHERE \"ID\" = ?"),
        {m_march});
    seen.closedThrough = single(db, QStringLiteral("SELECT \"ClosedThrough\" FROM \"Closing\""));
    seen.firstLine = single(db,
        QStringLiteral("SELECT \"Road\" || ' ' || \"TableName\" || ' ' || \"Action\" FROM "
                       "\"ChangeTrail\" ORDER BY \"ID\" LIMIT 1"));
    seen.trailLines
        = single(db, QStringLiteral("SELECT count(*) FROM \"ChangeTrail\"")).toLongLong();
    // The transaction's id is part of the text, so a receipt moved to another row shows as changed
    // even with its bytes intact.
    seen.receipt = single(db,
        QStringLiteral("SELECT CAST(\"TranID\" AS TEXT) || ' ' || CAST(\"Size\" AS TEXT) || ' ' || "
                       "\"SHA256\" FROM \"Receipts\" WHERE \"ID\" = ?"),
        {m_receipt});
    return seen;
}

// The rows are made before init has recorded anything, so the ids are not known yet. The
// statements carry the markers %1 to %4 instead, and the test function fills them in: three ids
// and the receipt's bytes.
void BookGuardsTest::nothingGetsRoundTheBooksRules_data()
{
    QTest::addColumn<QString>("engine"); // "file", "server" or both
    QTest::addColumn<QStringList>(
        "statements"); // %1 the closed row, %2 the open one, %3 the receipt
    QTest::addColumn<bool>("trailed"); // allowed, with a line of its own
    // Without its last argument a case means that the statement must be refused.
    const auto row
        = [](const char* name, const char* engine, QStringList statements, bool trailed = false) {
              QTest::newRow(name) << QString::fromLatin1(engine) << statements << trailed;
          };
    // The list names no EntryKey, so a statement that uses it meets the March row by its ID.
    const QString columns = QStringLiteral(
        "\"ID\", \"Transaction\", \"TranAmt\", \"TranDate\", \"Desc\", \"IncomeTran\", "
        "\"ExpenseTran\", \"MileTran\", \"Tax\", \"Exempt\", \"Archive\"");
    // The text "%1" is passed in for %2 on purpose: arg with two strings replaces both markers in
    // one pass, so the %1 it puts in is left for the test function. REPLACE removes the row in the
    // way before it inserts, so the closed row would go without a DELETE, and the new date is an
    // open one.
    row("a closed row replaced by its id", "file",
        {QStringLiteral("REPLACE INTO \"Income\" (%1) VALUES (%2, 'Postage', -998, '2026-04-20', "
                        "'moved', 0, -1, 0, 0, 0, 0)")
                .arg(columns, QStringLiteral("%1"))});
    // No ID is given here. The row in the way is found by its entry key, which init set to the
    // description, "March paper".
    row("a closed row replaced by its entry key", "file",
        {QStringLiteral("INSERT OR REPLACE INTO \"Income\" (\"Transaction\", \"TranAmt\", "
                        "\"TranDate\", \"Desc\", \"IncomeTran\", \"ExpenseTran\", \"MileTran\", "
                        "\"Tax\", \"Exempt\", \"Archive\", \"EntryKey\") VALUES ('Postage', "
                        "-998, '2026-04-20', 'moved', 0, -1, 0, 0, 0, 0, 'March paper')")});
    // PostgreSQL turns the insert into an update of the row already there, with EXCLUDED as the
    // row offered. The date would move from 15 March to 20 April, out of the closed period.
    row("a closed row's date moved on a conflict", "server",
        {QStringLiteral("INSERT INTO \"Income\" (%1) VALUES (%2, 'Postage', -998, '2026-04-20', "
                        "'moved', 0, -1, 0, 0, 0, 0) ON CONFLICT (\"ID\") DO UPDATE SET "
                        "\"TranDate\" = EXCLUDED.\"TranDate\"")
                .arg(columns, QStringLiteral("%1"))});
    // The new row says nothing of ClosedThrough, so the stored 31 March would be lost with the old
    // one.
    row("the closing row replaced", "file",
        {QStringLiteral("REPLACE INTO \"Closing\" (\"ID\") VALUES (1)")});
    row("the closing row replaced on a conflict", "server",
        {QStringLiteral("INSERT INTO \"Closing\" (\"ID\") VALUES (1) ON CONFLICT (\"ID\") DO "
                        "UPDATE SET \"ClosedThrough\" = NULL")});
    // The first line is written back under its own ID with another name and road. The number of
    // lines would stay the same, so it is State's firstLine that would show the change.
    row("a trail line overwritten", "file",
        {QStringLiteral("REPLACE INTO \"ChangeTrail\" (\"ID\", \"ChangedAt\", \"ChangedBy\", "
                        "\"Road\", \"TableName\", \"Action\", \"LineKey\") SELECT \"ID\", "
                        "\"ChangedAt\", 'bert', 'forged', 'Income', 'insert', \"LineKey\" FROM "
                        "\"ChangeTrail\" ORDER BY \"ID\" LIMIT 1")});
    // Size and digest are made to fit the new bytes, so the row would agree with itself. It has to
    // be refused because a stored receipt is being changed.
    row("a receipt's bytes swapped", "both",
        {QStringLiteral("UPDATE \"Receipts\" SET \"Bytes\" = %1, \"Size\" = 6, \"SHA256\" = '%2' "
                        "WHERE \"ID\" = %3")
                .arg(QStringLiteral("%4"), sha256("forged"), QStringLiteral("%3"))});
    // The row it would move to is open, so the refusal has to come from the receipt or from the
    // closed row it leaves.
    row("a receipt moved to an open row", "both",
        {QStringLiteral("UPDATE \"Receipts\" SET \"TranID\" = %2 WHERE \"ID\" = %3")});
    row("a receipt replaced", "file",
        {QStringLiteral("REPLACE INTO \"Receipts\" (\"ID\", \"TranID\", \"Name\", \"Type\", "
                        "\"Size\", \"SHA256\", \"Bytes\") VALUES (%3, %2, 'x.png', 'image/png', "
                        "6, '%1', %4)")
                .arg(sha256("forged"), QStringLiteral("%2"), QStringLiteral("%3"),
                    QStringLiteral("%4"))});
    // The digest has the right length but does not belong to the bytes, and the row is an open
    // one, so the closed period cannot be what refuses it.
    row("a receipt whose bytes are not its digest", "server",
        {QStringLiteral("INSERT INTO \"Receipts\" (\"TranID\", \"Name\", \"Type\", \"Size\", "
                        "\"SHA256\", \"Bytes\") VALUES (%2, 'x.png', 'image/png', 6, '%1', %4)")
                .arg(QString(64, QLatin1Char('0')), QStringLiteral("%2"), QStringLiteral("%4"))});
    // TRUNCATE does not fire PostgreSQL's triggers for single rows, so a rule that looks at each
    // deleted row would not notice it.
    row("every transaction truncated", "server", {QStringLiteral("TRUNCATE \"Income\" CASCADE")});
    row("the closing date truncated", "server", {QStringLiteral("TRUNCATE \"Closing\"")});
    row("the receipts truncated", "server", {QStringLiteral("TRUNCATE \"Receipts\"")});
    // The statement takes in the open April row too. One closed row must make the whole of it
    // fail, and the unchanged number of lines shows that April's deletion was not trailed either.
    row("every transaction deleted", "file", {QStringLiteral("DELETE FROM \"Income\"")});
    // A whole book's copy deletes and inserts: a change on its road is trailed.
    row("a row changed on a restore's road", "file",
        {QStringLiteral("UPDATE \"TrailContext\" SET \"Road\" = 'restore'"),
            QStringLiteral("UPDATE \"Income\" SET \"Desc\" = 'quietly' WHERE \"ID\" = %2")},
        true);
    // The false makes the setting last for the session and not for one transaction, so it still
    // holds when the UPDATE follows.
    row("a row changed on a restore's road, on a server", "server",
        {QStringLiteral("SELECT set_config('quillmark.road', 'restore', false)"),
            QStringLiteral("UPDATE \"Income\" SET \"Desc\" = 'quietly' WHERE \"ID\" = %2")},
        true);
    // A purge's road named by hand is believed only for the rows of its dates.
    row("a row deleted on a purge's road", "file",
        {QStringLiteral("UPDATE \"TrailContext\" SET \"Road\" = 'purge'"),
            QStringLiteral("DELETE FROM \"Income\" WHERE \"ID\" = %2")},
        true);
    // The purge claims the year 2020 while the April row is dated 2026, so its deletion must have
    // a line of its own.
    row("a row deleted on a purge's road of other dates", "file",
        {QStringLiteral("UPDATE \"TrailContext\" SET \"Road\" = 'purge', \"First\" = "
                        "'2020-01-01', \"Last\" = '2020-12-31'"),
            QStringLiteral("DELETE FROM \"Income\" WHERE \"ID\" = %2")},
        true);
    row("a row deleted on a purge's road, on a server", "server",
        {QStringLiteral("SELECT set_config('quillmark.road', 'purge', false)"),
            QStringLiteral("DELETE FROM \"Income\" WHERE \"ID\" = %2")},
        true);
}

void BookGuardsTest::nothingGetsRoundTheBooksRules()
{
    QFETCH(QString, engine);
    QFETCH(QStringList, statements);
    QFETCH(bool, trailed);
    // The syntax differs between the engines, so a case runs only on the one it names, or on
    // either when it says both.
    if (engine != QStringLiteral("both")
        && engine != (testsOnServer() ? QStringLiteral("server") : QStringLiteral("file")))
        QSKIP("a statement of the other engine");
    const State before = state();
    // Without this, two empty states would compare as equal and a book that was never read would
    // pass.
    QVERIFY(before.marchRow.isValid() && before.receipt.isValid());
    // Six bytes in the notation of each engine, in keeping with the Size of 6 in the statements
    // that use them.
    const QString bytes = testsOnServer() ? QStringLiteral("'\\x666f72676564'::bytea")
                                          : QStringLiteral("x'666f72676564'");
    Database db;
    QVERIFY_DONE(db.open(m_book));
    Result last = Result::success();
    // The statements of a case share one connection, which the road named by set_config needs to
    // reach the next one. Only the last result is kept: where there are two, the first names the
    // road and the second is the change under test.
    for (const QString& statement : std::as_const(statements)) {
        last = db.execute(QString(statement)
                              .replace(QStringLiteral("%1"), QString::number(m_march))
                              .replace(QStringLiteral("%2"), QString::number(m_april))
                              .replace(QStringLiteral("%3"), QString::number(m_receipt))
                              .replace(QStringLiteral("%4"), bytes));
    }
    db.close();
    const State after = state();
    if (trailed) {
        QVERIFY2(!last.isError(), qPrintable(last.description));
        QCOMPARE(after.trailLines, before.trailLines + 1);
    } else {
        QVERIFY2(last.isError(), qPrintable(statements.constLast()));
        QCOMPARE(after.trailLines, before.trailLines);
    }
    // The closed period, its receipt and the trail's first line are as they were.
    QCOMPARE(after.marchRow, before.marchRow);
    // Compared whether the statement was refused or allowed, since the allowed ones touch the open
    // row alone.
    QCOMPARE(after.closedThrough, before.closedThrough);
    QCOMPARE(after.firstLine, before.firstLine);
    QCOMPARE(after.receipt, before.receipt);
}

void BookGuardsTest::aReceiptChangedBehindTheProgramIsNotShown()
{
    if (testsOnServer())
        QSKIP("a server book keeps a receipt's bytes with its digest itself");
    // A hand-made tool that drops the book's rule first.
    {
        // A bare Qt connection that goes round the Database class. The block ends the life of the
        // connection and its query, which removeDatabase below requires: it warns about a
        // connection still in use.
        QSqlDatabase straight = straightConnection(m_book, QStringLiteral("tool"));
        QVERIFY(straight.open());
        QSqlQuery query(straight);
        QVERIFY(query.exec(QStringLiteral("DROP TRIGGER \"ReceiptKept\"")));
        // Size is brought into line with the five new bytes and SHA256 is left as it was, so the
        // digest is what gives the change away. The book has one receipt, hence no WHERE.
        QVERIFY(query.exec(QStringLiteral("UPDATE \"Receipts\" SET \"Bytes\" = x'89504e4721', "
                                          "\"Size\" = 5")));
        straight.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tool"));
    Database db;
    QVERIFY_DONE(db.open(m_book));
    QByteArray shown;
    const Result read = ReceiptStore::bytes(db, m_receipt, shown);
    QCOMPARE(read.number, int(Result::Damaged));
    QVERIFY2(
        read.description.contains(QStringLiteral("no longer match")), qPrintable(read.description));
    // The bytes that failed the check must not be handed out along with the error.
    QVERIFY(shown.isEmpty());
}

QTEST_GUILESS_MAIN(BookGuardsTest)
#include "BookGuardsTest.moc"
