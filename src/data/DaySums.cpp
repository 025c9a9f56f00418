#include "DaySums.h"

namespace {

struct Kind {
    const char* flag;
    const char* column;
};
constexpr Kind kinds[]
    = {{"IncomeTran", "Income"}, {"ExpenseTran", "Expense"}, {"MileTran", "Mile"}};

// Adds (sign +) or takes away (sign -) the row NEW or OLD from its day.
QString change(const char* row, char sign)
{
    QStringList sets;
    for (const Kind& kind : kinds) {
        const QString counted
            = QStringLiteral("(%1.\"%2\" = -1)").arg(QLatin1String(row), QLatin1String(kind.flag));
        const QString count = QStringLiteral("\"%1Count\"").arg(QLatin1String(kind.column));
        const QString sum = QStringLiteral("\"%1Sum\"").arg(QLatin1String(kind.column));
        const QString amount = QStringLiteral("CASE WHEN %1 THEN %2.\"TranAmt\" ELSE 0 END")
                                   .arg(counted, QLatin1String(row));
        sets << QStringLiteral("%1 = %1 %2 %3").arg(count, QChar::fromLatin1(sign), counted);
        // A day left without rows of a kind goes back to exactly zero,
        // whatever rounding the additions and subtractions left behind.
        sets << QStringLiteral("%1 = CASE WHEN %2 %3 %4 = 0 THEN 0 ELSE %1 %3 %5 END")
                    .arg(sum, count, QChar::fromLatin1(sign), counted, amount);
    }
    const QString where
        = QStringLiteral("\"TranDate\" = %1.\"TranDate\" AND %1.\"TranAmt\" IS NOT NULL")
              .arg(QLatin1String(row));
    QString statements;
    if (sign == '+') {
        statements
            += QStringLiteral("INSERT INTO \"DaySums\" (\"TranDate\") SELECT %1.\"TranDate\" "
                              "WHERE %1.\"TranDate\" IS NOT NULL AND %1.\"TranAmt\" IS NOT NULL "
                              "ON CONFLICT DO NOTHING; ")
                   .arg(QLatin1String(row));
    }
    statements += QStringLiteral("UPDATE \"DaySums\" SET %1 WHERE %2; ")
                      .arg(sets.join(QStringLiteral(", ")), where);
    if (sign == '-') {
        statements += QStringLiteral("DELETE FROM \"DaySums\" WHERE \"TranDate\" = %1.\"TranDate\" "
                                     "AND \"IncomeCount\" = 0 AND \"ExpenseCount\" = 0 "
                                     "AND \"MileCount\" = 0; ")
                          .arg(QLatin1String(row));
    }
    return statements;
}

} // namespace

QStringList DaySums::createStatements()
{
    QStringList columns;
    for (const Kind& kind : kinds) {
        columns << QStringLiteral("\"%1Count\" INTEGER NOT NULL DEFAULT 0")
                       .arg(QLatin1String(kind.column));
        columns
            << QStringLiteral("\"%1Sum\" REAL NOT NULL DEFAULT 0").arg(QLatin1String(kind.column));
    }
    const QString watched = QStringLiteral(
        "\"TranAmt\", \"TranDate\", \"IncomeTran\", \"ExpenseTran\", \"MileTran\"");
    return {
        QStringLiteral("CREATE TABLE \"DaySums\" (\"TranDate\" TEXT PRIMARY KEY, %1) WITHOUT ROWID")
            .arg(columns.join(QStringLiteral(", "))),
        QStringLiteral("CREATE TRIGGER \"DaySumsAdd\" AFTER INSERT ON \"Income\" BEGIN %1END")
            .arg(change("NEW", '+')),
        QStringLiteral("CREATE TRIGGER \"DaySumsRemove\" AFTER DELETE ON \"Income\" BEGIN %1END")
            .arg(change("OLD", '-')),
        QStringLiteral(
            "CREATE TRIGGER \"DaySumsChange\" AFTER UPDATE OF %1 ON \"Income\" BEGIN %2%3END")
            .arg(watched, change("OLD", '-'), change("NEW", '+')),
    };
}

QString DaySums::rangeSumsSql()
{
    return QStringLiteral(
        "SELECT Sum(CASE WHEN \"IncomeCount\" > 0 THEN \"IncomeSum\" END) AS Income, "
        "Sum(CASE WHEN \"ExpenseCount\" > 0 THEN \"ExpenseSum\" END) AS Expenses, "
        "Sum(CASE WHEN \"MileCount\" > 0 THEN \"MileSum\" END) AS Mileage "
        "FROM \"DaySums\" WHERE \"TranDate\" >= ? AND \"TranDate\" <= ?");
}
