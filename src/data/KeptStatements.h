// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QMutex>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

// The statements prepared on each connection, kept by their text for the
// next run of the same text. A connection is used by one thread at a time,
// so only the tables themselves need the lock.
class KeptStatements final {
public:
    using Statements = QHash<QString, std::shared_ptr<QSqlQuery>>;

    // Past this many on one connection, they are prepared afresh.
    explicit KeptStatements(qsizetype most)
        : m_most(most)
    {
    }
    Q_DISABLE_COPY_MOVE(KeptStatements)

    // Sets query to statement prepared on the connection name: the one kept
    // from an earlier run when no one holds it (no recordset is reading it),
    // else a new one from make, prepared and kept. False when it cannot be
    // prepared (see the query's lastError()).
    bool prepare(const QString& name, const QString& statement, std::shared_ptr<QSqlQuery>& query,
        const std::function<std::shared_ptr<QSqlQuery>()>& make);
    // Lets go of what each statement of the connection read; they stay
    // prepared.
    void finishAll(const QString& name);
    // The connection's statements, no longer kept: they go when the caller
    // lets them go (before or after the connection closes, as it needs).
    Statements take(const QString& name);

private:
    QMutex m_lock;
    QHash<QString, Statements> m_kept;
    const qsizetype m_most;
};
