// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

class Database;
class QSqlRecord;

// Whole rows of Income, every field as stored: read back after they were
// added, and removed again only while each still holds what it held then;
// counted; and archived or removed a calendar range at a time.
namespace IncomeRows {

// A row of transactions with every field as it was stored.
struct StoredRow {
    QStringList fields;
    QVariantList values;
    // The field's value; null when the row has no such field.
    QVariant value(const QString& field) const
    {
        const qsizetype at = fields.indexOf(field);
        return at < 0 ? QVariant() : values.at(at);
    }
};

// A row as a statement read it.
StoredRow storedRow(const QSqlRecord& record);

// The rows of these ids, in the order they were added; a failure when one is
// missing.
Result byIds(Database& database, const QList<qint64>& ids, QList<StoredRow>& rows);

// Removes the rows and forgets the banks' ids with them, in one transaction,
// while every field of every row still holds what the records say; removed
// is false, and nothing changes, when one of them does not.
Result removeUnchanged(
    Database& database, const QList<StoredRow>& rows, const QStringList& bankIds, bool& removed);

// The number of transactions in the book.
Result count(Database& database, int& transactions);
// A transaction as the user knows it: its date, amount and description,
// as the book holds it or, once it is gone, as the trail kept it last.
struct Named {
    QDate date;
    double amount = 0;
    QString description;
};
Result named(Database& database, qint64 id, std::optional<Named>& found);

// The date of the newest transaction; none in a book without one.
Result newestDate(Database& database, std::optional<QDate>& newest);

// The rows dated first to last (ISO dates, both included): archived or not,
// or removed.
Result setArchived(Database& database, const QString& first, const QString& last, bool archived);
Result removeDated(Database& database, const QString& first, const QString& last);

} // namespace IncomeRows
