#include "BookCopy.h"

#include "common/Logging.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "maintenance/CopyGuard.h"
#include "maintenance/DatabaseCheck.h"
#include "maintenance/SafeCopy.h"

namespace {

// The restored file before it takes the book's name: brought up to this
// version, its running totals made anew when they disagree with its rows.
Result prepareRestored(const QString& path)
{
    Database database;
    if (!database.open(path))
        return database.lastError();
    Recordset check = database.openQuery(DaySums::disagreementsSql());
    const int disagreeing = check.value(QStringLiteral("days")).toInt();
    if (check.lastError().isError())
        return check.lastError();
    check.close();
    if (disagreeing > 0) {
        bool rebuilt = database.execute(QStringLiteral("BEGIN IMMEDIATE"));
        for (const QString& statement : DaySums::rebuildStatements())
            rebuilt = rebuilt && database.execute(statement);
        if (!rebuilt || !database.execute(QStringLiteral("COMMIT"))) {
            const Result failed = database.lastError();
            database.execute(QStringLiteral("ROLLBACK"));
            return failed;
        }
        qCInfo(logMaintenance) << "the running totals of" << path
                               << "were made anew:" << disagreeing
                               << "days disagreed with the rows";
    }
    database.close();
    return DatabaseCheck::check(path);
}

} // namespace

Result BookCopy::backup(const QString& book, const QString& target)
{
    CopyGuard guard;
    if (!guard.hold(book, CopyGuard::Mode::Reading))
        return Result::failure(
            QStringLiteral("%1 is in use by another program").arg(book), Result::FileInUse);
    return SafeCopy::copy(book, target, &DatabaseCheck::check);
}

Result BookCopy::restore(const QString& copy, const QString& book)
{
    if (Result checked = DatabaseCheck::check(copy); checked.isError())
        return checked;
    CopyGuard guard;
    if (!guard.hold(book, CopyGuard::Mode::Replacing))
        return Result::failure(
            QStringLiteral("%1 is in use by another program").arg(book), Result::FileInUse);
    return SafeCopy::copy(copy, book, &prepareRestored);
}
