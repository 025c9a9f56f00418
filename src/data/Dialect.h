// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Database;

// The few things the book file and a server book say differently. The rest
// of the program's SQL reads the same to both.
namespace Dialect {

// The id the last row added through this open book was given; 0 when none.
qint64 lastInsertedId(Database& database);
// The same as an SQL expression, for a statement that reads that row.
QString lastInsertedIdSql(const Database& database);

// Starts a transaction that holds the book for writing from its first
// statement, so two writers never both read and then both write.
bool beginWrite(Database& database);
// The same, and no other program's exclusive write runs beside it until it
// ends: what it read stays true until it commits (the file is locked whole
// anyway; a server book takes a lock of its own).
bool beginExclusiveWrite(Database& database);

// Starts a read-only transaction whose reads all see the book as it was at
// its first: a copy made in it is whole even while others write (the file
// keeps its shared lock to the end; a server reads one snapshot).
bool beginSnapshot(Database& database);

// The LIKE that ignores letter case, as the file's LIKE does, for the book
// at location.
QString caseBlindLike(const QString& location);

} // namespace Dialect
