// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransactionRecorder.h"

#include "common/FieldRefusal.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "entry/EntryFields.h"
#include "entry/EntryHistory.h"
#include "entry/Recording.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

// Takes the entry in the main window's fields through its checks and into the book, then brings
// the window up to date. Both public methods lead to record(), which reads the amount, the tax
// status and the description in that order and stops at the first that fails. It then stores the
// row and refreshes history, lists, fields and totals within one opening of the book. The fields,
// history and services are held by reference and must outlive this object.
TransactionRecorder::TransactionRecorder(
    EntryFields& fields, Window window, EntryHistory& history, Services& services, QObject* parent)
    : QObject(parent)
    , m_fields(fields)
    , m_window(std::move(window))
    , m_history(history)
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
    const EntryFields::Controls& fields = m_fields.controls();
    const std::optional<double> amount
        = Recording::amountToRecord(*m_services.regional, fields.amount->text());
    if (!amount) {
        m_fields.focusAndSelect(fields.amount);
        m_fields.showPrompt(tr("Please enter the amount."));
        // The totals are recomputed even though nothing is recorded. This runs after the prompt is
        // shown, and a failure here goes to the log without a message of its own.
        logFailure(logEntry(), "reading the totals",
            Book(m_services.databasePath()).use([this](Database& database) {
                m_window.recomputeTotals(database);
                return Result::success();
            }));
        return;
    }

    // Stays None for an expense, and for an income while sales tax is off, so no choice of button
    // is demanded then.
    auto status = Recording::TaxStatus::None;
    QString reason;
    if (kind == Kind::Income && m_window.salesTaxOn()) {
        // Button 0 is Taxed and button 1 is Exempt; neither may be checked yet.
        if (!fields.taxStatus[0]->isChecked() && !fields.taxStatus[1]->isChecked()) {
            m_services.prompts->message(tr("Please select the Taxed or Exempt."));
            return;
        }
        reason = m_window.exemptionReason();
        status = fields.taxStatus[0]->isChecked() ? Recording::TaxStatus::Taxed
                                                  : Recording::TaxStatus::Exempt;
    }

    if (!Recording::descriptionFits(fields.description->text())) {
        FieldRefusal::tooLong(fields.description, *m_services.prompts);
        return;
    }

    Recording::Entry entry{
        category, *amount, fields.date->date(), fields.description->text(), QString()};
    // The text covers everything the user entered, so an unchanged retry yields the same text and
    // any change a different one. The null character keeps neighbours apart: "ab" and "c" cannot
    // read like "a" and "bc". Seventeen digits are enough to tell any two doubles apart.
    entry.key = m_key.forEntry(QStringList{QString::number(int(kind)), category,
        QString::number(*amount, 'g', 17), entry.date.toString(Qt::ISODate), entry.description,
        QString::number(int(status)), reason}
                                   .join(QChar(0)));
    // One opening serves the row, the lists and the totals.
    bool opened = false;
    // The flag is set as soon as the callback runs, which separates a book that could not be
    // opened from an error met inside it.
    const Result error = Book(m_services.databasePath()).use([&](Database& database) {
        opened = true;
        // A closed period is said in words before anything is tried.
        if (const Result open
            = ClosingStore::refuseClosed(database, {entry.date}, *m_services.regional);
            open.isError())
            return open;
        IncomeRows::StoredRow stored;
        const Result done = kind == Kind::Expense
            ? Recording::storeExpense(database, entry, &stored)
            : Recording::storeIncome(database, entry, status, reason, &stored);
        if (done.isError())
            return done;
        // Reached only once the row is stored: a failure returns earlier and leaves the key, the
        // history and the fields as they were. The fields can be reset here because entry holds
        // its own copies.
        m_key.stored();
        m_history.keepAdded(stored);
        m_window.reloadLists(database);
        m_fields.reset();
        m_window.recomputeTotals(database);
        return Result::success();
    });
    logFailure(logEntry(), "storing the transaction", error);
    // A missing book ends the program; any other failure keeps what the
    // user typed for another try.
    if (!opened && !m_window.cannotOpen(error))
        return;
    // Also reached when the book did not open but cannotOpen() returned true; when it returns
    // false, the method ends above without this message.
    if (error.isError())
        m_services.prompts->message(
            tr("The transaction was not stored.\n\n%1").arg(error.description));
}
