// SPDX-License-Identifier: GPL-3.0-or-later
#include "CopyGuard.h"

Result CopyGuard::hold(const QString& path, Mode mode)
{
    if (!m_database.open(path)) {
        const Result& failed = m_database.lastError();
        if (mode == Mode::Replacing && failed.number != Result::FileInUse)
            return Result::success();
        return failed;
    }
    // A read lock is taken by reading; a write lock by asking for one.
    m_held = mode == Mode::Reading ? m_database.execute(QStringLiteral("BEGIN"))
            && !m_database.openQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                    .lastError()
                    .isError()
                                   : m_database.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    return m_held ? Result::success() : m_database.lastError();
}

CopyGuard::~CopyGuard()
{
    if (m_held)
        m_database.execute(QStringLiteral("ROLLBACK"));
}
