// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Schema.h"

class Engine;
class QSqlDatabase;

// Brings a book written by an older version of the program up to the tables
// of this one, on either engine, in one transaction under the book's write
// lock that either completes or leaves the book as it was. The versions are
// one ladder: each step names its statements for the file and for a server,
// and builds on the one before, so a book of any older version goes through
// every step after it.
namespace SchemaUpgrade {

// The oldest version a server book can have: books came to servers with it.
constexpr int firstServerVersion = 4;

// The version from which a server book's owner and workstations are apart
// (BookOwner): a book made before is brought to it only where the server
// is set up so.
constexpr int workstationsApartVersion = 11;

// The statements of the step up to version, for the engine.
QStringList step(int version, Schema::Engine engine);

// A book of this version is left as it is; a newer one is refused with words
// (the file's is refused before it gets here).
Result bringUpToDate(QSqlDatabase& connection, const Engine& engine, const QString& location);

} // namespace SchemaUpgrade
