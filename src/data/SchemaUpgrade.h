// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

class QSqlDatabase;

// Brings a database file written by an older version of the program up to
// the tables of this one, in one transaction that either completes or
// leaves the file as it was. Each version's step builds on the one before,
// so a file of any older version goes through all the steps after it.
namespace SchemaUpgrade {

// A file of this version is left as it is; a newer one never gets here
// (DatabaseFile refuses it).
Result bringUpToDate(QSqlDatabase& connection, const QString& path);

} // namespace SchemaUpgrade
