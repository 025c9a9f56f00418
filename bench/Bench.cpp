// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bench.h"

#include "data/Book.h"
#include "data/Database.h"
#include "data/OptionsRecord.h"
#include "entry/CategoryNames.h"
#include "entry/TransactionRecorder.h"
#include "main/frmMain.h"
#include "main/YearTotals.h"

#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>
#include <vector>

namespace {

// Takes its own copy, so sorting leaves the caller's vector alone. There must be at least one
// time, since an empty vector has no element to return. An odd count gives the true middle: 15
// runs read index 7, the eighth smallest. An even count gives the upper of the two middle times.
double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double micros(const std::function<void()>& body)
{
    QElapsedTimer timer;
    timer.start();
    body();
    return timer.nsecsElapsed() / 1000.0;
}

} // namespace

Pair measure(int runs, const std::function<void()>& prepare, const std::function<void()>& ours,
    const std::function<void()>& floor)
{
    std::vector<double> oursTimes;
    std::vector<double> floorTimes;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        // Prepare has run outside both timings and only once for the pair, so the floor meets
        // whatever state ours has just left behind.
        oursTimes.push_back(micros(ours));
        floorTimes.push_back(micros(floor));
    }
    return {median(oursTimes), median(floorTimes)};
}

void startUpDatabaseWork(const Services& services)
{
    const QDate today = services.clock->today();
    const Book book(services.databasePath());
    static_cast<void>(book.use([today](Database& database) {
        OptionsRecord options;
        static_cast<void>(OptionsRecord::read(database, options));
        YearTotals::query(
            database, {YearTotals::currentYear(today), YearTotals::previousYearToDate(today)});
        return Result::success();
    }));
    static_cast<void>(book.use([](Database& database) {
        CategoryNames::read(database);
        return Result::success();
    }));
}

void recordExpense(frmMain& window)
{
    window.txtAmt->setText(QStringLiteral("$12.50"));
    window.txtDesc->setText(QStringLiteral("bench"));
    window.findChild<TransactionRecorder*>()->recordExpense(QStringLiteral("Rent"));
}

// Changes the file at path itself and returns the error text, empty on success. DROP TRIGGER
// without IF EXISTS fails on a missing trigger, so a second call on the same file reports an
// error.
QString withoutTrail(const QString& path)
{
    return DataGenerator::run(path,
        "DROP TRIGGER TrailIncomeInsert; DROP TRIGGER TrailIncomeUpdate; "
        "DROP TRIGGER TrailIncomeDelete; DROP TRIGGER ClosedInsert; DROP TRIGGER ClosedUpdate; "
        "DROP TRIGGER ClosedDelete;");
}
