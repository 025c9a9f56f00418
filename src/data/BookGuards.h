// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Schema.h"

#include <QString>
#include <QStringList>

// Rules of the book against statements that would get round the closing
// date and the trail without touching the schema, on either engine:
// - an insert whose key is already taken never replaces a row (SQLite's
//   REPLACE deletes the row it replaces without firing its delete
//   triggers): not a transaction, not one of a closed period by its entry
//   key, not the closing row, not a line of the trail, not a receipt;
// - on a server, TRUNCATE of the transactions, the closing date or the
//   receipts is refused (the trail's own was refused before);
// - a receipt is attached and removed, never changed, and on a server its
//   bytes always match its SHA-256 (the file cannot compute one: the
//   program checks it whenever it reads a receipt).
namespace BookGuards {

QStringList statements(Schema::Engine engine);

} // namespace BookGuards
