// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearTotals.h"

#include "common/Regional.h"
#include "data/DaySums.h"

// Works out the date ranges of the two halves of the totals panel, reads their sums and turns them
// into box texts. query gives one Sums for each range, in the order asked, and apply merges such a
// Sums with the texts now shown.
YearTotals::Range YearTotals::currentYear(QDate today)
{
    return {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
}

YearTotals::Range YearTotals::previousYearToDate(QDate today)
{
    return {QDate(today.year() - 1, 1, 1), today.addDays(-365)};
}

YearTotals::Sums YearTotals::query(Database& database, const Range& range)
{
    return query(database, QList<Range>{range}).constFirst();
}

QList<YearTotals::Sums> YearTotals::query(Database& database, const QList<Range>& ranges)
{
    QList<std::pair<QDate, QDate>> dates;
    for (const Range& range : ranges)
        dates.append({range.first, range.last});
    QList<DaySums::RangeSums> read;
    const bool readable = !DaySums::rangeSums(database, dates, read).isError();
    QList<Sums> sums;
    for (qsizetype i = 0; i < ranges.size(); ++i) {
        // value(i) gives an empty entry past the end of the list, so a failed read still yields
        // one Sums per range.
        const DaySums::RangeSums each = read.value(i);
        sums.append(
            Sums{{readable, each.income}, {readable, each.expenses}, {readable, each.mileage}});
    }
    return sums;
}

YearTotals::Figures YearTotals::apply(const Regional& regional, const Sums& sums, Figures shown)
{
    const auto setFromSum = [&regional](QString& box, const Sum& sum) {
        // Read but without a value empties the box, and the next step then fills in the empty-sum
        // text.
        if (sum.read)
            box = sum.value ? regional.currency(*sum.value) : QString();
        if (box.isEmpty())
            box = regional.emptySumText();
    };
    setFromSum(shown.income, sums.income);
    setFromSum(shown.expenses, sums.expenses);

    // No mileage counts as 0.
    const double mileage = sums.mileage.value.value_or(0.0);
    if (const auto expenses = regional.toNumber(shown.expenses))
        shown.expenses = regional.currency(*expenses + mileage);

    const auto income = regional.toNumber(shown.income);
    const auto expenses = regional.toNumber(shown.expenses);
    // Added, not subtracted: 1000 and -250 give 750.
    if (income && expenses)
        shown.profit = regional.currency(*income + *expenses);

    // Zero is no loss.
    if (const auto profit = regional.toNumber(shown.profit))
        shown.loss = *profit < 0;
    return shown;
}
