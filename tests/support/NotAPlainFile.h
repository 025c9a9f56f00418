// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Puts at path something a program must not read as a small text file:
// "folder", "huge" (size bytes, sparse, starting with start) or "pipe" (a
// FIFO nobody writes to; Unix only). True when it was made.
inline bool notAPlainFile(
    const QString& kind, const QString& path, qint64 size = 0, const QByteArray& start = {})
{
    if (kind == QStringLiteral("folder"))
        return QDir().mkdir(path);
    if (kind == QStringLiteral("huge")) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(start) == start.size()
            && file.resize(size);
    }
#ifdef Q_OS_UNIX
    return kind == QStringLiteral("pipe") && mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    return false;
#endif
}
