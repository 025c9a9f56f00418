// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/ChangeTrail.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Copying the book to a backup and back. On failure nothing was replaced.
namespace BookCopy {

// How many dated copies a folder keeps; older ones are removed.
constexpr int keptCopies = 10;

// "Quillmark-2026-12-17-093000.mdb": a copy named by when its book was written.
QString datedName(const QDateTime& written);

// Copies the book to target while other programs may only read it. A copy
// already at target is kept first under its dated name (the ten newest are
// kept). The new copy takes the target's name only once it has been read
// back and found whole; the book itself is never written to.
Result backup(const QString& book, const QString& target);

// A copy of the book found in a folder, as the restore window lists it.
struct FoundCopy {
    QString path;
    QDateTime written;
    int transactions = -1; // -1: not a book that can be read
    // The closing date the copy keeps, which a restore brings with it.
    std::optional<QDate> closedThrough;
    std::optional<QDate> newest; // the newest transaction's date
    QString bookId; // which book it is a copy of; empty when it cannot tell
    QDateTime made; // when that book was made; invalid when not known
};

// A book as the restore window names it, the book in use included (a
// server book has no time it was written).
FoundCopy describe(const QString& book);

// "Quillmark.mdb" first, then the dated copies, newest first.
QList<FoundCopy> copiesIn(const QString& folder);

// The folder beside the book where its safety copies are kept.
QString safetyFolder(const QString& book);

// A safety copy of the book, made before a command changes many of its rows
// or replaces it: into "safety" beside the book, under its dated name, the
// ten newest kept. Restore lists that folder as a place to restore from.
Result safetyCopy(const QString& book);

// Puts a copy in the book's place while no other program is using the book,
// after a safety copy of the book being replaced (as safetyCopy does).
// The copy must be a healthy Quillmark book; it is read, never written to.
// What takes the book's place is brought up to this version and has its
// running totals per day agreeing with its rows. Its trail keeps the lines
// of the book it replaces too, and one line more that says it was restored
// (or moved, by road), with the user's reason where the copy reopens a
// closed period.
Result restore(const QString& copy, const QString& book,
    ChangeTrail::Road road = ChangeTrail::Road::Restore, const QString& reason = QString());

} // namespace BookCopy
