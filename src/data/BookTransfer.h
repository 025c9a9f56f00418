// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/ChangeTrail.h"

#include <optional>

class Database;

// Every row of one open book takes the place of another's, ids kept, in one
// transaction (on failure the target keeps every row it had): a server book
// into a file (a backup) or a file into a server book (moving the book to a
// server, a restore). The running day sums are made afresh from the rows,
// and the ids go on after the highest copied. A server book takes the copy
// through its owner's functions (ServerRoads), which refuse a copy that
// reopens a closed period without a reason. The closing date
// is the copy's; the trail of changes keeps every line of both books, and
// when noted, one line more that says the book was restored or moved (with
// the user's reason, where the copy reopens a closed period).
namespace BookTransfer {

Result replace(Database& from, Database& to, std::optional<ChangeTrail::Road> noted = {},
    const QString& reason = QString());
// The same between two books given by their locations, from read alone.
Result replace(const QString& from, const QString& to, std::optional<ChangeTrail::Road> noted = {},
    const QString& reason = QString());

// The lines of from's trail that to's lacks, added to to's (inside a write
// transaction of to's; on a server, only as part of replace).
Result keepTrail(Database& from, Database& to);
// The line that says the book in to was restored or moved by road, with
// the transactions it now holds and its closing date; inside a write
// transaction of to's. A reason given is kept with it.
Result noteReplacement(Database& to, ChangeTrail::Road road, const QString& reason = QString());

} // namespace BookTransfer
