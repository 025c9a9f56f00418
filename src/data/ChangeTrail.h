// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Road.h"
#include "data/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class Database;

// The book's closing date and its trail of changes, both kept by the book's
// own triggers on either engine, so that no road and no other program gets
// round them:
// - a transaction dated on or before the closing date cannot be added,
//   changed, deleted or moved into the closed period (archiving it, which
//   changes no figure, stays allowed); reopening needs a reason;
// - every insert, change and delete of a transaction, of a category list,
//   of the options, of the closing date and of a receipt writes a line to the trail in
//   the same database transaction: when (UTC), who (the server's user; on
//   the file the system user and computer the program gives), by which
//   road, the table, the row, and its values before and after as JSON.
//   The trail itself is never changed or deleted.
namespace ChangeTrail {

// The closing date's table, the trail and (on the file) the row that tells
// the triggers the road; made before the book's starting rows.
QStringList tableStatements(Schema::Engine engine);
// The triggers, and on a server the trail's grant; made after the starting
// rows, so a new book's trail starts empty.
QStringList triggerStatements(Schema::Engine engine);
// Those of the tables the trail started with, and those of the receipts,
// which came later (SchemaUpgrade).
QStringList firstTriggerStatements(Schema::Engine engine);
QStringList receiptTriggerStatements(Schema::Engine engine);

// The user and computer a change on the file is made by ("anna@shop-pc").
QString who();

// The statement that tells the file's triggers the road and who, with the
// values for it (the file keeps them in the book until the transaction ends).
QString fileRoadStatement();
QString fileForgetRoadStatement();

// Tells the file the dates a purge deletes, after its road: the purge's
// one line stands for those rows (and their receipts) only; any other row
// deleted on its road still writes its own line. A server's purge names
// them to its own function (ServerRoads).
Result namePurgedDates(Database& database, const QString& first, const QString& last);
// Where the file keeps those dates, after the tables; and the trail's
// triggers with that rule, for a book made before it.
QStringList purgeColumnStatements(Schema::Engine engine);
QStringList purgeRuleStatements(Schema::Engine engine);

// The fields of a table the trail keeps, in the order a reader expects.
QStringList trailedFields(const QString& table);

// A line written by the program itself on the file, for a road that changes
// many rows at once; with the road already told (Database::setRoad). Amount:
// the figure the line is about (a purged year's total), or null. A server's
// roads write their own lines (ServerRoads).
struct Line {
    QString table;
    QString action; // "purge", "archive", "unarchive", "restore"
    QVariant amount;
    QString before; // JSON objects, or empty
    QString after;
};
Result addLine(Database& database, const Line& line);
// A server function's statement that writes a line: when and who as the
// server knows them, the other fields as the SQL expressions given.
QString serverLine(const QString& road, const QString& table, const QString& row,
    const QString& action, const QString& amount, const QString& before, const QString& after);

} // namespace ChangeTrail
