// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/ReportDocument.h"

class QPainter;
class QRectF;
class Regional;

namespace ReportCharts {

// Draws a chart line of a report in its area: bars with a labelled scale,
// each with its amount, and a legend. thisYear and lastYear name the two
// years of a chart that compares them.
void paint(QPainter& painter, const Regional& regional, const ReportDocument::Line& line,
    ReportTemplate::Section::Chart kind, const QRectF& area, const QString& thisYear,
    const QString& lastYear);

} // namespace ReportCharts
