// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearAnswer.h"

#include "common/Regional.h"

#include <cmath>

// Turns a typed answer into a 16-bit year, or nothing when it is no number, rounds to 0 or does
// not fit.
std::optional<qint16> YearAnswer::read(const Regional& regional, const QString& answer)
{
    const std::optional<double> number = regional.toNumber(answer.trimmed());
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number); // half to even by default
    // Tested before the cast, which is undefined outside the range; 0.4 has become 0 and is
    // refused.
    if (rounded < -32768 || rounded > 32767 || rounded == 0)
        return std::nullopt;
    return static_cast<qint16>(rounded);
}
