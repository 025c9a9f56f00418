// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

// Looks at a database file before SQLite opens it, so that a missing file is
// never created, and a file that is not an SQLite database, is another
// program's, or has lost its tail is told apart from a healthy one by its
// header alone: this runs at every opening.
namespace DatabaseFile {

Result inspect(const QString& path);

// The URI SQLite opens the file at path by: for reading and writing, or for
// reading only; never creating a missing file.
QString uri(const QString& path, bool readOnly);

// Makes the file at path whole when a writer that stopped in the middle of
// a write left its journal beside it: SQLite plays the journal back the
// first time a writer reads the file. Nothing to do without a journal; the
// reason in words when it cannot be done.
Result settle(const QString& path);

} // namespace DatabaseFile
