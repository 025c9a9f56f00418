// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Engine.h"

#include <QString>

#include <functional>

class Database;

// The program's book, wherever it lives: the book file, or a database on a
// PostgreSQL server (BookLocation). Windows and commands reach it only
// through this and the stores of this folder.
//
// Every operation has the book to itself for as long as it runs and no
// longer: the file is opened for it and closed after it, so nothing holds
// the file between user actions and it can be copied in between; a
// server's connection is kept for the next operation instead, because a
// new one costs more than most operations.
class Book final {
public:
    using Access = BookAccess;

    explicit Book(QString location)
        : m_location(std::move(location))
    {
    }

    // Opens the book, runs operation on it and closes it again; the failure
    // to open, or the operation's own answer.
    Result use(
        const std::function<Result(Database&)>& operation, Access access = Access::ReadWrite) const;
    // The same for an operation that only reads, and leaves the book as it
    // is (a book of an older version is not brought up to date).
    Result read(const std::function<Result(Database&)>& operation) const
    {
        return use(operation, Access::ReadOnly);
    }
    // Whether the book opens; its failure in words when not.
    Result check(Access access = Access::ReadWrite) const;

private:
    QString m_location;
};
