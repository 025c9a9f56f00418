// SPDX-License-Identifier: GPL-3.0-or-later
#include "DelayedLink.h"

#include "data/BookLocation.h"

#include <QLocalSocket>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

namespace {

// One connection of the program's, passed on to the server's socket.
class Passage final : public QObject {
public:
    Passage(
        QTcpSocket* program, const QString& socketPath, int oneWayMs, std::atomic<int>& roundTrips)
        : m_program(program)
        , m_oneWayMs(oneWayMs)
        , m_roundTrips(roundTrips)
    {
        program->setParent(this);
        // Turns off Nagle's algorithm, which could hold small packets back beyond the delay set
        // here.
        program->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(program, &QTcpSocket::readyRead, this, [this] {
            const QByteArray bytes = m_program->readAll();
            // A request after the server's answer is a new round trip.
            if (m_answered) {
                // Counts once however many pieces a request arrives in: two reads before an answer
                // add 1, and the next read after an answer adds another.
                ++m_roundTrips;
                m_answered = false;
            }
            later([this, bytes] { m_server.write(bytes); });
        });
        connect(&m_server, &QLocalSocket::readyRead, this, [this] {
            const QByteArray bytes = m_server.readAll();
            m_answered = true;
            later([this, bytes] {
                if (m_program)
                    m_program->write(bytes);
            });
        });
        connect(program, &QTcpSocket::disconnected, this, &QObject::deleteLater);
        // The server's close waits as long as its bytes do, so an answer sent just before it still
        // reaches the program first.
        connect(&m_server, &QLocalSocket::disconnected, this, [this] {
            later([this] {
                if (m_program)
                    m_program->disconnectFromHost();
            });
        });
        m_server.connectToServer(socketPath);
    }

private:
    void later(std::function<void()> step)
    {
        // Each piece gets its own timer, so waiting pieces overlap and do not add up. With this as
        // context, steps still pending are dropped when the passage is deleted.
        QTimer::singleShot(m_oneWayMs, Qt::PreciseTimer, this, std::move(step));
    }

    QPointer<QTcpSocket> m_program;
    QLocalSocket m_server;
    int m_oneWayMs;
    // Belongs to the DelayedLink; raised on the link's thread and read from outside it, hence
    // atomic.
    std::atomic<int>& m_roundTrips;
    bool m_answered = true; // the first bytes open the first round trip
};

} // namespace

DelayedLink::DelayedLink(const QString& location, int roundTripMs)
{
    const std::optional<ServerBook> book = BookLocation::server(location);
    if (!book || !book->host.startsWith(QLatin1Char('/')))
        return;
    // PostgreSQL's name for its Unix socket: host /tmp and port 5432 give /tmp/.s.PGSQL.5432.
    const QString socketPath = QStringLiteral("%1/.s.PGSQL.%2").arg(book->host).arg(book->port);
    auto* listener = new QTcpServer;
    if (!listener->listen(QHostAddress::LocalHost)) {
        delete listener;
        return;
    }
    // Listening began before the move, so a failure and the port chosen by the system are known
    // here without asking the other thread.
    listener->moveToThread(&m_thread);
    // Deleting the listener also deletes its passages, which are its children.
    QObject::connect(&m_thread, &QThread::finished, listener, &QObject::deleteLater);
    QObject::connect(
        listener, &QTcpServer::newConnection, listener, [listener, socketPath, roundTripMs, this] {
            // Whole milliseconds each way: 30 gives 15 and 15, but 31 also gives 15 and 15.
            while (QTcpSocket* program = listener->nextPendingConnection())
                (new Passage(program, socketPath, roundTripMs / 2, m_roundTrips))
                    ->setParent(listener);
        });
    ServerBook delayed = *book;
    delayed.host = QStringLiteral("127.0.0.1");
    delayed.port = listener->serverPort();
    // PostgreSQL does not use TLS on a Unix socket, and asking for it would cost an extra round
    // trip.
    delayed.tlsMode = QStringLiteral("disable");
    m_location = BookLocation::location(delayed);
    m_thread.start();
}

DelayedLink::~DelayedLink()
{
    m_thread.quit();
    // The thread must have ended before its members go, since passages still refer to the counter.
    m_thread.wait();
}
