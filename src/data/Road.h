// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The roads by which the program changes the book, apart from the trail
// that names them: the door to the book (Database) tells its road before it
// writes.
namespace ChangeTrail {

// The ways the program changes the book, as the trail names them.
enum class Road {
    Recording, // the main window and the mileage window
    Grid, // the editing grids and the category lists
    Import,
    Undo,
    Archive, // archiving and unarchiving a year
    Purge,
    Restore,
    Move, // the book moved to or from a server
    Options,
    Closing, // the closing date
};
// The road's word in the book ("recording", "grid", ...).
QString roadName(Road road);
// The roads that replace the whole book, whose one line stands for every
// row they write, as a list of SQL texts: 'restore', 'move'.
QString wholeBookRoads();
// Roads that change many rows at once write one line for all of them (a
// purged year, a restored book) instead of a line per row.
bool isBulk(Road road);

} // namespace ChangeTrail
