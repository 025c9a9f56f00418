// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QStringList>

class Engine;
class QSqlQuery;

// On a server the book belongs to the database's owner, a role that nobody
// logs in as and no workstation's user is a member of; the workstations
// reach the database through a role of their own, the one the database
// grants CONNECT to, and may read the book, record, change and delete rows
// under its triggers, move the closing date with a reason, attach and
// remove receipts, and run the owner's functions for the bulk roads
// (ServerRoads), nothing else: no DDL, no TRUNCATE, no write to the trail
// or the day sums, no grant. A keeper, a user who may act as the owner,
// makes the book and brings it to each new version.
namespace BookOwner {

// Whether the transaction of query may make the book or bring it to a new
// version: the user may act as the database's owner, and, where
// workstationsApart (a new book, or one made before the owner and the
// workstations were apart), the server is set up so. What the user or the
// server's administrator must do otherwise, in words naming the roles;
// success when the rest of the transaction acts as the owner.
Result actAsOwner(
    QSqlQuery& query, const Engine& engine, const QString& location, bool workstationsApart);

// The rights as above, given to every role the database grants CONNECT to
// besides its owner, and the book's functions made to find its tables
// alone; last, once every table and function is made.
QStringList rightsStatements();

} // namespace BookOwner
