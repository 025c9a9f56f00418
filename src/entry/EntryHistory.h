// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/IncomeRows.h"

#include <QList>
#include <QObject>

class Database;
class Regional;

// The transactions this session recorded from the main window and the
// mileage window, and the statements it imported, newest last, each with
// every field as it was stored: the way back from a mistake, one entry at a
// time. An entry is removed from the book only while its rows are still
// exactly as they were stored, so a row corrected in a grid since, or
// recorded in an earlier session, is never taken; an import is taken back
// whole or not at all, and the bank ids it remembered are forgotten with it.
class EntryHistory final : public QObject {
    Q_OBJECT
public:
    explicit EntryHistory(const Regional& regional, QObject* parent = nullptr);

    // Keeps a row just recorded, as the book stored it.
    void keepAdded(const IncomeRows::StoredRow& row);
    // Keeps the rows an import added, by their ids, as one entry.
    void keepImport(Database& database, const QList<qint64>& rowIds, const QStringList& bankIds,
        const QString& fileName);

    bool isEmpty() const { return m_entries.isEmpty(); }
    // Forgets every entry: their rows are in a book the program no longer uses.
    void forget();
    // The newest entry in words: "expense Postage, $12.50, 12/17/2026", or
    // "the 42 transactions imported from march.ofx".
    QString describeLast() const;
    bool lastIsImport() const { return !isEmpty() && !m_entries.constLast().file.isEmpty(); }
    // The id of the newest entry's transaction; 0 for none or an import.
    qint64 lastTransaction() const;

    enum class Removal { Removed, ChangedSince, NotRead };
    // Removes the newest entry's rows from the book, in one transaction.
    // ChangedSince: a row was changed or deleted since; every row stays as it
    // is and the entry is forgotten. NotRead: the book could not be written;
    // the entry is kept.
    Removal removeLast(Database& database, Result* failure = nullptr);

Q_SIGNALS:
    // An entry was kept; its description as describeLast() gives it.
    void kept(const QString& description);
    void changed(); // an entry was kept, removed or forgotten

private:
    struct Entry {
        QList<IncomeRows::StoredRow> rows;
        QStringList bankIds; // an import's
        QString file; // the file an import came from; empty for one transaction
    };
    QString describe(const Entry& entry) const;
    void keep(Entry entry);

    const Regional& m_regional;
    QList<Entry> m_entries;
};
