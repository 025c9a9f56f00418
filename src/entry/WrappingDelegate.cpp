// SPDX-License-Identifier: GPL-3.0-or-later
#include "WrappingDelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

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
    painter->save();
    painter->setPen(shown.palette.color(
        shown.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(shown.font);
    painter->drawText(shown.rect.adjusted(margin, margin, -margin, -margin), flags, text);
    painter->restore();
}

QSize WrappingDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    const int width = std::max(1, shown.rect.width() - 2 * margin);
    const QRect needed
        = shown.fontMetrics.boundingRect(QRect(0, 0, width, 1 << 20), flags, shown.text);
    return {shown.rect.width(), needed.height() + 2 * margin};
}
