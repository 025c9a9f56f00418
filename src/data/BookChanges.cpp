// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookChanges.h"

#include "common/Logging.h"
#include "data/BookLocation.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QThread>

#include <atomic>

namespace {

// Changes closer together than this are told once.
constexpr int burstMilliseconds = 200;

} // namespace

// The listening thread and what lives in it: its connection to the book,
// used and closed only there.
struct BookChanges::Listening {
    QThread thread;
    QObject inThread;
    std::unique_ptr<Database> database;
    std::atomic<bool> subscribed = false;
};

BookChanges::BookChanges(QObject* parent)
    : QObject(parent)
{
    m_burst.setSingleShot(true);
    m_burst.setInterval(burstMilliseconds);
    connect(&m_burst, &QTimer::timeout, this, &BookChanges::changed);
}

BookChanges::~BookChanges()
{
    stop();
}

void BookChanges::stop()
{
    if (!m_listening)
        return;
    // The listening connection is closed rather than kept for other uses,
    // where notifications still on their way would arrive unasked.
    Listening* listening = m_listening.get();
    QMetaObject::invokeMethod(
        &listening->inThread,
        [listening] {
            if (listening->database) {
                QSqlDatabase connection = listening->database->connection();
                if (connection.isOpen())
                    connection.driver()->unsubscribeFromNotification(Schema::changeChannel());
                connection.close();
            }
            listening->database.reset();
        },
        Qt::BlockingQueuedConnection);
    listening->thread.quit();
    listening->thread.wait();
    m_listening.reset();
}

bool BookChanges::isListening() const
{
    return m_listening && m_listening->subscribed;
}

Result BookChanges::listen(const QString& location)
{
    stop();
    m_burst.stop();
    if (!BookLocation::isServer(location))
        return Result::success();
    m_listening = std::make_unique<Listening>();
    Listening* listening = m_listening.get();
    listening->thread.setObjectName(QStringLiteral("book changes"));
    listening->inThread.moveToThread(&listening->thread);
    listening->thread.start();
    QMetaObject::invokeMethod(&listening->inThread, [this, listening, location] {
        auto database = std::make_unique<Database>();
        if (const Result opened = database->open(location); opened.isError()) {
            logFailure(logData(), "listening to the book's changes", opened);
            return;
        }
        QSqlDriver* driver = database->connection().driver();
        if (!driver->subscribeToNotification(Schema::changeChannel())) {
            qCWarning(logData) << "the server of" << BookLocation::describe(location)
                               << "does not tell of changes:" << driver->lastError().text();
            return;
        }
        // Told in the windows' thread; the burst timer lives there.
        connect(driver, &QSqlDriver::notification, &listening->inThread,
            [this] { QMetaObject::invokeMethod(this, [this] { m_burst.start(); }); });
        listening->database = std::move(database);
        listening->subscribed = true;
        qCInfo(logData) << "listening to the changes of" << BookLocation::describe(location);
        // What changed while the listening started is told too.
        QMetaObject::invokeMethod(this, [this] { m_burst.start(); });
    });
    return Result::success();
}
