// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The selection formula of the sales-tax report for a period of a year.
namespace SalesTaxPeriod {

// Months first to last of the year (1 to 12 for the whole year).
QString formula(int year, int firstMonth, int lastMonth);

} // namespace SalesTaxPeriod
