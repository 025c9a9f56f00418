// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QStringList>

class QSqlDatabase;

// A new book made whole: the tables of the schema with those of the stores
// that keep their own (the day sums, the trail, the receipts, the book's
// id), in the order they need. Above the stores, which know nothing of it.
namespace NewBook {

// Creates the tables, the index and the file marks on an empty database;
// the trail's triggers come after the starting rows (createTrail).
Result create(QSqlDatabase& connection);
// The triggers of the closing date and of the trail.
Result createTrail(QSqlDatabase& connection);

// Everything a new book holds on a server, in order: the case-blind
// collation the names are compared by, the tables, indexes and triggers
// (the trail's come after the starting rows).
QStringList serverStatements();

} // namespace NewBook
