// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportText.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace ReportText {

// Sets the size in pixels, which are the drawing's own units: with one unit to a point, 10 is
// 10-point text on each device. A size in points would be scaled by the device's resolution.
QFont font(Style style)
{
    QFont result(QStringLiteral("Times New Roman"));
    // The same widths on the screen, the printer and a PDF file.
    result.setHintingPreference(QFont::PreferNoHinting);
    const auto sized = [&](int points, bool bold) {
        result.setPixelSize(points);
        result.setBold(bold);
        return result;
    };
    switch (style) {
    case Style::Body:
        return sized(10, false);
    case Style::Bold:
        return sized(10, true);
    case Style::Small:
        return sized(8, false);
    case Style::Tiny:
        return sized(7, false);
    case Style::Title:
        return sized(16, true);
    case Style::Heading:
        return sized(12, true);
    }
    return result;
}

QStringList wrap(const QString& text, const QFont& font, double width)
{
    // A text that fits, or an empty one, comes back as one line, untrimmed.
    if (text.isEmpty() || QFontMetricsF(font).horizontalAdvance(text) <= width)
        return {text};
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine gives an invalid line when the text is used up. The width must be set before the
    // line's length is read, as it decides where the line breaks.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace ReportText
