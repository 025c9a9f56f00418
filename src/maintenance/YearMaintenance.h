// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

struct Services;

// Archiving, unarchiving and purging the transactions of one calendar year.
namespace YearMaintenance {

enum class Action { Archive, Unarchive, Purge };

QString prompt(Action action);
QString warning(Action action);

// Asks for the year and for confirmation, makes a safety copy of the book,
// then changes the year's rows in one statement. Cancel, a year that is not
// a number, 0 or No change nothing and show nothing; a safety copy that
// cannot be made, or a change the file refuses, is reported and changes
// nothing.
void run(const Services& services, Action action);

// Changes the rows dated in the year, in one statement.
Result apply(const QString& databasePath, Action action, qint16 year);

} // namespace YearMaintenance
