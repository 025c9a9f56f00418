// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/TransactionStore.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <optional>

class Database;

// The statements of importing: the book's rows a statement is checked
// against, the payees' learnt categories (ImportRules), the banks' ids
// imported before (ImportedIds), and the writes that store a statement.
namespace ImportStore {

// A row of the book that is not mileage.
struct HeldRow {
    QDate date;
    double amount = 0;
    QString description;
};
// The rows dated from first to last.
Result heldRows(Database& database, const QDate& first, const QDate& last, QList<HeldRow>& rows);

Result importedIds(Database& database, QSet<QString>& ids);

struct Rule {
    QString pattern;
    bool income = false;
    QString category;
};
Result rules(Database& database, QList<Rule>& rules);

// What an earlier row says: its category and sales-tax status.
struct Earlier {
    QString category;
    bool taxed = false;
    bool exempt = false;
    QString reason;
};
// The newest row not archived with this description (letter case ignored)
// of the kind; nothing when there is none.
std::optional<Earlier> newestWithDescription(
    Database& database, const QString& description, bool income);
// The newest income of the category; nothing when there is none.
std::optional<Earlier> newestIncomeIn(Database& database, const QString& category);

// The writes that store one statement, in one transaction that no other
// program's import runs beside. Each failure comes back in the book's words.
class Writer final {
public:
    explicit Writer(Database& database);
    Q_DISABLE_COPY_MOVE(Writer)

    Result begin();
    // Keeps a bank's id; isNew is false when it was kept already (by another
    // program since the statement was read).
    Result rememberId(const QString& bankId, bool& isNew);
    // Adds the transaction as the main window records it.
    Result insert(const TransactionStore::NewRow& row, qint64& id);
    // The category chosen for a payee, by its words.
    Result learn(const QString& pattern, bool income, const QString& category);
    Result commit();
    void rollback();

private:
    Database& m_database;
};

} // namespace ImportStore
