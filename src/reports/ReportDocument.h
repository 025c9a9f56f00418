#pragma once

#include "reports/FormulaCompiler.h"
#include "reports/ReportRows.h"
#include "reports/ReportTemplate.h"

#include <QDate>
#include <QList>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <optional>

class QPainter;
class Regional;

// A report made from a template and a selection: its rows are read in short
// queries (ReportRows) and laid out on pages as they are asked for, so the
// first page of a long report shows at once and no open preview holds the
// file. Pages are drawn in points on a Letter page, to
// a screen, a printer or a PDF file; the rows can also be written as CSV.
class ReportDocument {
public:
    ReportDocument(ReportTemplate report, FormulaCompiler::Result selection, QString databasePath,
        const Regional& regional, QDate printed);
    ~ReportDocument();
    Q_DISABLE_COPY_MOVE(ReportDocument)

    // Checks the template against the table and lays out the first page.
    Result open();

    static QSizeF pageSize(); // in points
    QString title() const { return m_template.title; }
    QString period() const { return m_selection.period(); }

    // Lays out pages up to index; false when the report has fewer pages.
    bool layOut(int index);
    int pagesLaidOut() const { return static_cast<int>(m_pages.size()); }
    bool isComplete() const { return m_complete; }
    int pageCount(); // lays out the whole report

    void paint(QPainter& painter, int page) const;
    // The page's lines as text: heading, cells separated by " | ", footer.
    QStringList pageText(int page) const;

    Result writePdf(const QString& path);
    Result writeCsv(const QString& path);

    // One line of a page, and a page.
    struct Line {
        enum class Kind { Heading, Captions, Group, Row, Subtotal, Total, Chart, Gap };
        Kind kind = Kind::Row;
        int section = 0;
        QStringList cells;
        QList<double> income; // Chart: per month
        QList<double> expenses; // Chart: per month, as positive amounts
        QString group; // Row of a grouped section: its group
        double height() const; // in points
    };
    struct Page {
        QList<Line> lines;
    };

private:
    Result startSection(int index);
    bool produce(); // adds the next lines; false when the report is done
    // The section's condition and its values.
    Result whereClause(
        const ReportTemplate::Section& section, QString& sql, QVariantList& values) const;
    QString format(const ReportTemplate::Column& column, const QVariant& value) const;

    ReportTemplate m_template;
    FormulaCompiler::Result m_selection;
    QString m_databasePath;
    const Regional& m_regional;
    QDate m_printed;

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
