#include "reports/ReportDocument.h"
#include "common/Clock.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "reports/ReportComponent.h"
#include "reports/ReportViewer.h"
#include "reports/SalesTaxPeriod.h"
#include "reports/YearReports.h"
#include "support/FreshDatabase.h"
#include "support/NotAPlainFile.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

class KeepReports final : public ReportViewer {
public:
    void show(std::unique_ptr<ReportDocument> report) override { last = std::move(report); }
    std::unique_ptr<ReportDocument> last;
};

QString templatePath(const char* name)
{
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
    void writesPdfAndCsv();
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
    FixedClock m_clock{QDate(2008, 3, 1)};
    Regional m_regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedPrompts m_prompts;
    KeepReports m_viewer;
    std::unique_ptr<ReportComponent> m_component;
};

void ReportDocumentTest::init()
{
    m_path = m_folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(m_path));
    m_prompts.clear();
    m_viewer.last.reset();
    m_component
        = std::make_unique<ReportComponent>(m_path, m_clock, m_regional, m_prompts, m_viewer);
    Database db;
    QVERIFY(db.open(m_path));
    QVERIFY(db.execute(
        "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
        "ExpenseTran, MileTran, "
        "Miles, Rate, Tax, Exempt, Reason, Archive) VALUES "
        "('Sales', 'Counter sale', 100, '2008-01-10', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable "
        "Sales', 0),"
        "('Sales', 'Wholesale', 250.5, '2008-02-11', -1, 0, 0, NULL, NULL, 0, -1, 'Sales for "
        "Resale', -1),"
        "('Services', 'Repair job', 80, '2008-02-20', -1, 0, 0, NULL, NULL, 0, -1, 'Bad Debts', 0),"
        "('Sales', 'Old sale', 999, '2007-05-05', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable Sales', 0),"
        "('Rent', 'January rent', -500, '2008-01-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
        "('Rent', 'February rent', -500, '2008-02-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
        "('Telephone', 'Phone bill', -45.25, '2008-02-15', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
        "('Mileage', 'Supplier trip', -58.2, '2008-02-02', 0, 0, -1, 120, 0.485, 0, 0, NULL, 0),"
        "('Mileage', 'Bank', -16.01, '2008-02-03', 0, 0, -1, 33, 0.485, 0, 0, NULL, 0)"));
}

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
    QCOMPARE(text.mid(4),
        (QStringList{"Income by category", "Date | Description | Amount", "Sales",
            "1/10/2008 | Counter sale | $100.00", "2/11/2008 | Wholesale | $250.50",
            "Total Sales | $350.50", "Services", "2/20/2008 | Repair job | $80.00",
            "Total Services | $80.00", "Total Income | $430.50", "Page 1"}));
}

void ReportDocumentTest::totalExpensesAndMileage()
{
    const QStringList expenses = run(
        "TotalExpenses.rpt", YearReports::typedYearFormula(YearReports::Kind::Expenses, 2008));
    QVERIFY(expenses.contains("Total Rent | ($1,000.00)"));
    QVERIFY(expenses.contains("Total Telephone | ($45.25)"));
    QVERIFY(expenses.contains("Total Expenses | ($1,045.25)"));
    const QStringList mileage
        = run("TotalMileage.rpt", YearReports::currentYearFormula(YearReports::Kind::Mileage));
    QVERIFY(mileage.contains("2/2/2008 | Supplier trip | 120 | 0.485 | ($58.20)"));
    QVERIFY2(mileage.contains("Total Mileage | 153 | ($74.21)"), qPrintable(mileage.join('\n')));
    QCOMPARE(
        run("TotalMileage.rpt", YearReports::typedYearFormula(YearReports::Kind::Mileage, 2006))
            .filter("Total Mileage |"),
        QStringList{"Total Mileage | 0 | $0.00"});
}

void ReportDocumentTest::summaryShowsCategoriesMileageTheResultAndAChart()
{
    const QStringList text
        = run("Summary.rpt", YearReports::currentYearFormula(YearReports::Kind::Summary));
    for (const char* line : {"Sales | $350.50", "Services | $80.00", "Total Income | $430.50",
             "Rent | ($1,000.00)", "Total Expenses | ($1,045.25)", "Total Mileage | ($74.21)",
             "Net Profit (Loss) | ($688.96)"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    const QStringList chart = text.filter("Chart:");
    QCOMPARE(chart.size(), 1);
    QVERIFY2(chart.constFirst().startsWith("Chart: 100/500 330.5/619.46 0/0"),
        qPrintable(chart.constFirst()));
}

void ReportDocumentTest::salesTaxReportTotalsExemptionsByReason()
{
    const QStringList text = run("MonthlyIncomeExmpt.rpt", SalesTaxPeriod::formula(2008, 2, 2));
    QCOMPARE(text.at(2), QStringLiteral("February 2008"));
    for (const char* line : {"Taxed Sales | $0.00", "Bad Debts | $80.00",
             "Sales for Resale | $250.50", "Total Exempt Sales | $330.50", "Total Sales | $330.50",
             "2/11/2008 | Sales | Wholesale | Sales for Resale | $250.50"})
        QVERIFY2(text.contains(QLatin1String(line)), line);
    const QStringList year = run("MonthlyIncomeExmpt.rpt", SalesTaxPeriod::formula(2008, 1, 12));
    QVERIFY(year.contains("Taxed Sales | $100.00"));
    QVERIFY(year.contains("Total Sales | $430.50"));
}

void ReportDocumentTest::longReportsRunOverPagesWithTheirHeading()
{
    Database db;
    QVERIFY(db.open(m_path));
    QVERIFY(
        db.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                   "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran) "
                   "SELECT 'Sales', 'sale ' || i, 1, '2008-01-02', -1 FROM n"));
    db.close();
    runReport(*m_component, templatePath("TotalIncome.rpt"),
        YearReports::currentYearFormula(YearReports::Kind::Income));
    ReportDocument& report = *m_viewer.last;
    QCOMPARE(report.pagesLaidOut(), 1); // only what is shown is laid out
    QVERIFY(!report.isComplete());
    const int pages = report.pageCount();
    QVERIFY(pages >= 5);
    double listed = 0;
    for (int page = 0; page < pages; ++page) {
        const QStringList text = report.pageText(page);
        QCOMPARE(text.at(1), QStringLiteral("Total Income"));
        QCOMPARE(text.constLast(), QStringLiteral("Page %1").arg(page + 1));
        for (const QString& line : text) {
            if (line.count(" | ") == 2 && line.contains("/2008"))
                listed += m_regional.toNumber(line.section(" | ", 2)).value_or(0);
        }
    }
    QCOMPARE(listed, 730.5);
    QVERIFY(allText().contains("Total Income | $730.50"));
}

void ReportDocumentTest::writesPdfAndCsv()
{
    run("TotalIncome.rpt", YearReports::currentYearFormula(YearReports::Kind::Income));
    const QString pdf = m_folder.filePath("income.pdf");
    const Result pdfWritten = m_viewer.last->writePdf(pdf);
    QVERIFY2(!pdfWritten.isError(), qPrintable(pdfWritten.description));
    QFile pdfFile(pdf);
    QVERIFY(pdfFile.open(QIODevice::ReadOnly));
    QVERIFY(pdfFile.read(5) == "%PDF-");
    const QString csv = m_folder.filePath("income.csv");
    const Result csvWritten = m_viewer.last->writeCsv(csv);
    QVERIFY2(!csvWritten.isError(), qPrintable(csvWritten.description));
    QFile csvFile(csv);
    QVERIFY(csvFile.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(csvFile.readAll());
    QVERIFY2(content.contains("Transaction,Date,Description,Amount\n"), qPrintable(content));
    QVERIFY2(content.contains("Sales,2/11/2008,Wholesale,$250.50\n"), qPrintable(content));
    QVERIFY(content.contains(",Total Income,,$430.50\n"));
}

void ReportDocumentTest::aMissingTemplateIsReportedAndTheNextReportWorks()
{
    runReport(*m_component, m_folder.filePath("Summary.rpt"),
        YearReports::currentYearFormula(YearReports::Kind::Summary));
    QVERIFY(!m_viewer.last);
    QCOMPARE(m_prompts.shown().size(), 1);
    QCOMPARE(m_prompts.shown().constFirst().title, ReportComponent::messageTitle());
    QVERIFY(m_prompts.shown().constFirst().text.contains("was not found"));
    QCOMPARE(m_component->ReportFileName, QString());
    QVERIFY(!run("TotalIncome.rpt", YearReports::currentYearFormula(YearReports::Kind::Income))
                 .isEmpty());
}

void ReportDocumentTest::aRefusedFormulaIsReported()
{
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
    QTest::newRow("a field that is SQL")
        << "table: Income\nsection: detail\ncolumn: TranAmt) FROM x -- | A | | 100\n";
    QTest::newRow("an unknown field")
        << "table: Income\nsection: detail\ncolumn: Nothing | A | | 100\n";
    QTest::newRow("an unknown field to select on")
        << "table: Income\nselect on: Nothing number\nsection: detail\ncolumn: TranAmt | A | | "
           "100\n";
    QTest::newRow("a quote not closed")
        << "table: Income\nsection: total\ncolumn: TranAmt | A | \"$#,##0.00 | 100 | sum\n";
    QTest::newRow("a pattern without digits")
        << "table: Income\nsection: total\ncolumn: TranAmt | A | \"$\" | 100 | sum\n";
}

void ReportDocumentTest::aTemplateThatIsNotAFileIsRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("two megabytes") << "huge";
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe") << "pipe";
#endif
}

void ReportDocumentTest::aTemplateThatIsNotAFileIsRefused()
{
    QFETCH(QString, kind);
    const QString path = m_folder.filePath(kind + ".rpt");
    QVERIFY(notAPlainFile(kind, path, 2 << 20, "table: Income\n"));
    runReport(*m_component, path, QString());
    QVERIFY(!m_viewer.last);
    QCOMPARE(m_prompts.shown().size(), 1);
    QVERIFY2(m_prompts.shown().constFirst().text.contains("is not a template file"),
        qPrintable(m_prompts.shown().constFirst().text));
}

void ReportDocumentTest::templatesThatAreNotValidAreRefused()
{
    QFETCH(QString, text);
    const QString path = m_folder.filePath("Broken.rpt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();
    runReport(*m_component, path, QString());
    QVERIFY(!m_viewer.last);
    QCOMPARE(m_prompts.shown().size(), 1);
    QVERIFY2(m_prompts.shown().constFirst().text.contains("not valid"),
        qPrintable(m_prompts.shown().constFirst().text));
}

QTEST_MAIN(ReportDocumentTest)
#include "ReportDocumentTest.moc"
