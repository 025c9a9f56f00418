// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
