// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class Regional;

// The answer to "Please enter the four digit year ...": read by the regional
// number rules as a 16-bit whole number, a fraction rounded half to even
// (2006.5 gives 2006, 2007.5 gives 2008). Nothing for an empty answer, a
// word, a number outside -32768 to 32767, or 0. No further test is made:
// 06 is the year 6.
namespace YearAnswer {

std::optional<qint16> read(const Regional& regional, const QString& answer);

} // namespace YearAnswer
