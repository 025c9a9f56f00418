// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Database.h"

// Keeps other programs from changing the database file while it is copied:
// a backup reads the file under a read lock, so that no write lands half
// way through the copy; a restore replaces it under a write lock, so that
// no program is in the middle of writing to the file being replaced.
class CopyGuard final {
public:
    enum class Mode { Reading, Replacing };

    // Fails when another program holds the file, or (to read it) when it
    // cannot be opened; a file that is missing or damaged holds no lock and
    // does not stop a restore.
    Result hold(const QString& path, Mode mode);
    ~CopyGuard();
    // The held file, to be read under the lock; none when nothing is held.
    Database* held() { return m_held ? &m_database : nullptr; }
    // Right before a copy takes the held file's name. Windows renames no
    // file that is open, so there the lock is let go; a program that holds
    // the book then makes the replace fail, as the lock would have.
    void letGoBeforeReplacing();

private:
    Database m_database;
    bool m_held = false;
};
