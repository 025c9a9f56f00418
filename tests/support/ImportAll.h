// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/Book.h"
#include "import/ImportBook.h"

// A statement imported into the book as the review window stores it, every
// new line in category; lines the book holds already are left out.
inline Result importAll(
    const QString& book, const QList<StatementLine>& statement, const QString& category)
{
    return Book(book).use([&](Database& database) {
        QList<ImportLine> lines;
        if (const Result prepared = ImportBook::prepare(database, statement, lines);
            prepared.isError())
            return prepared;
        for (ImportLine& line : lines)
            line.category = category;
        return ImportBook::store(database, lines, false);
    });
}
