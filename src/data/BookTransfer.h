// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

class Database;

// Every row of one open book takes the place of another's, ids kept, in one
// transaction (on failure the target keeps every row it had): a server book
// into a file (a backup) or a file into a server book (moving the book to a
// server, a restore). The running day sums are made afresh from the rows,
// and on a server the ids go on after the highest copied.
namespace BookTransfer {

Result replace(Database& from, Database& to);
// The same between two books given by their locations, from read alone.
Result replace(const QString& from, const QString& to);

} // namespace BookTransfer
