// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

#include <functional>

// Copies a file so that the target is either the old file or the whole new
// one, never a part: the copy is written to a temporary file beside the
// target, flushed and synced to the disk, checked, and renamed over the
// target, and the folder is synced. A target that is a link is refused,
// never followed; a journal SQLite left beside the target belongs to the
// file being replaced and goes with it. On failure nothing was replaced. A
// temporary copy a killed copy left beside the target is removed the next
// time, once it has not been written for ten minutes.
namespace SafeCopy {

// A copy under way writes without pauses this long: a temporary file left
// unwritten for longer was left by a copy that was killed.
inline constexpr qint64 leftoverSeconds = 600;

// Looks at the written copy before it takes the target's name; a failure
// is the reason it may not.
using Check = std::function<Result(const QString& writtenCopy)>;

Result copy(const QString& source, const QString& target, const Check& check = {});

} // namespace SafeCopy
