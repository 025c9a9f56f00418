// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The tables of the program's database file and the marks that tell it
// apart from any other SQLite file; the same tables on a PostgreSQL server.
namespace Schema {

// The database engine a book lives in: the local file, or a server.
enum class Engine { SQLite, PostgreSQL };

// "QMRK": written into the file header so that a foreign SQLite file is
// never taken for ours.
constexpr int applicationId = 0x514D524B;
// The layout version of the tables, kept in PRAGMA user_version. It rises
// with every change of the tables; SchemaUpgrade brings older files up.
//   1: the four tables and the running totals per day
//   2: ids are never used twice (AUTOINCREMENT)
//   3: indexes for the editing grids' orders and filters
//   4: what importing bank statements learns and remembers
//   5: a server book tells the workstations when its rows change
//   6: a recording's key, kept once
//   7: the closing date and the trail of changes (ChangeTrail)
//   8: receipts kept with their transactions (ReceiptStore)
//   9: no insert replaces a row; receipts never change (BookGuards)
//  10: the book's own id (BookIdentity)
//  11: on a server, the owner apart from the workstations (BookOwner,
//      ServerRoads)
constexpr int version = 11;

// Longest texts the fields hold; a longer value is refused whole.
constexpr int descriptionSize = 50;
constexpr int categorySize = 50; // Transaction, IncTran and ExpTran agree
constexpr int reasonSize = 100;
// The largest receipt the book keeps, in bytes.
constexpr qint64 largestReceipt = 20 * 1024 * 1024;

// The four tables, in their canonical spelling.
QStringList tableNames();
// The tables a copy of a whole book carries, receipts after the
// transactions they belong to; the day sums follow from the rows, the
// closing date and the trail are carried apart.
QStringList copiedTables();

// The CREATE TABLE statement of one of the four tables, as this version has it.
QString createTableStatement(const QString& table, Engine engine = Engine::SQLite);
// The indexes of table Income.
QStringList createIndexStatements(Engine engine = Engine::SQLite);
// The indexes of the editing grids alone (created if missing).
QStringList gridIndexStatements(Engine engine = Engine::SQLite);
// The tables of importing statements (created if missing).
QStringList importTableStatements(Engine engine = Engine::SQLite);
// The triggers by which a server book tells every workstation listening on
// changeChannel() that a table changed (its name as the payload); none for
// the file, which nobody listens to.
QStringList changeNotificationStatements(Engine engine);

// The key each recording is stored under, at most once (see EntryKey); a
// column added to Income, in new books as in older ones.
QStringList entryKeyStatements();
QString changeChannel();
// The table a server book keeps its version in (the file keeps it in its header).
QString serverVersionTable();

// An identifier quoted for SQL: several field names are SQL keywords.
QString quoted(const QString& identifier);

} // namespace Schema
