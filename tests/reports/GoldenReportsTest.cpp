// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Clock.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "reports/ReportComponent.h"
#include "reports/ReportDocument.h"
#include "reports/ReportViewer.h"
#include "reports/SalesTaxPeriod.h"
#include "reports/YearReports.h"
#include "support/ScriptedPrompts.h"
#include "support/TestBook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Takes ownership of the report instead of displaying it, so the test can read its pages and write
// its CSV after the run. A second report would replace the first, and the pointer stays null if
// none arrives.
class KeepReport final : public ReportViewer {
public:
    void show(std::unique_ptr<ReportDocument> report) override { last = std::move(report); }
    std::unique_ptr<ReportDocument> last;
};

// The selection each template is run with, as the program's commands give it.
QString formulaFor(const QString& name)
{
    using YearReports::Kind;
    if (name == "TotalIncome.rpt")
        return YearReports::currentYearFormula(Kind::Income);
    if (name == "TotalExpenses.rpt")
        return YearReports::typedYearFormula(Kind::Expenses, 2008);
    if (name == "TotalMileage.rpt")
        return YearReports::currentYearFormula(Kind::Mileage);
    if (name == "Summary.rpt")
        return YearReports::currentYearFormula(Kind::Summary);
    if (name == "MileageLog.rpt")
        return YearReports::typedYearFormula(Kind::Mileage, 2008);
    if (name == "MonthlyIncomeExmpt.rpt")
        return SalesTaxPeriod::formula(2008, 1, 3);
    // An empty selection marks a template that has no entry above. The test stops on it, so a new
    // template cannot run unfiltered by accident.
    return {};
}

// A file that cannot be opened gives the same empty result as an empty file, so the comparison
// below checks that the expected file exists first.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every report template over a small book, in three regions, compared line
// by line with the pages and the CSV files checked in under
// tests/reports/expected. After an intended change of a report, write them
// anew with
//   QUILLMARK_REWRITE_EXPECTED=1 build-test/tests/GoldenReportsTest
// and look at the difference before committing it.
class GoldenReportsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this once before the other slots and skips them if it fails. The rows all
    // share the one book filled here.
    void initTestCase();
    void everyTemplateGivesItsExpectedPagesAndCsv_data();
    void everyTemplateGivesItsExpectedPagesAndCsv();

private:
    // Holds the book and the CSV files, and is deleted with its contents when the test object
    // goes.
    QTemporaryDir m_folder;
    QString m_book;
};

void GoldenReportsTest::initTestCase()
{
    m_book = m_folder.filePath("Quillmark.mdb");
    // The path asked for is replaced by the one freshBook returns, which is what must be opened
    // from here on. An empty path means the book could not be made.
    m_book = freshBook(m_book);
    QVERIFY(!m_book.isEmpty());
    Database db;
    QVERIFY(!db.open(m_book).isError());
    // The rows carry awkward cases: a comma, double quotes, a leading equals sign, an umlaut, an
    // ampersand and a reason long enough to strain a column. The 2007 rows lie outside the 2008
    // selections. Flags are stored as -1 for true, and costs are negative. Mileage amounts are
    // miles times rate, rounded to cents: 33 at 0.485 is 16.005, stored as -16.01.
    QVERIFY(
        !db
             .execute(forTestBook(
                 "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
                 "ExpenseTran, MileTran, Miles, Rate, Tax, Exempt, Reason, Archive) VALUES "
                 "('Sales', 'Counter sale', 100, '2008-01-10', -1, 0, 0, NULL, NULL, -1, 0, "
                 "'Taxable Sales', 0),"
                 "('Sales', 'Wholesale, boxed', 250.5, '2008-02-11', -1, 0, 0, NULL, NULL, 0, -1, "
                 "'Sold to a registered reseller who holds a valid resale certificate on file, "
                 "number 12-3456789', -1),"
                 "('Services', 'Repair \"rush\" job', 80, '2008-02-20', -1, 0, 0, NULL, NULL, 0, "
                 "-1, "
                 "'Bad Debts', 0),"
                 "('Services', '=1+2', 12.5, '2008-02-21', -1, 0, 0, NULL, NULL, -1, 0, "
                 "'Taxable Sales', 0),"
                 "('Sales', 'Old sale', 999, '2007-05-05', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable "
                 "Sales', 0),"
                 "('Rent', 'January rent', -500, '2008-01-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, "
                 "0),"
                 "('Rent', 'February rent', -500, '2008-02-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, "
                 "0),"
                 "('Rent', 'Last year''s rent', -450, '2007-02-01', 0, -1, 0, NULL, NULL, 0, 0, "
                 "NULL, 0),"
                 "('Telephone', 'Phone bill, Müller & Söhne', -45.25, '2008-02-15', 0, -1, 0, "
                 "NULL, NULL, "
                 "0, 0, NULL, 0),"
                 "('Mileage', 'Supplier trip', -58.2, '2008-02-02', 0, 0, -1, 120, 0.485, 0, 0, "
                 "NULL, 0),"
                 "('Mileage', 'Bank', -16.01, '2008-02-03', 0, 0, -1, 33, 0.485, 0, 0, NULL, 0),"
                 "('Mileage', 'Post office', -12.37, '2008-02-05', 0, 0, -1, 25.5, 0.485, 0, 0, "
                 "NULL, 0)"))
             .isError());
}

void GoldenReportsTest::everyTemplateGivesItsExpectedPagesAndCsv_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("region");
    const QStringList templates
        = QDir(QStringLiteral(QUILLMARK_TEMPLATES_DIR)).entryList({"*.rpt"}, QDir::Files);
    // Without this check a wrong or empty folder would leave no rows to compare.
    QVERIFY(!templates.isEmpty());
    for (const QString& name : templates) {
        // Each template gets three rows, named like "Summary.rpt de_DE", so a failure shows both
        // the template and the region.
        for (const char* region : {"en_US", "de_DE", "en_GB"})
            QTest::addRow("%s %s", qPrintable(name), region) << name << QString::fromLatin1(region);
    }
}

void GoldenReportsTest::everyTemplateGivesItsExpectedPagesAndCsv()
{
    QFETCH(QString, name);
    QFETCH(QString, region);
    const QString formula = formulaFor(name);
    QVERIFY2(!formula.isEmpty(), "a new template needs its selection here and its expected files");

    // The fixed day keeps the printed date the same on every run, and it falls in the year of most
    // of the book's rows.
    FixedClock clock{QDate(2008, 3, 1)};
    Regional regional{QLocale(region)};
    ScriptedPrompts prompts;
    KeepReport viewer;
    const Services services = servicesOf(m_book, clock, regional, prompts, viewer);
    ReportComponent component(services);
    runReport(component, QStringLiteral(QUILLMARK_TEMPLATES_DIR "/") + name, formula);
    // A prompt counts as a failure. Checking this before the viewer puts the prompt's own message
    // in the test log, rather than just a missing report.
    QVERIFY2(prompts.shown().isEmpty(), qPrintable(prompts.messages().join('\n')));
    QVERIFY(viewer.last);

    QStringList pages;
    // Pages are counted from zero but headed from one, so page 0 appears under "--- page 1 ---".
    for (int page = 0; page < viewer.last->pageCount(); ++page)
        pages << QStringLiteral("--- page %1 ---").arg(page + 1) << viewer.last->pageText(page);
    const QByteArray text = pages.join('\n').toUtf8() + '\n';

    // Amounts and dates follow the region: no dollar outside the US, and the
    // date printed in the region's own short format.
    if (region != "en_US")
        QVERIFY2(!text.contains('$'), text.constData());
    const QString printed
        = QStringLiteral("Printed ") + clock.today().toString(regional.shortDateFormat());
    // The list compares whole entries, so the date line must stand alone, with nothing else on it.
    QVERIFY2(pages.contains(printed), qPrintable(printed));

    // The CSV files follow the region's convention: a comma between cells
    // and a decimal point, or where the decimal mark is a comma (Germany), a
    // semicolon between cells; dates are ISO everywhere.
    const QString convention = QLatin1String(
        regional.locale().decimalPoint() == QStringLiteral(",") ? ".semicolon" : "");
    const QString base = QFileInfo(name).baseName();
    // Each region writes into its own subfolder, so the rows for one template do not overwrite
    // each other's files.
    const QString csvPath = m_folder.filePath(region + "/" + base + ".csv");
    QVERIFY(QDir().mkpath(QFileInfo(csvPath).path()));
    QStringList written;
    // One report may write several CSV files; the paths collected here decide which ones are
    // compared.
    const Result done = viewer.last->writeCsv(csvPath, &written);
    QVERIFY2(!done.isError(), qPrintable(done.description));
    QVERIFY(!written.isEmpty());

    // Page text has one expected file per region, such as Summary.de_DE.txt.
    QList<std::pair<QString, QByteArray>> files{{base + "." + region + ".txt", text}};
    // CSV files are told apart by convention only, so en_US and en_GB are held to the same
    // expected file, while de_DE has its own with ".semicolon" in the name.
    for (const QString& path : std::as_const(written))
        files.append({QFileInfo(path).completeBaseName() + convention + ".csv", readAll(path)});
    const QString expected = QStringLiteral(QUILLMARK_EXPECTED_DIR "/");
    for (const auto& [file, contents] : files) {
        // Only the value 1 turns rewriting on. The block ends before the comparison, which closes
        // the file and flushes it, so the check below reads the new contents. A row that fails an
        // earlier check returns before it can rewrite anything.
        if (qEnvironmentVariableIntValue("QUILLMARK_REWRITE_EXPECTED") == 1) {
            QFile out(expected + file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(contents);
            qInfo("rewrote %s", qPrintable(out.fileName()));
        }
        QVERIFY2(QFile::exists(expected + file), qPrintable(file));
        // Both sides are decoded from UTF-8 so that a mismatch is reported as readable text.
        QCOMPARE(QString::fromUtf8(contents), QString::fromUtf8(readAll(expected + file)));
    }
}

QTEST_MAIN(GoldenReportsTest)
#include "GoldenReportsTest.moc"
