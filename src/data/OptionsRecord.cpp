// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsRecord.h"

#include "data/Database.h"

#include <QCoreApplication>

// Loads the options row into optional flags and picks a report caption from the period flags. A
// NULL column stays without a value, and isYes takes that as Yes, so a record with nothing read
// gets the annual caption.
Result OptionsRecord::read(Database& database, OptionsRecord& options)
{
    // Cleared first, so a reused record keeps no old values when the select finds no row or fails.
    options = {};
    return database.select(
        QStringLiteral("SELECT \"Show\", \"With\", \"Monthly\", \"Qrtly\", \"BiAnn\", \"Ann\" "
                       "FROM \"Type\" ORDER BY \"ID\" LIMIT 1"),
        [&options](const Database::Row& row) {
            const auto yesNo = [&row](int column) -> std::optional<bool> {
                const QVariant value = row.value(column);
                // Any nonzero number is Yes, so -1 and 1 read alike.
                return value.isNull() ? std::nullopt : std::optional<bool>(value.toInt() != 0);
            };
            options = {yesNo(0), yesNo(1), yesNo(2), yesNo(3), yesNo(4), yesNo(5)};
        });
}

QString OptionsRecord::salesTaxReportCaption(const QString& current) const
{
    QString caption = current;
    if (isYes(monthly))
        caption = QCoreApplication::translate("OptionsRecord", "Monthly Sales Tax Report");
    if (isYes(qrtly))
        caption = QCoreApplication::translate("OptionsRecord", "Quarterly Sales Tax Report");
    if (isYes(biAnn))
        caption = QCoreApplication::translate("OptionsRecord", "Bi-Annual Sales Tax Report");
    if (isYes(ann))
        caption = QCoreApplication::translate("OptionsRecord", "Annual Sales Tax Report");
    return caption;
}
