// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Clock.h"
#include "common/Regional.h"
#include "data/Database.h"
#include "reports/ReportComponent.h"
#include "reports/ReportDocument.h"
#include "reports/ReportViewer.h"
#include "reports/YearReports.h"
#include "support/FreshDatabase.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Puts five income rows in a fresh book, prints the income report for a fixed day, writes it as
// CSV and has LibreOffice turn that into a workbook. A Python script then lists the workbook's
// cells, which are compared with the printed total and the descriptions put in. The report passes
// through KeepReport, which takes it over from the component so that the test can both read its
// text and export it. The steps depend on each other's files in one temporary folder, so their
// order matters.
class KeepReport final : public ReportViewer {
public:
    void show(std::unique_ptr<ReportDocument> report) override { last = std::move(report); }
    std::unique_ptr<ReportDocument> last;
};

// QMap::value() gives a Cell with empty strings for a missing key, so a missing cell fails a
// comparison.
struct Cell {
    QString kind; // formula, number or text
    QString value;
};

} // namespace

// The CSV export of a report opened by a real spreadsheet: LibreOffice Calc
// reads it (as a user would, with UTF-8 chosen) and converts it to .xlsx,
// whose cells show what Calc made of each value.
class SpreadsheetCsvTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calcAddsUpTheAmountsAndKeepsTextsAsText();
};

void SpreadsheetCsvTest::calcAddsUpTheAmountsAndKeepsTextsAsText()
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "LibreOffice is missing: run scripts/install-deps");
    QTemporaryDir folder;
    const QString book = folder.filePath("Quillmark.mdb");
    QVERIFY(freshDatabase(book));
    Database db;
    QVERIFY(db.open(book));
    // The texts are chosen to cause trouble in a CSV file: three begin with =, @ or -, and one
    // holds an umlaut, a comma and quotes. The amounts add up to 1627.42.
    QVERIFY(db.execute(
        "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran) VALUES "
        "('Sales', 'Counter sale', 1305.02, '2008-01-10', -1),"
        "('Sales', '=1+2', 250.5, '2008-02-11', -1),"
        "('Sales', 'Müller, \"boxed\"', 0.1, '2008-02-12', -1),"
        "('Services', '@SUM(D2:D3)', 80.2, '2008-02-20', -1),"
        "('Refunds Received', '-Returned goods', -8.4, '2008-02-21', -1)"));
    db.close();

    // The report asks for the current year, so the clock is fixed in the year of the rows.
    FixedClock clock{QDate(2008, 3, 1)};
    const Regional regional{QLocale(QLocale::German, QLocale::Germany)};
    ScriptedPrompts prompts;
    KeepReport viewer;
    ReportComponent component(book, clock, regional, prompts, viewer);
    runReport(component, QStringLiteral(QUILLMARK_TEMPLATES_DIR "/TotalIncome.rpt"),
        YearReports::currentYearFormula(YearReports::Kind::Income));
    QVERIFY(viewer.last);
    const QString csv = folder.filePath("Total Income.csv");
    QVERIFY(!viewer.last->writeCsv(csv).isError());
    // The printed columns are joined by " | ", so section 1 of the line is the amount. It is read
    // back by the same regional rules it was printed with.
    const QStringList total = viewer.last->pageText(0).filter("Total Income |");
    QCOMPARE(total.size(), 1);
    const double reportTotal = *regional.toNumber(total.constFirst().section(" | ", 1));

    QProcess calc;
    calc.setProgram(soffice);
    // A profile inside the temporary folder keeps this run apart from the user's own LibreOffice.
    // In the filter, 44 is the character code of the comma and 34 that of the double quote.
    calc.setArguments({"-env:UserInstallation=" + QUrl::fromLocalFile(folder.filePath("profile")).toString(),
        "--headless", "--infilter=CSV:44,34,76,1", "--convert-to", "xlsx", "--outdir",
        folder.path(), csv});
    calc.start();
    QVERIFY(calc.waitForFinished(180000));
    const QString xlsx = folder.filePath("Total Income.xlsx");
    // Success is judged by the file, named after the CSV file; what LibreOffice said is shown if
    // it is absent.
    QVERIFY2(QFileInfo::exists(xlsx), calc.readAllStandardError().constData());

    QProcess reader;
    reader.start(QStringLiteral("python3"), {QStringLiteral(QUILLMARK_XLSX_READER), xlsx});
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(reader.exitCode(), 0);
    QMap<QString, Cell> cells;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        const QStringList parts = line.split('\t');
        if (parts.size() == 3)
            cells.insert(parts.at(0), {parts.at(1), parts.at(2).mid(1, parts.at(2).size() - 2)});
    }
    QCOMPARE(cells.value("A1").value, QStringLiteral("Category"));
    QCOMPARE(cells.value("D1").value, QStringLiteral("Amount"));

    // Every amount is a number to Calc, and they add up to the report's total.
    double sum = 0;
    int amounts = 0;
    // Row 1 holds the headings. The loop ends at the first row without an amount, so the count of
    // 5 below is what catches a missing row.
    for (int row = 2; cells.contains(QStringLiteral("D%1").arg(row)); ++row) {
        const Cell amount = cells.value(QStringLiteral("D%1").arg(row));
        QCOMPARE(amount.kind, QStringLiteral("number"));
        sum += amount.value.toDouble();
        ++amounts;
        // So is every date.
        QCOMPARE(cells.value(QStringLiteral("B%1").arg(row)).kind, QStringLiteral("number"));
    }
    QCOMPARE(amounts, 5);
    // Doubles such as 0.1 are not exact, so both sums are compared in whole cents: 1627.42 becomes
    // 162742.
    QCOMPARE(qRound64(sum * 100), qRound64(reportTotal * 100));

    // Descriptions that look like formulas stay text; none is run.
    QStringList descriptions;
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        QVERIFY2(it->kind != QStringLiteral("formula"), qPrintable(it.key()));
        if (it.key().startsWith('C'))
            descriptions << it->value;
    }
    // The export puts an apostrophe before such texts, and Calc keeps it as part of the cell's
    // value.
    for (const char* shown : {"'=1+2", "'@SUM(D2:D3)", "'-Returned goods"})
        QVERIFY2(descriptions.contains(QString::fromLatin1(shown)), shown);
    QVERIFY(descriptions.contains(QString::fromUtf8("Müller, \"boxed\"")));
}

QTEST_MAIN(SpreadsheetCsvTest)
#include "SpreadsheetCsvTest.moc"
