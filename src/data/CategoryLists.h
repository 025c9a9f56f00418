// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QStringList>

class Database;

// The income and expense category tables.
namespace CategoryLists {

enum class Side { Income, Expenses };

// Appends the names of one list, ascending by name; rows without a name are
// left out. A failure says what stopped the reading.
Result names(Database& database, Side side, QStringList& names);

// Both lists at once, in one statement: what the main window shows.
Result bothLists(Database& database, QStringList& income, QStringList& expenses);

} // namespace CategoryLists
