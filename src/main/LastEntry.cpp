// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastEntry.h"

#include "common/KeyedStatusBar.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "data/Book.h"
#include "data/Database.h"
#include "entry/EntryHistory.h"
#include "entry/ReceiptAttaching.h"

#include <QAction>
#include <QPushButton>

// Announces the entry stored last in a status bar panel, offers to attach a receipt to it and
// takes it back on request. The history's kept signal passes the entry's text and transaction id
// to show, which updates the panel, the button and the timer together; m_receiptFor carries the id
// on to attachReceipt. When the timer runs out the panel is cleared, but the history is untouched,
// so undo stays enabled for as long as the history holds an entry.
LastEntry::LastEntry(Services& services, KeyedStatusBar& statusBar, QAction& undo,
    std::function<void(Database&)> recomputeTotals, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_statusBar(statusBar)
    , m_recomputeTotals(std::move(recomputeTotals))
    , m_history(new EntryHistory(*services.regional, this))
{
    cmdAttachReceipt = new QPushButton(tr("Attach receipt..."), &statusBar);
    cmdAttachReceipt->setObjectName(QStringLiteral("cmdAttachReceipt"));
    cmdAttachReceipt->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    cmdAttachReceipt->setToolTip(
        tr("Keeps a receipt (PDF, JPEG or PNG) with the transaction just stored (Ctrl+R)."));
    cmdAttachReceipt->setFocusPolicy(Qt::NoFocus);
    cmdAttachReceipt->hide();
    statusBar.addBeside(panelKey(), cmdAttachReceipt);
    connect(cmdAttachReceipt, &QPushButton::clicked, this, &LastEntry::attachReceipt);

    m_hide.setSingleShot(true);
    connect(&m_hide, &QTimer::timeout, this, [this] { show({}); });
    connect(m_history, &EntryHistory::kept, this, [this](const QString& entry) {
        show(tr("Stored: %1").arg(entry), m_history->lastTransaction());
    });
    undo.setEnabled(false);
    connect(m_history, &EntryHistory::changed, &undo,
        [this, &undo] { undo.setEnabled(!m_history->isEmpty()); });
    connect(&undo, &QAction::triggered, this, &LastEntry::undo);
}

void LastEntry::show(const QString& text, qint64 receiptFor)
{
    m_statusBar.setPanelText(panelKey(), text);
    m_receiptFor = receiptFor;
    cmdAttachReceipt->setVisible(receiptFor != 0);
    // Each new text restarts the timer and so gets its full time. The empty text comes from the
    // timer itself and must not start it again.
    if (!text.isEmpty())
        m_hide.start(shownFor);
}

void LastEntry::attachReceipt()
{
    // Copied first, because the timer could change m_receiptFor while the user is still choosing a
    // file.
    const qint64 transaction = m_receiptFor;
    if (transaction == 0)
        return;
    const QString entry = m_history->describeLast();
    if (ReceiptAttaching::chooseAndAttach(
            m_services, m_statusBar.window(), transaction, ChangeTrail::Road::Recording)
        > 0)
        show(tr("Receipt kept with the %1").arg(entry));
}

void LastEntry::undo()
{
    if (m_history->isEmpty())
        return;
    // Both are read before the removal, since afterwards the history may no longer describe this
    // entry.
    const QString entry = m_history->describeLast();
    const bool import = m_history->lastIsImport();
    if (!m_services.prompts->askYesNo(
            import ? tr("Take back %1?").arg(entry) : tr("Remove the %1?").arg(entry)))
        return;
    Result failure;
    // If the book cannot be opened the callback does not run, so this value stands and leads to
    // the warning, with the reason taken from opened.
    auto removal = EntryHistory::Removal::NotRead;
    if (const Result opened = Book(m_services.databasePath()).use([&](Database& database) {
            removal = m_history->removeLast(database, &failure);
            // Totals are also recomputed when the entry had been changed since, while the database
            // is still open. The callback returns success in either case; the outcome travels in
            // removal and failure.
            if (removal != EntryHistory::Removal::NotRead)
                m_recomputeTotals(database);
            return Result::success();
        });
        opened.isError())
        failure = opened;
    switch (removal) {
    case EntryHistory::Removal::Removed:
        show(import ? tr("Taken back: %1").arg(entry) : tr("Removed: %1").arg(entry));
        break;
    case EntryHistory::Removal::ChangedSince:
        m_services.prompts->message(import
                ? tr("Some of %1 were changed or removed since they were imported, so none is "
                     "taken back. You can correct them under Edit, Edit Transactions.")
                      .arg(entry)
                : tr("The %1 was changed or removed since it was recorded, so it is left as it "
                     "is. You can correct it under Edit, Edit Transactions or Edit Milage.")
                      .arg(entry));
        break;
    case EntryHistory::Removal::NotRead:
        m_services.prompts->message(
            tr("The %1 could not be removed.\n\n%2").arg(entry, failure.description),
            Prompts::programTitle(), Prompts::Icon::Warning);
        return;
    }
}
