#pragma once

#include "common/Result.h"

#include <QString>

// The program's own settings, kept in Quillmark.ini in the books folder.
namespace ProgramSettings {

// Where the book is when it is not the file in the books folder: a server
// book's location (see BookLocation), or an empty text for the file.
QString serverBook(const QString& booksFolder);
Result setServerBook(const QString& booksFolder, const QString& location);

} // namespace ProgramSettings
