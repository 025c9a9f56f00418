// SPDX-License-Identifier: GPL-3.0-or-later
#include "Book.h"

#include "data/BookLocation.h"
#include "data/Database.h"

bool Book::isServer() const
{
    return BookLocation::isServer(m_location);
}

Result Book::use(const std::function<Result(Database&)>& operation, Access access) const
{
    Database database;
    if (const Result opened = database.open(m_location, access); opened.isError())
        return opened;
    return operation(database);
}

Result Book::check(Access access) const
{
    return use([](Database&) { return Result::success(); }, access);
}
