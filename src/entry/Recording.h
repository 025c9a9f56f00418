// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/IncomeRows.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;
class Regional;

// The rules for recording an income or an expense from the main window's
// fields, and the row each one stores in table Income.
namespace Recording {

constexpr int longestDescription = 50;

enum class TaxStatus { None, Taxed, Exempt };

// The reason stored on every income row that is not exempt.
inline QString taxableSales()
{
    return QStringLiteral("Taxable Sales");
}

// The typed amount when it is a number above zero; nothing otherwise.
std::optional<double> amountToRecord(const Regional& regional, const QString& text);

bool descriptionFits(const QString& description);

struct Entry {
    QString category;
    double amount = 0; // as typed, above zero
    QDate date;
    QString description;
    QString key; // see EntryKey; none: stored without one
};

// Stores an expense: the amount made negative, ExpenseTran Yes; stored: the
// row as the book stored it. A database that failed to open gives its own
// error.
Result storeExpense(
    Database& database, const Entry& entry, IncomeRows::StoredRow* stored = nullptr);

// Stores an income: the amount as typed, IncomeTran Yes, Tax or Exempt by
// the status, and the exemption reason or "Taxable Sales".
Result storeIncome(Database& database, const Entry& entry, TaxStatus status,
    const QString& exemptionReason, IncomeRows::StoredRow* stored = nullptr);

} // namespace Recording
