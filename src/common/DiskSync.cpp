// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskSync.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// Opens the path just for the fsync and closes the handle whether or not that succeeds. False when
// either the open or the fsync fails.
bool syncOpened(const QString& path, int flags)
{
    const int handle = ::open(QFile::encodeName(path).constData(), flags);
    if (handle < 0)
        return false;
    const bool synced = fsync(handle) == 0;
    ::close(handle);
    return synced;
}
#endif

} // namespace

bool syncFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    // Windows writes a folder's entries through at once.
    Q_UNUSED(folder)
    return true;
#else
    // O_DIRECTORY makes the open fail when the path is no folder.
    return syncOpened(folder, O_RDONLY | O_DIRECTORY);
#endif
}

bool syncFile(const QString& path)
{
#ifdef Q_OS_WIN
    QFile file(path);
    // _commit needs a handle that can write; ReadWrite gives one without emptying the file.
    return file.open(QIODevice::ReadWrite) && _commit(file.handle()) == 0;
#else
    return syncOpened(path, O_RDONLY);
#endif
}
