#pragma once

#include "reports/ReportTemplate.h"

// Where things sit on a report's page, in points: shared by the layout,
// which decides what fits on a page, and the painting, which draws it.
namespace PageGeometry {

constexpr double margin = 43; // 0.6 inch
constexpr double headerHeight = 62;
constexpr double footerHeight = 22;

inline double columnWidth(const ReportTemplate::Column& column)
{
    return column.widthTwips / 20.0;
}

// Numbers and amounts are set flush right; texts and dates flush left.
inline bool alignsRight(const ReportTemplate::Column& column)
{
    return !column.format.isEmpty() && !column.format.contains(QLatin1String("yyyy"));
}

} // namespace PageGeometry
