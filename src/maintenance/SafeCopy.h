#pragma once

#include <QString>

// Copies a file so that the target is either the old file or the whole new
// one, never a part: the copy is written to a temporary file beside the
// target, flushed and synced to the disk, renamed over the target, and the
// folder is synced. Returns an empty text on success, otherwise why not.
namespace SafeCopy {

QString copy(const QString& source, const QString& target);

} // namespace SafeCopy
