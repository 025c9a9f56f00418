// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearReports.h"

#include "common/Prompts.h"
#include "common/Services.h"
#include "common/YearAnswer.h"
#include "reports/ReportComponent.h"

#include <QCoreApplication>

// Runs a report on one year's records by pairing a template file with a selection formula, both
// picked by the same Kind. For the current year the formula leaves the year to the report engine's
// CurrentDate; for a typed year it carries the number itself. Both paths end in runReport, and the
// typed one gets there only when the answer reads as a year.
QString YearReports::templateName(Kind kind)
{
    switch (kind) {
    case Kind::Income:
        return QStringLiteral("TotalIncome.rpt");
    case Kind::Expenses:
        return QStringLiteral("TotalExpenses.rpt");
    case Kind::Mileage:
        return QStringLiteral("TotalMileage.rpt");
    case Kind::Summary:
        // Summary leaves the switch and takes the return below it, which a Kind without a case of
        // its own would also reach.
        break;
    }
    return QStringLiteral("Summary.rpt");
}

QString YearReports::currentYearFormula(Kind kind)
{
    switch (kind) {
    case Kind::Income:
        return QStringLiteral(
            "{Income.IncomeTran} = true and year({Income.TranDate})=Year (CurrentDate)");
    case Kind::Expenses:
        return QStringLiteral(
            "{Income.ExpenseTran} = true and  Year({Income.TranDate})= Year (CurrentDate)");
    case Kind::Mileage:
        return QStringLiteral(
            "{Income.MileTran} = true and  Year({Income.TranDate})= Year (CurrentDate)");
    case Kind::Summary:
        break;
    }
    // The summary tests the year alone, with no transaction flag, so it covers income, expenses
    // and mileage together.
    return QStringLiteral("year({Income.TranDate})=Year (CurrentDate)");
}

QString YearReports::typedYearFormula(Kind kind, qint16 year)
{
    QString prefix;
    switch (kind) {
    case Kind::Income:
        prefix = QStringLiteral("{Income.IncomeTran} = true and  Year({Income.TranDate})= ");
        break;
    case Kind::Expenses:
        prefix = QStringLiteral("{Income.ExpenseTran} = true and  Year({Income.TranDate})= ");
        break;
    case Kind::Mileage:
        prefix = QStringLiteral("{Income.MileTran} = true and  Year({Income.TranDate})= ");
        break;
    case Kind::Summary:
        prefix = QStringLiteral("Year({Income.TranDate})= ");
        break;
    }
    // The prefix ends in a space and the number is plain digits without grouping: Summary with
    // 2024 gives "Year({Income.TranDate})= 2024".
    return prefix + QString::number(year);
}

void YearReports::runCurrentYear(ReportComponent& component, const Services& services, Kind kind)
{
    runReport(component, services.programFile(templateName(kind)), currentYearFormula(kind));
}

void YearReports::runTypedYear(ReportComponent& component, const Services& services, Kind kind)
{
    const QString answer = services.prompts->askText(QCoreApplication::translate(
        "YearReports", "Please enter the four digit year that you wish to see."));
    const std::optional<qint16> year = YearAnswer::read(*services.regional, answer);
    if (!year)
        return;
    runReport(component, services.programFile(templateName(kind)), typedYearFormula(kind, *year));
}
