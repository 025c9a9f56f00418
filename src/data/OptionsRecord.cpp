// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsRecord.h"

#include "data/Database.h"

#include <QCoreApplication>

namespace {

std::optional<bool> readYesNo(Recordset& row, const QString& field)
{
    const QVariant value = row.value(field);
    if (row.lastError().isError() || value.isNull())
        return std::nullopt;
    return value.toInt() != 0;
}

} // namespace

OptionsRecord OptionsRecord::read(Database& database)
{
    OptionsRecord options;
    if (!database.isOpen())
        return options;
    Recordset row = database.openTable(QStringLiteral("Type"));
    options.show = readYesNo(row, QStringLiteral("Show"));
    options.with = readYesNo(row, QStringLiteral("With"));
    options.monthly = readYesNo(row, QStringLiteral("Monthly"));
    options.qrtly = readYesNo(row, QStringLiteral("Qrtly"));
    options.biAnn = readYesNo(row, QStringLiteral("BiAnn"));
    options.ann = readYesNo(row, QStringLiteral("Ann"));
    row.close();
    return options;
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
