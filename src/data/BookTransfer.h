#pragma once

#include "common/Result.h"

class Database;

// Copies every row of one open book into another, empty one, ids kept: a
// server book into a file (a backup) or a file into a server book (moving
// the book to a server, a restore). The running day sums are made afresh
// from the rows, and on a server the ids go on after the highest copied.
namespace BookTransfer {

Result copy(Database& from, Database& to);

// The same into a book whose rows are removed first, in the same
// transaction: on failure the target keeps every row it had.
Result replace(Database& from, Database& to);

} // namespace BookTransfer
