// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeHistory.h"

#include "common/Regional.h"
#include "entry/ChangeHistoryText.h"
#include "reports/SpreadsheetFiles.h"

#include <QCoreApplication>

namespace {

using Column = GridModel::Column;
using Kind = GridModel::Column::Kind;

} // namespace

// Describes the change history as a grid query over ChangeTrail, newest first, and writes such a
// grid to a CSV file. Stored values become readable text through the words functions of the
// columns, and the export asks the model for that same shown text. The functions for amounts and
// values hold regional by reference, so it must outlive the query.
GridModel::Query ChangeHistory::query(const Regional& regional)
{
    // QT_TRANSLATE_NOOP only marks a caption for the translators; the lookup happens here, at each
    // call, in the language then installed.
    const auto column = [](const char* field, const char* caption, Kind kind, int width) {
        return Column{QLatin1String(field),
            QCoreApplication::translate("frmChangeHistory", caption), kind, 0, {}, width};
    };
    Column road = column("Road", QT_TRANSLATE_NOOP("frmChangeHistory", "How"), Kind::Text, 1700);
    road.words = [](const QVariant& value, const QVariantList&) {
        return ChangeHistoryText::road(value.toString());
    };
    Column table
        = column("TableName", QT_TRANSLATE_NOOP("frmChangeHistory", "Of"), Kind::Text, 1300);
    table.words = [](const QVariant& value, const QVariantList&) {
        return ChangeHistoryText::table(value.toString());
    };
    Column action
        = column("Action", QT_TRANSLATE_NOOP("frmChangeHistory", "Change"), Kind::Text, 1000);
    action.words = [](const QVariant& value, const QVariantList&) {
        return ChangeHistoryText::action(value.toString());
    };
    Column amount
        = column("Amount", QT_TRANSLATE_NOOP("frmChangeHistory", "Amount"), Kind::Number, 1200);
    amount.words = [&regional](const QVariant& value, const QVariantList&) {
        return value.isNull() ? QString() : regional.currency(value.toDouble());
    };
    Column before
        = column("Before", QT_TRANSLATE_NOOP("frmChangeHistory", "Before"), Kind::Text, 3600);
    // Each side is also given the other side's value, here After, to be worded against it.
    before.words = [&regional](const QVariant& value, const QVariantList& row) {
        return ChangeHistoryText::values(
            row.at(Table).toString(), value.toString(), row.at(After).toString(), regional);
    };
    Column after
        = column("After", QT_TRANSLATE_NOOP("frmChangeHistory", "After"), Kind::Text, 3600);
    after.words = [&regional](const QVariant& value, const QVariantList& row) {
        return ChangeHistoryText::values(
            row.at(Table).toString(), value.toString(), row.at(Before).toString(), regional);
    };
    // The words functions above read Table, Before and After by position in the row, so a column
    // added or moved here must keep those positions right.
    GridModel::Query query{QStringLiteral("ChangeTrail"),
        {column("ChangedAt", QT_TRANSLATE_NOOP("frmChangeHistory", "When"), Kind::Moment, 1900),
            column("ChangedBy", QT_TRANSLATE_NOOP("frmChangeHistory", "Who"), Kind::Text, 1700),
            road, table, action, amount, before, after},
        GridPages::Rows::All, GridModel::Order::NewestFirst, false, true};
    return query;
}

Result ChangeHistory::writeCsv(const GridModel& model, const QString& path, const QLocale& region)
{
    // The commit comes only after the last row; a failed open or read returns before it.
    CsvTable csv(path, region);
    if (const Result opened = csv.open(); opened.isError())
        return opened;
    const QList<Column>& columns = model.query().columns;
    TableRow header;
    for (const Column& column : columns)
        header << TableCell::text(column.caption);
    csv.row(header);
    if (const Result read = model.forEachRow([&](const QVariantList& values) {
            TableRow line;
            // Values stand in column order, so i serves for both; amounts too go out as text, just
            // as shown.
            for (int i = 0; i < columns.size(); ++i)
                line << TableCell::text(model.shownValue(i, values));
            csv.row(line);
        });
        read.isError())
        return read;
    return csv.commit();
}
