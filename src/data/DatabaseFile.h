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

} // namespace DatabaseFile
