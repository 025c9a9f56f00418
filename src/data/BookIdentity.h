// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Schema.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class Database;
class QSqlDatabase;
class QSqlError;

// Which book a book is: an id given when it is made, carried by every copy
// of it (a backup, a restore, a move to or from a server), so that a copy
// of another book is never taken for one of this one.
namespace BookIdentity {

struct Identity {
    QString id; // empty: a book that cannot tell
    QDateTime madeAt; // UTC; invalid for a book made before books had an id
};

// The table with a new id and no time made, as a book made before books
// had an id gets it; a new book then says when it was made.
QStringList tableStatements(Schema::Engine engine);
QString madeNowStatement(Schema::Engine engine);

Result read(Database& database, Identity& identity);

// The delivered book is copied to be every shop's first book: it carries no
// id, and a copy of it takes one, and the time, the first time it is opened
// for writing. The engine's error when the book could not be told.
bool leaveUnmade(QSqlDatabase& connection);
QSqlError claim(QSqlDatabase& connection, Schema::Engine engine);
// The statement that gives a book without an id its own.
QString claimStatement(Schema::Engine engine);

} // namespace BookIdentity
