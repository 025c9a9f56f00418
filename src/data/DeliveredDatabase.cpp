// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeliveredDatabase.h"

#include "data/BookIdentity.h"
#include "data/NewBook.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// addStartingRows stores these names as they stand here, untranslated and in this order.
QStringList DeliveredDatabase::incomeCategories()
{
    return {QStringLiteral("Sales"), QStringLiteral("Services"), QStringLiteral("Consulting Fees"),
        QStringLiteral("Repairs"), QStringLiteral("Rental Income"),
        QStringLiteral("Interest Income"), QStringLiteral("Refunds Received"),
        QStringLiteral("Other Income")};
}

// "Repairs" is an income category too; the two lists go into separate tables, so the names do not
// clash.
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

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DeliveredDatabase)
};

// A failure of the engine while a new book is made, in the user's words
// with the engine's own after them.
Result notMade(const QString& path, const QSqlError& error)
{
    // Both texts go into one arg() call, so a % followed by a digit in the path is not taken for a
    // placeholder.
    return Result::failure(Texts::tr("The new book %1 could not be made: %2")
                               .arg(QDir::toNativeSeparators(path), error.text()));
}

// The tables and starting rows of a new book, written to db for path.
Result fill(QSqlDatabase& db, const QString& path)
{
    // The tables are made before the transaction that holds the starting rows. path serves the
    // messages only, as create has db open on the partial file.
    if (Result created = NewBook::create(db); created.isError())
        return created;
    if (!db.transaction())
        return notMade(path, db.lastError());
    if (Result filled = DeliveredDatabase::addStartingRows(db); filled.isError()) {
        db.rollback();
        return filled;
    }
    if (!BookIdentity::leaveUnmade(db) || !db.commit())
        return notMade(path, db.lastError());
    // A new book's trail starts empty: the starting rows are no change.
    return NewBook::createTrail(db);
}

} // namespace

// Begins no transaction itself: a caller that wants all the rows or none must have one under way,
// as fill does.
Result DeliveredDatabase::addStartingRows(QSqlDatabase& db)
{
    QSqlQuery query(db);
    const auto insertAll = [&query](const QString& statement, const QStringList& names) {
        // Prepared once for each list. exec() sets the binding position back, so each addBindValue
        // fills the single placeholder again.
        query.prepare(statement);
        for (const QString& name : names) {
            query.addBindValue(name);
            if (!query.exec())
                return false;
        }
        return true;
    };
    // The chain stops at the first step that fails, so lastError() below belongs to that step. Of
    // the flags in the Type row only Monthly is set, with -1 for yes.
    const bool filled
        = insertAll(QStringLiteral("INSERT INTO \"IncomeTran\" (\"IncTran\") VALUES (?)"),
              incomeCategories())
        && insertAll(QStringLiteral("INSERT INTO \"ExpenseTran\" (\"ExpTran\") VALUES (?)"),
            expenseCategories())
        && query.exec(
            QStringLiteral("INSERT INTO \"Type\" (\"Show\", \"With\", \"Monthly\", \"Qrtly\", "
                           "\"BiAnn\", \"Ann\") VALUES (0, 0, -1, 0, 0, 0)"));
    return filled
        ? Result::success()
        : Result::failure(Texts::tr("The starting categories could not be stored in the book: %1")
                              .arg(query.lastError().text()));
}

// The book is built under another name and renamed only when it is complete, so a failure on the
// way leaves no half-made book at path.
Result DeliveredDatabase::create(const QString& path)
{
    if (QFile::exists(path))
        return Result::failure(
            Texts::tr("The file %1 already exists.").arg(QDir::toNativeSeparators(path)));

    const QString partial = path + QStringLiteral(".partial");
    // A partial file left by an interrupted run would otherwise be opened with its old contents
    // still in it.
    QFile::remove(partial);
    const QString connectionName = QStringLiteral("quillmark-delivered");
    Result made;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(partial);
        made = db.open() ? fill(db, path) : notMade(path, db.lastError());
        db.close();
    }
    // db must be out of scope before its connection is removed. The file is closed by now too,
    // which the rename below needs on Windows.
    QSqlDatabase::removeDatabase(connectionName);

    // rename() does not overwrite: if a file has appeared at path since the check at the start,
    // this fails and that file stays.
    if (!made.isError() && !QFile::rename(partial, path))
        made = Result::failure(
            Texts::tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    if (made.isError())
        QFile::remove(partial);
    return made;
}
