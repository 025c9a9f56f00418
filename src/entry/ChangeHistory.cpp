// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeHistory.h"

#include "common/Logging.h"
#include "common/Regional.h"
#include "data/Book.h"
#include "data/Database.h"
#include "data/IncomeRows.h"
#include "entry/ChangeHistoryText.h"
#include "reports/ColumnFormat.h"
#include "reports/SpreadsheetFiles.h"

#include <QCoreApplication>
#include <QHash>

#include <memory>

namespace {

using Column = GridModel::Column;
using Kind = GridModel::Column::Kind;

} // namespace

namespace {

// A receipt's transaction in words, read from the book once per window.
std::function<QString(qint64)> transactionNames(const Regional& regional, const QString& book)
{
    // The lambda is copied along with each Words that holds it, into the Before and the After
    // column alike. The shared pointer lets those copies fill one cache, so a name read for one
    // column serves the other.
    auto names = std::make_shared<QHash<qint64, QString>>();
    // regional is held by reference here and in the column functions below, so it has to outlive
    // the query that carries them; book is held as a copy.
    return [names, &regional, book](qint64 id) {
        // An empty text counts as known too: an id that had no row, or whose read failed, is not
        // looked up again while this cache lives.
        if (const auto known = names->constFind(id); known != names->cend())
            return *known;
        std::optional<IncomeRows::Named> found;
        // found stays unset both when the read fails and when no row has the id. Either way the
        // words come out empty, and the history then shows the bare id instead.
        const Result read = Book(book).read(
            [&](Database& database) { return IncomeRows::named(database, id, found); });
        if (read.isError())
            logFailure(logEntry(), "naming a receipt's transaction", read);
        QString words;
        if (found)
            words = QStringLiteral("%1, %2, %3")
                        .arg(regional.shortDate(found->date), regional.currency(found->amount),
                            found->description);
        names->insert(id, words);
        return words;
    };
}

} // namespace

GridModel::Query ChangeHistory::query(const Regional& regional, const QString& book)
{
    const ChangeHistoryText::Words words{regional, false, transactionNames(regional, book)};
    // QT_TRANSLATE_NOOP only marks a caption for translation; the lookup happens here, on each
    // call of query(), so the captions take the language in force at that moment.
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
    // The cell needs its neighbours: the table decides which fields are listed, and the other side
    // decides which of them differ.
    before.words = [words](const QVariant& value, const QVariantList& row) {
        return ChangeHistoryText::values(
            row.at(Table).toString(), value.toString(), row.at(After).toString(), words);
    };
    Column after
        = column("After", QT_TRANSLATE_NOOP("frmChangeHistory", "After"), Kind::Text, 3600);
    after.words = [words](const QVariant& value, const QVariantList& row) {
        return ChangeHistoryText::values(
            row.at(Table).toString(), value.toString(), row.at(Before).toString(), words);
    };
    // The columns must stand in the order of Field, because row.at(Table), row.at(After) and the
    // switch in writeCsv() all find a value by that position.
    GridModel::Query query{QStringLiteral("ChangeTrail"),
        {column("ChangedAt", QT_TRANSLATE_NOOP("frmChangeHistory", "When"), Kind::Moment, 1900),
            column("ChangedBy", QT_TRANSLATE_NOOP("frmChangeHistory", "Who"), Kind::Text, 1700),
            road, table, action, amount, before, after},
        GridPages::Rows::All, GridModel::Order::NewestFirst, false, true};
    return query;
}

Result ChangeHistory::writeCsv(
    const GridModel& model, const QString& path, const Regional& regional, const QString& book)
{
    CsvTable csv(path, regional.locale());
    // This export has its own cache of transaction names, so it reads them afresh instead of
    // taking those the window has already looked up.
    const ChangeHistoryText::Words plain{regional, true, transactionNames(regional, book)};
    ColumnFormat amounts;
    // The format is parsed before the file is opened, so a failure here returns without csv.open()
    // having been called.
    if (const Result named = ColumnFormat::parse(QStringLiteral("currency"), amounts);
        named.isError())
        return named;
    if (const Result opened = csv.open(); opened.isError())
        return opened;
    const QList<Column>& columns = model.query().columns;
    TableRow header;
    for (const Column& column : columns)
        header << TableCell::text(column.caption);
    csv.row(header);
    if (const Result read = model.forEachRow([&](const QVariantList& values) {
            TableRow line;
            // i serves as column index and as Field value at once, so each line must hold at least
            // as many values as there are columns.
            for (int i = 0; i < columns.size(); ++i) {
                const QVariant& value = values.at(i);
                switch (i) {
                case When:
                    line << TableCell::text(
                        ChangeHistoryText::moment(value.toString(), regional, true));
                    break;
                case Amount:
                    // A missing amount becomes an empty text cell, which keeps it apart from a
                    // real 0.
                    line << (value.isNull() ? TableCell::text(QString())
                                            : TableCell{value.toDouble(), amounts});
                    break;
                case Before:
                case After:
                    line << TableCell::text(
                        ChangeHistoryText::values(values.at(Table).toString(), value.toString(),
                            values.at(i == Before ? After : Before).toString(), plain));
                    break;
                default:
                    line << TableCell::text(model.shownValue(i, values));
                }
            }
            csv.row(line);
        });
        read.isError())
        return read;
    // Reached only when the whole read succeeded; a read that breaks off returns its error above
    // without a commit.
    return csv.commit();
}
