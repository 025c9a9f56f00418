// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ReportPreview.h"
#include "reports/ReportDocument.h"
#include "reports/YearReports.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The Total Income report of a book with enough sales for several pages.
std::unique_ptr<ReportPreview> longReport(MainWindowFixture& f)
{
    // The recursive query counts i from 1 to 150 and writes one sale for each i, with i as the
    // amount and "sale i" as the text. The amounts therefore add up to 150 * 151 / 2 = 11325, the
    // total looked for in the exported totals file.
    f.env.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 150) "
              "INSERT INTO Income (\"Transaction\", TranAmt, TranDate, IncomeTran, \"Desc\") "
              "SELECT 'Sales', i, '2008-02-01', -1, 'sale ' || i FROM n");
    f.window->menu.mmuTotIncYTD->trigger();
    // back() on an empty list is undefined, so a command that opened no report stops the program
    // here.
    if (f.env.reportViewer.shown.empty())
        qFatal("no report");
    // The fixture's viewer keeps an empty pointer in this place; the report now belongs to the
    // preview. Callers declare the fixture before the preview, so the preview is destroyed first,
    // while the services it was given still exist.
    std::unique_ptr<ReportDocument> report = std::move(f.env.reportViewer.shown.back());
    return std::make_unique<ReportPreview>(std::move(report), f.env.services);
}

QPushButton* button(ReportPreview& preview, const char* text)
{
    // The whole text must match, so ">" does not find ">|". qFatal ends the program, which is why
    // no return follows the loop.
    for (QPushButton* found : preview.findChildren<QPushButton*>()) {
        if (found->text() == QLatin1String(text))
            return found;
    }
    qFatal("no button %s", text);
}

} // namespace

// The report's preview: paging, zoom, and the files it writes.
class ReportPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pagesForwardAndBackAndKnowsTheEnd();
    void learnsThePageCountWhileTheUserReads();
    void zoomScalesThePage();
    void writesThePdfTheCsvAndTheWorkbookOrSaysWhyNot();
};

// Page indexes count from 0 and the label from 1: index 1 reads "Page 2". The label has no "of N"
// until the jump to the last page makes the count known.
void ReportPreviewTest::pagesForwardAndBackAndKnowsTheEnd()
{
    MainWindowFixture f;
    const std::unique_ptr<ReportPreview> preview = longReport(f);
    QCOMPARE(preview->currentPage(), 0);
    QVERIFY(!button(*preview, "<")->isEnabled());
    button(*preview, ">")->click();
    QCOMPARE(preview->currentPage(), 1);
    QCOMPARE(preview->pageNumber->text(), QStringLiteral("Page 2"));
    button(*preview, ">|")->click();
    const int last = preview->report().pageCount() - 1;
    // With three pages or more, the "Page 2" seen above was not the last page.
    QVERIFY(last >= 2);
    QCOMPARE(preview->currentPage(), last);
    // arg() puts the number in both places of %1: with last = 2 the text is "Page 3 of 3".
    QCOMPARE(preview->pageNumber->text(), QStringLiteral("Page %1 of %1").arg(last + 1));
    QVERIFY(!button(*preview, ">")->isEnabled());
    button(*preview, "|<")->click();
    QCOMPARE(preview->currentPage(), 0);
    QCOMPARE(preview->pageNumber->text(), QStringLiteral("Page 1 of %1").arg(last + 1));
}

void ReportPreviewTest::learnsThePageCountWhileTheUserReads()
{
    MainWindowFixture f;
    const std::unique_ptr<ReportPreview> preview = longReport(f);
    QVERIFY(!preview->report().isComplete());
    QCOMPARE(preview->pageNumber->text(), QStringLiteral("Page 1"));
    // QTRY_VERIFY runs the event loop while it waits, and the remaining pages are laid out
    // meanwhile. The checks before it must come first, while the report is still incomplete.
    QTRY_VERIFY(preview->report().isComplete());
    const int pages = preview->report().pagesLaidOut();
    QVERIFY(pages >= 3);
    QCOMPARE(preview->pageNumber->text(), QStringLiteral("Page 1 of %1").arg(pages));
    // The first page was laid out before the count was known, yet its own last text must carry the
    // count too.
    QCOMPARE(preview->report().pageText(0).constLast(), QStringLiteral("Page 1 of %1").arg(pages));
}

void ReportPreviewTest::zoomScalesThePage()
{
    MainWindowFixture f;
    const std::unique_ptr<ReportPreview> preview = longReport(f);
    const int atHundred = preview->pageView->pixmap().width();
    // The entries are found by their percentage, held as item data, and not by their place or
    // their text.
    preview->zoom->setCurrentIndex(preview->zoom->findData(200));
    QCOMPARE(preview->pageView->pixmap().width(), 2 * atHundred);
    preview->zoom->setCurrentIndex(preview->zoom->findData(50));
    // Half of an odd width is not a whole number, so one pixel of difference is allowed.
    QVERIFY(qAbs(preview->pageView->pixmap().width() - atHundred / 2) <= 1);
}

// The number of prompts is a running count: one after the PDF and the CSV, two after the refused
// CSV, still two after the workbook, three after the refused workbook. A step put in between that
// prompts shifts the later numbers.
void ReportPreviewTest::writesThePdfTheCsvAndTheWorkbookOrSaysWhyNot()
{
    MainWindowFixture f;
    const std::unique_ptr<ReportPreview> preview = longReport(f);
    QTemporaryDir folder;
    QVERIFY(preview->savePdf(folder.filePath("report.pdf")));
    QFile pdf(folder.filePath("report.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes.
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(preview->exportCsv(folder.filePath("report.csv")));
    QFile csv(folder.filePath("report.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().contains("sale 150"));
    QFile totals(folder.filePath("report totals.csv"));
    QVERIFY(totals.open(QIODevice::ReadOnly));
    QVERIFY(totals.readAll().contains("Total Income,11325.00"));
    // The user is told where the second file went.
    QCOMPARE(f.env.prompts.shown().size(), 1);
    QVERIFY(f.env.prompts.shown().constFirst().text.contains("report totals.csv"));

    QVERIFY(!preview->exportCsv(folder.filePath("no/such/folder/report.csv")));
    QCOMPARE(f.env.prompts.shown().size(), 2);
    QVERIFY(f.env.prompts.shown().constLast().text.contains("could not be written"));

    // The workbook: one file, a zip of sheets, and nothing said.
    QVERIFY(preview->exportXlsx(folder.filePath("report.xlsx")));
    QFile xlsx(folder.filePath("report.xlsx"));
    QVERIFY(xlsx.open(QIODevice::ReadOnly));
    QVERIFY(xlsx.read(2) == "PK");
    QCOMPARE(f.env.prompts.shown().size(), 2);
    QVERIFY(!preview->exportXlsx(folder.filePath("no/such/folder/report.xlsx")));
    QCOMPARE(f.env.prompts.shown().size(), 3);
    QVERIFY(f.env.prompts.shown().constLast().text.contains("could not be written"));
}

QTEST_MAIN(ReportPreviewTest)
#include "ReportPreviewTest.moc"
