// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include <QSqlError>

#include <atomic>

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("quillmark-%1").arg(++counter);
}

} // namespace

Database::Database()
    : m_connectionName(nextConnectionName())
    , m_engine(&Engine::of(QString()))
{
}

Database::~Database()
{
    close();
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

Result Database::open(const QString& location, Access access)
{
    close();
    m_path = location;
    m_engine = &Engine::of(location);
    if (const Result opened = m_engine->connect(m_connectionName, location, access);
        opened.isError()) {
        close();
        return opened;
    }
    m_open = true;
    return Result::success();
}

void Database::close()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    m_engine->release(m_connectionName, m_path);
    m_connectionName = nextConnectionName();
}

Result Database::notOpen() const
{
    return {Result::Other, tr("The database is not open.")};
}

bool Database::prepare(std::shared_ptr<QSqlQuery>& query, const QString& statement)
{
    return m_engine->prepare(m_connectionName, query, statement);
}

bool Database::run(
    std::shared_ptr<QSqlQuery>& query, const QString& statement, const QVariantList& values)
{
    // A statement without values is sent as it is: a server would take a
    // round trip more to prepare it, and nothing of it is kept for later.
    if (values.isEmpty()) {
        query = m_engine->plainQuery(m_connectionName);
        return query->exec(statement);
    }
    if (!prepare(query, statement))
        return false;
    for (const QVariant& value : values)
        query->addBindValue(value);
    return query->exec();
}

Result Database::execute(const QString& statement, const QVariantList& values, int* rowsAffected)
{
    if (!m_open)
        return notOpen();
    std::shared_ptr<QSqlQuery> query;
    if (!run(query, statement, values))
        return failure(query->lastError());
    if (rowsAffected)
        *rowsAffected = query->numRowsAffected();
    query->finish();
    return Result::success();
}

Result Database::select(const QString& statement, const QVariantList& values,
    const std::function<void(const Row&)>& each)
{
    if (!m_open)
        return notOpen();
    std::shared_ptr<QSqlQuery> query;
    if (!run(query, statement, values))
        return failure(query->lastError());
    const Row row(*query);
    while (query->next())
        each(row);
    const QSqlError error = query->lastError();
    query->finish();
    return error.isValid() ? failure(error) : Result::success();
}

QVariant Database::Row::value(const QString& field) const
{
    if (m_fields.isEmpty())
        m_fields = m_query.record();
    return m_query.value(m_fields.indexOf(field));
}

Result Database::beginWrite()
{
    return execute(m_engine->beginWrite());
}

Result Database::beginExclusiveWrite()
{
    for (const QString& statement : m_engine->beginExclusiveWrite()) {
        if (const Result done = execute(statement); done.isError()) {
            rollback();
            return done;
        }
    }
    return Result::success();
}

Result Database::beginSnapshot()
{
    return execute(m_engine->beginSnapshot());
}

Result Database::commit()
{
    const Result done = execute(QStringLiteral("COMMIT"));
    if (done.isError())
        rollback();
    return done;
}

void Database::rollback()
{
    if (m_open)
        static_cast<void>(execute(QStringLiteral("ROLLBACK")));
}
