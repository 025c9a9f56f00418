// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// One reader of the amounts that other programs write (bank statements, in
// every format Quillmark reads): a decimal point or a decimal comma, groups
// of three digits split by the other mark, a space or an apostrophe, a
// leading or trailing sign, parentheses for a negative amount, a currency
// sign, and a trailing DR or CR (S or H, Soll and Haben, in German). Any
// other letter, an exponent among them, makes the text no amount, and so
// does a figure beyond the largest the program keeps.
namespace AmountReader {

enum class Mark { Point, Comma };

struct Reading {
    std::optional<double> value;
    QString why; // when there is no value: what is wrong, for the user
};

// The text under one decimal mark. An empty text is no amount.
Reading read(const QString& text, Mark mark);

// The decimal mark a file uses, decided from all of its amounts: the mark
// that reads every one; when both do (whole numbers, or 1,250 alone), the
// region's mark first, and ambiguous says so.
struct Decision {
    Mark mark = Mark::Point;
    bool readsAll = true; // false: neither mark reads every amount
    bool ambiguous = false;
};
Decision decide(const QStringList& texts, Mark regionMark);

// The region's decimal mark, from its decimal point character.
Mark markOf(QChar decimalPoint);

} // namespace AmountReader
