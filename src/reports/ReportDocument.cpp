#include "ReportDocument.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "data/Schema.h"

#include "reports/PageGeometry.h"
#include "reports/ReportText.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;
using Line = ReportDocument::Line;
using namespace PageGeometry;

namespace {

// The most bars the chart of categories draws; the rest are summed in one.
constexpr int mostCategories = 14;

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

ReportDocument::ReportDocument(ReportTemplate report, QString formula, QString databasePath,
    const Regional& regional, QDate printed)
    : m_template(std::move(report))
    , m_formula(std::move(formula))
    , m_databasePath(std::move(databasePath))
    , m_regional(regional)
    , m_printed(printed)
    , m_paper(regionalPaper(regional.locale()))
{
}

ReportDocument::~ReportDocument() = default;

QPageSize ReportDocument::regionalPaper(const QLocale& locale)
{
    const bool letter
        = locale.territory() == QLocale::UnitedStates || locale.territory() == QLocale::Canada;
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

void ReportDocument::setPaper(const QPageSize& paper)
{
    if (paper.isEquivalentTo(m_paper))
        return;
    m_paper = paper;
    const bool started = !m_pages.isEmpty();
    restart();
    if (started)
        layOut(0);
}

QSizeF ReportDocument::pageSize() const
{
    return m_paper.size(QPageSize::Point);
}

QString ReportDocument::period() const
{
    return m_selection.period(m_regional.locale());
}

Result ReportDocument::open()
{
    const FormulaCompiler compiler(m_template.table, m_template.selectable);
    m_selection = compiler.compile(m_formula, m_printed);
    if (!m_selection.ok())
        return Result::failure(QStringLiteral("The selection formula was refused: %1.\n\n%2")
                                   .arg(m_selection.error, m_formula));
    m_lastYear = compiler.compile(m_formula, m_printed, 1);

    Database database;
    if (!database.open(m_databasePath))
        return Result::failure(QStringLiteral("The report could not read the data.\n\n%1")
                                   .arg(database.lastError().description),
            database.lastError().number);
    // Every field and condition is checked now, so a bad template is told at once.
    const QSqlRecord columns = database.connection().record(m_template.table);
    database.close();
    if (columns.isEmpty()) {
        return Result::failure(
            QStringLiteral("The report template names the table %1, which the data does not have.")
                .arg(m_template.table));
    }
    for (const QString& field : m_template.selectable.keys()) {
        if (columns.indexOf(field) < 0) {
            return Result::failure(
                QStringLiteral("The report template is not valid: it selects on the field %1, "
                               "which the table %2 does not have.")
                    .arg(field, m_template.table));
        }
    }
    for (const Section& section : std::as_const(m_template.sections)) {
        QStringList fields{section.group, section.order};
        for (const Column& column : section.columns)
            fields << column.field;
        for (const QString& field : std::as_const(fields)) {
            if (!field.isEmpty() && columns.indexOf(field) < 0)
                return Result::failure(
                    QStringLiteral("The report template is not valid: it names the field %1, "
                                   "which the table %2 does not have.")
                        .arg(field, m_template.table));
        }
        QString where;
        QVariantList values;
        if (Result usable = whereClause(section, Years::Selected, where, values); usable.isError())
            return usable;
    }
    layOut(0);
    return Result::success();
}

Result ReportDocument::whereClause(
    const Section& section, Years years, QString& sql, QVariantList& values) const
{
    switch (years) {
    case Years::Selected:
        sql = QStringLiteral("(%1)").arg(m_selection.sql);
        values = m_selection.values;
        break;
    case Years::LastYear:
        sql = QStringLiteral("(%1)").arg(m_lastYear.sql);
        values = m_lastYear.values;
        break;
    case Years::Both:
        sql = QStringLiteral("((%1) OR (%2))").arg(m_selection.sql, m_lastYear.sql);
        values = m_selection.values + m_lastYear.values;
        break;
    }
    if (!section.where.isEmpty()) {
        const FormulaCompiler::Result extra
            = FormulaCompiler(m_template.table, m_template.selectable)
                  .compile(section.where, m_printed, years == Years::LastYear ? 1 : 0);
        if (!extra.ok())
            return Result::failure(
                QStringLiteral("The report template's condition \"%1\" is not valid: %2.")
                    .arg(section.where, extra.error));
        sql += QStringLiteral(" AND (%1)").arg(extra.sql);
        values += extra.values;
    }
    return Result::success();
}

QString ReportDocument::caption(const QString& text) const
{
    const int year = m_selection.year;
    return QString(text)
        .replace(QStringLiteral("{year}"),
            year ? QString::number(year)
                 : QCoreApplication::translate("ReportDocument", "This year"))
        .replace(QStringLiteral("{last year}"),
            year ? QString::number(year - 1)
                 : QCoreApplication::translate("ReportDocument", "Last year"));
}

Result ReportDocument::sectionQuery(int index, ReportRows::Query& query) const
{
    const Section& section = m_template.sections.at(index);
    const bool bothYears = section.kind != Section::Kind::Detail
        && std::any_of(section.columns.cbegin(), section.columns.cend(),
            [](const Column& column) { return column.lastYear; });
    QString where;
    QVariantList values;
    if (Result usable
        = whereClause(section, bothYears ? Years::Both : Years::Selected, where, values);
        usable.isError())
        return usable;

    // The columns by position: c0, c1, ...; sums for summaries and totals,
    // each over its own year when the section shows two.
    QStringList fields;
    QVariantList fieldValues;
    for (int i = 0; i < section.columns.size(); ++i) {
        const Column& column = section.columns.at(i);
        const QString field = Schema::quoted(column.field);
        QString value = QStringLiteral("NULL");
        if (section.kind == Section::Kind::Detail) {
            if (!column.lastYear)
                value = field;
        } else if (column.summed && !bothYears) {
            value = QStringLiteral("Sum(%1)").arg(field);
        } else if (column.summed) {
            const FormulaCompiler::Result& year = column.lastYear ? m_lastYear : m_selection;
            value = QStringLiteral("Sum(CASE WHEN (%1) THEN %2 END)").arg(year.sql, field);
            fieldValues += year.values;
        }
        fields << QStringLiteral("%1 AS c%2").arg(value).arg(i);
    }
    const QString group
        = section.group.isEmpty() ? QStringLiteral("NULL") : Schema::quoted(section.group);

    query = ReportRows::Query{Schema::quoted(m_template.table),
        {QStringLiteral("%1 AS ReportGroup").arg(group)}, {QStringLiteral("ReportGroup")}, where,
        fieldValues + values, {}, {}};
    query.fields += fields;
    for (int i = 0; i < section.columns.size(); ++i)
        query.names << QStringLiteral("c%1").arg(i);
    if (section.kind == Section::Kind::Detail) {
        if (!section.group.isEmpty())
            query.order << group;
        if (!section.order.isEmpty())
            query.order << Schema::quoted(section.order);
        query.order << QStringLiteral("rowid");
    } else if (section.kind == Section::Kind::Summary) {
        query.tail = QStringLiteral(" GROUP BY 1 ORDER BY 1");
    }
    return Result::success();
}

Result ReportDocument::chartLine(int index, Line& chart) const
{
    const Section& section = m_template.sections.at(index);
    const bool years = section.chart == Section::Chart::Years;
    QString where;
    QVariantList values;
    if (Result usable = whereClause(section, years ? Years::Both : Years::Selected, where, values);
        usable.isError())
        return usable;
    const QString table = Schema::quoted(m_template.table);
    QString sql;
    switch (section.chart) {
    case Section::Chart::Months:
        sql = QStringLiteral(
            "SELECT CAST(strftime('%m', \"TranDate\") AS INTEGER) AS label, "
            "Sum(CASE WHEN \"IncomeTran\" = -1 THEN \"TranAmt\" END) AS a, "
            "-Sum(CASE WHEN \"ExpenseTran\" = -1 OR \"MileTran\" = -1 THEN \"TranAmt\" END) "
            "AS b FROM %1 WHERE %2 GROUP BY 1")
                  .arg(table, where);
        break;
    case Section::Chart::Years:
        sql = QStringLiteral("SELECT CAST(strftime('%m', \"TranDate\") AS INTEGER) AS label, "
                             "Sum(CASE WHEN (%1) THEN \"TranAmt\" END) AS a, "
                             "Sum(CASE WHEN (%2) THEN \"TranAmt\" END) AS b "
                             "FROM %3 WHERE %4 GROUP BY 1")
                  .arg(m_selection.sql, m_lastYear.sql, table, where);
        values = m_selection.values + m_lastYear.values + values;
        break;
    case Section::Chart::Categories:
        sql = QStringLiteral("SELECT \"Transaction\" AS label, -Sum(\"TranAmt\") AS a, NULL AS b "
                             "FROM %1 WHERE %2 GROUP BY 1 ORDER BY 2 DESC, 1")
                  .arg(table, where);
        break;
    }

    Database database;
    if (!database.open(m_databasePath)) {
        return Result::failure(QStringLiteral("The report could not read its rows.\n\n%1")
                                   .arg(database.lastError().description));
    }
    Recordset rows = database.openQuery(sql, values);
    chart = makeLine(Line::Kind::Chart, index, {section.heading});
    const bool byMonth = section.chart != Section::Chart::Categories;
    if (byMonth) {
        chart.first = chart.second = QList<double>(12, 0.0);
        for (int month = 1; month <= 12; ++month)
            chart.labels << m_regional.locale().standaloneMonthName(month, QLocale::ShortFormat);
    }
    for (; !rows.lastError().isError() && !rows.eof(); rows.moveNext()) {
        const QVariant label = rows.value(QStringLiteral("label"));
        const double a = rows.value(QStringLiteral("a")).toDouble();
        const double b = rows.value(QStringLiteral("b")).toDouble();
        if (!byMonth) {
            if (chart.labels.size() == mostCategories) {
                chart.labels << QCoreApplication::translate("ReportDocument", "All others");
                chart.first << 0.0;
            }
            if (chart.labels.size() <= mostCategories)
                chart.labels << label.toString();
            if (chart.first.size() < chart.labels.size())
                chart.first << 0.0;
            chart.first.last() += a;
            continue;
        }
        const int month = label.toInt();
        if (month >= 1 && month <= 12) {
            chart.first[month - 1] = a;
            chart.second[month - 1] = b;
        }
    }
    if (rows.lastError().isError()) {
        return Result::failure(QStringLiteral("The report could not read its rows.\n\n%1")
                                   .arg(rows.lastError().description));
    }
    // Three charts share a page of either paper.
    chart.height = byMonth
        ? 180
        : 56 + PageGeometry::chartRow * double(std::max<qsizetype>(1, chart.labels.size()));
    return Result::success();
}

Result ReportDocument::startSection(int index)
{
    const Section& section = m_template.sections.at(index);
    if (section.newPage)
        m_pending.append(makeLine(Line::Kind::NewPage, index, {}));
    if (section.kind == Section::Kind::Chart) {
        Line chart;
        if (Result drawn = chartLine(index, chart); drawn.isError())
            return drawn;
        m_pending.append(chart);
        m_pending.append(makeLine(Line::Kind::Gap, index, {}));
        return Result::success();
    }

    ReportRows::Query query;
    if (Result usable = sectionQuery(index, query); usable.isError())
        return usable;
    if (!section.heading.isEmpty())
        m_pending.append(makeLine(Line::Kind::Heading, index, {section.heading}));
    QStringList captions;
    for (const Column& column : section.columns)
        captions << caption(column.caption);
    if (section.kind != Section::Kind::Total)
        m_pending.append(makeLine(Line::Kind::Captions, index, captions));
    m_rows.emplace(m_databasePath, query);
    m_groupOpen = false;
    m_subtotals = m_totals = QList<double>(section.columns.size(), 0.0);
    return Result::success();
}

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
    const QFont font = ReportText::font(line.kind == Line::Kind::Row ? ReportText::Style::Body
            : line.kind == Line::Kind::Heading                       ? ReportText::Style::Heading
                                                                     : ReportText::Style::Bold);
    QList<QStringList> wrapped;
    qsizetype most = 1;
    for (int i = 0; i < line.cells.size(); ++i) {
        const bool number = i < section.columns.size() && section.columns.at(i).format.alignsRight()
            && line.kind != Line::Kind::Captions && line.kind != Line::Kind::Heading
            && line.kind != Line::Kind::Group;
        const bool labelOnly = (line.kind == Line::Kind::Subtotal || line.kind == Line::Kind::Total)
            && i > 0 && line.cells.at(i).isEmpty();
        wrapped << (number || labelOnly ? QStringList{line.cells.at(i)}
                                        : ReportText::wrap(line.cells.at(i), font, width(i)));
        most = std::max(most, wrapped.constLast().size());
    }
    if (most > 1) {
        line.wrapped = wrapped;
        line.height += textLine * double(most - 1);
    }
}

bool ReportDocument::produce()
{
    if (!m_rows) {
        if (m_section + 1 >= m_template.sections.size())
            return false;
        ++m_section;
        const qsizetype before = m_pending.size();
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
    const auto closeGroup = [&] {
        if (m_groupOpen && !section.group.isEmpty() && section.kind == Section::Kind::Detail) {
            Line subtotal = makeLine(Line::Kind::Subtotal, m_section,
                sumCells(QStringLiteral("Total %1").arg(m_group.toString()), m_subtotals));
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
            {QStringLiteral("The report could not read its rows: %1").arg(read.description)}));
        m_rows.reset();
        return true;
    }
    if (row.isEmpty()) {
        closeGroup();
        if (!section.totalLabel.isEmpty() && section.kind != Section::Kind::Total)
            place(makeLine(Line::Kind::Total, m_section, sumCells(section.totalLabel, m_totals)));
        m_pending.append(makeLine(Line::Kind::Gap, m_section, {}));
        m_rows.reset();
        return true;
    }

    const QVariant group = row.at(0);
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
        QVariant value = row.at(i + 1);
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
    line.group = m_groupOpen ? m_group.toString() : QString();
    place(line);
    return true;
}

void ReportDocument::restart()
{
    m_rows.reset();
    m_pages.clear();
    m_pending.clear();
    m_section = -1;
    m_complete = false;
    m_groupOpen = false;
}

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
                const Line& next = m_pending.constFirst();
                const Section& section = m_template.sections.at(next.section);
                const bool inRows = next.kind == Line::Kind::Row
                    || next.kind == Line::Kind::Subtotal || next.kind == Line::Kind::Total
                    || next.kind == Line::Kind::Group;
                if (inRows
                    && (section.kind == Section::Kind::Detail
                        || section.kind == Section::Kind::Summary)) {
                    QStringList captions;
                    for (const Column& column : section.columns)
                        captions << caption(column.caption);
                    Line repeated = makeLine(Line::Kind::Captions, next.section, captions);
                    Line group = makeLine(Line::Kind::Group, next.section,
                        {QCoreApplication::translate("ReportDocument", "%1 (continued)")
                                .arg(next.group)});
                    const bool inGroup = !next.group.isEmpty()
                        && (next.kind == Line::Kind::Row || next.kind == Line::Kind::Subtotal);
                    if (inGroup) {
                        wrapCells(group, section, [&](int c) { return cellWidth(group, c); });
                        m_pending.prepend(group);
                    }
                    wrapCells(repeated, section, [&](int c) { return cellWidth(repeated, c); });
                    m_pending.prepend(repeated);
                }
            }
            const Line& line = m_pending.constFirst();
            if (line.kind == Line::Kind::NewPage) {
                m_pending.removeFirst();
                if (page.lines.isEmpty())
                    continue;
                break;
            }
            if (used + line.height > body && !page.lines.isEmpty())
                break;
            // A gap at the top of a page shows nothing.
            if (!(line.kind == Line::Kind::Gap && page.lines.isEmpty()))
                page.lines.append(line);
            used += line.height;
            m_pending.removeFirst();
        }
        // Headings stay with what follows them.
        while (!m_complete && page.lines.size() > 3 && isHeading(page.lines.constLast()))
            m_pending.prepend(page.lines.takeLast());
        if (!page.lines.isEmpty() || m_pages.isEmpty())
            m_pages.append(page);
    }
    if (m_complete)
        m_rows.reset();
    return index < m_pages.size();
}

int ReportDocument::pageCount()
{
    while (!m_complete)
        layOut(static_cast<int>(m_pages.size()));
    return static_cast<int>(m_pages.size());
}

QString ReportDocument::footer(int page) const
{
    return m_complete ? QCoreApplication::translate("ReportDocument", "Page %1 of %2")
                            .arg(page + 1)
                            .arg(m_pages.size())
                      : QCoreApplication::translate("ReportDocument", "Page %1").arg(page + 1);
}

QStringList ReportDocument::pageText(int page) const
{
    QStringList text{QStringLiteral("Quillmark"), m_template.title};
    if (!period().isEmpty())
        text << period();
    text << QStringLiteral("Printed %1").arg(m_regional.shortDate(m_printed));
    for (const Line& line : m_pages.value(page).lines) {
        if (line.kind == Line::Kind::Gap || line.kind == Line::Kind::NewPage)
            continue;
        if (line.kind == Line::Kind::Chart) {
            QStringList bars;
            for (int i = 0; i < line.labels.size(); ++i) {
                bars << (line.second.isEmpty()
                        ? QStringLiteral("%1 %2").arg(line.labels.at(i)).arg(line.first.at(i))
                        : QStringLiteral("%1 %2/%3")
                              .arg(line.labels.at(i))
                              .arg(line.first.at(i))
                              .arg(line.second.at(i)));
            }
            text << QStringLiteral("Chart %1: %2")
                        .arg(line.cells.value(0), bars.join(QStringLiteral(", ")));
            continue;
        }
        QStringList cells;
        for (const QString& cell : line.cells) {
            if (!cell.isEmpty())
                cells << cell;
        }
        text << cells.join(QStringLiteral(" | "));
    }
    text << footer(page);
    return text;
}
