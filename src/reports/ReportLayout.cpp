// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDocument.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "reports/PageGeometry.h"
#include "reports/ReportText.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>

// Laying a report out: the lines its rows make, how tall each is, and which
// go on which page.

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;
using Line = ReportDocument::Line;
using namespace PageGeometry;

namespace {

// Heights are in points and hold for a line whose cells take one text line each; wrapCells adds
// the rest. A chart gets 0 here, so its height must be set on the line itself, and NewPage is a
// mark that takes no room.
double baseHeight(Line::Kind kind)
{
    switch (kind) {
    case Line::Kind::Heading:
        return 24;
    case Line::Kind::Captions:
    case Line::Kind::Group:
    case Line::Kind::Subtotal:
        return 17;
    case Line::Kind::Total:
        return 20;
    case Line::Kind::Gap:
        return 10;
    case Line::Kind::Chart:
    case Line::Kind::NewPage:
        return 0;
    case Line::Kind::Row:
        break;
    }
    return 13;
}

} // namespace

// Gives the width for a cell's text, used both to wrap it and to paint it, so the two agree. The
// line's kind, section and group must be set first. With columns of 60, 50 and 40, the third being
// the first summed one, a Total's label gets 110 less cellPadding, while a Row's first cell gets
// 60 less cellPadding and, inside a group, less groupIndent too.
double ReportDocument::cellWidth(const Line& line, int column) const
{
    const Section& section = m_template.sections.at(line.section);
    if (line.kind == Line::Kind::Heading || line.kind == Line::Kind::Group)
        return pageSize().width() - 2 * margin;
    double width = columnWidth(section.columns.at(column));
    // A subtotal's or total's label runs over the columns up to the first sum.
    if (column == 0 && (line.kind == Line::Kind::Subtotal || line.kind == Line::Kind::Total)) {
        for (int next = 1; next < section.columns.size() && !section.columns.at(next).summed;
             ++next)
            width += columnWidth(section.columns.at(next));
    }
    if (column == 0 && line.kind == Line::Kind::Row && !line.group.isEmpty())
        width -= groupIndent;
    return width - cellPadding;
}

Line ReportDocument::makeLine(Line::Kind kind, int section, QStringList cells) const
{
    Line line;
    line.kind = kind;
    line.section = section;
    line.cells = std::move(cells);
    line.height = baseHeight(kind);
    return line;
}

// A line's cells broken into the lines their columns give them: numbers stay
// whole, texts wrap, and the line grows by the lines its longest cell takes.
static void wrapCells(
    Line& line, const ReportTemplate::Section& section, const std::function<double(int)>& width)
{
    if (line.kind == Line::Kind::Chart || line.kind == Line::Kind::Gap
        || line.kind == Line::Kind::NewPage)
        return;
    // The styles must match those paint picks for the same kinds, or text measured here would not
    // fit when drawn.
    const QFont font = ReportText::font(line.kind == Line::Kind::Row ? ReportText::Style::Body
            : line.kind == Line::Kind::Heading                       ? ReportText::Style::Heading
                                                                     : ReportText::Style::Bold);
    QList<QStringList> wrapped;
    qsizetype most = 1;
    for (int i = 0; i < line.cells.size(); ++i) {
        // Captions, headings and group names are text even above a right-aligned column, so they
        // still wrap.
        const bool number = i < section.columns.size() && section.columns.at(i).format.alignsRight()
            && line.kind != Line::Kind::Captions && line.kind != Line::Kind::Heading
            && line.kind != Line::Kind::Group;
        const bool labelOnly = (line.kind == Line::Kind::Subtotal || line.kind == Line::Kind::Total)
            && i > 0 && line.cells.at(i).isEmpty();
        wrapped << (number || labelOnly ? QStringList{line.cells.at(i)}
                                        : ReportText::wrap(line.cells.at(i), font, width(i)));
        most = std::max(most, wrapped.constLast().size());
    }
    // wrapped stays empty when every cell fits on one line, and paint then falls back on cells. A
    // Row whose longest cell takes three lines becomes 13 + 2 * textLine high. As the height is
    // added to, a line may pass through here only once.
    if (most > 1) {
        line.wrapped = wrapped;
        line.height += textLine * double(most - 1);
    }
}

// Takes one step through the report: with no rows open it starts the next section, otherwise it
// reads a single row and appends the lines that row causes. False means that no section is left.
// True does not promise a new line in m_pending, so the caller has to look and ask again.
bool ReportDocument::produce()
{
    if (!m_rows) {
        if (m_section + 1 >= m_template.sections.size())
            return false;
        ++m_section;
        const qsizetype before = m_pending.size();
        // A section that cannot start leaves a heading with the first line of the reason. Clearing
        // m_rows makes the next call move on to the following section, so the rest of the report
        // still appears.
        if (const Result started = startSection(m_section); started.isError()) {
            logFailure(logReports(), "reading a report section", started);
            m_pending.append(makeLine(Line::Kind::Heading, m_section,
                {started.description.section(QLatin1Char('\n'), 0, 0)}));
            m_rows.reset();
        }
        const Section& section = m_template.sections.at(m_section);
        for (qsizetype i = before; i < m_pending.size(); ++i)
            wrapCells(m_pending[i], section, [&](int c) { return cellWidth(m_pending[i], c); });
        return true;
    }

    const Section& section = m_template.sections.at(m_section);
    // The sums are indexed by column, so the lists need an entry for every column, summed or not.
    // Columns without a sum get an empty cell, which leaves room for the label to run over them.
    const auto sumCells = [&](const QString& label, const QList<double>& sums) {
        QStringList cells{label};
        for (int i = 1; i < section.columns.size(); ++i) {
            const Column& column = section.columns.at(i);
            cells << (column.summed ? column.format.display(sums.at(i), m_regional) : QString());
        }
        return cells;
    };
    const auto place = [&](Line line) {
        wrapCells(line, section, [&](int c) { return cellWidth(line, c); });
        m_pending.append(line);
    };
    // Ends the open group, if there is one, with its subtotal and clears the subtotals for the
    // next. m_totals is left alone, as it runs on over all groups of the section.
    const auto closeGroup = [&] {
        if (m_groupOpen && !section.group.isEmpty() && section.kind == Section::Kind::Detail) {
            Line subtotal = makeLine(Line::Kind::Subtotal, m_section,
                sumCells(tr("Total %1").arg(m_group.toString()), m_subtotals));
            subtotal.group = m_group.toString();
            place(subtotal);
        }
        m_subtotals.fill(0.0);
        m_groupOpen = false;
    };

    QVariantList row;
    if (const Result read = m_rows->next(row); read.isError()) {
        // What was laid out stays; the section ends with the reason.
        logFailure(logReports(), "reading the rows of a report", read);
        place(makeLine(Line::Kind::Heading, m_section,
            {tr("The report could not read its rows: %1").arg(read.description)}));
        m_rows.reset();
        return true;
    }
    // An empty row marks the end of the rows. The last group's subtotal has to come before the
    // section's total, and a Total section gets no extra line because its own row is already drawn
    // as one.
    if (row.isEmpty()) {
        closeGroup();
        if (!section.totalLabel.isEmpty() && section.kind != Section::Kind::Total)
            place(makeLine(Line::Kind::Total, m_section, sumCells(section.totalLabel, m_totals)));
        m_pending.append(makeLine(Line::Kind::Gap, m_section, {}));
        m_rows.reset();
        return true;
    }

    // A month ("2026-03") is named as the region names it: March 2026.
    const QVariant group = section.groupByMonth
        ? QVariant(m_regional.locale().toString(
            QDate::fromString(row.at(0).toString() + QStringLiteral("-01"), Qt::ISODate),
            QStringLiteral("MMMM yyyy")))
        : row.at(0);
    // A group ends when the value changes, so rows A, A, B give heading A, two rows, subtotal A,
    // heading B. Rows must arrive ordered by group, or a group would be opened twice. closeGroup
    // runs before m_group changes because it labels the subtotal with the old value.
    if (section.kind == Section::Kind::Detail && !section.group.isEmpty()
        && (!m_groupOpen || group != m_group)) {
        closeGroup();
        m_group = group;
        m_groupOpen = true;
        place(makeLine(Line::Kind::Group, m_section, {group.toString()}));
    }
    QStringList cells;
    for (int i = 0; i < section.columns.size(); ++i) {
        const Column& column = section.columns.at(i);
        // The first value of a row is its group, so column i is found at i + 1.
        QVariant value = row.at(i + 1);
        // A missing value adds 0 to the sums and is shown as 0. Only a lastYear column in a Detail
        // section keeps it missing for display.
        if (column.summed) {
            m_subtotals[i] += value.toDouble();
            m_totals[i] += value.toDouble();
            if (value.isNull() && !(section.kind == Section::Kind::Detail && column.lastYear))
                value = 0.0;
        }
        if (section.kind == Section::Kind::Summary && i == 0)
            value = group;
        if (section.kind == Section::Kind::Total && i == 0)
            value = section.totalLabel;
        cells << column.format.display(value, m_regional);
    }
    Line line = makeLine(section.kind == Section::Kind::Total ? Line::Kind::Total : Line::Kind::Row,
        m_section, cells);
    // The group is set before the line is placed, since cellWidth narrows the first cell by it;
    // layOut also needs it to name the group on a continued page.
    line.group = m_groupOpen ? m_group.toString() : QString();
    place(line);
    return true;
}

// Drops the pages and the open rows, so the next layOut reads everything again from the start. The
// section is -1 because produce steps forward before it starts one.
void ReportDocument::restart()
{
    m_rows.reset();
    m_pages.clear();
    m_pending.clear();
    m_section = -1;
    m_complete = false;
    m_groupOpen = false;
}

// Lays out pages until the one at index exists or the report ends, and returns whether it exists.
// Finished pages are kept, so asking again costs nothing, and lines that did not fit wait in
// m_pending for the next page.
bool ReportDocument::layOut(int index)
{
    const double body = pageSize().height() - 2 * margin - headerHeight - footerHeight;
    const auto isHeading = [](const Line& line) {
        return line.kind == Line::Kind::Heading || line.kind == Line::Kind::Captions
            || line.kind == Line::Kind::Group;
    };
    while (m_pages.size() <= index && !m_complete) {
        Page page;
        double used = 0;
        // The first page has nothing to continue; on later ones the first waiting line decides
        // whether headings are repeated.
        bool continued = m_pages.isEmpty();
        while (true) {
            if (m_pending.isEmpty() && !produce()) {
                m_complete = true;
                break;
            }
            if (m_pending.isEmpty())
                continue;
            if (!continued) {
                // A page that goes on with a section shows its column
                // headings again, and the group it is in.
                continued = true;
                // next refers into m_pending, so whatever is needed from it is read before the
                // first prepend, which may move the list's contents.
                const Line& next = m_pending.constFirst();
                const Section& section = m_template.sections.at(next.section);
                const bool inRows = next.kind == Line::Kind::Row
                    || next.kind == Line::Kind::Subtotal || next.kind == Line::Kind::Total
                    || next.kind == Line::Kind::Group;
                if (inRows
                    && (section.kind == Section::Kind::Detail
                        || section.kind == Section::Kind::Summary)) {
                    Line repeated = captionsLine(next.section);
                    Line group = makeLine(
                        Line::Kind::Group, next.section, {tr("%1 (continued)").arg(next.group)});
                    // A Group line names its group itself and a Total belongs to none, so neither
                    // needs the "(continued)" line.
                    const bool inGroup = !next.group.isEmpty()
                        && (next.kind == Line::Kind::Row || next.kind == Line::Kind::Subtotal);
                    if (inGroup) {
                        wrapCells(group, section, [&](int c) { return cellWidth(group, c); });
                        m_pending.prepend(group);
                    }
                    // Prepended after the group so that the captions end up above it.
                    wrapCells(repeated, section, [&](int c) { return cellWidth(repeated, c); });
                    m_pending.prepend(repeated);
                }
            }
            const Line& line = m_pending.constFirst();
            // The mark is used up either way. On a page that is still empty it does nothing, which
            // avoids a blank page.
            if (line.kind == Line::Kind::NewPage) {
                m_pending.removeFirst();
                if (page.lines.isEmpty())
                    continue;
                break;
            }
            // The first line of a page goes in whatever its height; otherwise a line taller than
            // the body would never leave m_pending.
            if (used + line.height > body && !page.lines.isEmpty())
                break;
            // A gap at the top of a page shows nothing.
            if (!(line.kind == Line::Kind::Gap && page.lines.isEmpty()))
                page.lines.append(line);
            used += line.height;
            // line refers to this entry, so its height is added before the entry goes.
            m_pending.removeFirst();
        }
        // Headings stay with what follows them.
        while (!m_complete && page.lines.size() > 3 && isHeading(page.lines.constLast()))
            m_pending.prepend(page.lines.takeLast());
        // A page left empty, for instance by a closing gap that no longer fitted on the one
        // before, is dropped. Only the first is kept, so a report without lines still has one
        // page.
        if (!page.lines.isEmpty() || m_pages.isEmpty())
            m_pages.append(page);
    }
    if (m_complete)
        m_rows.reset();
    return index < m_pages.size();
}

// Reads and lays out the whole report, as the count is not known earlier. Each pass asks for the
// page after the last one, which adds one page at a time.
int ReportDocument::pageCount()
{
    while (!m_complete)
        layOut(static_cast<int>(m_pages.size()));
    return static_cast<int>(m_pages.size());
}

// page counts from 0: page 2 reads "Page 3" while layout is going on and "Page 3 of 7" once all
// seven pages are known.
QString ReportDocument::footer(int page) const
{
    return m_complete ? tr("Page %1 of %2").arg(page + 1).arg(m_pages.size())
                      : tr("Page %1").arg(page + 1);
}

// Gives a laid-out page as plain text, one entry per line, using the unwrapped cells. An index
// without a page yields just the heading and footer entries.
QStringList ReportDocument::pageText(int page) const
{
    QStringList text{QStringLiteral("Quillmark"), m_template.title};
    if (!period().isEmpty())
        text << period();
    text << tr("Printed %1").arg(m_regional.shortDate(m_printed));
    for (const Line& line : m_pages.value(page).lines) {
        if (line.kind == Line::Kind::Gap || line.kind == Line::Kind::NewPage)
            continue;
        if (line.kind == Line::Kind::Chart) {
            QStringList bars;
            // A bar labelled Mar with 120 and 95 becomes "Mar 120/95", or "Mar 120" when the chart
            // has no second series.
            for (int i = 0; i < line.labels.size(); ++i) {
                bars << (line.second.isEmpty()
                        ? QStringLiteral("%1 %2").arg(line.labels.at(i)).arg(line.first.at(i))
                        : QStringLiteral("%1 %2/%3")
                              .arg(line.labels.at(i))
                              .arg(line.first.at(i))
                              .arg(line.second.at(i)));
            }
            text << tr("Chart %1: %2").arg(line.cells.value(0), bars.join(QStringLiteral(", ")));
            continue;
        }
        QStringList cells;
        // Empty cells are left out, so a text's place in the entry does not tell its column.
        for (const QString& cell : line.cells) {
            if (!cell.isEmpty())
                cells << cell;
        }
        text << cells.join(QStringLiteral(" | "));
    }
    text << footer(page);
    return text;
}
