#pragma once

#include <QString>

class Clock;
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
    QString programFolder;
    Clock* clock = nullptr;
    Regional* regional = nullptr;
    Prompts* prompts = nullptr;
    WindowOpener* opener = nullptr;
    ProgramEnd* programEnd = nullptr;
    HelpViewer* helpViewer = nullptr;
    ReportViewer* reportViewer = nullptr;

    QString databasePath() const { return programFolder + QStringLiteral("/Quillmark.mdb"); }
    QString helpCollectionPath() const { return programFile(QStringLiteral("Quillmark.qhc")); }
    QString programFile(const QString& name) const
    {
        return programFolder + QLatin1Char('/') + name;
    }
};
