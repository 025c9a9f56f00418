// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QStringList>

class Database;

// The income and expense category names, in the order the lists show them:
// ascending by name, letter case ignored. Rows without a name are left out.
struct CategoryNames {
    QStringList income;
    QStringList expenses;
    Result error; // set when a table could not be read

    static CategoryNames read(Database& database);
};
