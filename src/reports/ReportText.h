// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QStringList>

// The fonts of a report and the breaking of a long text into the lines of
// its column: shared by the layout, which decides how tall a line is, and
// the painting, which draws the lines the layout chose.
namespace ReportText {

enum class Style { Body, Bold, Small, Tiny, Title, Heading };

// Sizes are in points, the units the report is drawn in.
QFont font(Style style);

// The text in lines no wider than width: broken between words, and inside a
// word only when the word alone is wider.
QStringList wrap(const QString& text, const QFont& font, double width);

} // namespace ReportText
