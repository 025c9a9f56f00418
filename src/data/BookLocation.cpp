// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookLocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Translates between a server book's address and its parts, and holds typed passwords in memory.
// isServer() looks only at the prefix; server() parses and checks the whole address and gives
// nothing when a part is unusable. location() goes the other way, and describe() uses server() to
// choose between a server's wording and a file path. The passwords are a separate table shared by
// all callers under one lock.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BookLocation)
};

const QString scheme = QStringLiteral("postgresql");

bool isTlsMode(const QString& mode)
{
    // The comparison is case-sensitive: "Require" is not accepted.
    static const QStringList modes{QStringLiteral("disable"), QStringLiteral("allow"),
        QStringLiteral("prefer"), QStringLiteral("require"), QStringLiteral("verify-ca"),
        QStringLiteral("verify-full")};
    return modes.contains(mode);
}

} // namespace

bool BookLocation::isServer(const QString& location)
{
    return location.startsWith(scheme + QStringLiteral("://"), Qt::CaseInsensitive);
}

std::optional<ServerBook> BookLocation::server(const QString& location)
{
    if (!isServer(location))
        return std::nullopt;
    const QUrl url(location, QUrl::StrictMode);
    // An address that carries a password is refused; passwords go through rememberPassword()
    // instead.
    if (!url.isValid() || !url.password().isEmpty())
        return std::nullopt;
    const QUrlQuery query(url);
    ServerBook book;
    // The query's host wins over the one in the authority, because location() puts a socket folder
    // there.
    book.host = query.hasQueryItem(QStringLiteral("host"))
        ? query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded)
        : url.host();
    book.port = url.port(5432);
    // Text that is not a number becomes 0, which the range check below refuses.
    if (query.hasQueryItem(QStringLiteral("port")))
        book.port = query.queryItemValue(QStringLiteral("port")).toInt();
    // Drops the leading slash: "/books" names the database "books".
    book.database = url.path().mid(1);
    book.user = url.userName();
    if (query.hasQueryItem(QStringLiteral("sslmode")))
        book.tlsMode = query.queryItemValue(QStringLiteral("sslmode"));
    if (book.host.isEmpty() || book.database.isEmpty() || book.port <= 0 || book.port > 65535
        || !isTlsMode(book.tlsMode))
        return std::nullopt;
    return book;
}

QString BookLocation::location(const ServerBook& book)
{
    QUrl url;
    url.setScheme(scheme);
    url.setUserName(book.user);
    url.setPath(QLatin1Char('/') + book.database);
    QUrlQuery query;
    // A socket folder cannot stand where a host name does: "/run/postgresql",
    // or on Windows a folder on a drive, "C:/Shop/sockets", as libpq reads one.
    const QString& host = book.host;
    // The size test comes before at(2), so a host of one or two characters is never read past its
    // end.
    const bool socketFolder = host.startsWith(QLatin1Char('/'))
        || (host.size() > 2 && host.at(0).isLetter() && host.at(1) == QLatin1Char(':')
            && (host.at(2) == QLatin1Char('/') || host.at(2) == QLatin1Char('\\')));
    if (socketFolder) {
        url.setHost(QString());
        query.addQueryItem(QStringLiteral("host"), book.host);
        query.addQueryItem(QStringLiteral("port"), QString::number(book.port));
    } else {
        url.setHost(book.host);
        url.setPort(book.port);
    }
    query.addQueryItem(QStringLiteral("sslmode"), book.tlsMode);
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

QString BookLocation::describe(const QString& location)
{
    const std::optional<ServerBook> book = server(location);
    if (!book)
        return QDir::toNativeSeparators(location);
    //: A server book: its database, the server's name and its port.
    return Texts::tr("%1 on %2:%3").arg(book->database, book->host).arg(book->port);
}

namespace {

QMutex passwordsLock;
// Built on first use; callers must hold passwordsLock for as long as they use the reference.
QHash<QString, QString>& passwords()
{
    static QHash<QString, QString> typed;
    return typed;
}

} // namespace

void BookLocation::rememberPassword(const QString& location, const QString& password)
{
    // The key is the location's exact text, so the same server spelled differently has its own
    // entry. A second password for a location replaces the first.
    const QMutexLocker locker(&passwordsLock);
    passwords().insert(location, password);
}

QString BookLocation::rememberedPassword(const QString& location)
{
    const QMutexLocker locker(&passwordsLock);
    // An unknown location gives a null string.
    return passwords().value(location);
}
