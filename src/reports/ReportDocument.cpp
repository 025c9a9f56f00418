// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDocument.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "data/Schema.h"

#include "reports/PageGeometry.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include <algorithm>

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;
using namespace PageGeometry;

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
        return Result::failure(
            tr("The selection formula was refused: %1.\n\n%2").arg(m_selection.error, m_formula));
    m_lastYear = compiler.compile(m_formula, m_printed, 1);

    Database database;
    if (!database.open(m_databasePath))
        return Result::failure(
            tr("The report could not read the data.\n\n%1").arg(database.lastError().description),
            database.lastError().number);
    // Every field and condition is checked now, so a bad template is told at once.
    const QSqlRecord columns = database.connection().record(m_template.table);
    database.close();
    if (columns.isEmpty()) {
        return Result::failure(
            tr("The report template names the table %1, which the data does not have.")
                .arg(m_template.table));
    }
    for (const QString& field : m_template.selectable.keys()) {
        if (columns.indexOf(field) < 0) {
            return Result::failure(
                tr("The report template is not valid: it selects on the field %1, "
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
                    tr("The report template is not valid: it names the field %1, "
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
            return Result::failure(tr("The report template's condition \"%1\" is not valid: %2.")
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
        query.order << QStringLiteral("\"ID\"");
    } else if (section.kind == Section::Kind::Summary) {
        query.tail = QStringLiteral(" GROUP BY 1 ORDER BY 1 NULLS FIRST");
    }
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
    if (section.kind != Section::Kind::Total)
        m_pending.append(captionsLine(index));
    m_rows.emplace(m_databasePath, query);
    m_groupOpen = false;
    m_subtotals = m_totals = QList<double>(section.columns.size(), 0.0);
    return Result::success();
}
