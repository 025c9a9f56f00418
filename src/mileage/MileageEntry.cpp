// SPDX-License-Identifier: GPL-3.0-or-later
#include "MileageEntry.h"

#include "common/Regional.h"
#include "data/Database.h"

#include <cmath>

std::optional<QString> MileageEntry::total(
    const Regional& regional, const QString& miles, const QString& rate)
{
    if (miles.isEmpty() || rate.isEmpty())
        return std::nullopt;
    const std::optional<double> milesValue = regional.toFigure(miles);
    const std::optional<double> rateValue = regional.toFigure(rate);
    if (!milesValue || !rateValue)
        return std::nullopt;
    const double product = *milesValue * *rateValue * -1;
    if (std::abs(product) > Regional::largestFigure)
        return std::nullopt;
    QLocale locale = regional.locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(product, 'g', 15);
}

Result MileageEntry::store(Database& database, const Regional& regional, const Texts& texts)
{
    if (!database.isOpen())
        return database.lastError();
    Recordset income = database.openTable(QStringLiteral("Income"));
    if (income.lastError().isError())
        return income.lastError();
    const auto setNumber = [&](const char* field, const QString& text) {
        if (const std::optional<double> value = regional.toFigure(text))
            income.setValue(QLatin1String(field), *value);
    };
    income.addNew();
    setNumber("TranAmt", texts.total);
    setNumber("Rate", texts.rate);
    income.setValue(QStringLiteral("TranDate"), texts.date);
    income.setValue(QStringLiteral("Desc"), texts.description);
    setNumber("Miles", texts.miles);
    income.setValue(QStringLiteral("MileTran"), true);
    income.setValue(QStringLiteral("Transaction"), QStringLiteral("Mileage"));
    income.update();
    return income.lastError();
}
