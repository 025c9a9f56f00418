// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeCopy.h"

#include "common/DiskSync.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SafeCopy)
};

// The one place with calls of the operating system: forcing data to the disk.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return fsync(handle) == 0;
#endif
}

// The files SQLite keeps beside a database while it writes to it. Left over
// from a writer that was killed, they would be played into the new copy the
// first time it is opened.
Result removeCompanions(const QString& target)
{
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QFileInfo companion(target + QLatin1String(suffix));
        if ((companion.exists() || companion.isSymLink()) && !QFile::remove(companion.filePath()))
            return Result::failure(Texts::tr("%1, left beside the old copy, cannot be removed.")
                                       .arg(companion.filePath()));
    }
    return Result::success();
}

// A copy is written under the target's name and this, then six characters.
const QString copyingMark = QStringLiteral(".copying-");
// Temporary copies a killed copy left beside the target, recognised by
// their names and by not having been written for a while.
void removeLeftovers(const QFileInfo& target)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QFileInfoList found = target.absoluteDir().entryInfoList(
        {target.fileName() + copyingMark + QStringLiteral("??????")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& leftover : found) {
        if (!leftover.isSymLink()
            && leftover.lastModified().secsTo(now) >= SafeCopy::leftoverSeconds)
            QFile::remove(leftover.filePath());
    }
}

} // namespace

Result SafeCopy::copy(const QString& source, const QString& target, const Check& check)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Result::failure(Texts::tr("%1 cannot be read: %2.").arg(source, in.errorString()));
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    if (!QFileInfo(folder).isDir())
        return Result::failure(Texts::tr("The folder %1 does not exist.").arg(folder));
    if (targetInfo.isSymLink())
        return Result::failure(
            Texts::tr("%1 is a link to another file; it was left as it is.").arg(target));
    if (targetInfo.exists() && !targetInfo.isFile())
        return Result::failure(Texts::tr("%1 is not a file.").arg(target));

    removeLeftovers(targetInfo);
    QTemporaryFile out(
        folder + QLatin1Char('/') + targetInfo.fileName() + copyingMark + QStringLiteral("XXXXXX"));
    if (!out.open())
        return Result::failure(
            Texts::tr("The folder %1 cannot be written to: %2.").arg(folder, out.errorString()));
    char buffer[1 << 16];
    qint64 copied = 0;
    while (!in.atEnd()) {
        const qint64 read = in.read(buffer, sizeof buffer);
        if (read < 0)
            return Result::failure(Texts::tr("The copy failed: %1.").arg(in.errorString()));
        if (out.write(buffer, read) != read)
            return Result::failure(
                Texts::tr("The copy could not be written to the disk; the disk may be full."));
        copied += read;
    }
    if (copied != in.size() || !out.flush() || !syncToDisk(out.handle()))
        return Result::failure(
            Texts::tr("The copy could not be written to the disk; the disk may be full."));
    out.close();
    if (check) {
        if (Result checked = check(out.fileName()); checked.isError())
            return checked;
    }
    if (Result removed = removeCompanions(target); removed.isError())
        return removed;
    // The rename replaces the name itself in one step.
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(out.fileName().toStdU16String()),
        std::filesystem::path(target.toStdU16String()), failure);
    if (failure)
        return Result::failure(Texts::tr("%1 cannot be replaced: %2.")
                                   .arg(target, QString::fromLocal8Bit(failure.message())));
    out.setAutoRemove(false);
    syncFolder(folder);
    return Result::success();
}
