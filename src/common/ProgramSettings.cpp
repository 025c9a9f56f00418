// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramSettings.h"

#include "common/DiskSync.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProgramSettings)
};

// The slash makes a group: the value is written as Server in the section [Book] of the ini file.
const QString serverBookKey = QStringLiteral("Book/Server");

} // namespace

QString ProgramSettings::path(const QString& booksFolder)
{
    return booksFolder + QStringLiteral("/Quillmark.ini");
}

QString ProgramSettings::serverBook(const QString& booksFolder)
{
    // A missing file or key gives an invalid value, whose text is empty: the book is then the
    // file.
    return QSettings(ProgramSettings::path(booksFolder), QSettings::IniFormat)
        .value(serverBookKey)
        .toString();
}

Result ProgramSettings::keep(QSettings& settings)
{
    // A set value may still be only in memory. status() can tell of a failed write only after
    // sync() has tried it.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return Result::failure(
            Texts::tr("The settings could not be written to %1: the disk may be full, or the "
                      "file or its folder cannot be written to.")
                .arg(settings.fileName()));
    syncFolder(QFileInfo(settings.fileName()).absolutePath());
    return Result::success();
}

Result ProgramSettings::setServerBook(const QString& booksFolder, const QString& location)
{
    QSettings settings(ProgramSettings::path(booksFolder), QSettings::IniFormat);
    // An empty location removes the key instead of storing an empty value; serverBook reads both
    // the same.
    if (location.isEmpty())
        settings.remove(serverBookKey);
    else
        settings.setValue(serverBookKey, location);
    return keep(settings);
}

int ProgramSettings::importMatchDays(const QString& booksFolder)
{
    bool ok = false;
    const int days = QSettings(ProgramSettings::path(booksFolder), QSettings::IniFormat)
                         .value(QStringLiteral("Import/MatchDays"), 3)
                         .toInt(&ok);
    // A value that is no whole number falls back to 3; one out of range goes to the nearest end,
    // so 40 gives 31 and -2 gives 0.
    return ok ? std::clamp(days, 0, 31) : 3;
}
