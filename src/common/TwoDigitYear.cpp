// SPDX-License-Identifier: GPL-3.0-or-later
#include "TwoDigitYear.h"

// Puts the digits in the reference year's century, then shifts by 100 if outside the window: for
// 2026, 46 gives 2046, past 2045, so 1946.
int TwoDigitYear::expand(int twoDigits, int referenceYear)
{
    int year = referenceYear - referenceYear % 100 + twoDigits;
    if (year > referenceYear + 19)
        year -= 100;
    else if (year < referenceYear - 80)
        year += 100;
    return year;
}
