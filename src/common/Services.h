// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class BookChanges;
class Clock;
class FileChooser;
class HelpViewer;
class ProgramEnd;
class Prompts;
class Regional;
class ReportViewer;
class WindowOpener;

// What every window needs from outside: where the program's files live,
// today's date, the user's regional rules, the message boxes, how windows
// are opened, how the program ends and where help and reports are shown. The program builds the
// real ones; a test builds pinned and scripted ones.
struct Services {
    // The program's own files, which it only reads: the report templates,
    // the help, the delivered book.
    QString programFolder;
    Clock* clock = nullptr;
    const Regional* regional = nullptr;
    Prompts* prompts = nullptr;
    WindowOpener* opener = nullptr;
    ProgramEnd* programEnd = nullptr;
    HelpViewer* helpViewer = nullptr;
    ReportViewer* reportViewer = nullptr;
    // Where the books and the default rate are written. Empty: beside
    // the program (a portable copy).
    QString dataFolder;
    // The book's location on a PostgreSQL server (see BookLocation); empty
    // when the book is the file in the books folder.
    QString serverBook;
    // Tells when another program changed the book, while the main window is
    // open (it listens); none otherwise.
    BookChanges* bookChanges = nullptr;
    // The file and folder dialogs; the desktop's own when none is given.
    FileChooser* files = nullptr;

    // The folder the user's books are in.
    QString booksFolder() const { return dataFolder.isEmpty() ? programFolder : dataFolder; }
    // Where the book is: its file, or its location on a server.
    QString databasePath() const
    {
        return serverBook.isEmpty() ? booksFolder() + QStringLiteral("/Quillmark.mdb") : serverBook;
    }
    // The help in the user's language when there is one, else in English,
    // among the program's files.
    QString helpCollectionPath() const;
    QString programFile(const QString& name) const
    {
        return programFolder + QLatin1Char('/') + name;
    }
};
