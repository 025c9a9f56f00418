// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryNames.h"

#include "data/CategoryLists.h"

// Both lists come from one call; its result travels along in error.
CategoryNames CategoryNames::read(Database& database)
{
    CategoryNames names;
    names.error = CategoryLists::bothLists(database, names.income, names.expenses);
    return names;
}
