// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// On a server, the roads that change many rows at once run in functions of
// the book's owner, the only way a workstation has to take them: archiving
// and purging a year, and replacing the whole book by a copy (a restore, a
// move to the server). Each checks what its road may do, leaves the closing
// date's rules to the book's triggers, and writes its own line in the
// trail; while one runs, and only then, the trail believes its road and
// writes no line per row. A copy is handed over in pieces inside one
// transaction: begun, its rows given table by table, then ended; a
// transaction that would commit a copy begun and never ended is refused.
namespace ServerRoads {

// The statements that make the functions, the table of the roads under way
// and the trail's own word on who wrote a line; for a new book and for the
// ladder, before the rights (BookOwner).
QStringList statements();
// The functions the workstations may run, with their arguments' types.
QStringList workstationFunctions();
// The functions that run as the owner: these roads, and the triggers that
// write the trail and the day sums, which the workstations may only read.
QStringList ownerFunctions();

// The calls, with their values bound in order:
// road (restore or move)
QString beginCopy();
// table, its rows as a JSON array of objects (column: value)
QString copyRows();
// id, transaction, name, type, size, SHA-256, bytes
QString copyReceipt();
// the copy's closing date (or null), its reason, whether to write the
// road's line, and the user's reason for reopening a closed period
QString endCopy();
// first and last date, archived (a boolean); the rows changed
QString archiveYear();
// first and last date; the rows deleted
QString purgeYear();

} // namespace ServerRoads
