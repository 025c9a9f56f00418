// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerConnections.h"

#include "data/KeptStatements.h"

#include "data/Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QMultiHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>

#include <libpq-fe.h>

namespace {

// A kept connection's book is read again for its version when it was last
// read longer ago than this: another workstation may have made it newer.
constexpr qint64 versionCheckMs = 10000;

// A connection's statements are few (each is written once in the program),
// but a long session of searches and reports could gather many; past this
// many, they are prepared afresh.
constexpr qsizetype mostStatements = 200;

QMutex keepingLock;
QMultiHash<QString, QString>& kept()
{
    static QMultiHash<QString, QString> connections;
    return connections;
}

KeptStatements& statements()
{
    static KeptStatements prepared(mostStatements);
    return prepared;
}

// When each connection's book was last seen to be of a version this program
// reads (a new connection's was, as it opened), by the connection's name.
QHash<QString, qint64>& checkedAt()
{
    static QHash<QString, qint64> times;
    return times;
}

// The road each connection's session was last told, by the connection's name.
QHash<QString, QString>& roads()
{
    static QHash<QString, QString> told;
    return told;
}

qint64 now()
{
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// libpq's connection under the driver of db; none for another driver.
PGconn* connectionOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    // The driver hands out libpq's connection under its struct's name.
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn* const*>(handle.constData());
}

QString keyOf(const QString& location)
{
    return QString::number(quintptr(QThread::currentThreadId())) + QLatin1Char(' ') + location;
}

void drop(const QString& name)
{
    KeptStatements::Statements prepared = statements().take(name);
    {
        const QMutexLocker locker(&keepingLock);
        checkedAt().remove(name);
        roads().remove(name);
    }
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The statements go with the connection: they are not freed one by one
    // on a connection that may be dead.
    prepared.clear();
}

// Every kept connection is closed before the program's end takes the
// database drivers away.
void dropAll()
{
    QStringList names;
    {
        const QMutexLocker locker(&keepingLock);
        names = kept().values();
        kept().clear();
    }
    for (const QString& name : std::as_const(names))
        drop(name);
}

// True when the session is as a new one: no transaction open or failed, and
// writes allowed. The answer comes from libpq's own record of the session,
// without asking the server.
bool isClean(const QSqlDatabase& db)
{
    PGconn* connection = connectionOf(db);
    if (!connection || PQstatus(connection) != CONNECTION_OK
        || PQtransactionStatus(connection) != PQTRANS_IDLE)
        return false;
    // Servers before version 14 do not report it: such a session is reset.
    const char* readOnly = PQparameterStatus(connection, "default_transaction_read_only");
    return readOnly && qstrcmp(readOnly, "off") == 0;
}

// Whether the kept connection name still serves. A server that restarted
// closed it, which shows in what already came over the connection, without
// a round trip. Now and then the book's version is read as well: a network
// that dropped an idle connection fails it, and a book made newer by
// another workstation meanwhile is opened afresh, to be refused in words.
bool isAlive(const QString& name)
{
    const QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen())
        return false;
    PGconn* connection = connectionOf(db);
    // The first read may bring the server's farewell, the second its end.
    if (!connection || !PQconsumeInput(connection) || !PQconsumeInput(connection)
        || PQstatus(connection) != CONNECTION_OK)
        return false;
    {
        const QMutexLocker locker(&keepingLock);
        if (now() - checkedAt().value(name) < versionCheckMs)
            return true;
    }
    QSqlQuery probe(db);
    if (!probe.exec(
            QStringLiteral("SELECT \"Version\" FROM \"%1\"").arg(Schema::serverVersionTable()))
        || !probe.next() || probe.value(0).toInt() > Schema::version)
        return false;
    const QMutexLocker locker(&keepingLock);
    checkedAt().insert(name, now());
    return true;
}

} // namespace

QString ServerConnections::take(const QString& location)
{
    for (;;) {
        QString name;
        {
            const QMutexLocker locker(&keepingLock);
            const auto found = kept().find(keyOf(location));
            if (found == kept().end())
                return {};
            name = found.value();
            kept().erase(found);
        }
        if (isAlive(name))
            return name;
        drop(name);
    }
}

void ServerConnections::giveBack(const QString& name, const QString& location)
{
    // What a statement read is let go; the statement stays prepared.
    statements().finishAll(name);
    bool ready = true;
    {
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!isClean(db)) {
            // Whatever was left under way is undone, and the session writes again.
            QSqlQuery query(db);
            ready = query.exec(
                QStringLiteral("ROLLBACK; SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"));
        }
    }
    if (!ready) {
        drop(name);
        return;
    }
    static const bool droppedAtTheEnd = [] {
        qAddPostRoutine(dropAll);
        return true;
    }();
    Q_UNUSED(droppedAtTheEnd)
    const QMutexLocker locker(&keepingLock);
    kept().insert(keyOf(location), name);
    // A connection given back for the first time was opened just before:
    // its book's version was read then, or it was opened only to read.
    if (!checkedAt().contains(name))
        checkedAt().insert(name, now());
}

bool ServerConnections::prepare(
    const QString& name, std::shared_ptr<QSqlQuery>& query, const QString& statement)
{
    // Its rows come whole, not one at a time (the driver's forward-only
    // reading), so the connection is idle again as soon as it has run and
    // is given back without a word to the server. The program reads a page
    // of rows at a time.
    return statements().prepare(name, statement, query,
        [&name] { return std::make_shared<QSqlQuery>(QSqlDatabase::database(name, false)); });
}

QString ServerConnections::road(const QString& name)
{
    const QMutexLocker locker(&keepingLock);
    return roads().value(name);
}

void ServerConnections::setRoad(const QString& name, const QString& road)
{
    const QMutexLocker locker(&keepingLock);
    roads().insert(name, road);
}
