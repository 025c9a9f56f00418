/*
 * Opens the database read only, counts the rows of each table in the schema, then runs SQLite's
 * quick check, returning the text of the first step that fails.
 */
#include "DatabaseCheck.h"

#include "data/Database.h"
#include "data/Schema.h"

QString DatabaseCheck::problem(const QString& path)
{
    // Read only: a copy is looked at, never changed (nor brought up to date).
    Database database;
    if (!database.open(path, Database::Access::ReadOnly))
        return database.lastError().description;
    // Counting makes SQLite look the table up and walk through it, so a missing table fails here
    // by name.
    for (const QString& table : Schema::tableNames()) {
        Recordset rows = database.openQuery(
            QStringLiteral("SELECT count(*) AS n FROM %1").arg(Schema::quoted(table)));
        if (rows.lastError().isError())
            return rows.lastError().description;
    }
    // The quick check leaves out comparing indexes with their tables, which the slower integrity
    // check does.
    Recordset check = database.openQuery(QStringLiteral("PRAGMA quick_check"));
    const QString verdict = check.value(QStringLiteral("quick_check")).toString();
    if (check.lastError().isError())
        return check.lastError().description;
    if (verdict != QStringLiteral("ok"))
        return QStringLiteral("'%1' is damaged: %2").arg(path, verdict);
    return QString();
}
