// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

class Book;
class Database;

// Writes the options row of table Type, always its first row.
namespace OptionsStore {

// The four period fields, exactly one of them Yes when written from the
// options window.
struct Period {
    bool monthly = false;
    bool qrtly = false;
    bool biAnn = false;
    bool ann = false;
};

// Sets With on the first row; nothing is stored when there is no row.
Result storeWith(const Book& book, bool with);
// Sets Show on the first row, adding the row when the table has none.
Result storeShow(const Book& book, bool show);
// Sets the four period fields on the first row; nothing without a row.
Result storePeriod(Database& database, const Period& period);

} // namespace OptionsStore
