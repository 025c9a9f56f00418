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

// The LIKE that ignores letter case, as the file's LIKE does, for the book
// at location.
QString caseBlindLike(const QString& location);

} // namespace Dialect
