// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>
#include <QVariant>

class QLocale;

// Number and date display patterns of the grids: "#" and "0" digit places,
// "," digit grouping, "." decimals, text in double quotes shown as it is,
// a second section after ";" for negative amounts, and the date pattern
// M/d/yyyy. A one-section pattern shows a negative value with a leading
// minus sign: "$"#,##0.00 shows -12.5 as -$12.50.
namespace DisplayFormat {

QString apply(const QString& pattern, const QVariant& value, const QLocale& locale);

// Whether a pattern can be used: every quote closed, at most two sections,
// a digit place in each (or a date pattern).
Result check(const QString& pattern);

} // namespace DisplayFormat
