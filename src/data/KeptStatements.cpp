// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptStatements.h"

bool KeptStatements::prepare(const QString& name, const QString& statement,
    std::shared_ptr<QSqlQuery>& query, const std::function<std::shared_ptr<QSqlQuery>()>& make)
{
    {
        const QMutexLocker locker(&m_lock);
        Statements& mine = m_kept[name];
        // Held by no one but the keeping: not being read by a recordset.
        if (const auto found = mine.constFind(statement);
            found != mine.cend() && found->use_count() == 1) {
            query = *found;
            return true;
        }
        if (mine.size() >= m_most)
            mine.clear();
    }
    query = make();
    if (!query->prepare(statement))
        return false;
    // A second one of a text in use at once is not kept: the first stays.
    const QMutexLocker locker(&m_lock);
    Statements& mine = m_kept[name];
    if (!mine.contains(statement))
        mine.insert(statement, query);
    return true;
}

void KeptStatements::finishAll(const QString& name)
{
    const QMutexLocker locker(&m_lock);
    for (const std::shared_ptr<QSqlQuery>& statement : std::as_const(m_kept[name]))
        statement->finish();
}

KeptStatements::Statements KeptStatements::take(const QString& name)
{
    const QMutexLocker locker(&m_lock);
    return m_kept.take(name);
}
