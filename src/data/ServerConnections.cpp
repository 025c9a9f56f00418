#include "ServerConnections.h"

#include "data/Schema.h"

#include <QMultiHash>
#include <QMutex>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

namespace {

QMutex keepingLock;
QMultiHash<QString, QString>& kept()
{
    static QMultiHash<QString, QString> connections;
    return connections;
}

QString keyOf(const QString& location)
{
    return QString::number(quintptr(QThread::currentThreadId())) + QLatin1Char(' ') + location;
}

void drop(const QString& name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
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
        // A server restarted or a network that dropped the idle connection
        // leaves it dead: it is found out here, not in the user's work. A
        // book made newer meanwhile is opened afresh, to be refused in words.
        bool alive = false;
        {
            QSqlQuery probe(QSqlDatabase::database(name, false));
            alive = probe.exec(QStringLiteral("SELECT \"Version\" FROM \"QuillmarkSchema\""))
                && probe.next() && probe.value(0).toInt() <= Schema::version;
        }
        if (alive)
            return name;
        drop(name);
    }
}

void ServerConnections::giveBack(const QString& name, const QString& location)
{
    bool reset = false;
    {
        // Whatever was left under way is undone, and the session writes again.
        QSqlQuery query(QSqlDatabase::database(name, false));
        reset = query.exec(
            QStringLiteral("ROLLBACK; SET SESSION CHARACTERISTICS AS TRANSACTION READ WRITE"));
    }
    if (!reset) {
        drop(name);
        return;
    }
    const QMutexLocker locker(&keepingLock);
    kept().insert(keyOf(location), name);
}
