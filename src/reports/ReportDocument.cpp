#include "ReportDocument.h"

#include "common/DisplayFormat.h"
#include "common/Logging.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "data/Schema.h"

#include "reports/PageGeometry.h"

#include <QSqlRecord>

#include <algorithm>
#include <functional>

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;
using namespace PageGeometry;

double ReportDocument::Line::height() const
{
    switch (kind) {
    case Kind::Heading:
        return 24;
    case Kind::Captions:
    case Kind::Group:
    case Kind::Subtotal:
        return 17;
    case Kind::Total:
        return 20;
    case Kind::Chart:
        return 210;
    case Kind::Gap:
        return 10;
    case Kind::Row:
        break;
    }
    return 13;
}

namespace {

using Line = ReportDocument::Line;

Line makeLine(Line::Kind kind, int section, QStringList cells = {})
{
    Line line;
    line.kind = kind;
    line.section = section;
    line.cells = std::move(cells);
    return line;
}

} // namespace

ReportDocument::ReportDocument(ReportTemplate report, FormulaCompiler::Result selection,
    QString databasePath, const Regional& regional, QDate printed)
    : m_template(std::move(report))
    , m_selection(std::move(selection))
    , m_databasePath(std::move(databasePath))
    , m_regional(regional)
    , m_printed(printed)
{
}

ReportDocument::~ReportDocument() = default;

QSizeF ReportDocument::pageSize()
{
    return {612, 792}; // Letter
}

Result ReportDocument::open()
{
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
        if (Result usable = whereClause(section, where, values); usable.isError())
            return usable;
    }
    layOut(0);
    return Result::success();
}

Result ReportDocument::whereClause(const Section& section, QString& sql, QVariantList& values) const
{
    sql = QStringLiteral("(%1)").arg(m_selection.sql);
    values = m_selection.values;
    if (!section.where.isEmpty()) {
        const FormulaCompiler::Result extra
            = FormulaCompiler(m_template.table, m_template.selectable)
                  .compile(section.where, m_printed);
        if (!extra.ok())
            return Result::failure(
                QStringLiteral("The report template's condition \"%1\" is not valid: %2.")
                    .arg(section.where, extra.error));
        sql += QStringLiteral(" AND (%1)").arg(extra.sql);
        values += extra.values;
    }
    return Result::success();
}

QString ReportDocument::format(const Column& column, const QVariant& value) const
{
    if (column.format.isEmpty())
        return value.toString();
    return DisplayFormat::apply(column.format, value, m_regional.locale());
}

Result ReportDocument::startSection(int index)
{
    const Section& section = m_template.sections.at(index);
    QString where;
    QVariantList values;
    if (Result usable = whereClause(section, where, values); usable.isError())
        return usable;
    const QString table = Schema::quoted(m_template.table);
    if (!section.heading.isEmpty() && section.kind != Section::Kind::Chart)
        m_pending.append(makeLine(Line::Kind::Heading, index, {section.heading}));

    // The columns by position: c0, c1, ...; sums for summaries and totals.
    QStringList fields;
    for (int i = 0; i < section.columns.size(); ++i) {
        const Column& column = section.columns.at(i);
        const QString field = Schema::quoted(column.field);
        const QString value = section.kind == Section::Kind::Detail ? field
            : column.summed ? QStringLiteral("Sum(%1)").arg(field)
                            : QStringLiteral("NULL");
        fields << QStringLiteral("%1 AS c%2").arg(value).arg(i);
    }
    const QString group
        = section.group.isEmpty() ? QStringLiteral("NULL") : Schema::quoted(section.group);

    // Each section reads its rows in one query and lets the file go again:
    // a preview left open never keeps another program from writing.
    Database database;
    if (!database.open(m_databasePath)) {
        return Result::failure(QStringLiteral("The report could not read its rows.\n\n%1")
                                   .arg(database.lastError().description));
    }
    if (section.kind == Section::Kind::Chart) {
        Recordset months = database.openQuery(
            QStringLiteral(
                "SELECT CAST(strftime('%m', \"TranDate\") AS INTEGER) AS m, "
                "Sum(CASE WHEN \"IncomeTran\" = -1 THEN \"TranAmt\" END) AS income, "
                "-Sum(CASE WHEN \"ExpenseTran\" = -1 OR \"MileTran\" = -1 THEN \"TranAmt\" END) "
                "AS expenses FROM %1 WHERE %2 GROUP BY 1")
                .arg(table, where),
            values);
        Line chart = makeLine(Line::Kind::Chart, index, {section.heading});
        chart.income = chart.expenses = QList<double>(12, 0.0);
        for (; !months.lastError().isError() && !months.eof(); months.moveNext()) {
            const int month = months.value(QStringLiteral("m")).toInt();
            if (month >= 1 && month <= 12) {
                chart.income[month - 1] = months.value(QStringLiteral("income")).toDouble();
                chart.expenses[month - 1] = months.value(QStringLiteral("expenses")).toDouble();
            }
        }
        if (months.lastError().isError()) {
            return Result::failure(QStringLiteral("The report could not read its rows.\n\n%1")
                                       .arg(months.lastError().description));
        }
        m_pending.append(chart);
        return Result::success();
    }

    QStringList captions;
    for (const Column& column : section.columns)
        captions << column.caption;
    if (section.kind != Section::Kind::Total)
        m_pending.append(makeLine(Line::Kind::Captions, index, captions));

    database.close();

    ReportRows::Query query{table, {QStringLiteral("%1 AS ReportGroup").arg(group)},
        {QStringLiteral("ReportGroup")}, where, values, {}, {}};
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
    m_rows.emplace(m_databasePath, query);
    m_groupOpen = false;
    m_subtotals = m_totals = QList<double>(section.columns.size(), 0.0);
    return Result::success();
}

// The cells of a subtotal or total line: the label, then the summed columns.
static QStringList sumCells(const Section& section, const QString& label, const QList<double>& sums,
    const std::function<QString(const Column&, const QVariant&)>& format)
{
    QStringList cells{label};
    for (int i = 1; i < section.columns.size(); ++i)
        cells << (section.columns.at(i).summed ? format(section.columns.at(i), sums.at(i))
                                               : QString());
    return cells;
}

bool ReportDocument::produce()
{
    if (!m_rows) {
        if (m_section + 1 >= m_template.sections.size())
            return false;
        ++m_section;
        if (const Result started = startSection(m_section); started.isError()) {
            logFailure(logReports(), "reading a report section", started);
            m_pending.append(makeLine(Line::Kind::Heading, m_section,
                {started.description.section(QLatin1Char('\n'), 0, 0)}));
            m_rows.reset();
        }
        return true;
    }

    const Section& section = m_template.sections.at(m_section);
    const auto formatter
        = [this](const Column& column, const QVariant& value) { return format(column, value); };
    const auto closeGroup = [&] {
        if (m_groupOpen && !section.group.isEmpty() && section.kind == Section::Kind::Detail) {
            m_pending.append(makeLine(Line::Kind::Subtotal, m_section,
                sumCells(section, QStringLiteral("Total %1").arg(m_group.toString()), m_subtotals,
                    formatter)));
        }
        m_subtotals.fill(0.0);
        m_groupOpen = false;
    };

    QVariantList row;
    if (const Result read = m_rows->next(row); read.isError()) {
        // What was laid out stays; the section ends with the reason.
        logFailure(logReports(), "reading the rows of a report", read);
        m_pending.append(makeLine(Line::Kind::Heading, m_section,
            {QStringLiteral("The report could not read its rows: %1").arg(read.description)}));
        m_rows.reset();
        return true;
    }
    if (row.isEmpty()) {
        closeGroup();
        if (!section.totalLabel.isEmpty() && section.kind != Section::Kind::Total)
            m_pending.append(makeLine(Line::Kind::Total, m_section,
                sumCells(section, section.totalLabel, m_totals, formatter)));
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
        m_pending.append(makeLine(Line::Kind::Group, m_section, {group.toString()}));
    }
    QStringList cells;
    for (int i = 0; i < section.columns.size(); ++i) {
        const Column& column = section.columns.at(i);
        QVariant value = row.at(i + 1);
        if (column.summed) {
            m_subtotals[i] += value.toDouble();
            m_totals[i] += value.toDouble();
            if (value.isNull())
                value = 0.0;
        }
        if (section.kind == Section::Kind::Summary && i == 0)
            value = group;
        if (section.kind == Section::Kind::Total && i == 0)
            value = section.totalLabel;
        cells << format(column, value);
    }
    Line line = makeLine(section.kind == Section::Kind::Total ? Line::Kind::Total : Line::Kind::Row,
        m_section, cells);
    line.group = m_groupOpen ? m_group.toString() : QString();
    m_pending.append(line);
    return true;
}

bool ReportDocument::layOut(int index)
{
    const double body = pageSize().height() - 2 * margin - headerHeight - footerHeight;
    while (m_pages.size() <= index && !m_complete) {
        Page page;
        double used = 0;
        while (true) {
            if (m_pending.isEmpty() && !produce()) {
                m_complete = true;
                break;
            }
            if (m_pending.isEmpty())
                continue;
            const Line& line = m_pending.constFirst();
            if (used + line.height() > body && !page.lines.isEmpty())
                break;
            // A gap at the top of a page shows nothing.
            if (!(line.kind == Line::Kind::Gap && page.lines.isEmpty()))
                page.lines.append(line);
            used += line.height();
            m_pending.removeFirst();
        }
        // Headings stay with what follows them.
        while (!m_complete && !page.lines.isEmpty()
            && (page.lines.constLast().kind == Line::Kind::Heading
                || page.lines.constLast().kind == Line::Kind::Captions
                || page.lines.constLast().kind == Line::Kind::Group)
            && page.lines.size() > 3) {
            m_pending.prepend(page.lines.takeLast());
        }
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

QStringList ReportDocument::pageText(int page) const
{
    QStringList text{QStringLiteral("Quillmark"), m_template.title};
    if (!period().isEmpty())
        text << period();
    text << QStringLiteral("Printed %1").arg(m_printed.toString(QStringLiteral("M/d/yyyy")));
    for (const Line& line : m_pages.value(page).lines) {
        if (line.kind == Line::Kind::Gap)
            continue;
        if (line.kind == Line::Kind::Chart) {
            QStringList months;
            for (int m = 0; m < 12; ++m)
                months << QStringLiteral("%1/%2").arg(line.income.at(m)).arg(line.expenses.at(m));
            text << QStringLiteral("Chart: ") + months.join(QLatin1Char(' '));
            continue;
        }
        QStringList cells;
        for (const QString& cell : line.cells) {
            if (!cell.isEmpty())
                cells << cell;
        }
        text << cells.join(QStringLiteral(" | "));
    }
    text << QStringLiteral("Page %1").arg(page + 1);
    return text;
}
