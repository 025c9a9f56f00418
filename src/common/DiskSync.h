// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

// Forces a folder's entries to the disk: a file created, renamed or removed
// in it is only there for certain after this. A file written to a temporary
// name and renamed over the old one is otherwise lost, the old one back, if
// the power fails within the next seconds. False when the folder cannot be
// synced (where the system has no such call, there is nothing to do).
bool syncFolder(const QString& folder);

// Forces a file's content to the disk, for files written by code that
// does not: before the file takes its final name.
bool syncFile(const QString& path);

// Gives a written file the name of the one it replaces, in one step, written
// through to the disk: the target is the old file or the new one, never a
// mix. On Windows a target that another program holds open (an antivirus,
// Explorer's preview) is tried again for a few seconds; then the failure's
// number is FileInUse. The description is the system's reason.
Result replaceFile(const QString& from, const QString& to);
