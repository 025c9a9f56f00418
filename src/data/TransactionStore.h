// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/IncomeRows.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class Database;

// New rows of table Income, as the main window and the mileage window
// record them: a new row with its fields set, stored, and read back as the
// book stored it, in one statement.
namespace TransactionStore {

struct NewRow {
    enum class Kind { Income, Expense, Mileage };
    Kind kind = Kind::Income;
    QString category;
    std::optional<double> amount; // as stored: an expense's and a trip's below zero
    QDate date;
    QString description;
    bool taxed = false;
    bool exempt = false;
    QVariant reason; // null: none
    std::optional<double> miles;
    std::optional<double> rate;
    // A row with a key is stored once: added again under the same key (a
    // try after the answer to the first was lost), it is not added twice.
    QString key;
};

// Adds the row, and gives it as stored (for taking it back) when stored is
// set: the row stored before under its key, if there is one; a book that
// failed to open gives its own error.
Result add(Database& database, const NewRow& row, IncomeRows::StoredRow* stored = nullptr);

// The one insert into Income of every road: adds the row inside the write
// under way (the caller's road and transaction), and gives its id when id
// is set, the row as stored when stored is.
Result insert(Database& database, const NewRow& row, qint64* id = nullptr,
    IncomeRows::StoredRow* stored = nullptr);

} // namespace TransactionStore
