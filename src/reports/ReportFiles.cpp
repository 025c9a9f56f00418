#include "ReportDocument.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextStream>

// Writing the whole report to a file: PDF pages, or its lines as CSV.

using Section = ReportTemplate::Section;

Result ReportDocument::writePdf(const QString& path)
{
    pageCount();
    QPdfWriter writer(path);
    writer.setTitle(m_template.title);
    writer.setCreator(QStringLiteral("Quillmark"));
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(288);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return Result::failure(QStringLiteral("The file %1 could not be written.").arg(path));
    }
    painter.scale(288.0 / 72, 288.0 / 72);
    for (int page = 0; page < m_pages.size(); ++page) {
        if (page > 0)
            writer.newPage();
        paint(painter, page);
    }
    if (!painter.end()) {
        return Result::failure(QStringLiteral("The file %1 could not be written.").arg(path));
    }
    return Result::success();
}

Result ReportDocument::writeCsv(const QString& path)
{
    pageCount();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return Result::failure(
            QStringLiteral("The file %1 could not be written: %2.").arg(path, file.errorString()));
    }
    QTextStream out(&file);
    const auto quote = [](QString cell) {
        if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"'))
            || cell.contains(QLatin1Char('\n'))) {
            cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            cell = QLatin1Char('"') + cell + QLatin1Char('"');
        }
        return cell;
    };
    for (const Page& page : std::as_const(m_pages)) {
        for (const Line& line : page.lines) {
            if (line.kind == Line::Kind::Gap || line.kind == Line::Kind::Chart)
                continue;
            QStringList cells;
            const Section& section = m_template.sections.at(line.section);
            // Rows of a grouped section name their group, so the file can be
            // sorted and filtered; the other lines keep their columns in line.
            if (section.kind == Section::Kind::Detail && !section.group.isEmpty()) {
                if (line.kind == Line::Kind::Captions)
                    cells << section.group;
                else if (line.kind == Line::Kind::Row)
                    cells << quote(line.group);
                else if (line.kind != Line::Kind::Heading)
                    cells << QString();
            }
            for (const QString& cell : line.cells)
                cells << quote(cell);
            out << cells.join(QLatin1Char(',')) << '\n';
        }
    }
    if (!file.commit()) {
        return Result::failure(QStringLiteral("The file %1 could not be written.").arg(path));
    }
    return Result::success();
}
