// SPDX-License-Identifier: GPL-3.0-or-later
#include "MileageEntry.h"

#include "common/Regional.h"
#include "data/TransactionStore.h"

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
    // Multiplying by -1 stores driving as an amount below zero. The size check runs on the double,
    // before any text is made, so too large a product never reaches the total box.
    const double product = *milesValue * *rateValue * -1;
    if (std::abs(product) > Regional::largestFigure)
        return std::nullopt;
    // The options are set on a copy, so the regional settings keep their grouping elsewhere. The
    // decimal sign stays the regional one.
    QLocale locale = regional.locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(product, 'g', 15);
}

Result MileageEntry::store(
    Database& database, const Regional& regional, const Texts& texts, IncomeRows::StoredRow* stored)
{
    TransactionStore::NewRow row;
    row.kind = TransactionStore::NewRow::Kind::Mileage;
    row.category = QStringLiteral("Mileage");
    // The amount is read back from the total's text, not multiplied again.
    row.amount = regional.toFigure(texts.total);
    row.rate = regional.toFigure(texts.rate);
    row.date = texts.date;
    row.description = texts.description;
    row.miles = regional.toFigure(texts.miles);
    row.key = texts.key;
    return TransactionStore::add(database, row, stored);
}
