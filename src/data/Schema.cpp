#include "Schema.h"

#include "data/DaySums.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString yesNo(const char* name)
{
    return QStringLiteral("\"%1\" INTEGER NOT NULL DEFAULT 0 CONSTRAINT \"%1_yesno\" CHECK (\"%1\" "
                          "IN (0, -1))")
        .arg(QLatin1String(name));
}

QString text(const char* name, int size, const QString& extra = QString())
{
    return QStringLiteral("\"%1\" TEXT%3 CONSTRAINT \"%1_size\" CHECK (length(\"%1\") <= %2)")
        .arg(QLatin1String(name))
        .arg(size)
        .arg(extra);
}

QString number(const char* name)
{
    return QStringLiteral("\"%1\" REAL CONSTRAINT \"%1_number\" CHECK (typeof(\"%1\") IN ('real', "
                          "'integer', 'null'))")
        .arg(QLatin1String(name));
}

// Ids grow with every row added and are never given out again, so that a
// grid in another window or program can never change a newer row that took
// the id of one it still shows.
const QString key = QStringLiteral("\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT");

} // namespace

QString Schema::createTableStatement(const QString& table)
{
    const QString nocase = QStringLiteral(" COLLATE NOCASE");
    if (table == QStringLiteral("Income"))
        return QStringLiteral(
            "CREATE TABLE \"Income\" (%1, %2, %3, "
            "\"TranDate\" TEXT CONSTRAINT \"TranDate_date\" CHECK (\"TranDate\" IS NULL OR "
            "(typeof(\"TranDate\") = 'text' AND date(\"TranDate\") IS \"TranDate\")), "
            "%4, %5, %6, %7, %8, %9, %10, %11, %12, %13)")
            .arg(key, text("Transaction", Schema::categorySize), number("TranAmt"),
                text("Desc", Schema::descriptionSize), yesNo("IncomeTran"), yesNo("ExpenseTran"),
                yesNo("MileTran"), number("Miles"), number("Rate"))
            .arg(yesNo("Tax"), yesNo("Exempt"), text("Reason", Schema::reasonSize),
                yesNo("Archive"));
    if (table == QStringLiteral("IncomeTran"))
        return QStringLiteral("CREATE TABLE \"IncomeTran\" (%1, %2)")
            .arg(key, text("IncTran", Schema::categorySize, nocase));
    if (table == QStringLiteral("ExpenseTran"))
        return QStringLiteral("CREATE TABLE \"ExpenseTran\" (%1, %2)")
            .arg(key, text("ExpTran", Schema::categorySize, nocase));
    return QStringLiteral("CREATE TABLE \"Type\" (%1, %2, %3, %4, %5, %6, %7)")
        .arg(key, yesNo("Show"), yesNo("With"), yesNo("Monthly"), yesNo("Qrtly"), yesNo("BiAnn"),
            yesNo("Ann"));
}

QStringList Schema::createIndexStatements()
{
    return QStringList{
               // The editing grids list the newest rows first; a year's rows are
               // archived and purged by their dates.
               QStringLiteral("CREATE INDEX \"IncomeByDate\" ON \"Income\" (\"TranDate\")"),
               // The income and expense reports list a category's rows together,
               // oldest first, a page at a time.
               QStringLiteral(
                   "CREATE INDEX \"IncomeRows\" ON \"Income\" (\"Transaction\", \"TranDate\") "
                   "WHERE \"IncomeTran\" = -1"),
               QStringLiteral(
                   "CREATE INDEX \"ExpenseRows\" ON \"Income\" (\"Transaction\", \"TranDate\") "
                   "WHERE \"ExpenseTran\" = -1"),
           }
    + gridIndexStatements();
}

QStringList Schema::importTableStatements()
{
    return {
        // The category the user chose last for a payee, by the payee's words.
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"ImportRules\" (%1, \"Pattern\" TEXT NOT NULL, "
                       "\"IncomeRule\" INTEGER NOT NULL DEFAULT 0, %2, "
                       "UNIQUE (\"Pattern\", \"IncomeRule\"))")
            .arg(key, text("Category", Schema::categorySize)),
        // The banks' own ids of the lines imported, so a statement is imported once.
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"ImportedIds\" (\"BankId\" TEXT PRIMARY KEY)"),
    };
}

QStringList Schema::gridIndexStatements()
{
    // The editing grids show the rows that are not archived, sorted by any
    // column and filtered: each order has an index of those rows alone, so
    // the first screen reads no archived year however many the book holds.
    const auto index = [](const char* name, const char* key) {
        return QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1\" ON \"Income\" (%2, \"ID\") "
                              "WHERE \"Archive\" = 0")
            .arg(QLatin1String(name), QLatin1String(key));
    };
    return {index("GridByDate", "\"TranDate\""), index("GridByAmount", "\"TranAmt\""),
        index("GridByDescription", "\"Desc\" COLLATE NOCASE"),
        index("GridByCategory", "\"Transaction\" COLLATE NOCASE")};
}

namespace {

const QStringList& yesNoFields(const QString& table)
{
    static const QStringList income{QStringLiteral("IncomeTran"), QStringLiteral("ExpenseTran"),
        QStringLiteral("MileTran"), QStringLiteral("Tax"), QStringLiteral("Exempt"),
        QStringLiteral("Archive")};
    static const QStringList type{QStringLiteral("Show"), QStringLiteral("With"),
        QStringLiteral("Monthly"), QStringLiteral("Qrtly"), QStringLiteral("BiAnn"),
        QStringLiteral("Ann")};
    static const QStringList none;
    if (table.compare(QStringLiteral("Income"), Qt::CaseInsensitive) == 0)
        return income;
    if (table.compare(QStringLiteral("Type"), Qt::CaseInsensitive) == 0)
        return type;
    return none;
}

} // namespace

QStringList Schema::tableNames()
{
    return {QStringLiteral("Income"), QStringLiteral("IncomeTran"), QStringLiteral("ExpenseTran"),
        QStringLiteral("Type")};
}

QString Schema::canonicalTable(const QString& name)
{
    for (const QString& table : tableNames()) {
        if (table.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return table;
    }
    return QString();
}

bool Schema::isYesNoField(const QString& table, const QString& field)
{
    return yesNoFields(table).contains(field, Qt::CaseInsensitive);
}

QString Schema::quoted(const QString& identifier)
{
    QString escaped = identifier;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

Result Schema::create(QSqlDatabase& connection)
{
    QSqlQuery query(connection);
    QStringList statements{QStringLiteral("PRAGMA journal_mode=DELETE"),
        QStringLiteral("PRAGMA application_id=%1").arg(applicationId),
        QStringLiteral("PRAGMA user_version=%1").arg(version)};
    for (const QString& table : tableNames())
        statements << createTableStatement(table);
    statements += createIndexStatements();
    statements += DaySums::createStatements();
    statements += importTableStatements();
    for (const QString& statement : statements) {
        if (!query.exec(statement))
            return Result::failure(query.lastError().text());
    }
    return Result::success();
}
