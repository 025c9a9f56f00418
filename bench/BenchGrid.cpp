// SPDX-License-Identifier: GPL-3.0-or-later
// The transactions editing window: its first screen, found and sorted pages.
#include "Bench.h"

#include "SqlFloor.h"

#include "entry/GridModel.h"
#include "entry/GridWindows.h"

// The first screen of the transactions editing window at a thousand rows
// and at many: the grid reads a page, not the table.
void Bench::measureEditWindow(qint64 manyRows)
{
    TwoFolders folders(*this, 1000, manyRows, DataGenerator::Plan{});
    Services& few = folders.few;
    Services& many = folders.many;
    const Pair times = measure(
        15, nullptr, [&] { frmEdit window(many); }, [&] { frmEdit window(few); });
    line(QStringLiteral("Edit Transactions, first screen"), QString::number(manyRows), times,
        QStringLiteral("ratio <= 2 (floor: 1000 rows)"));

    // Found and sorted at many rows: the page the grid shows, and the count
    // and total of the rows it lets through, each against the same query
    // straight through SQLite.
    frmEdit window(many);
    GridModel& model = *window.model();
    const QString where
        = QStringLiteral("(\"TranAmt\" <> 0 AND \"Archive\" = 0 AND \"MileTran\" = 0)");
    const QString fields = QStringLiteral(
        "\"ID\", %1 AS SortKey, \"IncomeTran\", \"Transaction\", \"Desc\", \"TranAmt\", "
        "\"TranDate\" FROM \"Income\" WHERE ");
    const QString found
        = QStringLiteral(" AND (\"Transaction\" LIKE ? ESCAPE '\\' OR \"Desc\" LIKE ? ESCAPE '\\') "
                         "AND \"TranDate\" >= ?");
    const QString from = QDate(clock.today().year() - 1, 1, 1).toString(Qt::ISODate);
    const QStringList foundValues{QStringLiteral("%rent%"), QStringLiteral("%rent%"), from};
    const GridModel::Filter filter{
        QStringLiteral("rent"), QDate::fromString(from, Qt::ISODate), {}, {}, {}};
    const QString path = many.databasePath();

    const Pair filtered = measure(
        15, nullptr, [&] { model.setFilter(filter); },
        [&] {
            SqlFloor::query(path,
                QStringLiteral("SELECT ") + fields.arg(QStringLiteral("\"TranDate\"")) + where
                    + found + QStringLiteral(" ORDER BY \"TranDate\" DESC, \"ID\" DESC LIMIT 200"),
                foundValues);
        });
    line(QStringLiteral("Edit Transactions, found page"), QString::number(manyRows), filtered,
        QStringLiteral("ratio <= 2 (floor: the same query)"));
    const Pair counted = measure(
        9, [&] { model.setFilter(filter); }, [&] { model.summary(); },
        [&] {
            SqlFloor::query(path,
                QStringLiteral("SELECT count(*), total(\"TranAmt\") FROM \"Income\" WHERE ") + where
                    + found,
                foundValues);
        });
    line(QStringLiteral("Edit Transactions, found rows"), QString::number(manyRows), counted,
        QStringLiteral("ratio <= 2 (floor: the same query)"));

    model.setFilter({});
    model.sort(2, Qt::AscendingOrder);
    const Pair sorted = measure(
        15, nullptr, [&] { model.setFilter({}); },
        [&] {
            SqlFloor::query(path,
                QStringLiteral("SELECT ") + fields.arg(QStringLiteral("\"TranAmt\"")) + where
                    + QStringLiteral(" ORDER BY \"TranAmt\" ASC, \"ID\" ASC LIMIT 200"));
        });
    line(QStringLiteral("Edit Transactions, by amount"), QString::number(manyRows), sorted,
        QStringLiteral("ratio <= 2 (floor: the same query)"));
}
