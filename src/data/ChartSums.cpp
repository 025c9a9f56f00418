// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartSums.h"

#include "data/Book.h"
#include "data/Database.h"
#include "data/Schema.h"

// Builds one grouped SELECT for the chosen kind and runs it on the book, turning each found row
// into a Row. Old rows are dropped first, so a failed read cannot leave an earlier chart's sums
// behind. The bound values must follow the order in which their conditions stand in the SQL.
Result ChartSums::read(const QString& databasePath, Kind kind, const QString& table,
    const RowCondition& where, const RowCondition& thisYear, const RowCondition& lastYear,
    QList<Row>& rows)
{
    rows.clear();
    const QString quoted = Schema::quoted(table);
    QString sql;
    QVariantList values = where.values;
    switch (kind) {
    case Kind::Months:
        // Characters 6 and 7 of an ISO date are the month: "2026-03-31" gives 3. The minus turns a
        // stored expense of -40 into 40 spent. The same month of different years falls into one
        // group unless the condition keeps them apart.
        sql = QStringLiteral(
            "SELECT CAST(substr(\"TranDate\", 6, 2) AS INTEGER) AS label, "
            "Sum(CASE WHEN \"IncomeTran\" = -1 THEN \"TranAmt\" END) AS a, "
            "-Sum(CASE WHEN \"ExpenseTran\" = -1 OR \"MileTran\" = -1 THEN \"TranAmt\" END) "
            "AS b FROM %1 WHERE %2 GROUP BY 1")
                  .arg(quoted, where.text());
        break;
    case Kind::Years:
        sql = QStringLiteral("SELECT CAST(substr(\"TranDate\", 6, 2) AS INTEGER) AS label, "
                             "Sum(CASE WHEN %1 THEN \"TranAmt\" END) AS a, "
                             "Sum(CASE WHEN %2 THEN \"TranAmt\" END) AS b "
                             "FROM %3 WHERE %4 GROUP BY 1")
                  .arg(thisYear.text(), lastYear.text(), quoted, where.text());
        // Both year conditions stand in the SELECT list, ahead of WHERE, so their values are bound
        // first.
        values = thisYear.values + lastYear.values + where.values;
        break;
    case Kind::Categories:
        sql = QStringLiteral(
            "SELECT \"Transaction\" AS label, -Sum(\"TranAmt\") AS a, Min(\"MileTran\") AS b "
            "FROM %1 WHERE %2 GROUP BY 1 ORDER BY 2 DESC NULLS LAST, 1 NULLS FIRST")
                  .arg(quoted, where.text());
        break;
    }
    return Book(databasePath).use([&](Database& database) {
        return database.select(sql, values, [&rows](const Database::Row& found) {
            // A sum over no matching rows is null and becomes 0 here; a month without rows gets no
            // Row.
            rows.append(Row{found.value(0), found.value(1).toDouble(), found.value(2).toDouble()});
        });
    });
}
