// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ChangeTrail.h"
#include "data/Book.h"
#include "data/BookLocation.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/GridStore.h"
#include "data/ImportStore.h"
#include "data/IncomeRows.h"
#include "data/OptionsStore.h"
#include "maintenance/BookCopy.h"
#include "support/OtherProgram.h"
#include "support/TestBook.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <functional>

namespace {

using Road = ChangeTrail::Road;
using Operation = std::function<Result(Database&)>;

// The rows every case starts with: one in March, closed, one in April, open.
struct Rows {
    IncomeRows::StoredRow march;
    IncomeRows::StoredRow april;
};

// The row as a grid shows it: its id and the one field it changes.
GridStore::Shown shown(const IncomeRows::StoredRow& row, const char* field)
{
    // The table, the id, the field's name and the value it had when the row was recorded. A value
    // that has changed in the book since then is no longer what the grid shows.
    return {QStringLiteral("Income"), row.value(QStringLiteral("ID")).toLongLong(),
        {QLatin1String(field)}, {row.value(QLatin1String(field))}};
}

// Null, or text that is not a JSON object, gives an empty object, so looking up a field in it
// finds nothing instead of failing.
QJsonObject json(const QVariant& text)
{
    return QJsonDocument::fromJson(text.toString().toUtf8()).object();
}

// A field of a side of a line; none when the side has none, or holds null.
QVariant fieldOf(const QVariant& side, const QString& field)
{
    // An insert has nothing before it and a delete nothing after it. A missing field and a JSON
    // null both become an invalid QVariant, which the expected values below write as QVariant().
    const QJsonValue value = json(side).value(field);
    return value.isNull() || value.isUndefined() ? QVariant() : value.toVariant();
}

// The trail's lines, oldest first.
QList<QSqlRecord> trail(Database& database)
{
    // The order matters to the callers: they take the first line as the oldest and constLast as
    // the one just written.
    return rowsOf(database, QStringLiteral("SELECT * FROM \"ChangeTrail\" ORDER BY \"ID\""));
}

// Gives an int, so that QCOMPARE can set it beside a Result value cast to int.
int number(const Result& result)
{
    return result.number;
}

} // namespace

// The closing date and the trail of changes, kept by the book itself on the
// file and on a server: every road refused for a closed date and allowed
// after it, every change leaving its line, the trail never changed and
// carried by backup, restore and a move to a server.
class ChangeTrailTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void aClosedDateRefusesEveryRoad_data();
    void aClosedDateRefusesEveryRoad();
    void reopeningNeedsAReason();
    void everyRoadLeavesItsLine();
    void aPurgedYearIsOneLine();
    void theTrailIsNeverChanged();
    void aSecondProgramIsRefusedByTheBook();
    void theTrailSurvivesBackupAndRestore();
    void theTrailMovesToTheServer();

private:
    // A fresh book with the March and April rows, closed through 31 March.
    bool closedBook(Rows& rows);

    QTemporaryDir m_folder;
    // The path of a file or, on the test server, a location that BookLocation::server can take
    // apart.
    QString m_book;
};

// Each test function and each data row starts with a new book whose trail is empty. The tests rely
// on that when they expect an exact number of lines, such as one after a single expense.
void ChangeTrailTest::init()
{
    QFile::remove(m_folder.filePath("Quillmark.mdb"));
    m_book = freshBook(m_folder.filePath("Quillmark.mdb"));
    QVERIFY(!m_book.isEmpty());
}

// True when the book is ready: the negation turns the result's isError round. The expenses go in
// first and the closing last, since the March one would be refused after it. Both stored rows are
// handed back, so a case can name them by id and by value.
bool ChangeTrailTest::closedBook(Rows& rows)
{
    return !Book(m_book)
                .use([&rows](Database& database) {
                    if (const Result added
                        = addExpense(database, QDate(2026, 3, 15), -10, "March paper", &rows.march);
                        added.isError())
                        return added;
                    if (const Result added
                        = addExpense(database, QDate(2026, 4, 15), -20, "April paper", &rows.april);
                        added.isError())
                        return added;
                    return ClosingStore::close(database, QDate(2026, 3, 31), QString());
                })
                .isError();
}

// A row holds an operation and whether the book, closed through 31 March, must refuse it. The
// operations run later, after the book is made, so the rows reach them as an argument and are not
// captured.
void ChangeTrailTest::aClosedDateRefusesEveryRoad_data()
{
    QTest::addColumn<std::function<Result(Database&, const Rows&)>>("operation");
    QTest::addColumn<bool>("refused");
    using Op = std::function<Result(Database&, const Rows&)>;
    const QString year2026First = QStringLiteral("2026-01-01");
    const QString year2026Last = QStringLiteral("2026-12-31");
    // Captured by value, and therefore constant inside the lambdas. The stores write to their last
    // argument, so each operation passes a copy of its own.
    bool changed = false;
    // The closing date belongs to the closed period: 31 March is refused here, and 1 April in the
    // next row is allowed.
    QTest::newRow("recording on the closing date") << Op([](Database& db, const Rows&) {
        return addExpense(db, {2026, 3, 31}, -1, "x");
    }) << true;
    QTest::newRow("recording the day after") << Op([](Database& db, const Rows&) {
        return addExpense(db, {2026, 4, 1}, -1, "x");
    }) << false;
    QTest::newRow("a grid changes a closed amount") << Op([changed](Database& db, const Rows& r) {
        bool done = changed;
        return GridStore::change(db, shown(r.march, "TranAmt"), "TranAmt", -11.0, done);
    }) << true;
    QTest::newRow("a grid changes an open amount") << Op([changed](Database& db, const Rows& r) {
        bool done = changed;
        return GridStore::change(db, shown(r.april, "TranAmt"), "TranAmt", -21.0, done);
    }) << false;
    // The row is open and the date it would get is closed, so the rule has to look at the new date
    // as well as at the old one.
    QTest::newRow("a grid moves a row into the closed period") << Op(
        [changed](Database& db, const Rows& r) {
            bool done = changed;
            return GridStore::change(
                db, shown(r.april, "TranDate"), "TranDate", QStringLiteral("2026-03-01"), done);
        }) << true;
    QTest::newRow("a grid deletes a closed row") << Op([changed](Database& db, const Rows& r) {
        bool done = changed;
        return GridStore::remove(db, shown(r.march, "TranAmt"), done);
    }) << true;
    QTest::newRow("undo of a closed row") << Op([changed](Database& db, const Rows& r) {
        bool done = changed;
        return IncomeRows::removeUnchanged(db, {r.march}, {}, done);
    }) << true;
    // The insert itself must be refused, not the commit, so its result is kept and returned. The
    // rollback runs either way and leaves no transaction open.
    QTest::newRow("an import line in the closed period") << Op([](Database& db, const Rows&) {
        ImportStore::Writer writer(db);
        if (const Result begun = writer.begin(); begun.isError())
            return begun;
        TransactionStore::NewRow row;
        row.kind = TransactionStore::NewRow::Kind::Expense;
        row.category = QStringLiteral("Postage");
        row.amount = -3;
        row.date = QDate(2026, 2, 1);
        qint64 id = 0;
        const Result inserted = writer.insert(row, id);
        writer.rollback();
        return inserted;
    }) << true;
    // The year holds the closed March row and the open April one. Archiving them is allowed, while
    // taking the archiving back, in the next row, is not.
    QTest::newRow("archiving a year closed in part") << Op([=](Database& db, const Rows&) {
        return IncomeRows::setArchived(db, year2026First, year2026Last, true);
    }) << false;
    // The year is archived first, so that the second call has rows to bring back.
    QTest::newRow("unarchiving a year closed in part") << Op([=](Database& db, const Rows&) {
        if (const Result archived = IncomeRows::setArchived(db, year2026First, year2026Last, true);
            archived.isError())
            return archived;
        return IncomeRows::setArchived(db, year2026First, year2026Last, false);
    }) << true;
    // One closed row is enough to refuse the purge of the whole year, and the April row must still
    // be there afterwards.
    QTest::newRow("purging a year closed in part") << Op([=](Database& db, const Rows&) {
        return IncomeRows::removeDated(db, year2026First, year2026Last);
    }) << true;
    // Plain SQL that passes none of the stores, so the refusal has to come from the book itself.
    QTest::newRow("another program's own statement") << Op([](Database& db, const Rows&) {
        return db.execute(forTestBook("DELETE FROM Income WHERE TranDate = '2026-03-15'"));
    }) << true;
}

void ChangeTrailTest::aClosedDateRefusesEveryRoad()
{
    // The comma in the type stands inside round brackets, so the macro still sees two arguments.
    QFETCH(std::function<Result(Database&, const Rows&)>, operation);
    QFETCH(bool, refused);
    Rows rows;
    QVERIFY(closedBook(rows));
    Database db;
    QVERIFY_DONE(db.open(m_book));
    const Result done = operation(db, rows);
    if (!refused) {
        QVERIFY_DONE(done);
    } else {
        // The number and the wording are both checked, so a failure for some other reason does not
        // pass as a refusal.
        QCOMPARE(number(done), int(Result::PeriodClosed));
        QVERIFY2(done.description.contains(QStringLiteral("closed period")),
            qPrintable(done.description));
    }
    // The closed row is as it was, whatever was tried.
    const QSqlRecord march
        = firstRow(db, QStringLiteral("SELECT * FROM \"Income\" WHERE \"ID\" = ?"),
            {rows.march.value(QStringLiteral("ID"))});
    // This holds for the allowed cases as well: archiving the year changes neither the amount nor
    // the date.
    QCOMPARE(march.value(QStringLiteral("TranAmt")).toDouble(), -10.0);
    QCOMPARE(march.value(QStringLiteral("TranDate")).toString(), QStringLiteral("2026-03-15"));
    // A refusal leaves nothing half done: April is there as well.
    if (refused)
        QCOMPARE(single(db,
                     QStringLiteral("SELECT count(*) FROM \"Income\" WHERE \"TranDate\" = "
                                    "'2026-04-15' AND \"TranAmt\" = -20"))
                     .toInt(),
            1);
}

void ChangeTrailTest::reopeningNeedsAReason()
{
    Rows rows;
    QVERIFY(closedBook(rows));
    Database db;
    QVERIFY_DONE(db.open(m_book));
    // Later is free; earlier needs a reason; the row is never removed.
    QVERIFY_DONE(ClosingStore::close(db, QDate(2026, 6, 30), QString()));
    // 31 January is earlier than 30 June, so a reason is needed, and one made of blanks counts as
    // none.
    QCOMPARE(number(ClosingStore::close(db, QDate(2026, 1, 31), QStringLiteral("  "))),
        int(Result::ValidationRule));
    // No date at all would open the whole book, so it needs a reason just as an earlier date does.
    QCOMPARE(number(ClosingStore::close(db, std::nullopt, QString())), int(Result::ValidationRule));
    // Deleting the row by hand would be another way to reopen without a reason, so it must fail
    // too.
    QVERIFY(db.execute(QStringLiteral("DELETE FROM \"Closing\"")).isError());
    std::optional<QDate> through;
    QVERIFY_DONE(ClosingStore::closedThrough(db, through));
    // After the three refusals the date is still 30 June.
    QCOMPARE(through, std::optional<QDate>(QDate(2026, 6, 30)));
    QVERIFY_DONE(ClosingStore::close(db, QDate(2026, 1, 31), QStringLiteral("Wrong receipt")));
    QVERIFY_DONE(ClosingStore::closedThrough(db, through));
    QCOMPARE(through, std::optional<QDate>(QDate(2026, 1, 31)));
    // March can be corrected now.
    QVERIFY_DONE(addExpense(db, {2026, 3, 2}, -4, "late receipt"));

    // Each move of the date is in the trail, the reopening with its reason.
    QList<QSqlRecord> closing;
    // The expenses have lines in the trail too, so those of the closing are picked out by their
    // table.
    for (const QSqlRecord& line : trail(db)) {
        if (line.value("TableName").toString() == QStringLiteral("Closing"))
            closing << line;
    }
    // One line for 31 March from closedBook, one for 30 June and one for 31 January. The refused
    // attempts left none, so the reopening is the third.
    QCOMPARE(closing.size(), 3);
    QCOMPARE(closing.at(2).value("Road").toString(), QStringLiteral("closing"));
    QCOMPARE(json(closing.at(2).value("Before")).value("ClosedThrough").toString(),
        QStringLiteral("2026-06-30"));
    QCOMPARE(json(closing.at(2).value("After")).value("ClosedThrough").toString(),
        QStringLiteral("2026-01-31"));
    QCOMPARE(json(closing.at(2).value("After")).value("Reason").toString(),
        QStringLiteral("Wrong receipt"));
}

// The operations run in the order of the list on one book, and later ones build on earlier ones:
// the Stamps row is recorded, then changed, then deleted. Moving an entry can change what the
// others find.
void ChangeTrailTest::everyRoadLeavesItsLine()
{
    struct Expected {
        const char* road;
        const char* table;
        const char* action;
        const char* field; // a field of Before or After that tells the change
        QVariant before;
        QVariant after;
        int lines = 1; // written by the operation, its line the last
    };
    // The lambdas hold these by reference and the operations fill them in as they run. They are
    // still empty while the list is being built, so nothing may read them there.
    IncomeRows::StoredRow stamps;
    IncomeRows::StoredRow undone;
    const QList<std::pair<Operation, Expected>> roads{
        {[&](Database& db) {
             return addExpense(db, {2026, 5, 2}, -7, "Stamps", &stamps);
         },
            {"recording", "Income", "insert", "Desc", QVariant(), "Stamps"}},
        {[&](Database& db) {
             bool changed = false;
             return GridStore::change(db, shown(stamps, "TranAmt"), "TranAmt", -9.0, changed);
         },
            {"grid", "Income", "update", "TranAmt", -7.0, -9.0}},
        {[&](Database& db) {
             bool removed = false;
             // Only the id is given, without a shown field. The amount is -9 by now, while stamps
             // still holds the -7 it was recorded with.
             return GridStore::remove(
                 db, {QStringLiteral("Income"), stamps.value("ID").toLongLong(), {}, {}}, removed);
         },
            {"grid", "Income", "delete", "Desc", "Stamps", QVariant()}},
        {[&](Database& db) {
             qint64 id = 0;
             return GridStore::add(db, "IncomeTran", "IncTran", QStringLiteral("Tips"), id);
         },
            {"grid", "IncomeTran", "insert", "IncTran", QVariant(), "Tips"}},
        {[&](Database&) { return OptionsStore::storeWith(Book(m_book), true); },
            {"options", "Type", "update", "With", 0, -1}},
        {[&](Database& db) {
             // Recorded and taken back within one operation, which makes two lines. The undo's is
             // the last of them, and that is the one compared.
             if (const Result added = addExpense(db, {2026, 5, 3}, -5, "Oops", &undone);
                 added.isError())
                 return added;
             bool removed = false;
             return IncomeRows::removeUnchanged(db, {undone}, {}, removed);
         },
            {"undo", "Income", "delete", "Desc", "Oops", QVariant(), 2}},
        {[&](Database& db) {
             // Unlike the import line in the closed-date cases this one is committed, because its
             // line has to be in the trail afterwards.
             ImportStore::Writer writer(db);
             if (const Result begun = writer.begin(); begun.isError())
                 return begun;
             TransactionStore::NewRow row;
             row.kind = TransactionStore::NewRow::Kind::Expense;
             row.category = QStringLiteral("Postage");
             row.description = QStringLiteral("From the bank");
             row.amount = -3;
             row.date = QDate(2026, 5, 4);
             qint64 id = 0;
             if (const Result inserted = writer.insert(row, id); inserted.isError())
                 return inserted;
             return writer.commit();
         },
            {"import", "Income", "insert", "Desc", QVariant(), "From the bank"}},
        {[&](Database& db) { return ClosingStore::close(db, QDate(2025, 12, 31), QString()); },
            {"closing", "Closing", "update", "ClosedThrough", QVariant(), "2025-12-31"}},
        {[&](Database& db) {
             // The year gets one line that counts its rows. Stamps and Oops have been deleted by
             // then and the imported row is left, so Rows is 1.
             return IncomeRows::setArchived(
                 db, QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31"), true);
         },
            {"archive", "Income", "archive", "Rows", QVariant(), 1}},
    };
    // A server book names the user who signed in to it, a file the one that ChangeTrail::who
    // gives.
    const QString expectedWho
        = testsOnServer() ? BookLocation::server(m_book)->user : ChangeTrail::who();
    Database db;
    QVERIFY_DONE(db.open(m_book));
    int lines = 0;
    for (const auto& [operation, expected] : roads) {
        // The five seconds leave room for a server whose clock runs a little behind this
        // computer's.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-5);
        QVERIFY_DONE(operation(db));
        const QList<QSqlRecord> all = trail(db);
        // One line each, archiving a year included.
        QCOMPARE(all.size(), lines + expected.lines);
        // Carried into the next round, so each operation is held to the lines it added itself.
        lines = int(all.size());
        const QSqlRecord& line = all.constLast();
        QCOMPARE(line.value("Road").toString(), QLatin1String(expected.road));
        QCOMPARE(line.value("TableName").toString(), QLatin1String(expected.table));
        QCOMPARE(line.value("Action").toString(), QLatin1String(expected.action));
        QCOMPARE(line.value("ChangedBy").toString(), expectedWho);
        // The stored text has no time zone and would be read as local time. Its date and time are
        // therefore put into a UTC value before they are compared with the start.
        const QDateTime when = QDateTime::fromString(
            line.value("ChangedAt").toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
        QVERIFY2(when.isValid() && QDateTime(when.date(), when.time(), QTimeZone::utc()) >= before,
            qPrintable(line.value("ChangedAt").toString()));
        const QLatin1String field(expected.field);
        // JSON may bring a number back in another numeric type than the one in the table. QVariant
        // compares numbers by value, so a 1 still matches.
        QCOMPARE(fieldOf(line.value("Before"), field), expected.before);
        QCOMPARE(fieldOf(line.value("After"), field), expected.after);
    }
}

void ChangeTrailTest::aPurgedYearIsOneLine()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    // Three rows of -2.5 give the purge's line its Amount of -7.5 and its Rows of 3. The row of
    // 2026 lies outside the dates and must not be counted.
    for (int day = 1; day <= 3; ++day)
        QVERIFY_DONE(addExpense(db, {2025, 6, day}, -2.5, "old"));
    QVERIFY_DONE(addExpense(db, {2026, 6, 1}, -1, "kept"));
    // Taken after the expenses, because each of them has already left a line of its own.
    const qsizetype before = trail(db).size();
    QVERIFY_DONE(IncomeRows::removeDated(db, "2025-01-01", "2025-12-31"));
    const QList<QSqlRecord> after = trail(db);
    QCOMPARE(after.size(), before + 1);
    const QSqlRecord& line = after.constLast();
    QCOMPARE(line.value("Road").toString(), QStringLiteral("purge"));
    QCOMPARE(line.value("Action").toString(), QStringLiteral("purge"));
    QCOMPARE(line.value("Amount").toDouble(), -7.5);
    QCOMPARE(json(line.value("Before")).value("Rows").toInt(), 3);
    QCOMPARE(json(line.value("Before")).value("From").toString(), QStringLiteral("2025-01-01"));
    // Another road after it writes a line per row again.
    QVERIFY_DONE(addExpense(db, {2026, 6, 2}, -1, "after"));
    QCOMPARE(trail(db).constLast().value("Road").toString(), QStringLiteral("recording"));
}

void ChangeTrailTest::theTrailIsNeverChanged()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    // The trail needs a line first: an UPDATE or DELETE that finds no rows could succeed without
    // touching anything.
    QVERIFY_DONE(addExpense(db, {2026, 5, 2}, -7, "Stamps"));
    for (const char* statement :
        {"UPDATE \"ChangeTrail\" SET \"Road\" = 'nobody'", "DELETE FROM \"ChangeTrail\""}) {
        const Result refused = db.execute(QLatin1String(statement));
        QVERIFY2(refused.isError(), statement);
        QCOMPARE(refused.number, int(Result::ReadOnly));
    }
    // Still the one line of the expense: the refused statements took nothing away and left no line
    // of their own.
    QCOMPARE(trail(db).size(), 1);
    // The rest is about the rights of server users. A plain return lets the part for a file count
    // as passed and not as skipped.
    if (!testsOnServer())
        return;
    QVERIFY(db.execute(QStringLiteral("TRUNCATE \"ChangeTrail\"")).isError());
    // A workstation's user adds to the trail by every change and may never
    // change, delete or turn off a line of it.
    const QString keeper = shopServerBook();
    QVERIFY(!keeper.isEmpty());
    QVERIFY_DONE(Database().open(keeper));
    Database anna;
    QVERIFY_DONE(anna.open(asUser(keeper, QStringLiteral("anna"))));
    QVERIFY_DONE(addExpense(anna, {2026, 5, 2}, -7, "Stamps"));
    // The line bears the name anna signed in with, not that of the book's keeper.
    QCOMPARE(trail(anna).constLast().value("ChangedBy").toString(), QStringLiteral("anna"));
    // Switching off the trigger is tried as well, since the trail would lose that guard with it.
    for (const char* statement : {"ALTER TABLE \"ChangeTrail\" DISABLE TRIGGER \"TrailKept\"",
             "UPDATE \"ChangeTrail\" SET \"Road\" = 'nobody'", "DELETE FROM \"ChangeTrail\"",
             "TRUNCATE \"ChangeTrail\""}) {
        const Result refused = anna.execute(QLatin1String(statement));
        QVERIFY2(refused.isError(), statement);
        // Here it is her missing rights that must refuse her, ahead of the trail's own rule, so
        // the wording is checked and not the ReadOnly number used above.
        QVERIFY2(refused.description.contains(QStringLiteral("permission denied"))
                || refused.description.contains(QStringLiteral("must be owner")),
            qPrintable(refused.description));
    }
    QCOMPARE(trail(anna).size(), 1);
}

void ChangeTrailTest::aSecondProgramIsRefusedByTheBook()
{
    Rows rows;
    QVERIFY(closedBook(rows));
    // The newest row is closed once the April one has gone.
    Database db;
    QVERIFY_DONE(db.open(m_book));
    bool removed = false;
    QVERIFY_DONE(GridStore::remove(db, shown(rows.april, "TranAmt"), removed));
    QVERIFY(removed);
    // This connection is closed before the other program opens the same book.
    db.close();
    // The newest row is now the one of 15 March. This deletion and the expense of 31 March must
    // fail, while the expense of 1 April, the first open day, must go through.
    QVERIFY(!otherProgram(m_book, {"delete-newest"}));
    QVERIFY(!otherProgram(m_book, {"record-expense", "Postage", "5", "2026-03-31", "closed"}));
    QVERIFY(otherProgram(m_book, {"record-expense", "Postage", "5", "2026-04-01", "open"}));
    QVERIFY_DONE(db.open(m_book));
    // The March row and the expense of 1 April: the two refused attempts neither removed nor added
    // one.
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Income\"")).toInt(), 2);
    QCOMPARE(trail(db).constLast().value("Road").toString(), QStringLiteral("recording"));
}

void ChangeTrailTest::theTrailSurvivesBackupAndRestore()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    QVERIFY_DONE(addExpense(db, {2026, 5, 1}, -1, "before the backup"));
    db.close();
    const QString copy = m_folder.filePath("backup/Quillmark.mdb");
    QVERIFY(QDir().mkpath(m_folder.filePath("backup")));
    // At this point the trail has one line and the book no closing date. What follows makes the
    // book differ from its copy in its rows, its trail and its closing.
    QVERIFY_DONE(BookCopy::backup(m_book, copy));
    QVERIFY_DONE(db.open(m_book));
    QVERIFY_DONE(addExpense(db, {2026, 5, 2}, -2, "after the backup"));
    QVERIFY_DONE(ClosingStore::close(db, QDate(2026, 4, 30), QString()));
    db.close();
    {
        // The copy holds the book's trail as it was.
        Database copied;
        // Opened for reading only, so that looking at the copy does not alter it. The block closes
        // it again before the restore reads it.
        QVERIFY_DONE(copied.open(copy, Database::Access::ReadOnly));
        QCOMPARE(trail(copied).size(), 1);
        QCOMPARE(json(trail(copied).at(0).value("After")).value("Desc").toString(),
            QStringLiteral("before the backup"));
    }
    // The copy reopens April: a server book asks why, as the window does.
    if (testsOnServer()) {
        const Result refused = BookCopy::restore(copy, m_book);
        QCOMPARE(refused.number, int(Result::ValidationRule));
    }
    QVERIFY_DONE(
        BookCopy::restore(copy, m_book, ChangeTrail::Road::Restore, "the backup is right"));
    QVERIFY_DONE(db.open(m_book));
    // The rows and the closing date are the copy's; the trail is whole, and
    // says the restore with its reason.
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Income\"")).toInt(), 1);
    std::optional<QDate> through;
    QVERIFY_DONE(ClosingStore::closedThrough(db, through));
    // The copy was made before the closing, so no date is left after the restore.
    QVERIFY(!through);
    QStringList said;
    for (const QSqlRecord& line : trail(db))
        said << line.value("TableName").toString() + QLatin1Char(' ')
                + line.value("Action").toString();
    // Sorted so that the comparison is about which lines exist and not about their order. That the
    // restore's line comes last is checked separately below.
    said.sort();
    // Both expenses keep their lines, although the restore took away the row of the second one.
    // The lines written after the backup are not lost with it.
    QCOMPARE(
        said, (QStringList{"Book restore", "Closing update", "Income insert", "Income insert"}));
    QCOMPARE(json(trail(db).constLast().value("After")).value("Reason").toString(),
        QStringLiteral("the backup is right"));
    // A second restore of the same copy keeps each line once.
    db.close();
    // No reason is given this time, and none is needed: the book has no closing date any more that
    // the copy could reopen.
    QVERIFY_DONE(BookCopy::restore(copy, m_book));
    QVERIFY_DONE(db.open(m_book));
    // The four lines from before and one for the second restore. The line that the copy holds is
    // already in the book and is not added again.
    QCOMPARE(trail(db).size(), 5);
}

void ChangeTrailTest::theTrailMovesToTheServer()
{
    if (!testsOnServer())
        QSKIP("a move to a server needs the test server");
    // A book file of this computer with a trail of its own, closed in March.
    const QString file = m_folder.filePath("file/Quillmark.mdb");
    QVERIFY(QDir().mkpath(m_folder.filePath("file")));
    QFile::remove(file);
    QVERIFY(QFile::copy(QStringLiteral(QUILLMARK_DELIVERED_DB), file));
    // QFile::copy takes over the permissions of its source, which may be read-only, and the book
    // has to be written to.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY_DONE(Book(file).use([](Database& database) {
        if (const Result added = addExpense(database, {2026, 3, 1}, -3, "on the file");
            added.isError())
            return added;
        return ClosingStore::close(database, QDate(2026, 3, 31), QString());
    }));
    // The file is the source and the server book from init is the target, which takes over the
    // file's rows, closing date and trail.
    QVERIFY_DONE(BookCopy::restore(file, m_book, Road::Move));
    Database server;
    QVERIFY_DONE(server.open(m_book));
    std::optional<QDate> through;
    QVERIFY_DONE(ClosingStore::closedThrough(server, through));
    QCOMPARE(through, std::optional<QDate>(QDate(2026, 3, 31)));
    const QList<QSqlRecord> lines = trail(server);
    // The expense and the closing come from the file, and the move adds its own line at the end.
    QCOMPARE(lines.size(), 3);
    // This line was written on the file, so it keeps the name recorded there and does not take on
    // the server's user.
    QCOMPARE(lines.at(0).value("ChangedBy").toString(), ChangeTrail::who());
    QCOMPARE(lines.constLast().value("Action").toString(), QStringLiteral("move"));
    // The server book refuses a closed date as the file did.
    QCOMPARE(number(addExpense(server, {2026, 3, 5}, -1, "late")), int(Result::PeriodClosed));
}

QTEST_GUILESS_MAIN(ChangeTrailTest)
#include "ChangeTrailTest.moc"
