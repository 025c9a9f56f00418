// SPDX-License-Identifier: GPL-3.0-or-later
#include "DaySums.h"

#include "data/Database.h"

namespace {

struct Kind {
    const char* flag;
    const char* column;
};
constexpr Kind kinds[]
    = {{"IncomeTran", "Income"}, {"ExpenseTran", "Expense"}, {"MileTran", "Mile"}};

// The Yes/No flags hold -1 or 0, so minus a flag counts a row of its kind
// as 1 and any other row as 0.

// Adds the row NEW to its day. The server wants the day's own counts named
// by the table, apart from the row being added ("excluded").
QString add(Schema::Engine engine = Schema::Engine::SQLite)
{
    const QString kept
        = engine == Schema::Engine::PostgreSQL ? QStringLiteral("\"DaySums\".") : QString();
    QStringList values;
    QStringList sums;
    for (const Kind& kind : kinds) {
        values << QStringLiteral("-NEW.\"%1\", -NEW.\"%1\" * NEW.\"TranAmt\"")
                      .arg(QLatin1String(kind.flag));
        for (const char* part : {"Count", "Sum"})
            sums << QStringLiteral("\"%1%2\" = %3\"%1%2\" + excluded.\"%1%2\"")
                        .arg(QLatin1String(kind.column), QLatin1String(part), kept);
    }
    return QStringLiteral("INSERT INTO \"DaySums\" SELECT NEW.\"TranDate\", %1 "
                          "WHERE NEW.\"TranDate\" IS NOT NULL AND NEW.\"TranAmt\" IS NOT NULL "
                          "ON CONFLICT (\"TranDate\") DO UPDATE SET %2; ")
        .arg(values.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")));
}

// Takes the row OLD away from its day, and the day away once it is empty.
QString remove()
{
    QStringList sets;
    for (const Kind& kind : kinds) {
        const QString flag = QStringLiteral("-OLD.\"%1\"").arg(QLatin1String(kind.flag));
        const QString column = QLatin1String(kind.column);
        sets << QStringLiteral("\"%1Count\" = \"%1Count\" - %2").arg(column, flag);
        // A day left without rows of a kind goes back to exactly zero,
        // whatever rounding the additions and subtractions left behind.
        sets << QStringLiteral("\"%1Sum\" = CASE WHEN \"%1Count\" = %2 THEN 0 "
                               "ELSE \"%1Sum\" - %2 * OLD.\"TranAmt\" END")
                    .arg(column, flag);
    }
    return QStringLiteral(
        "UPDATE \"DaySums\" SET %1 WHERE \"TranDate\" = OLD.\"TranDate\" "
        "AND OLD.\"TranAmt\" IS NOT NULL; "
        "DELETE FROM \"DaySums\" WHERE \"TranDate\" = OLD.\"TranDate\" "
        "AND \"IncomeCount\" = 0 AND \"ExpenseCount\" = 0 AND \"MileCount\" = 0; ")
        .arg(sets.join(QStringLiteral(", ")));
}

} // namespace

QStringList DaySums::createStatements(Schema::Engine engine)
{
    QStringList columns;
    for (const Kind& kind : kinds) {
        columns << QStringLiteral("\"%1Count\" INTEGER NOT NULL DEFAULT 0")
                       .arg(QLatin1String(kind.column));
        columns << QStringLiteral("\"%1Sum\" %2 NOT NULL DEFAULT 0")
                       .arg(QLatin1String(kind.column),
                           engine == Schema::Engine::PostgreSQL ? QStringLiteral("DOUBLE PRECISION")
                                                                : QStringLiteral("REAL"));
    }
    const QString watched = QStringLiteral(
        "\"TranAmt\", \"TranDate\", \"IncomeTran\", \"ExpenseTran\", \"MileTran\"");
    const QString table
        = QStringLiteral("CREATE TABLE \"DaySums\" (\"TranDate\" TEXT PRIMARY KEY, %1)")
              .arg(columns.join(QStringLiteral(", ")));
    if (engine == Schema::Engine::PostgreSQL) {
        // The same statements in trigger functions. Several workstations
        // adding to one day meet in the upsert, which the server serialises.
        const auto function = [](const char* name, const QString& body) {
            return QStringLiteral("CREATE FUNCTION \"%1\"() RETURNS trigger LANGUAGE plpgsql AS "
                                  "$body$ BEGIN %2RETURN NULL; END $body$")
                .arg(QLatin1String(name), body);
        };
        const auto trigger = [](const char* name, const QString& when) {
            return QStringLiteral("CREATE TRIGGER \"%1\" AFTER %2 ON \"Income\" FOR EACH ROW "
                                  "EXECUTE FUNCTION \"%1\"()")
                .arg(QLatin1String(name), when);
        };
        const QString added = add(engine);
        return {table, function("DaySumsAdd", added), function("DaySumsRemove", remove()),
            function("DaySumsChange", remove() + added),
            trigger("DaySumsAdd", QStringLiteral("INSERT")),
            trigger("DaySumsRemove", QStringLiteral("DELETE")),
            trigger("DaySumsChange", QStringLiteral("UPDATE OF ") + watched)};
    }
    return {
        table + QStringLiteral(" WITHOUT ROWID"),
        QStringLiteral("CREATE TRIGGER \"DaySumsAdd\" AFTER INSERT ON \"Income\" BEGIN %1END")
            .arg(add()),
        QStringLiteral("CREATE TRIGGER \"DaySumsRemove\" AFTER DELETE ON \"Income\" BEGIN %1END")
            .arg(remove()),
        QStringLiteral(
            "CREATE TRIGGER \"DaySumsChange\" AFTER UPDATE OF %1 ON \"Income\" BEGIN %2%3END")
            .arg(watched, remove(), add()),
    };
}

namespace {

// Each day's counts and sums as the rows of Income give them, in the
// columns of DaySums.
QString freshSumsSql()
{
    QStringList columns;
    for (const Kind& kind : kinds) {
        columns << QStringLiteral(
            "-sum(\"%1\") AS \"%2Count\", sum(-\"%1\" * \"TranAmt\") AS \"%2Sum\"")
                       .arg(QLatin1String(kind.flag), QLatin1String(kind.column));
    }
    return QStringLiteral("SELECT \"TranDate\", %1 FROM \"Income\" WHERE \"TranDate\" IS NOT NULL "
                          "AND \"TranAmt\" IS NOT NULL GROUP BY \"TranDate\"")
        .arg(columns.join(QStringLiteral(", ")));
}

} // namespace

QStringList DaySums::rebuildStatements()
{
    return {QStringLiteral("DELETE FROM \"DaySums\""),
        QStringLiteral("INSERT INTO \"DaySums\" ") + freshSumsSql()};
}

QString DaySums::disagreementsSql()
{
    // Sums kept by the triggers may differ from a fresh sum in the last bits.
    QStringList differs;
    for (const Kind& kind : kinds) {
        const QString column = QLatin1String(kind.column);
        differs << QStringLiteral("kept.\"%1Count\" <> fresh.\"%1Count\"").arg(column)
                << QStringLiteral("abs(kept.\"%1Sum\" - fresh.\"%1Sum\") > 1e-6 * (1 + "
                                  "abs(fresh.\"%1Sum\"))")
                       .arg(column);
    }
    return QStringLiteral(
        "WITH fresh AS (%1) SELECT "
        "(SELECT count(*) FROM fresh LEFT JOIN \"DaySums\" AS kept USING (\"TranDate\") "
        "WHERE kept.\"TranDate\" IS NULL OR %2) + "
        "(SELECT count(*) FROM \"DaySums\" AS kept LEFT JOIN fresh USING (\"TranDate\") "
        "WHERE fresh.\"TranDate\" IS NULL AND (kept.\"IncomeCount\" <> 0 OR "
        "kept.\"ExpenseCount\" <> 0 OR kept.\"MileCount\" <> 0)) AS days")
        .arg(freshSumsSql(), differs.join(QStringLiteral(" OR ")));
}

QString DaySums::rangeSumsSql()
{
    return QStringLiteral(
        "SELECT Sum(CASE WHEN \"IncomeCount\" > 0 THEN \"IncomeSum\" END) AS Income, "
        "Sum(CASE WHEN \"ExpenseCount\" > 0 THEN \"ExpenseSum\" END) AS Expenses, "
        "Sum(CASE WHEN \"MileCount\" > 0 THEN \"MileSum\" END) AS Mileage "
        "FROM \"DaySums\" WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?");
}

Result DaySums::rangeSums(
    Database& database, const QList<std::pair<QDate, QDate>>& ranges, QList<RangeSums>& sums)
{
    // Every range in one statement: a server is a round trip away for each.
    QStringList selects;
    QVariantList values;
    for (const auto& [first, last] : ranges) {
        selects << QStringLiteral("SELECT %1 AS n, sums.* FROM (%2) AS sums")
                       .arg(selects.size())
                       .arg(rangeSumsSql());
        values << first.toString(Qt::ISODate) << last.toString(Qt::ISODate);
    }
    sums = QList<RangeSums>(ranges.size());
    return database.select(
        selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1"), values,
        [&sums](const Database::Row& row) {
            const auto sum = [&row](int column) -> std::optional<double> {
                const QVariant value = row.value(column);
                return value.isNull() ? std::nullopt : std::optional<double>(value.toDouble());
            };
            if (const int range = row.value(0).toInt(); range >= 0 && range < sums.size())
                sums[range] = {sum(1), sum(2), sum(3)};
        });
}
