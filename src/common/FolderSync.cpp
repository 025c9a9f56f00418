// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderSync.h"

#include <QFile>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

bool syncFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    // Windows writes a folder's entries through at once.
    Q_UNUSED(folder)
    return true;
#else
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (handle < 0)
        return false;
    const bool synced = fsync(handle) == 0;
    ::close(handle);
    return synced;
#endif
}
