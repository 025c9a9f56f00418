// SPDX-License-Identifier: GPL-3.0-or-later
// The reports: a first page, a whole PDF, and the year-end package.
#include "Bench.h"

#include <QElapsedTimer>

#include "maintenance/YearEndPackage.h"
#include "reports/ReportComponent.h"
#include "reports/YearReports.h"

#include <QImage>
#include <QPainter>

// This year's Total Income report run on the book of where, its first page drawn.
void Bench::firstIncomePage(const Services& where)
{
    ReportComponent component(where);
    runReport(component, services.programFile(QStringLiteral("TotalIncome.rpt")),
        YearReports::currentYearFormula(YearReports::Kind::Income));
    QImage page(612, 792, QImage::Format_RGB32);
    QPainter painter(&page);
    reports.last->paint(painter, 0);
}

// The first page of the year's income report over a year of few rows and
// of many, and the whole report written as PDF.
void Bench::measureReports(qint64 manyRows)
{
    DataGenerator::Plan thisYear;
    thisYear.firstYear = thisYear.lastYear = clock.today().year();
    TwoFolders folders(*this, 1000, manyRows, thisYear);
    Services& few = folders.few;
    Services& many = folders.many;
    const Pair times = measure(
        9, nullptr, [&] { firstIncomePage(many); }, [&] { firstIncomePage(few); });
    line(QStringLiteral("Total Income, first page"), QString::number(manyRows), times,
        QStringLiteral("ratio <= 2 (floor: 1000 rows)"));

    firstIncomePage(many);
    QTemporaryDir pdfFolder;
    QElapsedTimer timer;
    timer.start();
    static_cast<void>(reports.last->writePdf(pdfFolder.filePath(QStringLiteral("report.pdf"))));
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 incomeRows = manyRows * 45 / 100;
    out << "Total Income as PDF: " << reports.last->pageCount() << " pages, about " << incomeRows
        << " rows in " << QString::number(seconds, 'f', 2) << " s, "
        << QString::number(incomeRows / seconds, 'f', 0) << " rows per second\n";
    out.flush();
    reports.last.reset();
}

// The year-end package of a year of many transactions, in one run, beside
// writing the same reports one at a time from the book as the Reports menu's
// preview saves them.
void Bench::measureYearEnd(qint64 rows)
{
    DataGenerator::Plan oneYear;
    oneYear.rows = rows;
    oneYear.firstYear = oneYear.lastYear = clock.today().year() - 1;
    freshDatabase();
    DataGenerator::fill(services.databasePath(), oneYear);
    const int year = oneYear.firstYear;
    QTemporaryDir packageFolder;
    QElapsedTimer timer;
    timer.start();
    const Result made = YearEndPackage::make(services, year, packageFolder.path(), {});
    const double package = timer.nsecsElapsed() / 1e6;
    if (made.isError()) {
        out << "year-end package: " << made.description << '\n';
        return;
    }
    // The same reports one at a time: each as PDF and CSV, from the book.
    QTemporaryDir single;
    timer.restart();
    using YearReports::Kind;
    for (const auto& [kind, name] : {std::pair{Kind::Income, "TotalIncome.rpt"},
             {Kind::Expenses, "TotalExpenses.rpt"}, {Kind::Mileage, "TotalMileage.rpt"},
             {Kind::Summary, "Summary.rpt"}, {Kind::Mileage, "MileageLog.rpt"}}) {
        ReportTemplate loaded;
        static_cast<void>(ReportTemplate::load(services.programFile(QLatin1String(name)), loaded));
        ReportDocument document(loaded, YearReports::typedYearFormula(kind, qint16(year)),
            services.databasePath(), regional, clock.today());
        static_cast<void>(document.open());
        const QString base = single.filePath(QLatin1String(name));
        static_cast<void>(document.writePdf(base + QStringLiteral(".pdf")));
        static_cast<void>(document.writeCsv(base + QStringLiteral(".csv")));
    }
    const double oneAtATime = timer.nsecsElapsed() / 1e6;
    line(QStringLiteral("year-end package"), QString::number(rows),
        {package * 1000, oneAtATime * 1000},
        QStringLiteral("under 60 s (floor: the same reports one at a time)"));
}
