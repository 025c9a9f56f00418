// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

class QSqlDatabase;
#include <QStringList>

// The database file delivered with the program: the tables, a starting list
// of small-business income and expense categories, and the options row
// (the options window opens at start-up, sales tax off, monthly period).
namespace DeliveredDatabase {

QStringList incomeCategories();
QStringList expenseCategories();

// Writes a new database file at path. An existing file is never replaced.
Result create(const QString& path);

// The starting categories and options row, added to a new book's empty
// tables (the file's, or a new book's on a server) inside the caller's
// transaction.
Result addStartingRows(QSqlDatabase& db);

} // namespace DeliveredDatabase
