// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlQuery>
#include <QString>

#include <memory>

// Connections to server books kept open between uses, one set per thread:
// the program opens its book for every operation, and a new connection to a
// server costs far more than the operation (a network round trip or several,
// TLS, authentication). A connection is kept only while it works.
namespace ServerConnections {

// The name of a kept, working connection of this thread to the book at
// location (a book of this version or older, read again at most every few
// seconds), taken out of the keeping; an empty text when there is none.
QString take(const QString& location);

// Keeps a connection for the next use once it has nothing under way; a
// connection that no longer works is closed instead.
void giveBack(const QString& name, const QString& location);

// Sets query to the statement prepared on the connection name. Statements
// are kept with their connection, so that the server prepares each one once
// while the connection lasts instead of at every use (three round trips in
// place of one); one still in use elsewhere is not handed out twice. False
// when the server refuses it (see query's lastError()).
bool prepare(const QString& name, std::shared_ptr<QSqlQuery>& query, const QString& statement);

// The road the session of the connection name was last told for the
// book's trail (ChangeTrail); empty when none. Forgotten with the connection.
QString road(const QString& name);
void setRoad(const QString& name, const QString& road);

} // namespace ServerConnections
