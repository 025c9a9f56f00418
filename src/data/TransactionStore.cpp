// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransactionStore.h"

#include "data/Database.h"

Result TransactionStore::add(Database& database, const NewRow& row)
{
    if (!database.isOpen())
        return database.lastError();
    Recordset income = database.openTable(QStringLiteral("Income"));
    if (income.lastError().isError())
        return income.lastError();
    income.addNew();
    if (row.amount)
        income.setValue(QStringLiteral("TranAmt"), *row.amount);
    if (row.rate)
        income.setValue(QStringLiteral("Rate"), *row.rate);
    income.setValue(QStringLiteral("TranDate"), row.date);
    income.setValue(QStringLiteral("Desc"), row.description);
    if (row.miles)
        income.setValue(QStringLiteral("Miles"), *row.miles);
    income.setValue(QStringLiteral("Transaction"), row.category);
    switch (row.kind) {
    case NewRow::Kind::Income:
        income.setValue(QStringLiteral("IncomeTran"), true);
        if (row.taxed)
            income.setValue(QStringLiteral("Tax"), true);
        if (row.exempt)
            income.setValue(QStringLiteral("Exempt"), true);
        income.setValue(QStringLiteral("Reason"), row.reason);
        break;
    case NewRow::Kind::Expense:
        income.setValue(QStringLiteral("ExpenseTran"), true);
        break;
    case NewRow::Kind::Mileage:
        income.setValue(QStringLiteral("MileTran"), true);
        break;
    }
    income.update();
    const Result error = income.lastError();
    income.close();
    return error;
}
