#include "TestBook.h"

#include "data/BookLocation.h"
#include "data/BookTransfer.h"
#include "data/Database.h"
#include "support/FreshDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>
#include <optional>

bool testsOnServer()
{
    return qEnvironmentVariableIsSet("QUILLMARK_TEST_SERVER");
}

QString emptyServerBook(const QString& owner)
{
    static std::atomic<int> counter{0};
    const std::optional<ServerBook> admin
        = BookLocation::server(qEnvironmentVariable("QUILLMARK_TEST_SERVER"));
    if (!admin)
        qFatal("QUILLMARK_TEST_SERVER is not a server location");
    ServerBook book = *admin;
    book.database
        = QStringLiteral("book_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("admin"));
        db.setHostName(admin->host);
        db.setPort(admin->port);
        db.setDatabaseName(admin->database);
        db.setUserName(admin->user);
        if (!db.open())
            qFatal("the test server cannot be reached: %s", qPrintable(db.lastError().text()));
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(book.database, owner)))
            qFatal("no test database: %s", qPrintable(query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("admin"));
    book.user = owner;
    return BookLocation::location(book);
}

QString freshBook(const QString& path)
{
    if (!freshDatabase(path))
        return {};
    if (!testsOnServer())
        return path;
    const QString location = emptyServerBook();
    Database delivered;
    Database server;
    if (!delivered.open(path, Database::Access::ReadOnly) || !server.open(location))
        return {};
    return BookTransfer::copy(delivered, server).isError() ? QString() : location;
}
