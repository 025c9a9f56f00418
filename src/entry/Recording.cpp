// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recording.h"

#include "common/Regional.h"
#include "data/Database.h"

#include <functional>

namespace {

// Adds one row to Income with the common fields and those the kind sets.
Result store(Database& database, const Recording::Entry& entry, double amount,
    const std::function<void(Recordset&)>& setKindFields)
{
    if (!database.isOpen())
        return database.lastError();
    Recordset income = database.openTable(QStringLiteral("Income"));
    if (income.lastError().isError())
        return income.lastError();
    income.addNew();
    income.setValue(QStringLiteral("Transaction"), entry.category);
    income.setValue(QStringLiteral("TranAmt"), amount);
    income.setValue(QStringLiteral("TranDate"), entry.date);
    income.setValue(QStringLiteral("Desc"), entry.description);
    setKindFields(income);
    income.update();
    const Result error = income.lastError();
    income.close();
    return error;
}

} // namespace

std::optional<double> Recording::amountToRecord(const Regional& regional, const QString& text)
{
    const std::optional<double> amount = regional.toFigure(text);
    if (!amount || *amount <= 0)
        return std::nullopt;
    return amount;
}

bool Recording::descriptionFits(const QString& description)
{
    // Counted in characters, as the field counts them.
    return description.toUcs4().size() <= longestDescription;
}

Result Recording::storeExpense(Database& database, const Entry& entry)
{
    return store(database, entry, entry.amount * -1,
        [](Recordset& row) { row.setValue(QStringLiteral("ExpenseTran"), true); });
}

Result Recording::storeIncome(
    Database& database, const Entry& entry, TaxStatus status, const QString& exemptionReason)
{
    return store(database, entry, entry.amount, [&](Recordset& row) {
        row.setValue(QStringLiteral("IncomeTran"), true);
        if (status == TaxStatus::Taxed)
            row.setValue(QStringLiteral("Tax"), true);
        if (status == TaxStatus::Exempt) {
            row.setValue(QStringLiteral("Exempt"), true);
            // No reason chosen yet in this run: the row carries none.
            row.setValue(QStringLiteral("Reason"),
                exemptionReason.isEmpty() ? QVariant() : QVariant(exemptionReason));
        } else {
            row.setValue(QStringLiteral("Reason"), taxableSales());
        }
    });
}
