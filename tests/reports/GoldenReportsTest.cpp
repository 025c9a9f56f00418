#include "common/Clock.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "reports/ReportComponent.h"
#include "reports/ReportDocument.h"
#include "reports/ReportViewer.h"
#include "reports/SalesTaxPeriod.h"
#include "reports/YearReports.h"
#include "support/FreshDatabase.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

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
    if (name == "MonthlyIncomeExmpt.rpt")
        return SalesTaxPeriod::formula(2008, 1, 3);
    return {};
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Every report template over a small book, compared line by line with the
// pages and the CSV checked in under tests/reports/expected. After an
// intended change of a report, write them anew with
//   QUILLMARK_REWRITE_EXPECTED=1 build-test/tests/GoldenReportsTest
// and look at the difference before committing it.
class GoldenReportsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTemplateGivesItsExpectedPagesAndCsv_data();
    void everyTemplateGivesItsExpectedPagesAndCsv();

private:
    QTemporaryDir m_folder;
    QString m_book;
};

void GoldenReportsTest::initTestCase()
{
    m_book = m_folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(m_book));
    Database db;
    QVERIFY(db.open(m_book));
    QVERIFY(db.execute(
        "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
        "ExpenseTran, MileTran, Miles, Rate, Tax, Exempt, Reason, Archive) VALUES "
        "('Sales', 'Counter sale', 100, '2008-01-10', -1, 0, 0, NULL, NULL, -1, 0, "
        "'Taxable Sales', 0),"
        "('Sales', 'Wholesale, boxed', 250.5, '2008-02-11', -1, 0, 0, NULL, NULL, 0, -1, "
        "'Sales for Resale', -1),"
        "('Services', 'Repair \"rush\" job', 80, '2008-02-20', -1, 0, 0, NULL, NULL, 0, -1, "
        "'Bad Debts', 0),"
        "('Sales', 'Old sale', 999, '2007-05-05', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable Sales', 0),"
        "('Rent', 'January rent', -500, '2008-01-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
        "('Rent', 'February rent', -500, '2008-02-01', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
        "('Telephone', 'Phone bill', -45.25, '2008-02-15', 0, -1, 0, NULL, NULL, 0, 0, NULL, 0),"
        "('Mileage', 'Supplier trip', -58.2, '2008-02-02', 0, 0, -1, 120, 0.485, 0, 0, NULL, 0),"
        "('Mileage', 'Bank', -16.01, '2008-02-03', 0, 0, -1, 33, 0.485, 0, 0, NULL, 0)"));
}

void GoldenReportsTest::everyTemplateGivesItsExpectedPagesAndCsv_data()
{
    QTest::addColumn<QString>("name");
    const QStringList templates
        = QDir(QStringLiteral(QUILLMARK_TEMPLATES_DIR)).entryList({"*.rpt"}, QDir::Files);
    QVERIFY(!templates.isEmpty());
    for (const QString& name : templates)
        QTest::newRow(qPrintable(name)) << name;
}

void GoldenReportsTest::everyTemplateGivesItsExpectedPagesAndCsv()
{
    QFETCH(QString, name);
    const QString formula = formulaFor(name);
    QVERIFY2(!formula.isEmpty(), "a new template needs its selection here and its expected files");

    FixedClock clock{QDate(2008, 3, 1)};
    const Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedPrompts prompts;
    KeepReport viewer;
    ReportComponent component(m_book, clock, regional, prompts, viewer);
    runReport(component, QStringLiteral(QUILLMARK_TEMPLATES_DIR "/") + name, formula);
    QVERIFY2(prompts.shown().isEmpty(), qPrintable(prompts.messages().join('\n')));
    QVERIFY(viewer.last);

    QStringList pages;
    for (int page = 0; page < viewer.last->pageCount(); ++page)
        pages << QStringLiteral("--- page %1 ---").arg(page + 1) << viewer.last->pageText(page);
    const QByteArray text = pages.join('\n').toUtf8() + '\n';
    const QString csvPath = m_folder.filePath(name + ".csv");
    const Result written = viewer.last->writeCsv(csvPath);
    QVERIFY2(!written.isError(), qPrintable(written.description));
    const QByteArray csv = readAll(csvPath);

    const QString expected
        = QStringLiteral(QUILLMARK_EXPECTED_DIR "/") + QFileInfo(name).baseName();
    if (qEnvironmentVariableIntValue("QUILLMARK_REWRITE_EXPECTED") == 1) {
        for (const auto& [suffix, contents] : {std::pair{".txt", text}, std::pair{".csv", csv}}) {
            QFile file(expected + QLatin1String(suffix));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
        }
        qInfo("rewrote %s.txt and .csv", qPrintable(expected));
    }
    QCOMPARE(QString::fromUtf8(text), QString::fromUtf8(readAll(expected + ".txt")));
    QCOMPARE(QString::fromUtf8(csv), QString::fromUtf8(readAll(expected + ".csv")));
}

QTEST_GUILESS_MAIN(GoldenReportsTest)
#include "GoldenReportsTest.moc"
