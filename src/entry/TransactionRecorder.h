#pragma once

#include <QObject>

class EntryFields;
class frmMain;
struct Services;

// Records the income or expense that the user chose by selecting a category
// in one of the main window's lists, from the amount, date and description
// fields and, in sales-tax mode, the tax status.
class TransactionRecorder final : public QObject {
    Q_OBJECT
public:
    TransactionRecorder(frmMain& window, EntryFields& fields, Services& services);

    void recordIncome(const QString& category);
    void recordExpense(const QString& category);

private:
    enum class Kind { Income, Expense };
    void record(Kind kind, const QString& category);

    frmMain& m_window;
    EntryFields& m_fields;
    Services& m_services;
};
