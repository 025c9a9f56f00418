// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastFolders.h"

#include "common/Logging.h"
#include "common/ProgramSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString key(LastFolders::Kind kind)
{
    using Kind = LastFolders::Kind;
    // These names are the keys in the user's settings file: changing one loses the folder kept
    // under it, and two kinds sharing one would overwrite each other's folder.
    switch (kind) {
    case Kind::Statement:
        return QStringLiteral("Folders/Statements");
    case Kind::Receipt:
        return QStringLiteral("Folders/Receipts");
    case Kind::ReportPdf:
        return QStringLiteral("Folders/ReportPdf");
    case Kind::ReportCsv:
        return QStringLiteral("Folders/ReportCsv");
    case Kind::ReportXlsx:
        return QStringLiteral("Folders/ReportXlsx");
    case Kind::HistoryCsv:
        return QStringLiteral("Folders/HistoryCsv");
    case Kind::Backup:
        return QStringLiteral("Folders/Backup");
    case Kind::Restore:
        return QStringLiteral("Folders/Restore");
    case Kind::YearEnd:
        return QStringLiteral("Folders/YearEnd");
    }
    return {};
}

} // namespace

QString LastFolders::documents()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder is already there, so this both makes and checks it.
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

QString LastFolders::last(const QString& booksFolder, Kind kind)
{
    const QString folder = QSettings(ProgramSettings::path(booksFolder), QSettings::IniFormat)
                               .value(key(kind))
                               .toString();
    // A folder that is gone counts as none but stays in the settings, so one on a removed drive is
    // offered again once the drive is back.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString LastFolders::start(const QString& booksFolder, Kind kind)
{
    const QString folder = last(booksFolder, kind);
    return folder.isEmpty() ? documents() : folder;
}

void LastFolders::remember(
    const QString& booksFolder, Kind kind, const QString& chosen, bool isFolder)
{
    if (chosen.isEmpty())
        return;
    // Both ways give one plain spelling, without a trailing slash, for the comparison below: the
    // file /home/a/x.pdf gives /home/a, and the folder /home/a/ gives /home/a.
    const QString folder
        = isFolder ? QDir::cleanPath(chosen) : QFileInfo(chosen).absoluteDir().absolutePath();
    QSettings settings(ProgramSettings::path(booksFolder), QSettings::IniFormat);
    // Choosing in the same folder again leaves the settings file unwritten.
    if (settings.value(key(kind)).toString() == folder)
        return;
    settings.setValue(key(kind), folder);
    // A folder not kept is no reason to stop the user's work.
    logFailure(logMain(), "keeping the folder used last", ProgramSettings::keep(settings));
}
