// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDocument.h"

#include "common/Regional.h"
#include "reports/SpreadsheetFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>

// Writing the whole report to files: its pages as PDF, its rows and sums as
// tables a spreadsheet reads (CSV files or an .xlsx workbook).

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;

// Lays out the whole report first, because paint draws only pages already in m_pages and the
// number of pages is known only at the end. The paper size, zero margins and resolution are set
// before the painter begins, so the first page already has them.
Result ReportDocument::writePdf(const QString& path)
{
    pageCount();
    QPdfWriter writer(path);
    writer.setTitle(m_template.title);
    writer.setCreator(QStringLiteral("Quillmark"));
    writer.setPageSize(m_paper);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(288);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return Result::failure(
            tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
    // Pages are drawn in points, 72 to the inch, and the writer counts 288 to the inch, so
    // everything is scaled by 4: a line at 36 points lands at 144. This factor has to change
    // together with setResolution.
    painter.scale(288.0 / 72, 288.0 / 72);
    for (int page = 0; page < m_pages.size(); ++page) {
        // The writer starts with a page open, so a new one is asked for only between pages; asking
        // before the first would leave a blank sheet in front.
        if (page > 0)
            writer.newPage();
        paint(painter, page);
    }
    if (!painter.end()) {
        return Result::failure(
            tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
    return Result::success();
}

// The sums of a report, one line per group, subtotal and total, with a
// column per summed caption of any section.
struct SumsTable {
    QStringList captions;
    QList<TableRow> lines;

    // Puts each summed value under its caption, so sections that share a caption share a column.
    // The captions must have been entered in captions beforehand, as writeTables does. With the
    // captions Paid and Due, a section that sums only Due gets at = 1: the line is padded to four
    // cells and the value goes into the cell at index 3, after section, item and an empty Paid.
    void add(const QString& section, const QString& item, const QList<Column>& columns,
        const QList<double>& sums)
    {
        TableRow line{TableCell::text(section), TableCell::text(item)};
        for (int i = 0; i < columns.size(); ++i) {
            if (!columns.at(i).summed)
                continue;
            const qsizetype at = captions.indexOf(columns.at(i).caption);
            while (line.size() < 2 + at + 1)
                line << TableCell{};
            line[2 + at] = {sums.at(i), columns.at(i).format};
        }
        lines << line;
    }

    void writeTo(TableOut& out) const
    {
        TableRow header{TableCell::text(ReportDocument::tr("Section")),
            TableCell::text(ReportDocument::tr("Item"))};
        for (const QString& caption : captions)
            header << TableCell::text(caption);
        out.row(header);
        // Lines are copied because they are padded here: a line added early is shorter than the
        // header when a later section brought more captions.
        for (TableRow line : lines) {
            while (line.size() < header.size())
                line << TableCell{};
            out.row(line);
        }
    }
};

// Decides whether the writers pass writeTables a table for rows. It must agree with the test for
// Detail there, since rowsOut is used without a null check in detail sections.
bool ReportDocument::hasRows() const
{
    return std::any_of(m_template.sections.cbegin(), m_template.sections.cend(),
        [](const Section& section) { return section.kind == Section::Kind::Detail; });
}

// Walks the sections in template order with readers of its own, so the rows being laid out for the
// preview keep their place. Detail rows go straight to rowsOut; summary lines, subtotals and
// totals collect in sums for the caller to write afterwards. rowsOut may be null only if hasRows()
// is false. An error ends the walk with whatever was already passed on.
Result ReportDocument::writeTables(TableOut* rowsOut, SumsTable& sums)
{
    bool headerWritten = false;
    for (int index = 0; index < m_template.sections.size(); ++index) {
        const Section& section = m_template.sections.at(index);
        if (section.kind == Section::Kind::Chart)
            continue;
        for (const Column& column : section.columns) {
            if (column.summed && !sums.captions.contains(caption(column.caption)))
                sums.captions << caption(column.caption);
        }
        // A copy with the placeholders of the captions filled in, so that sums.add finds the same
        // text that was entered in sums.captions above.
        QList<Column> columns = section.columns;
        for (Column& column : columns)
            column.caption = caption(column.caption);

        ReportRows::Section read;
        if (Result usable = sectionRows(index, read); usable.isError())
            return usable;
        ReportRows rows(m_databasePath, read);
        QList<double> subtotals(columns.size(), 0.0);
        QList<double> totals(columns.size(), 0.0);
        QVariant group;
        bool groupOpen = false;
        // Writes the subtotal of the group that just ended and starts the next from zero. Before
        // the first row groupOpen is false and nothing is written.
        const auto closeGroup = [&] {
            if (groupOpen && !section.group.isEmpty())
                sums.add(section.heading, ReportDocument::tr("Total %1").arg(group.toString()),
                    columns, subtotals);
            subtotals.fill(0.0);
        };

        // The rows of a detail section, one flat table under one header row
        // (the group as a column of its own).
        if (section.kind == Section::Kind::Detail && !headerWritten) {
            TableRow header;
            if (!section.group.isEmpty())
                header << TableCell::text(section.groupCaption);
            for (const Column& column : columns)
                header << TableCell::text(column.caption);
            rowsOut->row(header);
            // Later detail sections go under this header without one of their own; readTemplate
            // refuses a template whose detail sections differ in fields or group.
            headerWritten = true;
        }
        while (true) {
            QVariantList row;
            if (Result read = rows.next(row); read.isError())
                return read;
            if (row.isEmpty())
                break;
            // A change of value ends a group, so the rows of a group must come together: Food,
            // Food, Rent writes "Total Food" when Rent arrives. groupOpen is tested as well
            // because group starts as an empty QVariant, which does not say that a group has
            // begun.
            if (section.kind == Section::Kind::Detail && (!groupOpen || row.at(0) != group)) {
                closeGroup();
                group = row.at(0);
                groupOpen = true;
            }
            TableRow cells;
            if (!section.group.isEmpty())
                cells << TableCell::text(row.at(0).toString());
            QList<double> line(columns.size(), 0.0);
            for (int i = 0; i < columns.size(); ++i) {
                // Cell 0 of a row is the group, so column i is read from i + 1.
                const QVariant& value = row.at(i + 1);
                line[i] = value.toDouble();
                subtotals[i] += line[i];
                totals[i] += line[i];
                cells << TableCell{value, columns.at(i).format};
            }
            // A total section writes nothing per row; its sums reach the file only through its
            // total label below.
            if (section.kind == Section::Kind::Detail)
                rowsOut->row(cells);
            else if (section.kind == Section::Kind::Summary)
                sums.add(section.heading, row.at(0).toString(), columns, line);
        }
        // No further row follows to end the last group, so it is closed here.
        closeGroup();
        if (!section.totalLabel.isEmpty())
            sums.add(section.heading, section.totalLabel, columns, totals);
    }
    return Result::success();
}

// Keeps the folder and drops only the last suffix: "Bills.2024.csv" gives "Bills.2024 totals.csv".
QString ReportDocument::totalsCsvPath(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(" totals.csv"));
}

Result ReportDocument::writeCsv(const QString& path, QStringList* written)
{
    const QLocale& region = m_regional.locale();
    std::unique_ptr<CsvTable> rowsFile;
    if (hasRows()) {
        rowsFile = std::make_unique<CsvTable>(path, region);
        if (Result opened = rowsFile->open(); opened.isError())
            return opened;
    }
    // The sums wait in memory while the rows are written, and the rows are committed only after
    // the whole walk succeeded.
    SumsTable sums;
    if (Result walked = writeTables(rowsFile.get(), sums); walked.isError())
        return walked;

    QStringList files;
    if (rowsFile) {
        if (Result committed = rowsFile->commit(); committed.isError())
            return committed;
        files << path;
    }
    if (!sums.lines.isEmpty()) {
        // Without a rows file the sums take the path the user chose, so no second name appears.
        const QString sumsPath = rowsFile ? totalsCsvPath(path) : path;
        CsvTable sumsFile(sumsPath, region);
        if (Result opened = sumsFile.open(); opened.isError())
            return opened;
        sums.writeTo(sumsFile);
        if (Result committed = sumsFile.commit(); committed.isError())
            return committed;
        files << sumsPath;
    }
    if (written)
        *written = files;
    return Result::success();
}

Result ReportDocument::writeXlsx(const QString& path)
{
    XlsxWorkbook workbook(path, m_regional.locale());
    if (Result opened = workbook.open(); opened.isError())
        return opened;
    // This sheet must exist before the walk, which writes rows into it directly; the sums sheet
    // can wait until the walk shows whether there are any sums.
    TableOut* rowsSheet = hasRows() ? &workbook.addSheet(tr("Rows")) : nullptr;
    SumsTable sums;
    if (Result walked = writeTables(rowsSheet, sums); walked.isError())
        return walked;
    if (!sums.lines.isEmpty())
        sums.writeTo(workbook.addSheet(tr("Totals")));
    else if (!rowsSheet)
        workbook.addSheet(tr("Totals")); // a workbook has at least one sheet
    return workbook.close();
}
