// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QString>

// SHA-256 in hexadecimal, of contents or of a file's ("absent" when it
// cannot be read), to tell whole files apart.
inline QString sha256Of(const QByteArray& contents)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex());
}

inline QString sha256OfFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? sha256Of(file.readAll()) : QStringLiteral("absent");
}
