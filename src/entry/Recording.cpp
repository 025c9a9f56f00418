// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recording.h"

#include "common/Regional.h"
#include "data/TransactionStore.h"

namespace {

// Fills what both kinds of row share. The tax flags and the reason keep the defaults of NewRow;
// storeIncome() sets them afterwards, storeExpense() leaves them.
TransactionStore::NewRow newRow(
    TransactionStore::NewRow::Kind kind, const Recording::Entry& entry, double amount)
{
    TransactionStore::NewRow row;
    row.kind = kind;
    row.category = entry.category;
    row.amount = amount;
    row.date = entry.date;
    row.description = entry.description;
    row.key = entry.key;
    return row;
}

} // namespace

// Zero and negative figures are refused like unreadable text. The sign is given later by the kind
// of row: a negative expense let through here would turn positive in storeExpense().
std::optional<double> Recording::amountToRecord(const Regional& regional, const QString& text)
{
    const std::optional<double> amount = regional.toFigure(text);
    if (!amount || *amount <= 0)
        return std::nullopt;
    return amount;
}

// QString::size() counts UTF-16 units, so 50 emoji outside the basic plane would measure 100
// there; as UCS-4 they are 50 and fit.
bool Recording::descriptionFits(const QString& description)
{
    // Counted in characters, as the field counts them.
    return description.toUcs4().size() <= longestDescription;
}

Result Recording::storeExpense(
    Database& database, const Entry& entry, IncomeRows::StoredRow* stored)
{
    // 12.50 typed is stored as -12.50.
    return TransactionStore::add(database,
        newRow(TransactionStore::NewRow::Kind::Expense, entry, entry.amount * -1), stored);
}

Result Recording::storeIncome(Database& database, const Entry& entry, TaxStatus status,
    const QString& exemptionReason, IncomeRows::StoredRow* stored)
{
    TransactionStore::NewRow row
        = newRow(TransactionStore::NewRow::Kind::Income, entry, entry.amount);
    row.taxed = status == TaxStatus::Taxed;
    row.exempt = status == TaxStatus::Exempt;
    // None and Taxed both store the fixed reason; only the two flags tell these rows apart.
    if (status != TaxStatus::Exempt)
        row.reason = taxableSales();
    else if (!exemptionReason.isEmpty()) // no reason chosen yet in this run: none
        row.reason = exemptionReason;
    return TransactionStore::add(database, row, stored);
}
