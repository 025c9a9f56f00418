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

// The places among these volumes, home first, then removable media, then the rest.
QStringList places(const QList<Volume>& volumes, const QString& home);

// The places on this machine.
QStringList list();

// A typed place with a leading "~" as the home folder.
QString expandHome(const QString& typed);

} // namespace Drives
