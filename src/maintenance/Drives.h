#pragma once

#include <QStringList>

// The drives a backup can go to: the mounted volumes that are ready, by
// their root paths in order, without the system's own volume.
namespace Drives {

QStringList list();

} // namespace Drives
