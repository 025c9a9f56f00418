#include "CopyGuard.h"

bool CopyGuard::hold(const QString& path, Mode mode)
{
    if (!m_database.open(path))
        return m_database.lastError().number != Result::FileInUse
            && (mode == Mode::Replacing || m_database.lastError().number == Result::None);
    // A read lock is taken by reading; a write lock by asking for one.
    m_held = mode == Mode::Reading ? m_database.execute(QStringLiteral("BEGIN"))
            && !m_database.openQuery(QStringLiteral("SELECT count(*) FROM sqlite_master"))
                    .lastError()
                    .isError()
                                   : m_database.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    return m_held;
}

CopyGuard::~CopyGuard()
{
    if (m_held)
        m_database.execute(QStringLiteral("ROLLBACK"));
}
