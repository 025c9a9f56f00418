// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

class Database;

// Whether a file is a healthy Quillmark database: an SQLite file with our
// marks, the four tables, and a passing quick check; a failure says what is
// wrong. The file is only read.
namespace DatabaseCheck {

Result check(const QString& path);

// Whether the book file at path holds exactly the tables, indexes, triggers
// and views of a new book of this version, each as written by the program:
// nothing another program added (a trigger of its own would change every
// new entry), nothing missing (without its triggers the running totals go
// wrong). The file is only read.
Result ownSchema(const QString& path);

// Makes the running totals (DaySums) anew, in one transaction, when they
// disagree with the rows; disagreeing: the days that did.
Result repairDaySums(Database& database, int& disagreeing);

} // namespace DatabaseCheck
