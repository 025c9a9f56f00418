// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Clock.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "reports/ReportComponent.h"
#include "reports/ReportDocument.h"
#include "reports/ReportViewer.h"
#include "reports/SpreadsheetFiles.h"
#include "reports/YearReports.h"
#include "support/FreshDatabase.h"
#include "support/ScriptedPrompts.h"
#include "support/TestBook.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Prints one small income report in several regions, exports it as CSV or as a workbook, and
// checks what a spreadsheet finds in the cells. initTestCase makes the book once, and incomeReport
// opens a new report from it for each test that needs one. throughCalc sends an exported file
// through LibreOffice, and readCells lists a workbook's cells by address. The total as printed is
// the measure for the sums. The tests share one temporary folder, so the files they write there
// need names of their own. The currency formats are checked without a report.
class KeepReport final : public ReportViewer {
public:
    void show(std::unique_ptr<ReportDocument> report) override { last = std::move(report); }
    std::unique_ptr<ReportDocument> last;
};

struct Cell {
    QString kind; // formula, number or text
    QString value;
    QString format; // the number format's code, or "builtin N"
};
using Cells = QMap<QString, Cell>;

// The cells of one sheet of a workbook, as tests/reports/xlsx_cells.py reads them.
Cells readCells(const QString& xlsx, int sheet = 1)
{
    QProcess reader;
    reader.start(QStringLiteral("python3"),
        {QStringLiteral(QUILLMARK_XLSX_READER), xlsx, QString::number(sheet)});
    // QVERIFY returns without a value, so it cannot be used in a function that returns one. The
    // helpers here end the program with qFatal instead.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        qFatal("the workbook could not be read: %s", reader.readAllStandardError().constData());
    Cells cells;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.split('\t');
        // Lines that do not have four parts are passed over, such as the empty one after the last
        // line break. The value comes with one extra character at each end, which mid() takes off;
        // spaces at the ends of a text stay visible that way.
        if (parts.size() == 4)
            cells.insert(parts.at(0),
                {parts.at(1), parts.at(2).mid(1, parts.at(2).size() - 2), parts.at(3)});
    }
    return cells;
}

// The day a spreadsheet counts for a date.
int serialOf(const QDate& date)
{
    // Day 0 is 30 December 1899, so 1 January 1900 is day 2 and 21 February 2008 is day 39499.
    return static_cast<int>(QDate(1899, 12, 30).daysTo(date));
}

} // namespace

// The exported reports opened by a real spreadsheet: LibreOffice Calc reads
// the CSV file (as a German user's Calc does) or the workbook and writes
// them again as .xlsx, whose cells show what Calc made of each value.
class SpreadsheetTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this by its name once, before the tests, and runs none of them if it fails.
    void initTestCase();
    void calcAddsUpTheAmountsAndKeepsTextsAsText_data();
    void calcAddsUpTheAmountsAndKeepsTextsAsText();
    void theWorkbooksSecondSheetHoldsTheTotals();
    void aWorkbookThatCannotBeWrittenLeavesNothing();
    void amountsTakeTheRegionsCurrencyFormat_data();
    void amountsTakeTheRegionsCurrencyFormat();

private:
    // The income report of a small book, in a region (which must outlive
    // the report); reportTotal: its "Total Income" as printed.
    std::unique_ptr<ReportDocument> incomeReport(const Regional& regional, double& reportTotal);
    // The file as Calc reads it (with the CSV filter given) and writes it
    // again as .xlsx.
    QString throughCalc(const QString& file, const QString& filter, const QLocale& locale);

    // Lives as long as the test object and is removed with it. It holds the book, the exported
    // files, Calc's output and Calc's profile.
    QTemporaryDir m_folder;
    // The path of the book, which initTestCase fills and the reports read.
    QString m_book;
    // The path of the LibreOffice program, as found on the search path.
    QString m_soffice;
};

void SpreadsheetTest::initTestCase()
{
    m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!m_soffice.isEmpty(), "LibreOffice is missing: run scripts/install-deps");
    m_book = m_folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(m_book));
    Database db;
    QVERIFY(!db.open(m_book).isError());
    // The third description holds the semicolon that separates fields in the German CSV file,
    // besides quotes and an umlaut. The others begin with characters that start a formula, except
    // the plain counter sale. The amounts add up to 1627.42, with one of them negative.
    QVERIFY(!db.execute("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, "
                        "IncomeTran) VALUES "
                        "('Sales', 'Counter sale', 1305.02, '2008-01-10', -1),"
                        "('Sales', '=1+2', 250.5, '2008-02-11', -1),"
                        "('Sales', 'Müller, \"boxed\"; paid', 0.1, '2008-02-12', -1),"
                        "('Services', '@SUM(D2:D3)', 80.2, '2008-02-20', -1),"
                        "('Refunds Received', '-Returned goods', -8.4, '2008-02-21', -1)")
                 .isError());
    // The book is closed before the reports open the same file.
    db.close();
}

std::unique_ptr<ReportDocument> SpreadsheetTest::incomeReport(
    const Regional& regional, double& reportTotal)
{
    // The report takes the current year, and this date makes that 2008, the year of the rows.
    FixedClock clock{QDate(2008, 3, 1)};
    ScriptedPrompts prompts;
    KeepReport viewer;
    const Services services = servicesOf(m_book, clock, regional, prompts, viewer);
    ReportComponent component(services);
    runReport(component, QStringLiteral(QUILLMARK_TEMPLATES_DIR "/TotalIncome.rpt"),
        YearReports::currentYearFormula(YearReports::Kind::Income));
    // runReport hands the report to the viewer, so an empty pointer means that none was opened.
    if (!viewer.last)
        qFatal("the report did not open");
    const QStringList total = viewer.last->pageText(0).filter("Total Income |");
    // The text after the first " | " is the amount, read back by the region it was printed in. The
    // total is 0 unless exactly one line matches, and 0 is no possible total of this book.
    reportTotal = total.size() == 1 ? *regional.toNumber(total.constFirst().section(" | ", 1)) : 0;
    // last is a member of the viewer and not a local variable, so it is not moved without
    // std::move, and a unique_ptr cannot be copied.
    return std::move(viewer.last);
}

QString SpreadsheetTest::throughCalc(
    const QString& file, const QString& filter, const QLocale& locale)
{
    // Calc's file has the same name as the one it reads. In a folder of its own it cannot
    // overwrite an exported workbook, which would otherwise be both input and output.
    const QString out = m_folder.filePath("calc");
    QDir().mkpath(out);
    QProcess calc;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL goes before LANG and the other locale variables, so a setting of the machine running
    // the test does not decide. For German both become "de_DE.UTF-8". The environment must be set
    // before the process starts.
    environment.insert("LANG", locale.name() + ".UTF-8");
    environment.insert("LC_ALL", locale.name() + ".UTF-8");
    calc.setProcessEnvironment(environment);
    // With a profile of its own, the run does not meet a LibreOffice that the user has open. The
    // profile is kept for later calls.
    QStringList arguments{
        "-env:UserInstallation=" + QUrl::fromLocalFile(m_folder.filePath("profile")).toString(),
        "--headless"};
    // A workbook needs no import filter, so its callers pass an empty string.
    if (!filter.isEmpty())
        arguments << "--infilter=" + filter;
    arguments << "--convert-to"
              << "xlsx"
              << "--outdir" << out << file;
    calc.start(m_soffice, arguments);
    // Three minutes, since the first start also has to create the profile.
    if (!calc.waitForFinished(180000))
        qFatal("Calc did not finish");
    // completeBaseName() drops the last suffix alone: "de_DE income.csv" gives "de_DE
    // income.xlsx".
    const QString written = QDir(out).filePath(QFileInfo(file).completeBaseName() + ".xlsx");
    if (!QFileInfo::exists(written))
        qFatal("Calc wrote nothing: %s", calc.readAllStandardError().constData());
    return written;
}

// The workbook column picks the export and how Calc reads it. The empty sign in the CSV row turns
// the check of the number format off, as a CSV file carries no formats.
void SpreadsheetTest::calcAddsUpTheAmountsAndKeepsTextsAsText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("workbook");
    QTest::addColumn<QString>("currencySign");
    // A German Calc's CSV import: semicolons, UTF-8, the German language.
    QTest::newRow("German CSV") << QLocale("de_DE") << false << QString();
    QTest::newRow("German workbook") << QLocale("de_DE") << true << "€";
    QTest::newRow("American workbook") << QLocale("en_US") << true << "$";
}

void SpreadsheetTest::calcAddsUpTheAmountsAndKeepsTextsAsText()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, workbook);
    QFETCH(QString, currencySign);
    double reportTotal = 0;
    // Declared before the report, so that it is destroyed after it.
    const Regional regional{locale};
    const std::unique_ptr<ReportDocument> report = incomeReport(regional, reportTotal);
    // Catches a total line that was not found, which would make the comparison of sums worthless.
    QVERIFY(reportTotal != 0);
    QString calcFile;
    if (workbook) {
        const QString xlsx = m_folder.filePath(locale.name() + " income.xlsx");
        const Result written = report->writeXlsx(xlsx);
        QVERIFY2(!written.isError(), qPrintable(written.description));
        calcFile = throughCalc(xlsx, QString(), locale);
    } else {
        const QString csv = m_folder.filePath(locale.name() + " income.csv");
        QVERIFY(!report->writeCsv(csv).isError());
        calcFile = throughCalc(csv, QStringLiteral("CSV:59,34,76,1,,1031"), locale);
    }
    const Cells cells = readCells(calcFile);
    QCOMPARE(cells.value("A1").value, QStringLiteral("Category"));
    QCOMPARE(cells.value("D1").value, QStringLiteral("Amount"));

    // Every amount is a number to Calc, and they add up to the report's
    // total; every date is a date.
    double sum = 0;
    int amounts = 0;
    // The rows begin under the headings and end at the first empty amount. A gap would end the
    // loop early, which the count of 5 then shows.
    for (int row = 2; cells.contains(QStringLiteral("D%1").arg(row)); ++row) {
        const Cell amount = cells.value(QStringLiteral("D%1").arg(row));
        QCOMPARE(amount.kind, QStringLiteral("number"));
        sum += amount.value.toDouble();
        ++amounts;
        if (!currencySign.isEmpty())
            QVERIFY2(amount.format.contains(currencySign), qPrintable(amount.format));
        QCOMPARE(cells.value(QStringLiteral("B%1").arg(row)).kind, QStringLiteral("number"));
    }
    QCOMPARE(amounts, 5);
    // Adding doubles leaves tiny errors, so whole cents are compared: 1627.42 gives 162742 on both
    // sides.
    QCOMPARE(qRound64(sum * 100), qRound64(reportTotal * 100));
    // The first row is the refund's (its category comes first).
    QCOMPARE(cells.value("B2").value.toInt(), serialOf(QDate(2008, 2, 21)));

    // Descriptions that look like formulas stay text; none is run. The CSV
    // file shows them behind an apostrophe; the workbook needs none.
    QStringList descriptions;
    // The loop covers the whole sheet, headings included, and gathers the texts of column C on the
    // way.
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        QVERIFY2(it->kind != QStringLiteral("formula"), qPrintable(it.key()));
        if (it.key().startsWith('C'))
            descriptions << it->value;
    }
    const QString mark = workbook ? QString() : QStringLiteral("'");
    // Each text must be there complete with its mark, so a formula's result, such as 3 for =1+2,
    // would not pass.
    for (const char* shown : {"=1+2", "@SUM(D2:D3)", "-Returned goods"})
        QVERIFY2(descriptions.contains(mark + QLatin1String(shown)), shown);
    QVERIFY(descriptions.contains(QString::fromUtf8("Müller, \"boxed\"; paid")));
}

// Reads the exported workbook directly, without Calc, so the cells and formats are those the
// export wrote.
void SpreadsheetTest::theWorkbooksSecondSheetHoldsTheTotals()
{
    double reportTotal = 0;
    const Regional regional{QLocale("de_DE")};
    const std::unique_ptr<ReportDocument> report = incomeReport(regional, reportTotal);
    const QString xlsx = m_folder.filePath("totals.xlsx");
    QVERIFY(!report->writeXlsx(xlsx).isError());
    const Cells totals = readCells(xlsx, 2);
    QCOMPARE(totals.value("A1").value, QStringLiteral("Section"));
    QCOMPARE(totals.value("C1").value, QStringLiteral("Amount"));
    // Walks down column B to the last row before a gap. The grand total must stand there, below
    // the totals of the categories.
    int row = 2;
    while (totals.contains(QStringLiteral("B%1").arg(row + 1)))
        ++row;
    QCOMPARE(totals.value(QStringLiteral("B%1").arg(row)).value, QStringLiteral("Total Income"));
    const Cell total = totals.value(QStringLiteral("C%1").arg(row));
    QCOMPARE(total.kind, QStringLiteral("number"));
    QCOMPARE(qRound64(total.value.toDouble() * 100), qRound64(reportTotal * 100));
    QVERIFY2(total.format.contains(QStringLiteral("€")), qPrintable(total.format));
}

void SpreadsheetTest::aWorkbookThatCannotBeWrittenLeavesNothing()
{
    double reportTotal = 0;
    const Regional regional{QLocale("en_US")};
    const std::unique_ptr<ReportDocument> report = incomeReport(regional, reportTotal);
    // The folder does not exist, and writeXlsx does not create it but returns an error with a text
    // for the user.
    const Result refused = report->writeXlsx(m_folder.filePath("no/such/folder/income.xlsx"));
    QVERIFY(refused.isError());
    QVERIFY2(refused.description.contains("could not be written"), qPrintable(refused.description));

    // A workbook already there is replaced whole, and no part-written file
    // is left beside it.
    QDir folder(m_folder.filePath("again"));
    QVERIFY(QDir().mkpath(folder.path()));
    const QString xlsx = folder.filePath("income.xlsx");
    QVERIFY(!report->writeXlsx(xlsx).isError());
    // The second call meets the file of the first and must succeed all the same.
    QVERIFY(!report->writeXlsx(xlsx).isError());
    // Hidden files are listed too, so a leftover whose name begins with a dot would be found.
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"income.xlsx"});
    // Anyone may read it who may read the user's other saved files.
    const QString csv = m_folder.filePath("income.csv");
    QVERIFY(!report->writeCsv(csv).isError());
    // The CSV file, written by the same process, shows the permissions a new file gets here. A
    // temporary file is commonly readable by its owner alone, and renaming it would keep that.
    QCOMPARE(QFileInfo(xlsx).permissions(), QFileInfo(csv).permissions());
    // Row 2 is the refund, and its text stands without an apostrophe, which shows that the
    // replaced workbook can still be read.
    QCOMPARE(readCells(xlsx).value("C2").value, QStringLiteral("-Returned goods"));
}

// A format has two halves around the semicolon, for positive and negative amounts. So -8.4 shows
// as ($8.40) in the American format, while the German one puts a minus in front and the sign after
// a no-break space. The commas and points in the code are the same for all three regions; the
// spreadsheet shows its own.
void SpreadsheetTest::amountsTakeTheRegionsCurrencyFormat_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("United States") << "en_US"
                                   << "\"$\"#,##0.00;\"($\"#,##0.00\")\"";
    QTest::newRow("Britain") << "en_GB"
                             << "\"£\"#,##0.00;\"(£\"#,##0.00\")\"";
    QTest::newRow("Germany") << "de_DE"
                             << "#,##0.00\"\u00A0€\";\"-\"#,##0.00\"\u00A0€\"";
}

void SpreadsheetTest::amountsTakeTheRegionsCurrencyFormat()
{
    QFETCH(QString, locale);
    QFETCH(QString, format);
    // Asked of the class directly, so no book, report or LibreOffice takes part.
    QCOMPARE(XlsxWorkbook::currencyFormat(QLocale(locale)), format);
}

// The class with Q_OBJECT is declared in this .cpp file, so its generated .moc code has to be
// included after it.
QTEST_MAIN(SpreadsheetTest)
#include "SpreadsheetTest.moc"
