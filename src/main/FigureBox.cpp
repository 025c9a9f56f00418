// SPDX-License-Identifier: GPL-3.0-or-later
#include "FigureBox.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

// Below this a figure is no longer comfortably read; the tool tip still
// shows it whole.
constexpr double smallestPointSize = 6.0;
constexpr double step = 0.25;
// A line edit keeps this many pixels free on either side of its text.
constexpr int lineEditMargin = 2;

} // namespace

FigureBox::FigureBox(const QFont& font, QWidget* parent)
    : QLineEdit(parent)
    , m_font(font)
{
    setReadOnly(true);
    setFont(m_font);
    connect(this, &QLineEdit::textChanged, this, &FigureBox::fit);
}

int FigureBox::textRoom() const
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, this)
                               .marginsRemoved(textMargins());
    return contents.width() - 2 * lineEditMargin;
}

void FigureBox::fit()
{
    QFont font = m_font;
    // The line edit scrolls once the text and its caret are wider than the
    // room. Measured to the fraction of a pixel, and to the ink where a
    // glyph reaches past its advance (a closing parenthesis does in some
    // fonts), so that the last pixel of a figure is never cut.
    const auto fits = [this](const QFont& f) {
        const QFontMetricsF metrics(f);
        const qreal width
            = std::max(metrics.horizontalAdvance(text()), metrics.boundingRect(text()).right());
        return std::ceil(width) + 1 <= textRoom();
    };
    while (!fits(font) && font.pointSizeF() - step >= smallestPointSize)
        font.setPointSizeF(font.pointSizeF() - step);
    setFont(font);
    setCursorPosition(0);
    setToolTip(fits(font) ? QString() : text());
}
