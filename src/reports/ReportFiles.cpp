// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <memory>

// Writing the whole report to files: its pages as PDF, its rows and sums as
// CSV tables a spreadsheet can read.

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;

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
        return Result::failure(tr("The file %1 could not be written.").arg(path));
    }
    painter.scale(288.0 / 72, 288.0 / 72);
    for (int page = 0; page < m_pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        paint(painter, page);
    }
    if (!painter.end()) {
        return Result::failure(tr("The file %1 could not be written.").arg(path));
    }
    return Result::success();
}

namespace {

// A CSV file of RFC 4180 in UTF-8, with the byte order mark by which
// spreadsheets know the encoding.
class CsvFile {
public:
    explicit CsvFile(const QString& path)
        : m_file(path)
    {
    }

    Result open()
    {
        if (!m_file.open(QIODevice::WriteOnly))
            return Result::failure(ReportDocument::tr("The file %1 could not be written: %2.")
                                       .arg(m_file.fileName(), m_file.errorString()));
        m_file.write("\xEF\xBB\xBF");
        return Result::success();
    }

    // A cell of text: one that a spreadsheet would take for a formula
    // (=, +, -, @, a tab or a return first) is written behind an apostrophe,
    // so it is shown as text and never run.
    static QString text(const QString& value)
    {
        static const QString formulaStarts = QStringLiteral("=+-@\t\r");
        const bool formula = !value.isEmpty() && formulaStarts.contains(value.at(0));
        return quoted(formula ? QStringLiteral("'") + value : value, formula);
    }

    void row(const QStringList& cells)
    {
        m_file.write(cells.join(QLatin1Char(',')).toUtf8());
        m_file.write("\r\n");
    }

    Result commit()
    {
        if (!m_file.commit())
            return Result::failure(ReportDocument::tr("The file %1 could not be written: %2.")
                                       .arg(m_file.fileName(), m_file.errorString()));
        return Result::success();
    }

private:
    static QString quoted(QString cell, bool always)
    {
        if (always || cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
            || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
            cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            cell = QLatin1Char('"') + cell + QLatin1Char('"');
        }
        return cell;
    }

    QSaveFile m_file;
};

// The sums of a report, one line per group, subtotal and total, with a
// column per summed caption of any section.
struct SumsTable {
    QStringList captions;
    QList<QStringList> lines;

    void add(const QString& section, const QString& item, const QList<Column>& columns,
        const QList<double>& sums)
    {
        QStringList line{CsvFile::text(section), CsvFile::text(item)};
        for (int i = 0; i < columns.size(); ++i) {
            if (!columns.at(i).summed)
                continue;
            const qsizetype at = captions.indexOf(columns.at(i).caption);
            while (line.size() < 2 + at + 1)
                line << QString();
            line[2 + at] = columns.at(i).format.plain(sums.at(i));
        }
        lines << line;
    }
};

} // namespace

QString ReportDocument::totalsCsvPath(const QString& path)
{
    const QFileInfo file(path);
    return file.dir().filePath(file.completeBaseName() + QStringLiteral(" totals.csv"));
}

Result ReportDocument::writeCsv(const QString& path, QStringList* written)
{
    const bool hasRows = std::any_of(m_template.sections.cbegin(), m_template.sections.cend(),
        [](const Section& section) { return section.kind == Section::Kind::Detail; });
    std::unique_ptr<CsvFile> rowsFile;
    if (hasRows) {
        rowsFile = std::make_unique<CsvFile>(path);
        if (Result opened = rowsFile->open(); opened.isError())
            return opened;
    }
    bool headerWritten = false;

    SumsTable sums;
    for (int index = 0; index < m_template.sections.size(); ++index) {
        const Section& section = m_template.sections.at(index);
        if (section.kind == Section::Kind::Chart)
            continue;
        for (const Column& column : section.columns) {
            if (column.summed && !sums.captions.contains(caption(column.caption)))
                sums.captions << caption(column.caption);
        }
        QList<Column> columns = section.columns;
        for (Column& column : columns)
            column.caption = caption(column.caption);

        ReportRows::Query query;
        if (Result usable = sectionQuery(index, query); usable.isError())
            return usable;
        ReportRows rows(m_databasePath, query);
        QList<double> subtotals(columns.size(), 0.0);
        QList<double> totals(columns.size(), 0.0);
        QVariant group;
        bool groupOpen = false;
        const auto closeGroup = [&] {
            if (groupOpen && !section.group.isEmpty())
                sums.add(section.heading, ReportDocument::tr("Total %1").arg(group.toString()),
                    columns, subtotals);
            subtotals.fill(0.0);
        };

        // The rows of a detail section, one flat table under one header row
        // (the group as a column of its own).
        if (section.kind == Section::Kind::Detail && !headerWritten) {
            QStringList header;
            if (!section.group.isEmpty())
                header << CsvFile::text(section.groupCaption);
            for (const Column& column : columns)
                header << CsvFile::text(column.caption);
            rowsFile->row(header);
            headerWritten = true;
        }
        while (true) {
            QVariantList row;
            if (Result read = rows.next(row); read.isError())
                return read;
            if (row.isEmpty())
                break;
            if (section.kind == Section::Kind::Detail && (!groupOpen || row.at(0) != group)) {
                closeGroup();
                group = row.at(0);
                groupOpen = true;
            }
            QStringList cells;
            if (!section.group.isEmpty())
                cells << CsvFile::text(row.at(0).toString());
            QList<double> line(columns.size(), 0.0);
            for (int i = 0; i < columns.size(); ++i) {
                const Column& column = columns.at(i);
                const QVariant& value = row.at(i + 1);
                line[i] = value.toDouble();
                subtotals[i] += line[i];
                totals[i] += line[i];
                cells << (column.format.kind() == ColumnFormat::Kind::Text
                        ? CsvFile::text(value.toString())
                        : column.format.plain(value));
            }
            if (section.kind == Section::Kind::Detail)
                rowsFile->row(cells);
            else if (section.kind == Section::Kind::Summary)
                sums.add(section.heading, row.at(0).toString(), columns, line);
        }
        closeGroup();
        if (!section.totalLabel.isEmpty())
            sums.add(section.heading, section.totalLabel, columns, totals);
    }

    QStringList files;
    if (rowsFile) {
        if (Result committed = rowsFile->commit(); committed.isError())
            return committed;
        files << path;
    }
    if (!sums.lines.isEmpty()) {
        const QString sumsPath = hasRows ? totalsCsvPath(path) : path;
        CsvFile sumsFile(sumsPath);
        if (Result opened = sumsFile.open(); opened.isError())
            return opened;
        QStringList header{
            CsvFile::text(QStringLiteral("Section")), CsvFile::text(QStringLiteral("Item"))};
        for (const QString& caption : std::as_const(sums.captions))
            header << CsvFile::text(caption);
        sumsFile.row(header);
        for (QStringList line : std::as_const(sums.lines)) {
            while (line.size() < header.size())
                line << QString();
            sumsFile.row(line);
        }
        if (Result committed = sumsFile.commit(); committed.isError())
            return committed;
        files << sumsPath;
    }
    if (written)
        *written = files;
    return Result::success();
}
