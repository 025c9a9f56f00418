// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesTaxPeriod.h"

// Picks the shortest condition for the period: the year alone, one month or a range. The caller
// must pass months from 1 to 12, the first not after the last.
QString SalesTaxPeriod::formula(int year, int firstMonth, int lastMonth)
{
    // Only whole numbers enter the formula, never text from the window.
    if (firstMonth == 1 && lastMonth == 12)
        return QStringLiteral("{Income.IncomeTran} = true and Year({Income.TranDate}) = %1")
            .arg(year);
    if (firstMonth == lastMonth)
        return QStringLiteral("{Income.IncomeTran} = true and Month({Income.TranDate}) = %1 and "
                              "Year({Income.TranDate}) = %2")
            .arg(firstMonth)
            .arg(year);
    // For 2024 with months 4 and 6 this gives "in 4 to 6" and the year 2024.
    return QStringLiteral("{Income.IncomeTran} = true and Month({Income.TranDate}) in %1 to %2 and "
                          "Year({Income.TranDate}) = %3")
        .arg(firstMonth)
        .arg(lastMonth)
        .arg(year);
}
