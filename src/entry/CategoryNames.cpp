// SPDX-License-Identifier: GPL-3.0-or-later
#include "CategoryNames.h"

#include "data/CategoryLists.h"

CategoryNames CategoryNames::read(Database& database)
{
    CategoryNames names;
    names.error = CategoryLists::names(database, CategoryLists::Side::Income, names.income);
    const Result expenses
        = CategoryLists::names(database, CategoryLists::Side::Expenses, names.expenses);
    if (!names.error.isError())
        names.error = expenses;
    return names;
}
