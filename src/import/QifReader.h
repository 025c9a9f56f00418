// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "import/StatementLine.h"

#include <QByteArray>
#include <QList>

// Quicken Interchange Format, the bank, cash and credit card sections:
// records of D (date), T or U (amount), P (payee), M (memo), L (category),
// ended by "^"; an !Account block names the account of the sections after
// it. Investment sections are refused with words; lists of categories and
// classes are passed over; fields that carry nothing for the book (N, C, A,
// splits) too.
namespace QifReader {

// How the file writes its dates and amounts, decided from all of them.
struct Forms {
    DateReader::Decision date;
    AmountReader::Decision amount;
};

// The forms of the file; a file that cannot be read at all gets the region's.
Forms decide(const QByteArray& contents, const StatementRegion& region);

// The lines of the file read in one order of dates and one decimal mark, or
// the first reason they cannot be, with its line number.
Result read(const QByteArray& contents, const StatementRegion& region, DateReader::Order order,
    AmountReader::Mark mark, QList<StatementLine>& lines);

} // namespace QifReader
