#include "TransactionRecorder.h"

#include "common/Prompts.h"
#include "common/Services.h"
#include "data/Database.h"
#include "entry/EntryFields.h"
#include "entry/frmExempt.h"
#include "entry/Recording.h"
#include "main/frmMain.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

TransactionRecorder::TransactionRecorder(frmMain& window, EntryFields& fields, Services& services)
    : QObject(&window)
    , m_window(window)
    , m_fields(fields)
    , m_services(services)
{
}

void TransactionRecorder::recordIncome(const QString& category)
{
    record(Kind::Income, category);
}

void TransactionRecorder::recordExpense(const QString& category)
{
    record(Kind::Expense, category);
}

void TransactionRecorder::record(Kind kind, const QString& category)
{
    const std::optional<double> amount
        = Recording::amountToRecord(*m_services.regional, m_window.txtAmt->text());
    if (!amount) {
        m_fields.focusAndSelect(m_window.txtAmt);
        m_fields.showPrompt(QStringLiteral("Please enter the amount."));
        m_window.GetAmount();
        return;
    }

    auto status = Recording::TaxStatus::None;
    QString reason;
    if (kind == Kind::Income && m_window.Tax) {
        if (!m_window.optTax[0]->isChecked() && !m_window.optTax[1]->isChecked()) {
            m_services.prompts->message(QStringLiteral("Please select the Taxed or Exempt."));
            return;
        }
        reason = frmExempt::RetVal;
        status = m_window.optTax[0]->isChecked() ? Recording::TaxStatus::Taxed
                                                 : Recording::TaxStatus::Exempt;
    }

    if (!Recording::descriptionFits(m_window.txtDesc->text())) {
        m_services.prompts->message(QStringLiteral("Description too long."));
        m_fields.focusAndSelect(m_window.txtDesc);
        return;
    }

    const Recording::Entry entry{
        category, *amount, m_window.dtpDate->date(), m_window.txtDesc->text()};
    // One opening serves the row, the lists and the totals.
    Database database;
    database.open(m_services.databasePath());
    const EngineError error = kind == Kind::Expense
        ? Recording::storeExpense(database, entry)
        : Recording::storeIncome(database, entry, status, reason);
    // A missing file is reported by the list reload below, which ends the
    // program; any other failure keeps what the user typed for another try.
    if (error.isError() && error.number != EngineError::FileNotFound) {
        m_services.prompts->message(
            QStringLiteral("The transaction was not stored.\n\n%1").arg(error.description));
        return;
    }

    m_window.lstExpenses->clear();
    m_window.lstIncome->clear();
    if (!m_window.LoadList(database))
        return;
    m_fields.reset();
    m_window.GetAmount(database);
}
