// SPDX-License-Identifier: GPL-3.0-or-later
#include "SqlFloor.h"

#include "data/DaySums.h"
#include "import/ImportBook.h"

#include <sqlite3.h>

namespace {

// Does the program's database work on a SQLite book file with plain sqlite3 calls. Each public
// function opens the file by its path and closes it again, so no connection or prepared statement
// outlives a call and the opening is part of the work. Reading goes through a loop that fetches
// each column as text; the inserts first ask for full syncing, a setting that holds for their own
// connection only. The file must exist already, since opening does not create it.
sqlite3* open(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return db;
}

// Runs a statement to its end, reading every column of every row.
void drain(sqlite3* db, const char* sql, const QByteArray& first = {}, const QByteArray& last = {})
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // The two texts go together: an empty first leaves both placeholders unbound, so last is then
    // ignored.
    if (!first.isEmpty()) {
        sqlite3_bind_text(statement, 1, first.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, 2, last.constData(), -1, SQLITE_TRANSIENT);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            sqlite3_column_text(statement, i);
    }
    sqlite3_finalize(statement);
}

void sums(sqlite3* db, QDate first, QDate last)
{
    // The temporary texts live until drain returns, and the dates go in as ISO text such as
    // 2025-01-01, first before last.
    drain(db, DaySums::rangeSumsSql().toUtf8().constData(), first.toString(Qt::ISODate).toLatin1(),
        last.toString(Qt::ISODate).toLatin1());
}

} // namespace

void SqlFloor::startUp(const QString& path, QDate today)
{
    sqlite3* db = open(path);
    drain(db, "SELECT * FROM Type LIMIT 1");
    sums(db, QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
    sums(db, QDate(today.year() - 1, 1, 1), today.addDays(-365));
    sqlite3_close(db);
    // The lists are read on a fresh connection, which has to read the schema again and starts
    // without the pages cached by the first.
    db = open(path);
    drain(db, "SELECT * FROM IncomeTran ORDER BY IncTran");
    drain(db, "SELECT * FROM ExpenseTran ORDER BY ExpTran");
    sqlite3_close(db);
}

void SqlFloor::yearSums(const QString& path, QDate today)
{
    sqlite3* db = open(path);
    sums(db, QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
    sqlite3_close(db);
}

void SqlFloor::insertOneRow(const QString& path, QDate today)
{
    sqlite3* db = open(path);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO Income (\"Transaction\", TranAmt, TranDate, \"Desc\", ExpenseTran) "
        "VALUES ('Rent', -12.5, ?, 'bench', -1)",
        -1, &insert, nullptr);
    const QByteArray date = today.toString(Qt::ISODate).toLatin1();
    sqlite3_bind_text(insert, 1, date.constData(), -1, SQLITE_TRANSIENT);
    // No transaction is open, so this step also commits, and the wait for the disk falls here.
    sqlite3_step(insert);
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void SqlFloor::query(const QString& path, const QString& sql, const QStringList& values)
{
    sqlite3* db = open(path);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    // SQLite counts placeholders from 1, the list from 0. Each converted text is gone after its
    // bind call, so SQLite must take its own copy.
    for (int i = 0; i < values.size(); ++i)
        sqlite3_bind_text(
            statement, i + 1, values.at(i).toUtf8().constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            sqlite3_column_text(statement, i);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

void SqlFloor::insertRows(const QString& path, const QList<ImportLine>& lines)
{
    sqlite3* db = open(path);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    // The syncing is set before this because SQLite refuses to change it inside a transaction.
    // IMMEDIATE takes the write lock now rather than at the first insert.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
        "ExpenseTran, Tax, Reason) VALUES (?, ?, ?, ?, ?, ?, 0, ?)",
        -1, &insert, nullptr);
    for (const ImportLine& line : lines) {
        const bool income = line.isIncome();
        const QByteArray category = line.category.toUtf8();
        const QByteArray description = line.description.toUtf8();
        const QByteArray date = line.line.date.toString(Qt::ISODate).toLatin1();
        sqlite3_bind_text(insert, 1, category.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, description.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, line.line.amount);
        sqlite3_bind_text(insert, 4, date.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 5, income ? -1 : 0);
        sqlite3_bind_int(insert, 6, income ? 0 : -1);
        // Bindings survive a reset, so an expense must bind null itself; otherwise it would keep
        // the reason of an income line before it.
        if (income)
            sqlite3_bind_text(insert, 7, "Taxable Sales", -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(insert, 7);
        sqlite3_step(insert);
        // The statement has to be reset before the next line's values can be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
