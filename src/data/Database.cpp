// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include <QSqlError>

#include <atomic>

namespace {

// Runs SQL on the book through a named Qt connection and leaves what differs between engines to
// m_engine. Both execute() and select() send their statement through run() and turn a failure into
// a Result. Writes can go through change(), which records the road, opens a transaction where one
// is needed, runs the work, then commits or rolls back. The open, transaction and road fields
// carry state between calls, and close() resets them.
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
    // The false keeps Qt from opening the connection merely because it is looked up.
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
    m_inTransaction = false;
    m_roadInBook = false;
    m_road.reset();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    m_engine->release(m_connectionName, m_path);
    // The next open() gets a fresh name: with three objects made, the first goes from quillmark-1
    // to quillmark-4.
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
    // The query must be set even on failure, because callers read the error from it.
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
    // next() returns false both after the last row and on an error, so only lastError() tells them
    // apart. Rows read before an error have already reached the callback.
    const QSqlError error = query->lastError();
    query->finish();
    return error.isValid() ? failure(error) : Result::success();
}

QVariant Database::Row::value(const QString& field) const
{
    if (m_fields.isEmpty())
        m_fields = m_query.record();
    // An unknown field has index -1, for which Qt returns an invalid QVariant.
    return m_query.value(m_fields.indexOf(field));
}

Result Database::setRoad(ChangeTrail::Road road)
{
    m_road = road;
    // The file is told inside the write transaction, and so is a server
    // of a bulk road; a server's session keeps any other at once.
    const bool sessionKeepsIt = !roadLivesInBook() && !ChangeTrail::isBulk(road);
    if (m_inTransaction || sessionKeepsIt)
        return tellRoad();
    return Result::success();
}

Result Database::tellRoad()
{
    if (!m_open || !m_road)
        return Result::success();
    QSqlError error;
    if (!m_engine->tellRoad(
            m_connectionName, ChangeTrail::roadName(*m_road), ChangeTrail::isBulk(*m_road), error))
        return failure(error);
    // Tells commit() whether there is a road to remove from the book.
    m_roadInBook = m_inTransaction && roadLivesInBook();
    return Result::success();
}

Result Database::change(ChangeTrail::Road road, const std::function<Result()>& work, bool several)
{
    // Inside a caller's transaction the work joins it, and a failure is left for the caller to
    // roll back. A single change on a server's ordinary road needs no transaction here.
    const bool own
        = !m_inTransaction && (several || ChangeTrail::isBulk(road) || roadLivesInBook());
    // Comes before beginWrite(), which passes on the road remembered here.
    if (const Result told = setRoad(road); told.isError())
        return told;
    if (!own)
        return work();
    if (const Result begun = beginWrite(); begun.isError())
        return begun;
    if (const Result done = work(); done.isError()) {
        rollback();
        return done;
    }
    return commit();
}

Result Database::begin(const QStringList& statements, bool writing)
{
    for (const QString& statement : statements) {
        if (const Result done = execute(statement); done.isError()) {
            // When a later statement fails, this undoes what the earlier ones began.
            rollback();
            return done;
        }
    }
    // Set before tellRoad(), which reads it to decide m_roadInBook.
    m_inTransaction = true;
    if (!writing)
        return Result::success();
    if (const Result told = tellRoad(); told.isError()) {
        rollback();
        return told;
    }
    return Result::success();
}

Result Database::beginWrite()
{
    return begin({m_engine->beginWrite()}, true);
}

Result Database::beginExclusiveWrite()
{
    return begin(m_engine->beginExclusiveWrite(), true);
}

Result Database::beginSnapshot()
{
    return begin({m_engine->beginSnapshot()}, false);
}

Result Database::commit()
{
    // The road stays in the file only while its transaction lasts.
    if (m_roadInBook) {
        // Runs before COMMIT so that the removal is committed together with the work; if it fails,
        // the work is undone too.
        if (const Result forgotten = execute(m_engine->forgetRoad()); forgotten.isError()) {
            rollback();
            return forgotten;
        }
    }
    const Result done = execute(QStringLiteral("COMMIT"));
    // A failed COMMIT can leave the transaction open, which would block the next begin.
    if (done.isError())
        rollback();
    m_inTransaction = false;
    m_roadInBook = false;
    return done;
}

void Database::rollback()
{
    // A rollback that fails leaves nothing to undo: the engine ended the
    // transaction already (or the connection is gone, and with it the
    // transaction).
    if (m_open)
        static_cast<void>(execute(QStringLiteral("ROLLBACK")));
    // m_road is kept, so the next beginWrite() tells the engine the same road again unless
    // setRoad() changes it.
    m_inTransaction = false;
    m_roadInBook = false;
}
