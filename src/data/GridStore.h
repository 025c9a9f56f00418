// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QStringList>
#include <QVariant>

class Database;

// The grids' changes to a table, each to one row: a new row with one value,
// and a change or removal of a row only while it still holds every value
// the grid shows (another window or program may have changed it, deleted
// it, or put another book in place since it was read).
namespace GridStore {

// A row as the grid shows it: its id and the values of its fields.
struct Shown {
    QString table;
    qint64 id = 0;
    QStringList fields;
    QVariantList values;
};

// A new row with field set to value; id: the row's id.
Result add(Database& database, const QString& table, const QString& field, const QVariant& value,
    qint64& id);

// changed or removed is false, and nothing changes, when the row no longer
// holds what was shown.
Result change(Database& database, const Shown& row, const QString& field, const QVariant& value,
    bool& changed);
Result remove(Database& database, const Shown& row, bool& removed);

} // namespace GridStore
