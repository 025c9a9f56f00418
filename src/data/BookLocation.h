// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Where a book is: the local file (a path, the default) or a database on a
// PostgreSQL server, written as a libpq connection URI without a password:
//   postgresql://anna@books.example:5432/quillmark?sslmode=verify-full
//   postgresql://anna@/quillmark?host=/run/postgresql   (a local socket)
// The password is never part of it: libpq finds it in ~/.pgpass, PGPASSWORD
// or a service file, or the program asks for it.
struct ServerBook {
    QString host; // a name, an address, or the folder of a local socket
    int port = 5432;
    QString database;
    QString user;
    QString tlsMode = QStringLiteral("prefer"); // libpq's sslmode

    bool operator==(const ServerBook&) const = default;
};

namespace BookLocation {

bool isServer(const QString& location);
// The server book a location names; nothing for a file or a location that
// cannot be read (or that carries a password).
std::optional<ServerBook> server(const QString& location);
QString location(const ServerBook& book);
// How messages name the book: "quillmark on books.example:5432", or the path
// with the system's separators.
QString describe(const QString& location);

// A password the user typed for a server book, kept in memory alone while
// the program runs, never written anywhere.
void rememberPassword(const QString& location, const QString& password);
QString rememberedPassword(const QString& location);

} // namespace BookLocation
