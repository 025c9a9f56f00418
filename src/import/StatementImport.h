// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "import/StatementLine.h"

#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class EntryHistory;
class QWidget;
struct Services;

// File, Import Bank Statement...: the statement the user chooses is read in
// its format (a CSV file through the mapping of its columns), its lines are
// reviewed with their categories, and the ticked ones are stored in one
// transaction, kept in the history so that Undo takes them back as a whole.
// A file is read off the window's thread; one that cannot be read is
// refused with the reason and nothing is stored.
class StatementImport final : public QObject {
    Q_OBJECT
public:
    StatementImport(Services& services, std::function<bool()> salesTaxOn,
        std::function<void()> recomputeTotals, EntryHistory* history, QWidget* window);

    // Asks for the file, then imports it.
    void run();
    void import(const QString& path);

    // No bank statement comes near this; a larger file is refused at once.
    static constexpr qint64 largestFile = qint64(100) << 20;

private:
    void refuse(const QString& message);
    // The lines of a CSV file through its mapping, asked for in a window;
    // false when the user cancels.
    bool readCsv(const QString& name, const QByteArray& contents, QList<StatementLine>& lines);
    // The lines of a QIF file, its forms decided from the whole file and,
    // where they read two ways, by the user; nothing when the user cancels.
    std::optional<Result> readQif(
        const QString& name, const QByteArray& contents, QList<StatementLine>& lines);
    StatementRegion region() const;

    Services& m_services;
    EntryHistory* m_history;
    std::function<bool()> m_salesTaxOn;
    std::function<void()> m_recomputeTotals;
    QWidget* m_window;
};
