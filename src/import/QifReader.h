#pragma once

#include "common/Result.h"
#include "import/StatementLine.h"

#include <QByteArray>
#include <QList>

// Quicken Interchange Format, the bank and cash sections: records of
// D (date), T or U (amount), P (payee), M (memo), ended by "^". Other
// sections (investments, lists) are refused; fields that carry nothing
// for the book (N, C, L, A, splits) are passed over.
namespace QifReader {

// The lines of the file, or the first reason it cannot be read, with its
// line number. A year of two digits is read by the program's one rule
// around referenceYear (this year); after an apostrophe (12/31'26) it is
// always 20xx, as Quicken writes it.
Result read(const QByteArray& contents, int referenceYear, QList<StatementLine>& lines);

} // namespace QifReader
