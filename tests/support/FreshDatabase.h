// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// A fresh copy of the delivered database at path, writable, replacing any
// file there. False when it could not be made.
inline bool freshDatabase(const QString& path)
{
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(QUILLMARK_DELIVERED_DB), path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}
