// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyGuard.h"

// Opens the database and starts a transaction whose lock lasts until the destructor, or on Windows
// letGoBeforeReplacing(), rolls it back. m_held records whether there is a transaction to undo.
Result CopyGuard::hold(const QString& path, Mode mode)
{
    if (const Result opened = m_database.open(path); opened.isError()) {
        // Success here leaves m_held false, so held() gives null and the destructor has nothing to
        // roll back.
        if (mode == Mode::Replacing && opened.number != Result::FileInUse)
            return Result::success();
        return opened;
    }
    // A read lock is taken by reading; a write lock by asking for one.
    Result held = m_database.execute(
        mode == Mode::Reading ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN EXCLUSIVE"));
    if (!held.isError() && mode == Mode::Reading)
        held = m_database.select(
            QStringLiteral("SELECT count(*) FROM sqlite_master"), [](const Database::Row&) {});
    m_held = !held.isError();
    return held;
}

void CopyGuard::letGoBeforeReplacing()
{
#ifdef Q_OS_WIN
    if (m_held)
        m_database.rollback();
    m_held = false;
    m_database.close();
#endif
}

CopyGuard::~CopyGuard()
{
    if (m_held)
        m_database.rollback();
}
