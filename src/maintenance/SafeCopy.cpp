// SPDX-License-Identifier: GPL-3.0-or-later
#include "SafeCopy.h"

#include "common/DiskSync.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryFile>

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
                                       .arg(QDir::toNativeSeparators(companion.filePath())));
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

// Writes the whole of in to a new file named after the target, on the
// disk before this returns, and closed: Windows renames no file that is
// still open, and a QTemporaryFile keeps its file open until it goes.
Result writeCopy(QFile& in, const QString& target, QString& written)
{
    QTemporaryFile out(target + copyingMark + QStringLiteral("XXXXXX"));
    if (!out.open())
        return Result::failure(Texts::tr("The folder %1 cannot be written to: %2.")
                                   .arg(QDir::toNativeSeparators(QFileInfo(target).absolutePath()),
                                       out.errorString()));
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
    written = out.fileName();
    out.setAutoRemove(false);
    return Result::success();
}

} // namespace

Result SafeCopy::copy(const QString& source, const QString& target, const Check& check)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return Result::failure(Texts::tr("%1 cannot be read: %2.")
                                   .arg(QDir::toNativeSeparators(source), in.errorString()));
    const QFileInfo targetInfo(target);
    const QString folder = targetInfo.absolutePath();
    if (!QFileInfo(folder).isDir())
        return Result::failure(
            Texts::tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(folder)));
    if (targetInfo.isSymLink())
        return Result::failure(Texts::tr("%1 is a link to another file; it was left as it is.")
                                   .arg(QDir::toNativeSeparators(target)));
    if (targetInfo.exists() && !targetInfo.isFile())
        return Result::failure(
            Texts::tr("%1 is not a file.").arg(QDir::toNativeSeparators(target)));

    removeLeftovers(targetInfo);
    QString written;
    if (Result done = writeCopy(in, folder + QLatin1Char('/') + targetInfo.fileName(), written);
        done.isError())
        return done;
    // From here the copy is removed again unless it took the target's name.
    auto leftOver = qScopeGuard([&written] { QFile::remove(written); });
    if (check) {
        if (Result checked = check(written); checked.isError())
            return checked;
    }
    if (Result removed = removeCompanions(target); removed.isError())
        return removed;
    // The new copy takes the name in one step: never half replaced.
    if (const Result replaced = replaceFile(written, target); replaced.isError())
        return Result::failure(replaced.number == Result::FileInUse
                ? Texts::tr("%1 is open in another program (an antivirus or a preview may be "
                            "reading it), so it was left as it was. Close that program and try "
                            "again.")
                      .arg(QDir::toNativeSeparators(target))
                : Texts::tr("%1 cannot be replaced: %2.")
                      .arg(QDir::toNativeSeparators(target), replaced.description),
            replaced.number);
    leftOver.dismiss();
    syncFolder(folder);
    return Result::success();
}
