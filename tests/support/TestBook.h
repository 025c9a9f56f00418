// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "common/Services.h"
#include "data/IncomeRows.h"

class Clock;
class Prompts;
class Regional;
class ReportViewer;

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

class Database;

// The engine the tests run against: the book file, or, when
// QUILLMARK_TEST_SERVER names a throw-away PostgreSQL server (a location
// for its "postgres" database), a database of its own on that server.
bool testsOnServer();

// A fresh book holding the delivered rows: a copy of the delivered file at
// path, or a new database on the test server. Its location, or an empty
// text when it could not be made.
QString freshBook(const QString& path);

// A test's own SQL, written for the file, as the server reads it: the book's
// table and field names quoted (the server folds unquoted names to lower
// case), the file's TRUE and FALSE as -1 and 0 where it compares Yes/No.
QString forServer(const QString& sql);
// The same for the engine the tests run against: as it is for the file.
QString forTestBook(const QString& sql);

// A connection straight to a book, outside the program's data layer, added
// under name: the file through SQLite, a server book through QPSQL as the
// test server's administrator.
QSqlDatabase straightConnection(const QString& book, const QString& name);

// A new, empty database on the test server, owned by owner (a role of the
// test server: "quillmark", or "keeper", whose password is "letmein"); its
// location, for that role.
QString emptyServerBook(const QString& owner = QStringLiteral("quillmark"));
// Statements run as the test server's administrator in the database of
// location, each in a transaction of its own; false when one fails.
bool asAdministrator(const QString& location, const QStringList& statements);
// The same location for another user.
QString asUser(const QString& location, const QString& user);
// A new, empty database set up for a shop as the README says: owned by
// "shop_books", whom nobody logs in as; granted to the workstations' role
// "shop" alone, whose users are "anna" and "bob"; and "bookkeeper", who may
// act as the owner (the test server's roles). Its location, for the keeper.
QString shopServerBook();

// The services of a program whose book is book: a file named Quillmark.mdb
// (its folder the books folder), or a server book. Clock, prompts and the
// rest are the caller's to set.
Services servicesOf(const QString& book);
// The same with what a report run needs.
Services servicesOf(const QString& book, Clock& clock, const Regional& regional, Prompts& prompts,
    ReportViewer& viewer);

// An expense of Postage stored as the main window stores it, under the
// entry key key (none when empty); stored, when given, takes the row.
Result addExpense(Database& database, const QDate& date, double amount, const QString& what,
    IncomeRows::StoredRow* stored = nullptr, const QString& key = QString());
// The same, its id; 0 when it could not be stored.
qint64 addExpenseId(Database& database, const QDate& date, double amount, const QString& what,
    const QString& key = QString());

// The first field of the first row a select gives on database; an invalid
// QVariant when it gives none or fails.
QVariant single(Database& database, const QString& select, const QVariantList& values = {});
// The first row a select gives, its fields by name; an empty record when it
// gives none or fails.
QSqlRecord firstRow(Database& database, const QString& select, const QVariantList& values = {});
// Every row a select gives, each with its fields by name; none when it fails.
QList<QSqlRecord> rowsOf(
    Database& database, const QString& select, const QVariantList& values = {});

// Verifies that an operation of the data layer succeeded, and shows its
// failure when not.
#define QVERIFY_DONE(operation)                                                                    \
    do {                                                                                           \
        const Result done_ = (operation);                                                          \
        QVERIFY2(!done_.isError(), qPrintable(done_.description));                                 \
    } while (false)
