// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class Database;
class EntryHistory;
class KeyedStatusBar;
class QAction;
class QPushButton;
struct Services;

// What the main window shows and takes back of the transactions this
// session recorded, from the main window or the mileage window: each one
// stored is named for a few seconds in a status-bar panel of its own, and
// Edit, Undo Last Entry removes the newest after a question, one step back
// per press. While a recorded transaction is named, "Attach receipt..."
// (Ctrl+R) beside it keeps a receipt with that transaction.
class LastEntry final : public QObject {
    Q_OBJECT
public:
    static constexpr int shownFor = 8000; // milliseconds
    static QString panelKey() { return QStringLiteral("stored"); }

    LastEntry(Services& services, KeyedStatusBar& statusBar, QAction& undo,
        std::function<void(Database&)> recomputeTotals, QObject* parent);

    EntryHistory& history() const { return *m_history; }
    void undo();
    // Asks for files and keeps them as receipts of the transaction named.
    void attachReceipt();

    QPushButton* cmdAttachReceipt;

    // A notice beside the prompt for a while; receiptFor: the transaction
    // "Attach receipt..." keeps a receipt with, none when 0.
    void show(const QString& text, qint64 receiptFor = 0);

private:
    Services& m_services;
    KeyedStatusBar& m_statusBar;
    std::function<void(Database&)> m_recomputeTotals;
    EntryHistory* m_history;
    QTimer m_hide;
    qint64 m_receiptFor = 0; // the transaction named, which a receipt may join
};
