// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookChanges.h"

#include "common/Logging.h"
#include "data/BookLocation.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QSqlDriver>
#include <QSqlError>

namespace {

// Changes closer together than this are told once.
constexpr int burstMilliseconds = 200;

} // namespace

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
    // The listening connection is closed rather than kept for other uses,
    // where notifications still on their way would arrive unasked.
    if (m_listening) {
        QSqlDatabase connection = m_listening->connection();
        connection.driver()->unsubscribeFromNotification(Schema::changeChannel());
        connection.close();
    }
    m_listening.reset();
}

bool BookChanges::isListening() const
{
    return m_listening != nullptr;
}

Result BookChanges::listen(const QString& location)
{
    stop();
    if (!BookLocation::isServer(location))
        return Result::success();
    auto database = std::make_unique<Database>();
    if (const Result opened = database->open(location, Database::Access::ReadOnly);
        opened.isError())
        return opened;
    QSqlDriver* driver = database->connection().driver();
    if (!driver->subscribeToNotification(Schema::changeChannel()))
        return Result::failure(
            Database::tr("The server of %1 does not tell of changes: %2")
                .arg(BookLocation::describe(location), driver->lastError().text()));
    connect(driver, &QSqlDriver::notification, this, [this] { m_burst.start(); });
    m_listening = std::move(database);
    qCInfo(logData) << "listening to the changes of" << BookLocation::describe(location);
    return Result::success();
}
