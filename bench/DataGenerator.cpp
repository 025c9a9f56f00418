// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataGenerator.h"

#include <QDate>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

#include <sqlite3.h>

namespace {

// Fills an existing SQLite file with repeatable random shop transactions, and runs given SQL on
// such a file. The fill draws the dates for the whole plan first, sorts them, moves a few back,
// and then binds one prepared INSERT afresh for each row. The draws share one generator seeded by
// the plan, so adding or moving a draw changes the rows that a seed gives. Both functions open and
// close their own connection and report failure as text.
const char* const incomeCategories[] = {"Sales", "Services", "Repairs", "Consulting Fees"};
const char* const expenseCategories[] = {"Rent", "Utilities", "Office Supplies", "Advertising",
    "Inventory Purchases", "Telephone", "Insurance", "Wages"};
const char* const descriptions[] = {"Counter sale", "Invoice 1042", "Monthly bill",
    "Paper and toner", "Weekly ad", "Stock order", "Trip to supplier", ""};

template <typename T, size_t N> const T& pick(QRandomGenerator& random, const T (&items)[N])
{
    return items[random.bounded(static_cast<quint32>(N))];
}

} // namespace

QString DataGenerator::fill(const QString& databasePath, const Plan& plan)
{
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("cannot open %1").arg(databasePath);
    }
    sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
        "INSERT INTO Income (\"Transaction\", TranAmt, TranDate, \"Desc\", IncomeTran, "
        "ExpenseTran, MileTran, Miles, Rate, Tax, Exempt, Reason, Archive) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        -1, &insert, nullptr);

    QRandomGenerator random(plan.seed);
    const QDate first(plan.firstYear, 1, 1);
    // The 1 counts the last day too: 2007 to 2026 gives 7304 + 1 = 7305 days, offsets 0 to 7304.
    const qint64 days = first.daysTo(QDate(plan.lastYear, 12, 31)) + 1;
    // A shop records its transactions roughly as they happen: in date order,
    // with one in twenty entered some days late.
    std::vector<quint32> dayOffsets(static_cast<size_t>(plan.rows));
    for (quint32& offset : dayOffsets)
        offset = random.bounded(static_cast<quint32>(days));
    std::sort(dayOffsets.begin(), dayOffsets.end());
    for (quint32& offset : dayOffsets) {
        // Runs after the sort, so a moved row keeps its place but carries a date up to 9 days
        // earlier. Offsets of 10 or less stay, which keeps the unsigned subtraction from wrapping
        // below zero.
        if (random.bounded(20) == 0)
            offset = offset > 10 ? offset - random.bounded(10) : offset;
    }
    for (qint64 i = 0; i < plan.rows; ++i) {
        const QDate date = first.addDays(dayOffsets[static_cast<size_t>(i)]);
        const QByteArray isoDate = date.toString(Qt::ISODate).toLatin1();
        const int kind = random.bounded(100); // 45% income, 45% expenses, 10% mileage
        const bool income = kind < 45;
        const bool mileage = kind >= 90;
        // Whole cents from 100 to 200099, so amounts run from 1.00 to 2000.99.
        const double cents = 100 + random.bounded(200000);
        sqlite3_reset(insert);
        // A reset keeps the old bindings. Without this, an expense after a mileage row would
        // inherit its miles and rate; unbound columns are stored as NULL.
        sqlite3_clear_bindings(insert);
        if (mileage) {
            const double miles = 5 + random.bounded(300);
            sqlite3_bind_text(insert, 1, "Mileage", -1, SQLITE_STATIC);
            // Costs are negative: 100 miles give -48.50.
            sqlite3_bind_double(insert, 2, -miles * 0.485);
            sqlite3_bind_double(insert, 8, miles);
            sqlite3_bind_double(insert, 9, 0.485);
        } else {
            const char* category
                = income ? pick(random, incomeCategories) : pick(random, expenseCategories);
            sqlite3_bind_text(insert, 1, category, -1, SQLITE_STATIC);
            sqlite3_bind_double(insert, 2, income ? cents / 100 : -cents / 100);
        }
        // SQLite must copy this text, as isoDate dies with this pass; the SQLITE_STATIC texts are
        // literals that outlive the statement.
        sqlite3_bind_text(insert, 3, isoDate.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, pick(random, descriptions), -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 5, income ? -1 : 0);
        sqlite3_bind_int(insert, 6, !income && !mileage ? -1 : 0);
        sqlite3_bind_int(insert, 7, mileage ? -1 : 0);
        // Only income draws here. Eight in ten are taxed and the rest exempt, so an income row has
        // exactly one of the two flags set to -1.
        const bool taxed = income && random.bounded(10) < 8;
        sqlite3_bind_int(insert, 10, taxed ? -1 : 0);
        sqlite3_bind_int(insert, 11, income && !taxed ? -1 : 0);
        if (income)
            sqlite3_bind_text(
                insert, 12, taxed ? "Taxable Sales" : "Sales for Resale", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 13, date.year() < plan.archivedBefore ? -1 : 0);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            // The message is copied before the close frees it. Closing without COMMIT rolls back
            // the rows inserted so far.
            const QString failure = QString::fromUtf8(sqlite3_errmsg(db));
            sqlite3_finalize(insert);
            sqlite3_close(db);
            return failure;
        }
    }
    sqlite3_finalize(insert);
    const int committed = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return committed == SQLITE_OK ? QString() : QStringLiteral("commit failed");
}

QString DataGenerator::run(const QString& databasePath, const char* sql)
{
    sqlite3* db = nullptr;
    QString failure;
    // The SQL runs only if the open succeeded, and the message of either failure is read while the
    // handle is still open.
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
            != SQLITE_OK
        || sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        failure = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return failure;
}
