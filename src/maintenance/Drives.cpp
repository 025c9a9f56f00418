// SPDX-License-Identifier: GPL-3.0-or-later
#include "Drives.h"

#include <QByteArray>
#include <QDir>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The trailing slash is part of the test: "/media/anna/STICK" counts as removable, while "/media"
// or "/mediaserver" does not and is sorted among the others.
bool isRemovable(const QString& root)
{
    return root.startsWith(QStringLiteral("/media/"))
        || root.startsWith(QStringLiteral("/run/media/"));
}

} // namespace

QStringList Drives::places(const QList<Volume>& volumes, const QString& home)
{
    QStringList removable;
    QStringList others;
    for (const Volume& volume : volumes) {
        const QString& root = volume.root;
        // Pseudo file systems (proc, tmpfs, overlays) have no device, and the
        // system's own volume is no place for a copy of its books.
        const bool real = volume.device.startsWith(QStringLiteral("/dev/"))
            || volume.device.contains(QLatin1Char(':'));
        // A network mount such as "server:/books" counts as real through its colon. The file
        // system's type is not consulted.
        if (!volume.ready || !real || root == QStringLiteral("/") || root.isEmpty())
            continue;
        (isRemovable(volume.root) ? removable : others) << root;
    }
    removable.sort(Qt::CaseInsensitive);
    others.sort(Qt::CaseInsensitive);
    QStringList found{home};
    found += removable;
    found += others;
    // The first of two equal entries stays, so a home folder that is itself a mounted volume keeps
    // its place at the head of the list.
    found.removeDuplicates();
    return found;
}

QStringList Drives::driveLetters(const QByteArray& buffer)
{
    QStringList drives;
    for (const QByteArray& drive : buffer.split('\0')) {
        // The zero that ends the last drive makes split() return an empty piece after it, which is
        // no drive.
        if (!drive.isEmpty())
            drives << QString::fromLatin1(drive);
    }
    if (!drives.isEmpty())
        drives.removeFirst();
    return drives;
}

QStringList Drives::list()
{
#ifdef Q_OS_WIN
    char buffer[512];
    const DWORD length = GetLogicalDriveStringsA(sizeof buffer, buffer);
    // Zero means the call failed, and a length beyond the buffer is the size it would have needed;
    // both give an empty list.
    return length > 0 && length < sizeof buffer ? driveLetters(QByteArray(buffer, length))
                                                : QStringList();
#else
    QList<Volume> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        volumes.append({volume.rootPath(), QString::fromLocal8Bit(volume.device()),
            QString::fromLatin1(volume.fileSystemType()), volume.isValid() && volume.isReady()});
    return places(volumes, QDir::homePath());
#endif
}

QString Drives::expandHome(const QString& typed)
{
    if (typed == QStringLiteral("~"))
        return QDir::homePath();
    // mid(1) keeps the slash, so "~/Backups" becomes the home folder plus "/Backups". Another
    // user's "~anna/Backups" does not match and is returned as typed.
    if (typed.startsWith(QStringLiteral("~/")))
        return QDir::cleanPath(QDir::homePath() + typed.mid(1));
    return typed;
}
