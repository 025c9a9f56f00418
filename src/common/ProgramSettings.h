// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

class QSettings;

// The program's own settings, kept in Quillmark.ini in the books folder.
namespace ProgramSettings {

// Quillmark.ini in the books folder.
QString path(const QString& booksFolder);

// Writes what was set to the disk, the file's new name in its folder
// included (settings are written to a new file that replaces the old).
Result keep(QSettings& settings);

// Where the book is when it is not the file in the books folder: a server
// book's location (see BookLocation), or an empty text for the file.
QString serverBook(const QString& booksFolder);
Result setServerBook(const QString& booksFolder, const QString& location);

// How many days apart an imported line and a transaction of the book of
// the same amount may be and still be taken for one (Import/MatchDays):
// 3 unless the user set another, from 0 to 31.
int importMatchDays(const QString& booksFolder);

} // namespace ProgramSettings
