// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A year typed with two digits ("1/5/26") means the year ending in those
// digits that lies from 80 years before to 19 years after the reference
// year (today's): in 2026, 26 is 2026, 45 is 2045, 46 is 1946. Every place
// where a date is typed uses this one rule.
namespace TwoDigitYear {

int expand(int twoDigits, int referenceYear);

} // namespace TwoDigitYear
