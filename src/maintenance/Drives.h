// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The places a backup can go to or come from: the user's home folder,
// removable media (/media/<user>/..., /run/media/<user>/...) and the other
// real file systems that are mounted, without the system's own volume and
// without pseudo file systems.
namespace Drives {

struct Volume {
    QString root;
    QString device; // "/dev/sdb1"; pseudo file systems have none
    QString fileSystem; // "ext4", "tmpfs", ...
    bool ready = true;
};

// The places among these volumes (of a system that mounts them, not
// Windows), home first, then removable media, then the rest.
QStringList places(const QList<Volume>& volumes, const QString& home);

// The places on this machine: on Windows its drives as
// GetLogicalDriveStringsA lists them, the first (the system's) left out;
// elsewhere the places among the mounted volumes.
QStringList list();

// The drives of a buffer GetLogicalDriveStringsA filled ("A:\\", "C:\\"
// and "D:\\", each ended by a zero), in its order, the first left out.
QStringList driveLetters(const QByteArray& buffer);

// A typed place with a leading "~" as the home folder.
QString expandHome(const QString& typed);

} // namespace Drives
