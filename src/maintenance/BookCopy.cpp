#include "BookCopy.h"

#include "data/Database.h"
#include "data/DaySums.h"
#include "maintenance/CopyGuard.h"
#include "maintenance/DatabaseCheck.h"
#include "maintenance/SafeCopy.h"

namespace {

// The restored file before it takes the book's name: brought up to this
// version, its running totals made anew when they disagree with its rows.
QString prepareRestored(const QString& path)
{
    Database database;
    if (!database.open(path))
        return database.lastError().description;
    Recordset check = database.openQuery(DaySums::disagreementsSql());
    const int disagreeing = check.value(QStringLiteral("days")).toInt();
    if (check.lastError().isError())
        return check.lastError().description;
    check.close();
    if (disagreeing > 0) {
        bool rebuilt = database.execute(QStringLiteral("BEGIN IMMEDIATE"));
        for (const QString& statement : DaySums::rebuildStatements())
            rebuilt = rebuilt && database.execute(statement);
        if (!rebuilt || !database.execute(QStringLiteral("COMMIT"))) {
            const QString problem = database.lastError().description;
            database.execute(QStringLiteral("ROLLBACK"));
            return problem;
        }
    }
    database.close();
    return DatabaseCheck::problem(path);
}

} // namespace

QString BookCopy::backup(const QString& book, const QString& target)
{
    CopyGuard guard;
    if (!guard.hold(book, CopyGuard::Mode::Reading))
        return QStringLiteral("%1 is in use by another program").arg(book);
    return SafeCopy::copy(book, target, &DatabaseCheck::problem);
}

QString BookCopy::restore(const QString& copy, const QString& book)
{
    if (const QString problem = DatabaseCheck::problem(copy); !problem.isEmpty())
        return problem;
    CopyGuard guard;
    if (!guard.hold(book, CopyGuard::Mode::Replacing))
        return QStringLiteral("%1 is in use by another program").arg(book);
    return SafeCopy::copy(copy, book, &prepareRestored);
}
