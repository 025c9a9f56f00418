// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class ReportComponent;
struct Services;

// The eight year reports of the Reports menu: four for the current year and
// four for a year the user types.
namespace YearReports {

enum class Kind { Income, Expenses, Mileage, Summary };

QString templateName(Kind kind);
QString currentYearFormula(Kind kind);
// The typed-year formula: a fixed prefix followed by the year's digits.
QString typedYearFormula(Kind kind, qint16 year);

void runCurrentYear(ReportComponent& component, const Services& services, Kind kind);
// Asks for the year; an empty answer, Cancel, a word, 0 or a number out of
// range ends the command without a word.
void runTypedYear(ReportComponent& component, const Services& services, Kind kind);

} // namespace YearReports
