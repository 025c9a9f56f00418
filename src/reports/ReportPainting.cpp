#include "ReportDocument.h"

#include "common/Regional.h"
#include "reports/PageGeometry.h"

#include <QPainter>

#include <algorithm>

// Drawing a laid-out page, its heading, lines, chart and footer, in points.

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;
using namespace PageGeometry;

void ReportDocument::paint(QPainter& painter, int index) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    const QSizeF size = pageSize();
    const double left = margin;
    const double right = size.width() - margin;
    // The painter draws in points; a font's size is given in those same
    // units, whatever the resolution of the device below.
    const auto font = [](int points, bool bold) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(points);
        f.setBold(bold);
        return f;
    };
    const QFont base = font(10, false);
    const QFont bold = font(10, true);
    const QFont small = font(8, false);
    const QFont titleFont = font(16, true);
    const QFont headingFont = font(12, true);

    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    // The heading of every page: program, title, period, date printed.
    painter.setFont(small);
    painter.drawText(
        QRectF(left, margin, right - left, 12), Qt::AlignLeft, QStringLiteral("Quillmark"));
    painter.drawText(QRectF(left, margin, right - left, 12), Qt::AlignRight,
        QStringLiteral("Printed %1").arg(m_printed.toString(QStringLiteral("M/d/yyyy"))));
    painter.setFont(titleFont);
    painter.drawText(
        QRectF(left, margin + 12, right - left, 24), Qt::AlignHCenter, m_template.title);
    painter.setFont(bold);
    painter.drawText(QRectF(left, margin + 36, right - left, 16), Qt::AlignHCenter, period());
    painter.drawLine(
        QPointF(left, margin + headerHeight - 6), QPointF(right, margin + headerHeight - 6));

    double y = margin + headerHeight;
    for (const Line& line : m_pages.at(index).lines) {
        const Section& section = m_template.sections.at(line.section);
        const double height = line.height();
        switch (line.kind) {
        case Line::Kind::Heading:
            painter.setFont(headingFont);
            painter.drawText(
                QRectF(left, y + 4, right - left, height - 4), Qt::AlignLeft, line.cells.value(0));
            break;
        case Line::Kind::Group:
            painter.setFont(bold);
            painter.drawText(
                QRectF(left, y + 3, right - left, height - 3), Qt::AlignLeft, line.cells.value(0));
            break;
        case Line::Kind::Chart: {
            painter.setFont(bold);
            painter.drawText(QRectF(left, y, right - left, 14), Qt::AlignLeft, line.cells.value(0));
            const QRectF plot(left + 40, y + 24, right - left - 60, height - 60);
            double top = 1;
            for (int m = 0; m < 12; ++m)
                top = std::max({top, line.income.at(m), line.expenses.at(m)});
            painter.setFont(small);
            painter.drawLine(plot.bottomLeft(), plot.bottomRight());
            painter.drawText(QRectF(left, plot.top() - 6, 38, 12), Qt::AlignRight,
                m_regional.currency(top).section(QLatin1Char('.'), 0, 0));
            const double slot = plot.width() / 12;
            for (int m = 0; m < 12; ++m) {
                const double x = plot.left() + m * slot;
                const double incomeHeight = plot.height() * std::max(0.0, line.income.at(m)) / top;
                const double expenseHeight
                    = plot.height() * std::max(0.0, line.expenses.at(m)) / top;
                painter.fillRect(QRectF(x + slot * 0.15, plot.bottom() - incomeHeight, slot * 0.33,
                                     incomeHeight),
                    QColor(31, 111, 80));
                painter.fillRect(QRectF(x + slot * 0.5, plot.bottom() - expenseHeight, slot * 0.33,
                                     expenseHeight),
                    QColor(190, 40, 40));
                painter.drawText(QRectF(x, plot.bottom() + 2, slot, 12), Qt::AlignHCenter,
                    QLocale(QLocale::English).monthName(m + 1, QLocale::ShortFormat));
            }
            const double legend = plot.bottom() + 18;
            painter.fillRect(QRectF(plot.left(), legend + 2, 8, 8), QColor(31, 111, 80));
            painter.drawText(
                QRectF(plot.left() + 12, legend, 80, 12), Qt::AlignLeft, QStringLiteral("Income"));
            painter.fillRect(QRectF(plot.left() + 90, legend + 2, 8, 8), QColor(190, 40, 40));
            painter.drawText(QRectF(plot.left() + 102, legend, 150, 12), Qt::AlignLeft,
                QStringLiteral("Expenses and mileage"));
            break;
        }
        case Line::Kind::Gap:
            break;
        default: {
            const bool strong = line.kind != Line::Kind::Row;
            painter.setFont(strong ? bold : base);
            double x = left
                + (line.kind == Line::Kind::Row && !section.group.isEmpty()
                            && section.kind == Section::Kind::Detail
                        ? 12
                        : 0);
            for (int i = 0; i < section.columns.size() && i < line.cells.size(); ++i) {
                const Column& column = section.columns.at(i);
                double width = columnWidth(column);
                // A subtotal's or total's label runs over the columns up to the first sum.
                const bool label = i == 0
                    && (line.kind == Line::Kind::Subtotal || line.kind == Line::Kind::Total);
                for (int next = 1;
                     label && next < section.columns.size() && !section.columns.at(next).summed;
                     ++next)
                    width += columnWidth(section.columns.at(next));
                const Qt::Alignment align = alignsRight(column) && line.kind != Line::Kind::Captions
                    ? Qt::AlignRight
                    : Qt::AlignLeft;
                const QRectF cell(x, y + 1, width - 6, height - 1);
                if (line.kind == Line::Kind::Captions)
                    painter.drawText(cell,
                        (alignsRight(column) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom,
                        line.cells.at(i));
                else
                    painter.drawText(cell, align | Qt::AlignVCenter,
                        painter.fontMetrics().elidedText(
                            line.cells.at(i), Qt::ElideRight, int(width - 6)));
                x += columnWidth(column);
            }
            if (line.kind == Line::Kind::Captions || line.kind == Line::Kind::Total)
                painter.drawLine(QPointF(left, y + (line.kind == Line::Kind::Total ? 1 : height)),
                    QPointF(std::min(right, x), y + (line.kind == Line::Kind::Total ? 1 : height)));
            break;
        }
        }
        y += height;
    }
    painter.setFont(small);
    painter.drawText(QRectF(left, size.height() - margin - 12, right - left, 12), Qt::AlignHCenter,
        QStringLiteral("Page %1").arg(index + 1));
    painter.restore();
}
