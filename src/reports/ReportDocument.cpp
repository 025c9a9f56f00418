// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDocument.h"

#include "common/Logging.h"
#include "common/Regional.h"

#include "reports/PageGeometry.h"

#include <QCoreApplication>

#include <algorithm>

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;
using namespace PageGeometry;

// regional is kept by reference and must outlive the document. printed is the date all the
// formulas are compiled with, so a preview left open past midnight keeps its selection.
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

// Before the first layout the new paper is just noted. After it, the first page is laid out again
// at once and later ones when they are asked for.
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
        return Result::failure(
            tr("The selection formula was refused: %1.\n\n%2").arg(m_selection.error, m_formula));
    // The same formula moved back one year, for the columns and charts that set last year beside
    // the selection.
    m_lastYear = compiler.compile(m_formula, m_printed, 1);

    // Every field and condition is checked now, so a bad template is told at once.
    QStringList columns;
    if (const Result read = ReportRows::fieldsOf(m_databasePath, m_template.table, columns);
        read.isError())
        return Result::failure(
            tr("The report could not read the data.\n\n%1").arg(read.description), read.number);
    // An empty list is taken to mean that the table is missing.
    if (columns.isEmpty()) {
        return Result::failure(
            tr("The report template names the table %1, which the data does not have.")
                .arg(m_template.table));
    }
    // Names are compared by exact spelling, case included, here and for the sections' fields
    // below.
    for (const QString& field : m_template.selectable.keys()) {
        if (columns.indexOf(field) < 0) {
            return Result::failure(
                tr("The report template is not valid: it selects on the field %1, "
                   "which the table %2 does not have.")
                    .arg(field, m_template.table));
        }
    }
    for (const Section& section : std::as_const(m_template.sections)) {
        // A section may leave its group and order empty, hence the test for empty names below.
        QStringList fields{section.group, section.order};
        for (const Column& column : section.columns)
            fields << column.field;
        for (const QString& field : std::as_const(fields)) {
            if (!field.isEmpty() && columns.indexOf(field) < 0)
                return Result::failure(
                    tr("The report template is not valid: it names the field %1, "
                       "which the table %2 does not have.")
                        .arg(field, m_template.table));
        }
        // The condition itself is thrown away. This is a trial compile, so that a wrong section
        // condition stops the report here and not halfway through its pages.
        RowCondition where;
        if (Result usable = whereClause(section, Years::Selected, where); usable.isError())
            return usable;
    }
    layOut(0);
    return Result::success();
}

Result ReportDocument::whereClause(const Section& section, Years years, RowCondition& where) const
{
    switch (years) {
    case Years::Selected:
        where = m_selection.condition;
        break;
    case Years::LastYear:
        where = m_lastYear.condition;
        break;
    case Years::Both:
        where = m_selection.condition.orElse(m_lastYear.condition);
        break;
    }
    // The section's own condition is joined with "and", so it can take rows away from the
    // selection but never add any.
    if (!section.where.isEmpty()) {
        const FormulaCompiler::Result extra
            = FormulaCompiler(m_template.table, m_template.selectable)
                  .compile(section.where, m_printed, years == Years::LastYear ? 1 : 0);
        if (!extra.ok())
            return Result::failure(tr("The report template's condition \"%1\" is not valid: %2.")
                                       .arg(section.where, extra.error));
        where = where.andAlso(extra.condition);
    }
    return Result::success();
}

QString ReportDocument::caption(const QString& text) const
{
    // A year of 0 leaves no single year to name, and words take its place. With 2024, "{year}"
    // becomes 2024 and "{last year}" becomes 2023. The first replacement cannot touch the second
    // mark, which has no brace right before "year".
    const int year = m_selection.year;
    return QString(text)
        .replace(QStringLiteral("{year}"), year ? QString::number(year) : tr("This year"))
        .replace(QStringLiteral("{last year}"), year ? QString::number(year - 1) : tr("Last year"));
}

ReportDocument::Line ReportDocument::captionsLine(int section) const
{
    QStringList captions;
    for (const Column& column : m_template.sections.at(section).columns)
        captions << caption(column.caption);
    return makeLine(Line::Kind::Captions, section, captions);
}

// Turns a template section into a query, for the pages and the files alike. A summary with one
// column for 2024 and one for the year before reads the rows of both years, and each column then
// carries its own year's condition. A detail section reads the selected rows alone.
Result ReportDocument::sectionRows(int index, ReportRows::Section& rows) const
{
    const Section& section = m_template.sections.at(index);
    const bool bothYears = section.kind != Section::Kind::Detail
        && std::any_of(section.columns.cbegin(), section.columns.cend(),
            [](const Column& column) { return column.lastYear; });
    rows = {m_template.table,
        section.kind == Section::Kind::Detail        ? ReportRows::Section::Kind::Detail
            : section.kind == Section::Kind::Summary ? ReportRows::Section::Kind::Summary
                                                     : ReportRows::Section::Kind::Total,
        section.group, section.groupByMonth, section.order, {}, {}};
    if (Result usable = whereClause(section, bothYears ? Years::Both : Years::Selected, rows.where);
        usable.isError())
        return usable;
    // Sums for summaries and totals, each over its own year when the
    // section shows two; a detail row shows nothing in a last year's column.
    for (const Column& column : section.columns) {
        ReportRows::Section::Column read;
        read.field = column.field;
        if (section.kind == Section::Kind::Detail)
            read.shown = !column.lastYear;
        else
            read.shown = column.summed;
        if (bothYears)
            read.year = column.lastYear ? m_lastYear.condition : m_selection.condition;
        // Columns that are not shown are added too: value i + 1 of a row belongs to column i of
        // the section, and writeTables() relies on that.
        rows.columns << read;
    }
    return Result::success();
}

// Queues the lines that open a section and readies its reader. m_pending keeps them in order: page
// break, heading, captions.
Result ReportDocument::startSection(int index)
{
    const Section& section = m_template.sections.at(index);
    if (section.newPage)
        m_pending.append(makeLine(Line::Kind::NewPage, index, {}));
    // A chart is one finished line with a gap after it. It opens no reader, as it has no rows to
    // page through.
    if (section.kind == Section::Kind::Chart) {
        Line chart;
        if (Result drawn = chartLine(index, chart); drawn.isError())
            return drawn;
        m_pending.append(chart);
        m_pending.append(makeLine(Line::Kind::Gap, index, {}));
        return Result::success();
    }

    ReportRows::Section rows;
    if (Result usable = sectionRows(index, rows); usable.isError())
        return usable;
    if (!section.heading.isEmpty())
        m_pending.append(makeLine(Line::Kind::Heading, index, {section.heading}));
    if (section.kind != Section::Kind::Total)
        m_pending.append(captionsLine(index));
    // Replaces the reader of the section before. The open group and the sums belong to the rows of
    // one section, so they start afresh with it, one sum per column.
    m_rows.emplace(m_databasePath, rows);
    m_groupOpen = false;
    m_subtotals = m_totals = QList<double>(section.columns.size(), 0.0);
    return Result::success();
}
