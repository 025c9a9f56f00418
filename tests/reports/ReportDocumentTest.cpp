// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportDocument.h"
#include "common/Clock.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "data/Database.h"
#include "reports/PageGeometry.h"
#include "reports/ReportComponent.h"
#include "reports/ReportText.h"
#include "reports/ReportViewer.h"
#include "reports/SalesTaxPeriod.h"
#include "reports/YearReports.h"
#include "support/FreshDatabase.h"
#include "support/NotAPlainFile.h"
#include "support/ScriptedPrompts.h"
#include "support/TestBook.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Takes ownership of the report it is given and drops the one before. An empty pointer after a run
// means that no report was shown, which is how the tests recognise a refusal.
class KeepReports final : public ReportViewer {
public:
    void show(std::unique_ptr<ReportDocument> report) override { last = std::move(report); }
    std::unique_ptr<ReportDocument> last;
};

// Gives an empty text when the file cannot be opened. The file is not opened in text mode, so the
// \r\n line ends of a CSV file reach the comparison unchanged.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString templatePath(const char* name)
{
    // The literals are joined at compile time, so QUILLMARK_TEMPLATES_DIR must be defined by the
    // build as a quoted string.
    return QStringLiteral(QUILLMARK_TEMPLATES_DIR "/") + QLatin1String(name);
}

} // namespace

// The five reports over a small fixture: what they list and what they add up.
class ReportDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void totalIncomeGroupsByCategoryWithSubtotals();
    void totalExpensesAndMileage();
    void summaryShowsCategoriesMileageTheResultAndAChart();
    void salesTaxReportTotalsExemptionsByReason();
    void longReportsRunOverPagesWithTheirHeading();
    void columnsShareOneRightEdge();
    void longTextsWrapInsideTheirColumn();
    void paperFollowsTheRegion_data();
    void paperFollowsTheRegion();
    void writesPdfAndCsv();
    void csvTextsNeverRunAsFormulas_data();
    void csvTextsNeverRunAsFormulas();
    void aMissingTemplateIsReportedAndTheNextReportWorks();
    void aRefusedFormulaIsReported();
    void templatesThatAreNotValidAreRefused_data();
    void templatesThatAreNotValidAreRefused();
    void aTemplateThatIsNotAFileIsRefused_data();
    void aTemplateThatIsNotAFileIsRefused();

private:
    QStringList run(const char* name, const QString& formula);
    QStringList allText();

    QTemporaryDir m_folder;
    QString m_path;
    // The reports take "today" from this clock, so the current year is 2008 and the printed date
    // is 3/1/2008 on whatever day the tests run.
    FixedClock m_clock{QDate(2008, 3, 1)};
    Regional m_regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedPrompts m_prompts;
    KeepReports m_viewer;
    std::unique_ptr<ReportComponent> m_component;

    Services m_services;
};

// Qt Test calls this before each test function and before each of its data rows. Every one of them
// starts from the same nine entries, whatever the one before has changed.
void ReportDocumentTest::init()
{
    m_path = m_folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(m_path));
    // The prompts and the viewer are members that live through the whole run. They are emptied
    // here so that a message or report of an earlier test is not counted again.
    m_prompts.clear();
    m_viewer.last.reset();
    // The services must be filled in before the component is built from them.
    m_services = servicesOf(m_path, m_clock, m_regional, m_prompts, m_viewer);
    m_component = std::make_unique<ReportComponent>(m_services);
    Database db;
    QVERIFY(!db.open(m_path).isError());
    // Expenses and mileage are stored as negative amounts, and -1 in a flag column means true. For
    // 2008 the income is 100 + 250.5 + 80 = 430.5, the expenses are 1045.25 and the mileage is
    // 58.2 + 16.01 = 74.21. The sale of 999 belongs to 2007 and must stay out of the 2008 sums.
    // The wholesale entry is archived and still counts.
    QVERIFY(
        !db.execute(
               "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
               "ExpenseTran, MileTran, "
               "Miles, Rate, Tax, Exempt, Reason, Archive) VALUES "
               "('Sales', 'Counter sale', 100, '2008-01-10', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable "
               "Sales', 0),"
               "('Sales', 'Wholesale', 250.5, '2008-02-11', -1, 0, 0, NULL, NULL, 0, -1, 'Sales "
               "for "
               "Resale', -1),"
               "('Services', 'Repair job', 80, '2008-02-20', -1, 0, 0, NULL, NULL, 0, -1, 'Bad "
               "Debts', 0),"
               "('Sales', 'Old sale', 999, '2007-05-05', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable "
               "Sales', 0),"
               "('Rent', 'January rent', -500, '2008-01-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
               "('Rent', 'February rent', -500, '2008-02-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
               "('Telephone', 'Phone bill', -45.25, '2008-02-15', 0, -1, 0, NULL, NULL, 0, 0, "
               "NULL, 0),"
               "('Mileage', 'Supplier trip', -58.2, '2008-02-02', 0, 0, -1, 120, 0.485, 0, 0, "
               "NULL, 0),"
               "('Mileage', 'Bank', -16.01, '2008-02-03', 0, 0, -1, 33, 0.485, 0, 0, NULL, 0)")
             .isError());
}

// Runs a template of the program and returns the text of all its pages, or an empty list when no
// report was shown. Only init() empties the viewer, so the tests that expect a refusal check it
// after their first run.
QStringList ReportDocumentTest::run(const char* name, const QString& formula)
{
    runReport(*m_component, templatePath(name), formula);
    if (!m_viewer.last)
        return {};
    return allText();
}

QStringList ReportDocumentTest::allText()
{
    QStringList text;
    // pageCount() has to lay out the whole report to know the number of pages. After this loop
    // pagesLaidOut() covers every page, and the footers read "Page 1 of 1" rather than "Page 1".
    for (int page = 0; page < m_viewer.last->pageCount(); ++page)
        text += m_viewer.last->pageText(page);
    return text;
}

void ReportDocumentTest::totalIncomeGroupsByCategoryWithSubtotals()
{
    const QStringList text
        = run("TotalIncome.rpt", YearReports::currentYearFormula(YearReports::Kind::Income));
    QVERIFY(m_prompts.shown().isEmpty());
    QCOMPARE(m_component->ReportFileName, QString()); // cleared after the run
    QCOMPARE(
        text.mid(0, 4), (QStringList{"Quillmark", "Total Income", "2008", "Printed 3/1/2008"}));
    // The list is compared whole, so an entry of 2007 or of another type would show up here as an
    // extra line.
    QCOMPARE(text.mid(4),
        (QStringList{"Income by category", "Date | Description | Amount", "Sales",
            "1/10/2008 | Counter sale | $100.00", "2/11/2008 | Wholesale | $250.50",
            "Total Sales | $350.50", "Services", "2/20/2008 | Repair job | $80.00",
            "Total Services | $80.00", "Total Income | $430.50", "Page 1 of 1"}));
}

void ReportDocumentTest::totalExpensesAndMileage()
{
    const QStringList expenses = run(
        "TotalExpenses.rpt", YearReports::typedYearFormula(YearReports::Kind::Expenses, 2008));
    // Two rents of -500 add up to -1000, and the region writes negative amounts in parentheses.
    QVERIFY(expenses.contains("Total Rent | ($1,000.00)"));
    QVERIFY(expenses.contains("Total Telephone | ($45.25)"));
    QVERIFY(expenses.contains("Total Expenses | ($1,045.25)"));
    const QStringList mileage
        = run("TotalMileage.rpt", YearReports::currentYearFormula(YearReports::Kind::Mileage));
    QVERIFY(mileage.contains("2/2/2008 | Supplier trip | 120 | 0.485 | ($58.20)"));
    // The miles are added as well as the amounts: 120 + 33 = 153, and 58.20 + 16.01 = 74.21.
    QVERIFY2(mileage.contains("Total Mileage | 153 | ($74.21)"), qPrintable(mileage.join('\n')));
    // A year without entries still prints its total line, with zeros, instead of an empty report.
    QCOMPARE(
        run("TotalMileage.rpt", YearReports::typedYearFormula(YearReports::Kind::Mileage, 2006))
            .filter("Total Mileage |"),
        QStringList{"Total Mileage | 0 | $0.00"});
}

void ReportDocumentTest::summaryShowsCategoriesMileageTheResultAndAChart()
{
    run("Summary.rpt", YearReports::currentYearFormula(YearReports::Kind::Summary));
    ReportDocument& report = *m_viewer.last;
    // The year's figures, each beside last year's, on the first page; the
    // charts on a page of their own.
    QCOMPARE(report.pageCount(), 2);
    const QStringList figures = report.pageText(0);
    // The result takes the mileage off as well: 430.50 - 1,045.25 - 74.21 = -688.96. For 2007
    // there is just the one sale, so its result equals its income of 999.00.
    for (const char* line : {"Category | 2008 | 2007", "Sales | $350.50 | $999.00",
             "Services | $80.00 | $0.00", "Total Income | $430.50 | $999.00",
             "Rent | ($1,000.00) | $0.00", "Total Expenses | ($1,045.25) | $0.00",
             "Total Mileage | ($74.21) | $0.00", "Net Profit (Loss) | ($688.96) | $999.00"})
        QVERIFY2(figures.contains(QLatin1String(line)), line);
    QVERIFY(figures.filter("Chart").isEmpty());
    const QStringList charts = report.pageText(1).filter("Chart");
    QCOMPARE(charts.size(), 3);
    // Each month gives income/expenses, with the expenses as positive numbers and the mileage
    // among them. February is 250.5 + 80 = 330.5 against 500 + 45.25 + 58.2 + 16.01 = 619.46.
    QVERIFY2(charts.at(0).startsWith("Chart Income and expenses by month: Jan 100/500, "
                                     "Feb 330.5/619.46, Mar 0/0"),
        qPrintable(charts.at(0)));
    // Here the pair is this year's income beside last year's, so the sale of May 2007 appears as
    // 0/999.
    QVERIFY2(charts.at(1).contains("Jan 100/0, Feb 330.5/0, Mar 0/0, Apr 0/0, May 0/999"),
        qPrintable(charts.at(1)));
    // The categories run from the largest to the smallest, and the mileage takes its place among
    // them as a category of its own.
    QCOMPARE(charts.at(2),
        QStringLiteral("Chart Expenses by category: Rent 1000, Mileage 74.21, Telephone 45.25"));
}

void ReportDocumentTest::salesTaxReportTotalsExemptionsByReason()
{
    // The formula takes the year, the first month and the last month, so 2, 2 is February alone
    // and 1, 12 further down is the whole year.
    const QStringList text = run("MonthlyIncomeExmpt.rpt", SalesTaxPeriod::formula(2008, 2, 2));
    QCOMPARE(text.at(2), QStringLiteral("February 2008"));
    // The taxed sale was made in January, which leaves 0.00 for February. The exempt sales are 80
    // + 250.50 = 330.50, and that is the whole total.
    for (const char* line : {"Taxed Sales | $0.00", "Bad Debts | $80.00",
             "Sales for Resale | $250.50", "Total Exempt Sales | $330.50", "Total Sales | $330.50",
             "2/11/2008 | Sales | Wholesale | Sales for Resale | $250.50"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    const QStringList year = run("MonthlyIncomeExmpt.rpt", SalesTaxPeriod::formula(2008, 1, 12));
    // Over the full year the taxed sale of January joins in: 100.00 + 330.50 = 430.50.
    QVERIFY(year.contains("Taxed Sales | $100.00"));
    QVERIFY(year.contains("Total Sales | $430.50"));
}

void ReportDocumentTest::longReportsRunOverPagesWithTheirHeading()
{
    Database db;
    QVERIFY(!db.open(m_path).isError());
    // The recursive query counts from 1 to 300 and adds a sale of 1.00 for each number, enough to
    // fill several pages. The income of 2008 grows from 430.5 to 730.5.
    QVERIFY(
        !db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                    "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran) "
                    "SELECT 'Sales', 'sale ' || i, 1, '2008-01-02', -1 FROM n")
             .isError());
    db.close();
    // runReport() is called directly because run() reads every page, and that would complete the
    // layout before the next checks could see it unfinished.
    runReport(*m_component, templatePath("TotalIncome.rpt"),
        YearReports::currentYearFormula(YearReports::Kind::Income));
    ReportDocument& report = *m_viewer.last;
    QCOMPARE(report.pagesLaidOut(), 1); // only what is shown is laid out
    QVERIFY(!report.isComplete());
    // The number of pages is not known yet, so the footer leaves out the "of" part.
    QCOMPARE(report.pageText(0).constLast(), QStringLiteral("Page 1"));
    // Asking for the count lays out the rest. From here on the footers carry the total.
    const int pages = report.pageCount();
    QVERIFY(pages >= 5);
    double listed = 0;
    for (int page = 0; page < pages; ++page) {
        const QStringList text = report.pageText(page);
        QCOMPARE(text.at(1), QStringLiteral("Total Income"));
        QCOMPARE(text.constLast(), QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages));
        // A page that goes on with the sales repeats the column headings
        // and the group it is in.
        if (page > 0 && page < pages - 1) {
            QCOMPARE(
                text.mid(4, 2), (QStringList{"Date | Description | Amount", "Sales (continued)"}));
        }
        // An entry has two separators and a date of 2008. The column headings have no date, and
        // the line with the printing date has no separator, so neither is added.
        for (const QString& line : text) {
            if (line.count(" | ") == 2 && line.contains("/2008"))
                listed += m_regional.toNumber(line.section(" | ", 2)).value_or(0);
        }
    }
    // The amounts are gathered from the printed lines themselves. An entry lost or repeated at a
    // page break would change the sum.
    QCOMPARE(listed, 730.5);
    QVERIFY(allText().contains("Total Income | $730.50"));
}

// Every line of a column ends at one right edge: the heading, the rows, the
// subtotals and the total, as the ink on the page shows them.
void ReportDocumentTest::columnsShareOneRightEdge()
{
    run("TotalIncome.rpt", YearReports::currentYearFormula(YearReports::Kind::Income));
    const ReportDocument& report = *m_viewer.last;
    // The page is drawn at 4 pixels to the point, so that small differences between the edges can
    // be measured.
    constexpr double scale = 4;
    QImage image((report.pageSize() * scale).toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(scale, scale);
    report.paint(painter, 0);
    painter.end();

    // The amount column: after the date (1600 twips) and the description (5400).
    const int from = int((PageGeometry::margin + 350) * scale);
    const int to = int((PageGeometry::margin + 440) * scale);
    // Finds the dark pixel furthest to the right between two heights, given in points. It returns
    // -1 when the strip holds no ink, which the caller treats as a failure.
    const auto rightmostInk = [&](double top, double bottom) {
        int found = -1;
        for (int y = int(top * scale); y < int(bottom * scale); ++y) {
            for (int x = from; x < to; ++x) {
                if (qGray(image.pixel(x, y)) < 128)
                    found = std::max(found, x);
            }
        }
        return found;
    };
    QList<int> edges;
    // A line knows its height but not its place, so the top of each is found by adding up the
    // heights below the page header. Lines that are not measured have to be added too.
    double y = PageGeometry::margin + PageGeometry::headerHeight;
    for (const ReportDocument::Line& line : report.page(0).lines) {
        using Kind = ReportDocument::Line::Kind;
        if (line.kind == Kind::Captions || line.kind == Kind::Row || line.kind == Kind::Subtotal
            || line.kind == Kind::Total) {
            // Leave out the rules under the headings and over the total.
            const int edge = rightmostInk(y + 3, y + line.height - 2);
            QVERIFY2(edge > 0, qPrintable(line.cells.join(" | ")));
            edges << edge;
        }
        y += line.height;
    }
    // One heading, three entries, two subtotals and one total. A kind of line that went missing
    // would otherwise leave the comparison of edges true for the rest.
    QCOMPARE(edges.size(), 7);
    const auto [least, most] = std::minmax_element(edges.cbegin(), edges.cend());
    // The edges may differ by 1.5 points, 6 pixels at this scale, because glyphs end at slightly
    // different distances from the edge of their cell.
    QVERIFY2(*most - *least <= 1.5 * scale,
        qPrintable(QStringLiteral("right edges from %1 to %2 px").arg(*least).arg(*most)));
}

// A long exemption reason is broken into lines inside its column, whole.
void ReportDocumentTest::longTextsWrapInsideTheirColumn()
{
    const QString reason = "Sold to a registered reseller who holds a valid resale certificate "
                           "on file, number 12-3456789";
    Database db;
    QVERIFY(!db.open(m_path).isError());
    // The text is bound as a parameter and replaces the reason of one sale, the wholesale of
    // February.
    QVERIFY(!db.execute("UPDATE Income SET Reason = ? WHERE \"Desc\" = 'Wholesale'", {reason})
                 .isError());
    db.close();
    run("MonthlyIncomeExmpt.rpt", SalesTaxPeriod::formula(2008, 2, 2));
    const ReportDocument& report = *m_viewer.last;
    const QFont font = ReportText::font(ReportText::Style::Body);
    // The column is 3200 twips wide, which is 160 points, and the padding of the cell is taken off
    // before the pieces are measured.
    const double width = 3200 / 20.0 - PageGeometry::cellPadding;
    int found = 0;
    // run() has read all pages, so pagesLaidOut() is the full number here.
    for (int page = 0; page < report.pagesLaidOut(); ++page) {
        for (const ReportDocument::Line& line : report.page(page).lines) {
            // The exempt sale in the list, where the reason's column is narrow.
            if (line.kind != ReportDocument::Line::Kind::Row || line.cells.value(3) != reason)
                continue;
            ++found;
            const QStringList pieces = line.wrapped.at(3);
            QVERIFY(pieces.size() >= 2);
            // Joining the pieces with single spaces must give back the reason: the breaks fall at
            // spaces, and no word is cut or dropped.
            QCOMPARE(pieces.join(' '), reason);
            for (const QString& piece : pieces)
                QVERIFY2(QFontMetricsF(font).horizontalAdvance(piece) <= width, qPrintable(piece));
            // A row of one line is 13 points high, and each further piece adds one textLine. A row
            // with three pieces is therefore 13 points plus two textLine.
            QCOMPARE(line.height, 13 + PageGeometry::textLine * double(pieces.size() - 1));
        }
    }
    // Exactly one row is expected. Without this count the test would also pass if the loop had met
    // no matching line at all.
    QCOMPARE(found, 1);
}

void ReportDocumentTest::paperFollowsTheRegion_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<int>("paper");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    // The language is French and the paper is still Letter, so the country decides and not the
    // language.
    QTest::newRow("Canada") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Britain") << "en_GB" << int(QPageSize::A4);
}

void ReportDocumentTest::paperFollowsTheRegion()
{
    QFETCH(QString, region);
    QFETCH(int, paper);
    Regional regional{QLocale(region)};
    QCOMPARE(int(ReportDocument::regionalPaper(regional.locale()).id()), paper);

    // The PDF file is written on that paper.
    const Services inRegion = servicesOf(m_path, m_clock, regional, m_prompts, m_viewer);
    ReportComponent component(inRegion);
    runReport(component, templatePath("TotalIncome.rpt"),
        YearReports::currentYearFormula(YearReports::Kind::Income));
    // The region is part of the name, so each data row writes a PDF file of its own.
    const QString pdf = m_folder.filePath(region + ".pdf");
    QVERIFY(!m_viewer.last->writePdf(pdf).isError());
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const qsizetype box = content.indexOf("/MediaBox [");
    QVERIFY(box >= 0);
    // "/MediaBox [" has 11 characters, so the text is cut from just behind the bracket up to the
    // closing one. It holds four numbers: left, bottom, right and top.
    const QList<QByteArray> numbers
        = content.mid(box + 11, content.indexOf(']', box) - box - 11).simplified().split(' ');
    const QSizeF expected = QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Point);
    // With the lower left corner at zero, the third and fourth numbers are the width and height.
    // One point of difference is allowed for rounding.
    QVERIFY(qAbs(numbers.value(2).toDouble() - expected.width()) < 1);
    QVERIFY(qAbs(numbers.value(3).toDouble() - expected.height()) < 1);
}

void ReportDocumentTest::writesPdfAndCsv()
{
    run("TotalIncome.rpt", YearReports::currentYearFormula(YearReports::Kind::Income));
    const QString pdf = m_folder.filePath("income.pdf");
    const Result pdfWritten = m_viewer.last->writePdf(pdf);
    QVERIFY2(!pdfWritten.isError(), qPrintable(pdfWritten.description));
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    // The first five bytes identify a PDF file; what the pages hold is not checked here.
    QVERIFY(pdfFile.read(5) == "%PDF-");

    // The rows as one flat table, the sums in a second file.
    const QString csv = m_folder.filePath("income.csv");
    QStringList written;
    // The second argument is filled with the paths written, the rows first. The name of the second
    // file is made from the first: "income.csv" leads to "income totals.csv".
    const Result csvWritten = m_viewer.last->writeCsv(csv, &written);
    QVERIFY2(!csvWritten.isError(), qPrintable(csvWritten.description));
    QCOMPARE(written, (QStringList{csv, m_folder.filePath("income totals.csv")}));
    QFile rows(csv);
    QVERIFY(rows.open(QIODevice::ReadOnly));
    // The mark is checked on the raw bytes, as the text that readText() returns no longer contains
    // it.
    QVERIFY(rows.read(3) == "\xEF\xBB\xBF"); // UTF-8, said so for spreadsheets
    // Dates and amounts are written in a fixed form, 2008-01-10 and 100.00, not in the regional
    // form of the printed page. The category, a group heading there, is repeated as a column.
    QCOMPARE(readText(csv),
        QStringLiteral("Category,Date,Description,Amount\r\n"
                       "Sales,2008-01-10,Counter sale,100.00\r\n"
                       "Sales,2008-02-11,Wholesale,250.50\r\n"
                       "Services,2008-02-20,Repair job,80.00\r\n"));
    QCOMPARE(readText(written.at(1)),
        QStringLiteral("Section,Item,Amount\r\n"
                       "Income by category,Total Sales,350.50\r\n"
                       "Income by category,Total Services,80.00\r\n"
                       "Income by category,Total Income,430.50\r\n"));
}

// A text a spreadsheet would run as a formula is written so that it shows
// as text; numbers keep their minus sign.
void ReportDocumentTest::csvTextsNeverRunAsFormulas_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("cell");
    // A leading =, +, -, @, tab or return puts an apostrophe in front of the text and quotes
    // around the cell.
    QTest::newRow("equals") << "=1+2"
                            << "\"'=1+2\"";
    QTest::newRow("plus") << "+44 20 7946"
                          << "\"'+44 20 7946\"";
    QTest::newRow("minus") << "-5 discount"
                           << "\"'-5 discount\"";
    QTest::newRow("at") << "@SUM(A1)"
                        << "\"'@SUM(A1)\"";
    QTest::newRow("tab") << "\tcmd"
                         << "\"'\tcmd\"";
    QTest::newRow("return") << "\rcmd"
                            << "\"'\rcmd\"";
    // The first character decides, so the same signs further inside leave the cell as it is.
    QTest::newRow("inside is fine") << "a=b+c"
                                    << "a=b+c";
    // This is plain CSV quoting: the inner quotes are doubled and the cell is enclosed, but no
    // apostrophe is added.
    QTest::newRow("quotes") << "the \"rush\" job"
                            << "\"the \"\"rush\"\" job\"";
}

void ReportDocumentTest::csvTextsNeverRunAsFormulas()
{
    QFETCH(QString, description);
    QFETCH(QString, cell);
    Database db;
    QVERIFY(!db.open(m_path).isError());
    // The description is bound as a parameter, so quotes and control characters reach the database
    // unchanged. The negative amount goes in with it to show that numbers are treated differently.
    QVERIFY(!db.execute("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, "
                        "IncomeTran) VALUES ('Sales', ?, -3.5, '2008-02-25', -1)",
                   {description})
                 .isError());
    db.close();
    run("TotalIncome.rpt", YearReports::currentYearFormula(YearReports::Kind::Income));
    const QString csv = m_folder.filePath("cells.csv");
    QVERIFY(!m_viewer.last->writeCsv(csv).isError());
    // The amount stays -3.50, without apostrophe or quotes, although a text starting with a minus
    // would get both.
    const QString expected = "Sales,2008-02-25," + cell + ",-3.50\r\n";
    QVERIFY2(readText(csv).contains(expected), qPrintable(readText(csv)));
}

void ReportDocumentTest::aMissingTemplateIsReportedAndTheNextReportWorks()
{
    // The path points into the temporary folder, where no template of that name exists, instead of
    // the folder of the real templates.
    runReport(*m_component, m_folder.filePath("Summary.rpt"),
        YearReports::currentYearFormula(YearReports::Kind::Summary));
    QVERIFY(!m_viewer.last);
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown().constFirst().title, ReportComponent::messageTitle());
    QVERIFY(m_prompts.shown().constFirst().text.contains("was not found"));
    // The name is cleared after a failed run too, so it cannot carry over into the next report on
    // the same component, which is run below.
    QCOMPARE(m_component->ReportFileName, QString());
    QVERIFY(!run("TotalIncome.rpt", YearReports::currentYearFormula(YearReports::Kind::Income))
                 .isEmpty());
}

void ReportDocumentTest::aRefusedFormulaIsReported()
{
    // The template is a valid one, so the formula is the sole reason for the refusal.
    run("TotalIncome.rpt", "{Income.Desc} = 1");
    QVERIFY(!m_viewer.last);
    QCOMPARE(m_prompts.shown().size(), 1);
    QVERIFY(m_prompts.shown().constFirst().text.contains("refused"));
}

void ReportDocumentTest::templatesThatAreNotValidAreRefused_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("no section") << "title: x\ntable: Income\n";
    QTest::newRow("a bad key") << "table: Income\nsection: detail\ncolour: red\n";
    // The name of the column carries SQL text. It has to match a field of the table, and is
    // refused like the unknown name in the next row.
    QTest::newRow("a field that is SQL")
        << "table: Income\nsection: detail\ncolumn: TranAmt) FROM x -- | A | | 100\n";
    QTest::newRow("an unknown field")
        << "table: Income\nsection: detail\ncolumn: Nothing | A | | 100\n";
    QTest::newRow("an unknown field to select on")
        << "table: Income\nselect on: Nothing number\nsection: detail\ncolumn: TranAmt | A | | "
           "100\n";
    QTest::newRow("a quote not closed")
        << "table: Income\nsection: total\ncolumn: TranAmt | A | \"$#,##0.00 | 100 | sum\n";
    QTest::newRow("a chart that is not known") << "table: Income\nsection: chart\nchart: pie\n";
    QTest::newRow("a sum that is not known")
        << "table: Income\nsection: total\ncolumn: TranAmt | A | currency | 100 | average\n";
    // Either detail section would be accepted by itself; what is refused is that their columns
    // differ.
    QTest::newRow("detail sections with other columns")
        << "table: Income\nsection: detail\ncolumn: TranAmt | A | currency | 100\n"
           "section: detail\ncolumn: Desc | B | | 100\n";
    // The quotes are closed this time, but the pattern has no place for a digit, so an amount
    // could not be shown.
    QTest::newRow("a pattern without digits")
        << "table: Income\nsection: total\ncolumn: TranAmt | A | \"$\" | 100 | sum\n";
}

void ReportDocumentTest::aTemplateThatIsNotAFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("two megabytes") << "huge";
#ifdef Q_OS_UNIX
    // Opening a named pipe for reading waits until something writes to it. The path therefore has
    // to be refused before it is opened that way, or the test would hang.
    QTest::newRow("a pipe") << "pipe";
#endif
}

void ReportDocumentTest::aTemplateThatIsNotAFileIsRefused()
{
    QFETCH(QString, kind);
    const QString path = m_folder.filePath(kind + ".rpt");
    // 2 << 20 is 2,097,152 bytes, the two megabytes of the "huge" row.
    QVERIFY(notAPlainFile(kind, path, 2 << 20, "table: Income\n"));
    runReport(*m_component, path, QString());
    QVERIFY(!m_viewer.last);
    QCOMPARE(m_prompts.shown().size(), 1);
    // This message is not the "not valid" of a broken template: the path is turned down for what
    // it is, whatever text it would hold.
    QVERIFY2(m_prompts.shown().constFirst().text.contains("is not a template file"),
        qPrintable(m_prompts.shown().constFirst().text));
}

void ReportDocumentTest::templatesThatAreNotValidAreRefused()
{
    QFETCH(QString, text);
    const QString path = m_folder.filePath("Broken.rpt");
    QFile file(path);
    // All data rows share one folder and one file name, so the text of the row before must be cut
    // off.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    // Closing writes out what is still buffered, so the report reads the complete template.
    file.close();
    // The formula is empty, yet the one message is about the template, so the template is what
    // gets refused.
    runReport(*m_component, path, QString());
    QVERIFY(!m_viewer.last);
    QCOMPARE(m_prompts.shown().size(), 1);
    QVERIFY2(m_prompts.shown().constFirst().text.contains("not valid"),
        qPrintable(m_prompts.shown().constFirst().text));
}

// Builds the application object that fonts and painting need, then runs the tests. The .moc file
// is included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(ReportDocumentTest)
#include "ReportDocumentTest.moc"
