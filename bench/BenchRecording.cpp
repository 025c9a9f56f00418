// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the totals and recording one expense, at growing numbers of rows.
#include "Bench.h"

#include "SqlFloor.h"

#include "entry/TransactionRecorder.h"
#include "main/frmMain.h"

#include <QLineEdit>

// Start-up, GetAmount and recording one expense on the book of where.
void Bench::measureOperations(
    Services& where, const QString& rows, const QString& suffix, const Floor& floor)
{
    // Taken before the window below exists, so no open main window shares the book with these
    // runs.
    const Pair startUp = measure(
        21, nullptr, [&] { startUpDatabaseWork(where); }, floor.startUp);
    line(QStringLiteral("start-up database work") + suffix, rows, startUp,
        QStringLiteral("ratio <= 2"));

    frmMain window(where);
    window.startUp();
    const Pair getAmount = measure(
        21, nullptr, [&] { window.GetAmount(); }, floor.yearSums);
    line(QStringLiteral("GetAmount") + suffix, rows, getAmount, QStringLiteral("ratio <= 2"));

    // Looked up once here, so the search through the window's children is not timed.
    auto* recorder = window.findChild<TransactionRecorder*>();
    const Pair record = measure(
        15,
        [&] {
            // The boxes are filled again before each run and outside the timing, so only the
            // recorder's own work is set against the floor. The helper recordExpense times both
            // together.
            window.txtAmt->setText(QStringLiteral("$12.50"));
            window.txtDesc->setText(QStringLiteral("bench"));
        },
        [&] { recorder->recordExpense(QStringLiteral("Rent")); }, floor.record);
    line(QStringLiteral("recording one expense") + suffix, rows, record,
        QStringLiteral("ratio <= 2 (floor: %1)").arg(floor.recordNote));
}

void Bench::measureAt(qint64 rows)
{
    fillBook(rows);
    const QString path = services.databasePath();
    const QDate today = clock.today();
    // The floors hold path and today by reference. That is sound because measureOperations runs
    // them before it returns and keeps none of them. They are given in the order of Floor's
    // fields: start-up, year sums, record and its note.
    measureOperations(services, QString::number(rows), QString(),
        {[&] { SqlFloor::startUp(path, today); }, [&] { SqlFloor::yearSums(path, today); },
            [&] { SqlFloor::insertOneRow(path, today); }, QStringLiteral("one synced insert")});
}

void Bench::measureYearIndex(qint64 otherRows)
{
    DataGenerator::Plan thisYear;
    thisYear.rows = 5000;
    thisYear.firstYear = thisYear.lastYear = clock.today().year();
    // One plan with a fixed seed fills both books, so this year's 5000 rows are meant to be the
    // same in each and only the other years differ.
    thisYear.seed = 7;

    // Two program folders, the same rows of this year in both.
    QTemporaryDir besideFolder;
    Services beside = services;
    beside.programFolder = besideFolder.path();
    for (const Services* each : {&services, &beside}) {
        freshDatabase(each->databasePath());
        DataGenerator::fill(each->databasePath(), thisYear);
    }
    DataGenerator::Plan rest;
    rest.rows = otherRows;
    // Ends the year before the clock's, 2025 for the fixed day in 2026, so none of these rows fall
    // in this year. The book is not made afresh first, so they join the 5000 already there.
    rest.lastYear = clock.today().year() - 1;
    DataGenerator::fill(beside.databasePath(), rest);

    frmMain aloneWindow(services);
    aloneWindow.startUp();
    frmMain besideWindow(beside);
    besideWindow.startUp();
    // The floor is the same call on the smaller book, not plain SQL, so the ratio shows how far
    // the other years slow GetAmount down.
    const Pair times = measure(
        31, nullptr, [&] { besideWindow.GetAmount(); }, [&] { aloneWindow.GetAmount(); });
    line(QStringLiteral("GetAmount, 5000 rows this year"), QStringLiteral("+%1").arg(otherRows),
        times, QStringLiteral("ratio <= 2 (floor: no other years)"));
}
