// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrappingDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// Between words; inside a word only where it is longer than the line.
QTextOption wrapping()
{
    // Measuring and painting share these options; if they differed, lines would break elsewhere
    // than measured and text could be cut off.
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Lays the text out line by line, as painting will, and adds up the heights. The sum is rounded up
// so that the last line keeps its lowest pixels.
int heightOf(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(wrapping());
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width decides how much text the line takes, so it must be set before the height is
        // read and the next line created.
        line.setLineWidth(width);
        line.setPosition({0, height});
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

} // namespace

void WrappingDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const QString text = shown.text;
    // The style draws the cell's background, selection and focus; the text
    // is drawn here, wrapped.
    shown.text.clear();
    const QStyle* style = shown.widget ? shown.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, shown.widget);
    // The view's painter goes on to other cells, so the pen and font set here must not stay
    // behind.
    painter->save();
    painter->setPen(shown.palette.color(
        shown.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(shown.font);
    painter->drawText(
        QRectF(shown.rect.adjusted(margin, margin, -margin, -margin)), text, wrapping());
    painter->restore();
}

// Keeps the cell's width and works out the height for it. In a cell 200 pixels wide the text gets
// 194; if it needs 32 in height, the hint is 200 by 38.
QSize WrappingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    // A column narrower than both margins would give zero or less; one pixel keeps the layout's
    // width positive.
    const int width = std::max(1, shown.rect.width() - 2 * margin);
    return {shown.rect.width(), heightOf(shown.text, shown.font, width) + 2 * margin};
}
