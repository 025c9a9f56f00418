#include "DeliveredDatabase.h"

#include "data/Schema.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QStringList DeliveredDatabase::incomeCategories()
{
    return {QStringLiteral("Sales"), QStringLiteral("Services"), QStringLiteral("Consulting Fees"),
        QStringLiteral("Repairs"), QStringLiteral("Rental Income"),
        QStringLiteral("Interest Income"), QStringLiteral("Refunds Received"),
        QStringLiteral("Other Income")};
}

QStringList DeliveredDatabase::expenseCategories()
{
    return {QStringLiteral("Advertising"), QStringLiteral("Bank Charges"),
        QStringLiteral("Car and Truck"), QStringLiteral("Contract Labor"),
        QStringLiteral("Subscriptions"), QStringLiteral("Insurance"),
        QStringLiteral("Inventory Purchases"), QStringLiteral("Professional Fees"),
        QStringLiteral("Meals"), QStringLiteral("Office Supplies"), QStringLiteral("Postage"),
        QStringLiteral("Rent"), QStringLiteral("Repairs"), QStringLiteral("Taxes and Licenses"),
        QStringLiteral("Telephone"), QStringLiteral("Travel"), QStringLiteral("Utilities"),
        QStringLiteral("Wages"), QStringLiteral("Other Expenses")};
}

namespace {

Result fill(QSqlDatabase& db)
{
    if (Result created = Schema::create(db); created.isError())
        return created;
    if (!db.transaction())
        return Result::failure(db.lastError().text());
    if (Result filled = DeliveredDatabase::addStartingRows(db); filled.isError()) {
        db.rollback();
        return filled;
    }
    return db.commit() ? Result::success() : Result::failure(db.lastError().text());
}

} // namespace

Result DeliveredDatabase::addStartingRows(QSqlDatabase& db)
{
    QSqlQuery query(db);
    const auto insertAll = [&query](const QString& statement, const QStringList& names) {
        query.prepare(statement);
        for (const QString& name : names) {
            query.addBindValue(name);
            if (!query.exec())
                return false;
        }
        return true;
    };
    const bool filled
        = insertAll(QStringLiteral("INSERT INTO \"IncomeTran\" (\"IncTran\") VALUES (?)"),
              incomeCategories())
        && insertAll(QStringLiteral("INSERT INTO \"ExpenseTran\" (\"ExpTran\") VALUES (?)"),
            expenseCategories())
        && query.exec(
            QStringLiteral("INSERT INTO \"Type\" (\"Show\", \"With\", \"Monthly\", \"Qrtly\", "
                           "\"BiAnn\", \"Ann\") VALUES (0, 0, -1, 0, 0, 0)"));
    return filled ? Result::success() : Result::failure(query.lastError().text());
}

Result DeliveredDatabase::create(const QString& path)
{
    if (QFile::exists(path))
        return Result::failure(QStringLiteral("'%1' already exists.").arg(path));

    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    const QString connectionName = QStringLiteral("quillmark-delivered");
    Result made;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(partial);
        made = db.open() ? fill(db) : Result::failure(db.lastError().text());
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);

    if (!made.isError() && !QFile::rename(partial, path))
        made = Result::failure(QStringLiteral("Cannot write '%1'.").arg(path));
    if (made.isError())
        QFile::remove(partial);
    return made;
}
