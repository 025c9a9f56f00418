// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

// Where the program's own files are and where the user's books are kept.
//   Portable: the program's folder can be written (the build folder, a copy
//   on a USB stick): the books sit beside the program, as they always have.
//   Installed: it cannot (an installed program): the program's files come
//   from the install's share folder and the books from the user's data
//   folder, into which the delivered book is copied on the very first start.
// QUILLMARK_BOOKS names another folder for the books, whatever the mode.
struct ProgramHomes {
    QString programFolder; // read only: templates, help, the delivered book
    QString dataFolder; // empty when portable: the books are in programFolder

    static constexpr const char* overrideVariable = "QUILLMARK_BOOKS";

    // executableFolder: where the program runs from; userDataFolder: the
    // user's data folder for the program; booksOverride: the variable's value.
    static ProgramHomes decide(const QString& executableFolder, bool executableFolderWritable,
        const QString& userDataFolder, const QString& booksOverride);

    // Makes the books' folder ready: created if need be, the delivered book
    // copied in on the first start there (never over a book, and never again
    // once it was done, so a lost book is reported, not replaced by an empty
    // one).
    Result prepare() const;

    // True when a file can be created in the folder (file permissions, a
    // read-only medium): asked, not guessed from the permission bits.
    static bool canWrite(const QString& folder);

    // The folder the books are in.
    QString booksFolder() const { return dataFolder.isEmpty() ? programFolder : dataFolder; }
};
