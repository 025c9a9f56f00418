// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Road.h"
#include "data/Schema.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Database;

// The receipts kept in the book with their transactions: the file's bytes
// with its original name, type, size and SHA-256, so that every copy of the
// book carries them. A receipt goes with its transaction: deleting or
// purging the transaction deletes its receipts, and a receipt of a
// transaction in the closed period cannot be removed. Lists never read the
// bytes; only opening, saving or copying one receipt does.
namespace ReceiptStore {

// The largest receipt the program keeps, in bytes.
constexpr qint64 largest = Schema::largestReceipt;

// What a receipt is, without its bytes.
struct Receipt {
    qint64 id = 0;
    qint64 transaction = 0;
    QString name; // the file's name when it was attached
    QString type; // "application/pdf", "image/jpeg" or "image/png"
    qint64 size = 0;
    QString sha256; // hexadecimal
};

// The table, its index and the triggers that keep receipts with their
// transactions and within the book's limits (the trail's triggers come
// with ChangeTrail).
QStringList tableStatements(Schema::Engine engine);

// The largest receipt this book takes: the program's own limit, or a
// server's smaller one (its setting "quillmark.receipt_limit", for example
// ALTER DATABASE shop SET quillmark.receipt_limit = '5MB').
Result limit(Database& database, qint64& bytes);

// Keeps the bytes as a receipt of the transaction, in a transaction of its
// own (the book never holds half a receipt), the change made by road. The
// transaction must still be there; the same file twice is refused.
Result attach(Database& database, qint64 transaction, const QString& name, const QString& type,
    const QByteArray& bytes, ChangeTrail::Road road, qint64& id);

// The receipts of a transaction, in the order they were attached.
Result list(Database& database, qint64 transaction, QList<Receipt>& receipts);

// A receipt's bytes.
Result bytes(Database& database, qint64 receipt, QByteArray& content);

// Removes a receipt; removed is false when it was already gone.
Result remove(Database& database, qint64 receipt, bool& removed);

// The date of the transaction a receipt belongs to (invalid when gone).
Result transactionDate(Database& database, qint64 transaction, QDate& date);

// A receipt with its transaction's date, amount and description.
struct Filed {
    Receipt receipt;
    QDate date;
    double amount = 0;
    QString description;
};
// Every receipt of the transactions dated first to last (archived or not),
// oldest first, with its bytes, read one at a time.
Result forDates(Database& database, const QDate& first, const QDate& last,
    const std::function<Result(const Filed& filed, const QByteArray& bytes)>& each);

} // namespace ReceiptStore
