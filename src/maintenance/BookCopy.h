#pragma once

#include "common/Result.h"

#include <QString>

// Copying the book to a backup and back. On failure nothing was replaced.
namespace BookCopy {

// Copies the book to target while other programs may only read it. The
// copy takes the target's name only once it has been read back and found
// whole; the book itself is never written to.
Result backup(const QString& book, const QString& target);

// Puts a copy in the book's place while no other program is using the book.
// The copy must be a healthy Quillmark book; it is read, never written to.
// What takes the book's place is brought up to this version and has its
// running totals per day agreeing with its rows.
Result restore(const QString& copy, const QString& book);

} // namespace BookCopy
