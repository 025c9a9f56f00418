#pragma once

#include "common/Result.h"

#include <QList>
#include <QObject>
#include <QSqlRecord>

class Database;
class Regional;

// The transactions this session recorded from the main window and the
// mileage window, newest last, each with every field as it was stored: the
// way back from a mistake, one entry at a time. An entry is removed from
// the book only while its row is still exactly as it was stored, so a row
// corrected in a grid since, or recorded in an earlier session, is never
// taken.
class EntryHistory final : public QObject {
    Q_OBJECT
public:
    explicit EntryHistory(const Regional& regional, QObject* parent = nullptr);

    // Keeps the row this connection added last.
    void keepLastAdded(Database& database);

    bool isEmpty() const { return m_entries.isEmpty(); }
    // The newest entry in words: "expense Postage, $12.50, 12/17/2026".
    QString describeLast() const;

    enum class Removal { Removed, ChangedSince, NotRead };
    // Removes the newest entry's row from the book. ChangedSince: the row
    // was changed or deleted since; it stays as it is and the entry is
    // forgotten. NotRead: the book could not be written; the entry is kept.
    Removal removeLast(Database& database, Result* failure = nullptr);

Q_SIGNALS:
    // An entry was kept; its description as describeLast() gives it.
    void kept(const QString& description);
    void changed(); // an entry was kept, removed or forgotten

private:
    QString describe(const QSqlRecord& row) const;

    const Regional& m_regional;
    QList<QSqlRecord> m_entries;
};
