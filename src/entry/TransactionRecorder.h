// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/EntryKey.h"

#include <QObject>

#include <functional>

class Database;
struct Result;
class EntryFields;
class EntryHistory;
struct Services;

// Records the income or expense that the user chose by selecting a category
// in one of the main window's lists, from the amount, date and description
// fields and, in sales-tax mode, the tax status.
class TransactionRecorder final : public QObject {
    Q_OBJECT
public:
    // What the recorder needs of the window it records for.
    struct Window {
        std::function<bool()> salesTaxOn;
        // Both lists read again from the open database.
        std::function<void(Database&)> reloadLists;
        // When the book could not be opened for a failure: false when the
        // book is missing and the program ends (the user has been told).
        std::function<bool(const Result&)> cannotOpen;
        // The current year's totals computed again.
        std::function<void(Database&)> recomputeTotals;
        // The exemption reason chosen last.
        std::function<QString()> exemptionReason;
    };

    // Each transaction stored is kept in history, so that it can be undone.
    TransactionRecorder(EntryFields& fields, Window window, EntryHistory& history,
        Services& services, QObject* parent);

    void recordIncome(const QString& category);
    void recordExpense(const QString& category);

private:
    enum class Kind { Income, Expense };
    void record(Kind kind, const QString& category);

    EntryFields& m_fields;
    Window m_window;
    EntryHistory& m_history;
    Services& m_services;
    EntryKey m_key;
};
