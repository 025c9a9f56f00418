// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/FormulaCompiler.h"
#include "data/ReportRows.h"
#include "reports/ReportTemplate.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QPageSize>
#include <QSizeF>
#include <QStringList>

#include <optional>

class QPainter;
class Regional;
class TableOut;
struct SumsTable;

// A report made from a template and a selection formula: its rows are read
// in short queries (ReportRows) and laid out on pages as they are asked for,
// so the first page of a long report shows at once and no open preview holds
// the file. Pages are drawn in points on the report's paper, to a screen, a
// printer or a PDF file; the rows can also be written for a spreadsheet.
class ReportDocument {
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)

public:
    ReportDocument(ReportTemplate report, QString formula, QString databasePath,
        const Regional& regional, QDate printed);
    ~ReportDocument();
    Q_DISABLE_COPY_MOVE(ReportDocument)

    // Compiles the selection, checks the template against the table and lays
    // out the first page.
    Result open();

    // The paper of the user's region: Letter in the United States and
    // Canada, A4 elsewhere.
    static QPageSize regionalPaper(const QLocale& locale);
    // Another paper lays the report out again.
    void setPaper(const QPageSize& paper);
    QPageSize paper() const { return m_paper; }
    QSizeF pageSize() const; // in points

    QString title() const { return m_template.title; }
    QString period() const;

    // Lays out pages up to index; false when the report has fewer pages.
    bool layOut(int index);
    int pagesLaidOut() const { return static_cast<int>(m_pages.size()); }
    bool isComplete() const { return m_complete; }
    int pageCount(); // lays out the whole report

    void paint(QPainter& painter, int page) const;
    // The page's lines as text: heading, cells separated by " | ", footer.
    QStringList pageText(int page) const;

    // The rows as a flat table for a spreadsheet; the subtotals and totals
    // in a second file named by totalsCsvPath. A report without rows of its
    // own (only sums) writes its sums to path. written lists the files.
    Result writeCsv(const QString& path, QStringList* written = nullptr);
    static QString totalsCsvPath(const QString& path);
    // The same tables as sheets of one workbook: the rows on the first
    // sheet, the sums on the next.
    Result writeXlsx(const QString& path);
    Result writePdf(const QString& path);

    // One line of a page, and a page.
    struct Line {
        enum class Kind { Heading, Captions, Group, Row, Subtotal, Total, Chart, Gap, NewPage };
        Kind kind = Kind::Row;
        int section = 0;
        QStringList cells;
        // Cells longer than their column, broken into the lines they take;
        // empty when every cell fits.
        QList<QStringList> wrapped;
        QString group; // Row and Subtotal of a grouped section: its group
        double height = 0; // in points
        // Chart: a label per bar (or pair of bars) and the values.
        QStringList labels;
        QList<double> first;
        QList<double> second;
    };
    struct Page {
        QList<Line> lines;
    };
    const Page& page(int index) const { return m_pages.at(index); }

private:
    bool hasRows() const; // a section of rows, not only sums
    // Every row of the detail sections to rowsOut, every sum into sums.
    Result writeTables(TableOut* rowsOut, SumsTable& sums);
    Result startSection(int index);
    // What a section reads: its group, then one value per column.
    Result sectionRows(int index, ReportRows::Section& rows) const;
    // The section's condition and its values; lastYear: the year before the
    // selection's, and for sums over both years, the rows of either.
    enum class Years { Selected, LastYear, Both };
    Result whereClause(
        const ReportTemplate::Section& section, Years years, RowCondition& where) const;
    Result chartLine(int index, Line& chart) const;
    bool produce(); // adds the next lines; false when the report is done
    Line makeLine(Line::Kind kind, int section, QStringList cells) const;
    // The width a cell's text may take, in points.
    double cellWidth(const Line& line, int column) const;
    void restart();
    QString caption(const QString& text) const; // with {year} and {last year} filled in
    Line captionsLine(int section) const; // the section's column headings
    QString footer(int page) const;

    ReportTemplate m_template;
    QString m_formula;
    FormulaCompiler::Result m_selection;
    FormulaCompiler::Result m_lastYear;
    QString m_databasePath;
    const Regional& m_regional;
    QDate m_printed;
    QPageSize m_paper;

    // The rows of the section being laid out: ReportGroup, then the columns.
    std::optional<ReportRows> m_rows;
    QList<Page> m_pages;
    QList<Line> m_pending; // lines made but not yet placed
    int m_section = -1;
    bool m_complete = false;
    bool m_groupOpen = false;
    QVariant m_group;
    QList<double> m_subtotals;
    QList<double> m_totals;
};
