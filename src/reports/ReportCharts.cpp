// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportCharts.h"

#include "common/Regional.h"
#include "data/ChartSums.h"
#include "reports/PageGeometry.h"
#include "reports/ReportText.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>

// The charts of a report: their figures read from the book, and drawn.

using Section = ReportTemplate::Section;
using Line = ReportDocument::Line;
using namespace PageGeometry;
using ReportText::font;
using Style = ReportText::Style;

namespace {

// The most bars the chart of categories draws; the rest are summed in one.
constexpr int mostCategories = 14;

// The context of this file's texts for the translators.
struct Texts {
    // chartLine is a member of ReportDocument, where a bare tr() would look in that class's
    // context, so the texts here go through Texts::tr.
    Q_DECLARE_TR_FUNCTIONS(ReportCharts)
};

// A round figure at or above value, for the top of a chart's scale: 1, 2,
// 2.5 or 5 times a power of ten.
double scaleTop(double value)
{
    // log10 has no usable result for zero or less, so a chart without positive amounts gets a
    // scale from 0 to 1. That also keeps the later divisions by top away from zero.
    if (value <= 0)
        return 1;
    // The power of ten at or below value. For 1150 it is 1000, and the first step that reaches the
    // value is 2, giving 2000. For 345 it is 100 and the answer is 500, since 250 falls short.
    const double power = std::pow(10.0, std::floor(std::log10(value)));
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (step * power >= value)
            return step * power;
    }
    return 10 * power;
}

struct Series {
    QString name;
    QColor colour;
    // Not owned: points at a list of the chart line being painted, which must outlive the drawing.
    // columns() reads one value per label from it, so the list may be neither empty nor shorter
    // than the labels.
    const QList<double>* values;
};

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const Regional& regional)
        : m_painter(painter)
        , m_regional(regional)
    {
    }

    // Bars side by side for each label, a scale of amounts on the left.
    void columns(const QRectF& area, const QString& title, const QStringList& labels,
        const QList<Series>& series, const QString& across)
    {
        m_painter.setFont(font(Style::Bold));
        m_painter.drawText(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignLeft, title);
        // Leaves 34 points above for the title and 56 below for the labels, the axis title and the
        // legend, so an area 180 points high has a plot of 90.
        const QRectF plot(area.left() + 70, area.top() + 34, area.width() - 80, area.height() - 90);
        double top = 0;
        for (const Series& s : series)
            top = std::max(top, *std::max_element(s.values->cbegin(), s.values->cend()));
        // Room above the tallest bar for its amount.
        top = scaleTop(top * 1.15);
        scale(plot, top, Qt::Vertical);
        axisTitles(plot, across, Texts::tr("Amount"));

        const double slot = plot.width() / double(labels.size());
        // The bars take four fifths of a slot, with a tenth free on either side. In a slot of 20
        // points two series get 8 points each: the bars start at 2 and 10 and are drawn 7.2 wide,
        // so that they do not touch.
        const double bar = slot * 0.8 / double(series.size());
        m_painter.setFont(font(Style::Small));
        for (int i = 0; i < labels.size(); ++i) {
            const double x = plot.left() + i * slot;
            m_painter.drawText(
                QRectF(x, plot.bottom() + 2, slot, 12), Qt::AlignHCenter, labels.at(i));
            for (int s = 0; s < series.size(); ++s) {
                // A negative value has no bar below the axis: it is drawn with height zero, and
                // the test below leaves out its amount too.
                const double value = std::max(0.0, series.at(s).values->at(i));
                const double height = plot.height() * value / top;
                const QRectF shape(
                    x + slot * 0.1 + s * bar, plot.bottom() - height, bar * 0.9, height);
                m_painter.fillRect(shape, series.at(s).colour);
                if (value > 0)
                    upright(shape, wholeAmount(value));
            }
        }
        legend(QPointF(plot.left(), plot.bottom() + 30), series);
    }

    // One bar per label, across the page, each with its amount.
    void rows(const QRectF& area, const QString& title, const QStringList& labels,
        const QList<double>& values, const QColor& colour, const QString& down)
    {
        m_painter.setFont(font(Style::Bold));
        m_painter.drawText(QRectF(area.left(), area.top(), area.width(), 14), Qt::AlignLeft, title);
        const double labelWidth = 150;
        const QRectF plot(area.left() + labelWidth, area.top() + 30, area.width() - labelWidth - 70,
            chartRow * double(std::max<qsizetype>(1, labels.size())));
        double top = 0;
        for (const double value : values)
            top = std::max(top, value);
        // Room right of the longest bar for its amount.
        top = scaleTop(top * 1.25);
        scale(plot, top, Qt::Horizontal);
        m_painter.setFont(font(Style::Small));
        m_painter.drawText(QRectF(area.left(), plot.top() - 14, labelWidth - 6, 12),
            Qt::AlignLeft | Qt::AlignBottom, down);
        // This title ends 26 points below the plot. With the 30 above the plot that makes the 56
        // points chartLine adds to the height of the bars, so these figures must change together.
        m_painter.drawText(QRectF(plot.left(), plot.bottom() + 14, plot.width(), 12),
            Qt::AlignHCenter, Texts::tr("Amount"));
        for (int i = 0; i < labels.size(); ++i) {
            const double y = plot.top() + chartRow * i;
            m_painter.drawText(QRectF(area.left(), y, labelWidth - 6, chartRow),
                Qt::AlignLeft | Qt::AlignVCenter,
                m_painter.fontMetrics().elidedText(
                    labels.at(i), Qt::ElideRight, int(labelWidth - 6)));
            // Negative values get no bar, but unlike in columns() their amount is still written,
            // next to the axis.
            const double width = plot.width() * std::max(0.0, values.at(i)) / top;
            m_painter.fillRect(QRectF(plot.left(), y + 2, width, chartRow - 3), colour);
            label(QRectF(plot.left() + width + 3, y, 80, chartRow), Qt::AlignLeft,
                m_regional.currency(values.at(i)));
        }
    }

private:
    QString wholeAmount(double value) const
    {
        const QLocale& locale = m_regional.locale();
        return locale.toCurrencyString(std::round(value), locale.currencySymbol(), 0);
    }

    // The axes of the plot, with four steps of the scale marked and named.
    void scale(const QRectF& plot, double top, Qt::Orientation amounts)
    {
        m_painter.setFont(font(Style::Tiny));
        for (int step = 0; step <= 4; ++step) {
            const QString label = wholeAmount(top * step / 4);
            m_painter.setPen(step == 0 ? Qt::black : QColor(205, 205, 205));
            if (amounts == Qt::Vertical) {
                const double y = plot.bottom() - plot.height() * step / 4;
                m_painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
                m_painter.setPen(Qt::black);
                m_painter.drawText(QRectF(plot.left() - 62, y - 6, 58, 12),
                    Qt::AlignRight | Qt::AlignVCenter, label);
            } else {
                const double x = plot.left() + plot.width() * step / 4;
                m_painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
                m_painter.setPen(Qt::black);
                m_painter.drawText(
                    QRectF(x - 40, plot.bottom() + 2, 80, 12), Qt::AlignHCenter, label);
            }
        }
        // Drawn after the grid so that the black axis covers the ends of the grey lines. With
        // vertical amounts the loop draws horizontal lines alone, so the left axis comes from
        // here.
        m_painter.setPen(Qt::black);
        m_painter.drawLine(plot.bottomLeft(), plot.topLeft());
    }

    void axisTitles(const QRectF& plot, const QString& across, const QString& up)
    {
        m_painter.setFont(font(Style::Small));
        m_painter.drawText(
            QRectF(plot.left(), plot.bottom() + 14, plot.width(), 12), Qt::AlignHCenter, across);
        m_painter.save();
        // After the turn the text runs up the page, and the strip from -10 to 0 lies 76 to 66
        // points left of the plot, clear of the scale's amounts, which start at 62.
        m_painter.translate(plot.left() - 66, plot.center().y());
        m_painter.rotate(-90);
        m_painter.drawText(QRectF(-plot.height() / 2, -10, plot.height(), 10),
            Qt::AlignHCenter | Qt::AlignBottom, up);
        m_painter.restore();
    }

    // A bar's amount written upwards just above it.
    void upright(const QRectF& bar, const QString& text)
    {
        m_painter.save();
        m_painter.setFont(font(Style::Tiny));
        // With the origin above the bar and the axes turned, x runs up the page, so left-aligned
        // text starts at the bar and grows away from it. restore() also gives columns() its small
        // font back for the next month's name.
        m_painter.translate(bar.center().x(), bar.top() - 2);
        m_painter.rotate(-90);
        label(QRectF(0, -4, 60, 8), Qt::AlignLeft, text);
        m_painter.restore();
    }

    // An amount beside its bar, on white so that no grid line runs through it.
    void label(const QRectF& room, Qt::Alignment align, const QString& text)
    {
        const QRectF used = m_painter.boundingRect(room, align | Qt::AlignVCenter, text);
        m_painter.fillRect(used, Qt::white);
        m_painter.drawText(room, align | Qt::AlignVCenter, text);
    }

    void legend(QPointF at, const QList<Series>& series)
    {
        m_painter.setFont(font(Style::Small));
        for (const Series& s : series) {
            m_painter.fillRect(QRectF(at.x(), at.y() + 2, 8, 8), s.colour);
            const double width = m_painter.fontMetrics().horizontalAdvance(s.name);
            m_painter.drawText(QRectF(at.x() + 12, at.y(), width + 2, 12), Qt::AlignLeft, s.name);
            // at is a copy, moved along for the next entry: 12 points for the square and its gap,
            // the name's width, then 18 free.
            at.rx() += width + 30;
        }
    }

    QPainter& m_painter;
    const Regional& m_regional;
};

const QColor incomeColour(31, 111, 80);
const QColor expenseColour(190, 40, 40);
const QColor lastYearColour(150, 150, 150);

} // namespace

Result ReportDocument::chartLine(int index, Line& chart) const
{
    const Section& section = m_template.sections.at(index);
    const bool years = section.chart == Section::Chart::Years;
    RowCondition where;
    // The chart of years compares two years, so its condition must let in the rows of either; the
    // other charts stay within the selection.
    if (Result usable = whereClause(section, years ? Years::Both : Years::Selected, where);
        usable.isError())
        return usable;
    const ChartSums::Kind kind = section.chart == Section::Chart::Months ? ChartSums::Kind::Months
        : years                                                          ? ChartSums::Kind::Years
                : ChartSums::Kind::Categories;
    QList<ChartSums::Row> rows;
    const Result read = ChartSums::read(m_databasePath, kind, m_template.table, where,
        m_selection.condition, m_lastYear.condition, rows);
    chart = makeLine(Line::Kind::Chart, index, {section.heading});
    const bool byMonth = section.chart != Section::Chart::Categories;
    if (byMonth) {
        // Twelve zeros up front, so a month without a row still has a bar of no height and both
        // lists match the twelve labels that columns() walks. A chart of categories leaves second
        // empty.
        chart.first = chart.second = QList<double>(12, 0.0);
        for (int month = 1; month <= 12; ++month)
            chart.labels << m_regional.locale().standaloneMonthName(month, QLocale::ShortFormat);
    }
    for (const auto& [label, a, b] : std::as_const(rows)) {
        if (!byMonth) {
            // Rows 1 to 14 add a label each. Row 15 finds 14 labels and adds a fifteenth, "All
            // others", with its own sum; from row 16 on no test here adds anything and the amount
            // goes into that last sum. The order in which the rows are read therefore decides
            // which categories are named.
            if (chart.labels.size() == mostCategories) {
                chart.labels << Texts::tr("All others");
                chart.first << 0.0;
            }
            // Mileage is stored under its English name; the chart names it
            // in the user's language.
            if (chart.labels.size() <= mostCategories)
                chart.labels << (b == -1 ? Texts::tr("Mileage") : label.toString());
            if (chart.first.size() < chart.labels.size())
                chart.first << 0.0;
            chart.first.last() += a;
            continue;
        }
        const int month = label.toInt();
        // toInt() gives 0 for a label that is no number, so such a row is left out here instead of
        // writing outside the lists.
        if (month >= 1 && month <= 12) {
            chart.first[month - 1] = a;
            chart.second[month - 1] = b;
        }
    }
    if (read.isError())
        return Result::failure(
            Texts::tr("The report could not read its rows.\n\n%1").arg(read.description));
    // Three charts share a page of either paper.
    chart.height = byMonth
        ? 180
        : 56 + PageGeometry::chartRow * double(std::max<qsizetype>(1, chart.labels.size()));
    return Result::success();
}

// The kind must be the one chartLine built the line for: a line of categories has an empty second
// list, which columns() cannot draw. The series hold addresses of the line's own lists, so the
// line must stay unchanged during the call.
void ReportCharts::paint(QPainter& painter, const Regional& regional, const Line& line,
    Section::Chart kind, const QRectF& area, const QString& thisYear, const QString& lastYear)
{
    ChartPainter chart(painter, regional);
    const QString title = line.cells.value(0);
    switch (kind) {
    case Section::Chart::Months:
        chart.columns(area, title, line.labels,
            {{Texts::tr("Income"), incomeColour, &line.first},
                {Texts::tr("Expenses and mileage"), expenseColour, &line.second}},
            Texts::tr("Month"));
        break;
    case Section::Chart::Years:
        chart.columns(area, title, line.labels,
            {{thisYear, incomeColour, &line.first}, {lastYear, lastYearColour, &line.second}},
            Texts::tr("Month"));
        break;
    case Section::Chart::Categories:
        chart.rows(area, title, line.labels, line.first, expenseColour, Texts::tr("Category"));
        break;
    }
}
