#pragma once

#include "common/Result.h"

#include <QString>
#include <QStringList>

// The database file delivered with the program: the tables, a starting list
// of small-business income and expense categories, and the options row
// (the options window opens at start-up, sales tax off, monthly period).
namespace DeliveredDatabase {

QStringList incomeCategories();
QStringList expenseCategories();

// Writes a new database file at path. An existing file is never replaced.
Result create(const QString& path);

} // namespace DeliveredDatabase
