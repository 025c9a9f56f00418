// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridPages.h"

#include "common/Regional.h"
#include "data/Book.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <cmath>

namespace {

// A LIKE pattern that finds the text anywhere, its own % and _ taken as they are.
QString containing(QString text)
{
    // The backslash is doubled first, because doing it last would also double the ones put before
    // % and _. "5%_a" becomes "%5\%\_a%", which matches the typed text literally only together
    // with the ESCAPE clause in conditions.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + text + QLatin1Char('%');
}

// page uses this one expression for the selected key, the ORDER BY and the comparison with the
// last row held. If the three differed, for example in collation, rows would be skipped or
// repeated between pages. A negative sortField means the date; any other must be a valid index
// into fields.
QString sortKey(const GridPages::Read& read)
{
    if (read.sortField < 0)
        return Schema::quoted(read.dateField);
    const GridPages::Field& field = read.fields.at(read.sortField);
    // Names sort as a reader expects, whatever their letter case.
    return Schema::quoted(field.name)
        + (field.text ? QStringLiteral(" COLLATE NOCASE") : QString());
}

// The grid's own rows and the filter, with their values.
QStringList conditions(
    const QString& databasePath, const GridPages::Read& read, QVariantList& values)
{
    // The placeholders are positional, so each ? added here needs its value appended at the same
    // point. The caller joins the parts with AND; the list stays empty for Rows::All without a
    // filter.
    QStringList conditions;
    switch (read.rows) {
    case GridPages::Rows::All:
        break;
    case GridPages::Rows::Transactions:
        // A row whose amount is null is left out as well, since a comparison with NULL is not
        // true.
        conditions << QStringLiteral("\"TranAmt\" <> 0 AND \"Archive\" = 0 AND \"MileTran\" = 0");
        break;
    case GridPages::Rows::Mileage:
        conditions << QStringLiteral("\"MileTran\" = -1 AND \"Archive\" = 0");
        break;
    }
    const GridPages::Filter& filter = read.filter;
    // The same pattern is bound once for each text field. The brackets around the OR group keep it
    // whole when it is joined with AND, which binds tighter.
    if (!filter.text.isEmpty()) {
        QStringList anyText;
        for (const GridPages::Field& field : read.fields) {
            if (!field.text)
                continue;
            anyText << QStringLiteral("%1 %2 ? ESCAPE '\\'")
                           .arg(Schema::quoted(field.name),
                               Engine::of(databasePath).caseBlindLike());
            values << containing(filter.text);
        }
        conditions << QStringLiteral("(%1)").arg(anyText.join(QStringLiteral(" OR ")));
    }
    // Moments are compared with the start of the user's own day in UTC, up
    // to the start of the day after the last.
    const auto dayStart = [](const QDate& day) {
        // For a user one hour ahead of UTC, 18 December 2026 starts at "2026-12-17 23:00:00".
        // Without milliseconds this text sorts before "2026-12-17 23:00:00.123", so the first
        // second of the day is included.
        return day.startOfDay().toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    const QString date = Schema::quoted(read.dateField);
    if (filter.from) {
        conditions << QStringLiteral("%1 >= ?").arg(date);
        values << (read.moments ? dayStart(*filter.from) : filter.from->toString(Qt::ISODate));
    }
    if (filter.to) {
        // A last day of 18 December becomes "before the start of the 19th" for moments, which
        // takes in every fraction of its last second. Plain dates have no time part, so the day
        // itself is compared inclusively.
        conditions
            << (read.moments ? QStringLiteral("%1 < ?") : QStringLiteral("%1 <= ?")).arg(date);
        values << (read.moments ? dayStart(filter.to->addDays(1))
                                : filter.to->toString(Qt::ISODate));
    }
    // The amount's size: two ranges, one each side of zero, so the index
    // of the amounts still serves.
    if (filter.least || filter.most) {
        // Signs are dropped, so a limit typed as -20 works like 20. A missing lower limit is 0,
        // and a missing upper one is twice the largest figure.
        const double least = std::abs(filter.least.value_or(0));
        const double most = std::abs(filter.most.value_or(Regional::largestFigure * 2));
        conditions << QStringLiteral("(%1 BETWEEN ? AND ? OR %1 BETWEEN ? AND ?)")
                          .arg(Schema::quoted(read.amountField));
        // BETWEEN needs its lower end first, so the negative range is bound in reverse. Limits 10
        // and 20 give 10 to 20 and -20 to -10, which lets through both 12.50 and -12.50.
        values << least << most << -most << -least;
    }
    return conditions;
}

} // namespace

// The filter is the one page uses, but without its starting point or limit, so the figures cover
// all matching rows and not just those loaded so far.
Result GridPages::summary(
    const QString& databasePath, const Read& read, qint64& rows, double& total)
{
    rows = 0;
    total = 0;
    QVariantList values;
    QStringList where = conditions(databasePath, read, values);
    // The statement has a fixed WHERE, which needs something to hold even when there are no
    // conditions.
    if (where.isEmpty())
        where << QStringLiteral("1 = 1");
    // A sum over no rows is NULL; coalesce turns it into 0.
    const QString sql = QStringLiteral("SELECT count(*), coalesce(sum(%1), 0) FROM %2 WHERE %3")
                            .arg(Schema::quoted(read.amountField), Schema::quoted(read.table),
                                where.join(QStringLiteral(" AND ")));
    return Book(databasePath).use([&](Database& database) {
        return database.select(sql, values, [&](const Database::Row& sums) {
            rows = sums.value(0).toLongLong();
            total = sums.value(1).toDouble();
        });
    });
}

Result GridPages::page(
    const QString& databasePath, const Read& read, const Row* after, int size, QList<Row>& page)
{
    page.clear();
    const QString key = sortKey(read);
    // Three columns always come first, with NULL and 0 as fillers, so the shown fields start at
    // the same index in either mode. A filler of 0 reads as not an income, because only -1 counts
    // as yes.
    QStringList fields{QStringLiteral("\"ID\""),
        read.paged ? key + QStringLiteral(" AS SortKey") : QStringLiteral("NULL AS SortKey"),
        read.paged && !read.incomeField.isEmpty() ? Schema::quoted(read.incomeField)
                                                  : QStringLiteral("0 AS \"IncomeTran\"")};
    for (const Field& field : read.fields)
        fields << Schema::quoted(field.name);
    // The outer table's name on "ID" ties the count to the current row. This column comes last,
    // where the reading loop expects it.
    if (read.receipts)
        fields << QStringLiteral("(SELECT count(*) FROM \"Receipts\" "
                                 "WHERE \"Receipts\".\"TranID\" = %1.\"ID\")")
                      .arg(Schema::quoted(read.table));
    QVariantList values;
    QStringList where = conditions(databasePath, read, values);
    QString order;
    if (!read.paged) {
        // This mode needs at least one field and takes no notice of sortField or descending.
        order = QStringLiteral(" ORDER BY %1, \"ID\"").arg(Schema::quoted(read.fields.at(0).name));
    } else {
        // Going on after the last row held, in the order of the key and the
        // id; rows without a key sort before all others.
        const bool descending = read.descending;
        if (after) {
            // Equal keys are told apart by the id, compared in the same direction as the key.
            // Descending after 5 March with id 40, the next rows are those of 5 March with an id
            // below 40, then earlier dates.
            const QString beyond = descending ? QStringLiteral("<") : QStringLiteral(">");
            // Comparing with a NULL key would match nothing, so it has its own conditions.
            // Descending, only keyless rows with lower ids are left; ascending, keyless rows with
            // higher ids come next and then every row with a key.
            if (after->key.isNull()) {
                where << (descending
                        ? QStringLiteral("(%1 IS NULL AND \"ID\" < ?)")
                        : QStringLiteral("((%1 IS NULL AND \"ID\" > ?) OR %1 IS NOT NULL)"))
                             .arg(key);
                values << after->id;
            } else {
                where << QStringLiteral("(%1 %2 ? OR (%1 = ? AND \"ID\" %2 ?)%3)")
                             .arg(key, beyond,
                                 descending ? QStringLiteral(" OR %1 IS NULL").arg(key)
                                            : QString());
                // The key is bound twice, for the inequality and for the tie, then the id.
                values << after->key << after->key << after->id;
            }
        }
        // Said outright: a server puts them last by itself.
        const QString direction = descending ? QStringLiteral("DESC") : QStringLiteral("ASC");
        // This order must agree with the conditions above, including the side on which NULL keys
        // stand and the direction of the id.
        order = QStringLiteral(" ORDER BY %1 %2 NULLS %3, \"ID\" %2 LIMIT %4")
                    .arg(key, direction,
                        descending ? QStringLiteral("LAST") : QStringLiteral("FIRST"))
                    .arg(size);
    }
    const QString sql
        = QStringLiteral("SELECT %1 FROM %2%3%4")
              .arg(fields.join(QStringLiteral(", ")), Schema::quoted(read.table),
                  where.isEmpty() ? QString()
                                  : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")),
                  order);

    // The row's id, its key and its side come before the shown fields.
    constexpr int firstField = 3;
    return Book(databasePath).use([&](Database& database) {
        return database.select(sql, values, [&](const Database::Row& found) {
            Row row;
            row.id = found.value(0).toLongLong();
            // The key is kept as read, so that binding it for the next page compares the stored
            // value and not a reformatted one.
            row.key = found.value(1);
            row.income = found.value(2).toInt() == -1;
            // With receipts, one more value follows the fields: the count selected last.
            for (qsizetype i = 0; i < read.fields.size() + (read.receipts ? 1 : 0); ++i)
                row.values << found.value(int(firstField + i));
            page.append(row);
        });
    });
}
