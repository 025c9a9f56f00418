#pragma once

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

// What is wrong with a pattern, or an empty text when it can be used: every
// quote closed, at most two sections, a digit place in each.
QString problem(const QString& pattern);

} // namespace DisplayFormat
