// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QList>
#include <QSqlRecord>
#include <QStringList>

class Database;

// Whole rows of Income, every field as stored: read back after they were
// added, and removed again only while each still holds what it held then.
namespace IncomeRows {

// The row this connection added last.
Result lastAdded(Database& database, QSqlRecord& row);

// The rows of these ids, in the order they were added; a failure when one is
// missing.
Result byIds(Database& database, const QList<qint64>& ids, QList<QSqlRecord>& rows);

// Removes the rows and forgets the banks' ids with them, in one transaction,
// while every field of every row still holds what the records say; removed
// is false, and nothing changes, when one of them does not.
Result removeUnchanged(
    Database& database, const QList<QSqlRecord>& rows, const QStringList& bankIds, bool& removed);

} // namespace IncomeRows
