// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ReportTemplate.h"

// Where things sit on a report's page, in points: shared by the layout,
// which decides what fits on a page, and the painting, which draws it.
namespace PageGeometry {

constexpr double margin = 43; // 0.6 inch
constexpr double headerHeight = 62;
constexpr double footerHeight = 22;
constexpr double cellPadding = 6; // between a cell's text and the next column
constexpr double groupIndent = 12; // the rows of a group under its name
constexpr double textLine = 12; // each further line of a wrapped text
constexpr double chartRow = 12; // a bar of the chart of categories

inline double columnWidth(const ReportTemplate::Column& column)
{
    return column.widthTwips / 20.0;
}

} // namespace PageGeometry
