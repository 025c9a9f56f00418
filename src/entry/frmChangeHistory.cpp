// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmChangeHistory.h"

#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "entry/ChangeHistoryText.h"
#include "entry/GridFilterBar.h"
#include "entry/GridView.h"
#include "reports/SpreadsheetFiles.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace {

using Column = GridModel::Column;
using Kind = GridModel::Column::Kind;

// The fields' places in a line as the grid reads it.
enum Field { When, Who, Road, Table, Action, Amount, Before, After };

GridModel::Query historyQuery(const Regional& regional)
{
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
    GridModel::Query query{QStringLiteral("ChangeTrail"),
        {column("ChangedAt", QT_TRANSLATE_NOOP("frmChangeHistory", "When"), Kind::Moment, 1900),
            column("ChangedBy", QT_TRANSLATE_NOOP("frmChangeHistory", "Who"), Kind::Text, 1700),
            road, table, action, amount, before, after},
        GridPages::Rows::All, GridModel::Order::NewestFirst, false, true};
    return query;
}

} // namespace

frmChangeHistory::frmChangeHistory(Services& services, QWidget* parent)
    : GridWindow(services, historyQuery(*services.regional), parent)
{
    setObjectName(QStringLiteral("frmChangeHistory"));
    setWindowTitle(tr("Change History"));
    addHelpKey(this, services, QStringLiteral("closing.html"));
    placeGrid("dgHistory", {0, 0, 15000, 5000});
    // The short words take the room their language and the first lines need.
    for (const Field field : {Who, Road, Table, Action, Amount})
        grid()->resizeColumnToContents(field);
    cmdExport = new QPushButton(tr("&Export CSV..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    connect(cmdExport, &QPushButton::clicked, this, &frmChangeHistory::askAndExport);
    fillWithSearchableGrid({15000, 5000}, cmdExport);
    filterBar->txtFind->setPlaceholderText(tr("who, how or what"));
}

Result frmChangeHistory::exportCsv(const QString& path) const
{
    CsvTable csv(path, m_services.regional->locale());
    if (const Result opened = csv.open(); opened.isError())
        return opened;
    const QList<Column>& columns = m_model->query().columns;
    TableRow header;
    for (const Column& column : columns)
        header << TableCell::text(column.caption);
    csv.row(header);
    if (const Result read = m_model->forEachRow([&](const QVariantList& values) {
            TableRow line;
            for (int i = 0; i < columns.size(); ++i)
                line << TableCell::text(m_model->shownValue(i, values));
            csv.row(line);
        });
        read.isError())
        return read;
    return csv.commit();
}

void frmChangeHistory::askAndExport()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export the change history"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            + tr("/Change history.csv"),
        tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    if (const Result written = exportCsv(path); written.isError()) {
        logFailure(logEntry(), "exporting the change history", written);
        m_services.prompts->message(
            tr("The change history was not exported.\n\n%1").arg(written.description),
            windowTitle(), Prompts::Icon::Warning);
    }
}
