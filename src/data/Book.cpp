// SPDX-License-Identifier: GPL-3.0-or-later
#include "Book.h"

#include "data/Database.h"

// Opens the book for one operation and hands back its result; the local Database ends with the
// call, so operation must not keep the reference.
Result Book::use(const std::function<Result(Database&)>& operation, Access access) const
{
    Database database;
    if (const Result opened = database.open(m_location, access); opened.isError())
        return opened;
    return operation(database);
}

// An operation that does nothing leaves the opening as the one thing that can fail.
Result Book::check(Access access) const
{
    return use([](Database&) { return Result::success(); }, access);
}
