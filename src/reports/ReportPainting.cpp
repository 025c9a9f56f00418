// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDocument.h"

#include "common/Regional.h"
#include "reports/PageGeometry.h"
#include "reports/ReportCharts.h"
#include "reports/ReportText.h"

#include <QPainter>

#include <algorithm>

// Drawing a laid-out page, its heading, lines and footer, in points.

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;
using Line = ReportDocument::Line;
using namespace PageGeometry;
using ReportText::font;
using Style = ReportText::Style;

// Draws only what layOut has already put into m_pages; an index outside them draws nothing, so
// callers lay the page out first. The painter must be scaled so that one unit is one point. Its
// state is saved and restored, which lets one painter draw several pages in turn.
void ReportDocument::paint(QPainter& painter, int index) const
{
    if (index < 0 || index >= m_pages.size())
        return;
    const QSizeF size = pageSize();
    const double left = margin;
    const double right = size.width() - margin;

    painter.save();
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    painter.setPen(Qt::black);
    // The heading of every page: program, title, period, date printed.
    painter.setFont(font(Style::Small));
    painter.drawText(
        QRectF(left, margin, right - left, 12), Qt::AlignLeft, QStringLiteral("Quillmark"));
    painter.drawText(QRectF(left, margin, right - left, 12), Qt::AlignRight,
        tr("Printed %1").arg(m_regional.shortDate(m_printed)));
    painter.setFont(font(Style::Title));
    // The offsets below the margin stack up: 12 for the top line, 24 for the title, 16 for the
    // period. They and the rule must stay within headerHeight, the room layOut keeps free.
    painter.drawText(
        QRectF(left, margin + 12, right - left, 24), Qt::AlignHCenter, m_template.title);
    painter.setFont(font(Style::Bold));
    painter.drawText(QRectF(left, margin + 36, right - left, 16), Qt::AlignHCenter, period());
    painter.drawLine(
        QPointF(left, margin + headerHeight - 6), QPointF(right, margin + headerHeight - 6));

    // Starts where layOut's body starts and moves down by the same heights it added up, so the
    // lines chosen for a page fit above the footer.
    double y = margin + headerHeight;
    for (const Line& line : m_pages.at(index).lines) {
        const Section& section = m_template.sections.at(line.section);
        // wrapped is either empty or has an entry for each cell, so one check serves them all.
        const auto textOf = [&line](int cell) {
            return line.wrapped.isEmpty() ? QStringList{line.cells.at(cell)}
                                          : line.wrapped.at(cell);
        };
        // The band of a line's first text line; each further one is textLine lower.
        qsizetype lines = 1;
        for (const QStringList& cell : line.wrapped)
            lines = std::max(lines, cell.size());
        // Takes back what wrapCells added: a Row of three text lines is 13 + 2 * textLine high,
        // which gives 13 again.
        const double first = line.height - textLine * double(lines - 1);
        switch (line.kind) {
        case Line::Kind::Heading:
        case Line::Kind::Group: {
            const bool heading = line.kind == Line::Kind::Heading;
            painter.setFont(font(heading ? Style::Heading : Style::Bold));
            const double top = y + (heading ? 4 : 3);
            const QStringList text = textOf(0);
            for (int k = 0; k < text.size(); ++k)
                painter.drawText(QRectF(left, top + k * textLine, right - left, first - 3),
                    Qt::AlignLeft, text.at(k));
            break;
        }
        case Line::Kind::Chart:
            ReportCharts::paint(painter, m_regional, line, section.chart,
                QRectF(left, y, right - left, line.height), caption(QStringLiteral("{year}")),
                caption(QStringLiteral("{last year}")));
            break;
        case Line::Kind::Gap:
        case Line::Kind::NewPage:
            break;
        // Captions, rows, subtotals and totals share the column grid; all but the rows are bold.
        default: {
            const bool strong = line.kind != Line::Kind::Row;
            painter.setFont(font(strong ? Style::Bold : Style::Body));
            const bool captions = line.kind == Line::Kind::Captions;
            double x = left;
            for (int i = 0; i < section.columns.size() && i < line.cells.size(); ++i) {
                const Column& column = section.columns.at(i);
                // Every line of a column ends at the same right edge; only
                // the text of a group's rows moves in under the group's name.
                const double indent
                    = i == 0 && line.kind == Line::Kind::Row && !line.group.isEmpty() ? groupIndent
                                                                                      : 0;
                const Qt::Alignment align
                    = (column.format.alignsRight() ? Qt::AlignRight : Qt::AlignLeft)
                    | (captions ? Qt::AlignBottom : Qt::AlignVCenter);
                const QStringList text = textOf(i);
                // The box may be wider than the column: a Total's label reaches over the columns
                // up to the first sum, whose cells are empty and draw nothing. For an indented
                // cell, cellWidth is smaller by the same groupIndent that moved it in, so its
                // right edge stays put.
                for (int k = 0; k < text.size(); ++k)
                    painter.drawText(
                        QRectF(x + indent, y + 1 + k * textLine, cellWidth(line, i), first - 1),
                        align, text.at(k));
                // Steps by the column's own width, not by cellWidth, which changes with the kind
                // of line and would push the columns out of step.
                x += columnWidth(column);
            }
            // Captions get their rule below them and a Total gets it above. The rule ends with the
            // last column, or at the margin if the columns are wider than the page.
            if (captions || line.kind == Line::Kind::Total) {
                const double rule = y + (captions ? line.height : 1);
                painter.drawLine(QPointF(left, rule), QPointF(std::min(right, x), rule));
            }
            break;
        }
        }
        y += line.height;
    }
    painter.setFont(font(Style::Small));
    // Takes the lowest 12 points above the margin, within the footerHeight that layOut keeps free.
    painter.drawText(QRectF(left, size.height() - margin - 12, right - left, 12), Qt::AlignHCenter,
        footer(index));
    painter.restore();
}
