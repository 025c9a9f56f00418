// SPDX-License-Identifier: GPL-3.0-or-later
#include "TransactionStore.h"

#include "data/Database.h"
#include "data/Schema.h"

Result TransactionStore::add(Database& database, const NewRow& row, IncomeRows::StoredRow* stored)
{
    // No id is asked for here, since the stored row already carries it.
    return database.change(
        ChangeTrail::Road::Recording, [&] { return insert(database, row, nullptr, stored); });
}

Result TransactionStore::insert(
    Database& database, const NewRow& row, qint64* id, IncomeRows::StoredRow* stored)
{
    QStringList fields;
    QVariantList values;
    // Adds name and value together, so that the nth question mark always meets the nth value.
    const auto set = [&](const char* field, const QVariant& value) {
        fields << Schema::quoted(QLatin1String(field));
        values << value;
    };
    const auto yes = [&](const char* field) { set(field, -1); };
    // An unset optional leaves its column out of the statement, so the table's default applies
    // instead of an explicit null.
    if (row.amount)
        set("TranAmt", *row.amount);
    if (row.rate)
        set("Rate", *row.rate);
    set("TranDate", row.date.toString(Qt::ISODate));
    set("Desc", row.description);
    if (row.miles)
        set("Miles", *row.miles);
    set("Transaction", row.category);
    // Tax, Exempt and Reason are read for income only; on the other kinds they are ignored without
    // an error.
    switch (row.kind) {
    case NewRow::Kind::Income:
        yes("IncomeTran");
        if (row.taxed)
            yes("Tax");
        if (row.exempt)
            yes("Exempt");
        set("Reason", row.reason);
        break;
    case NewRow::Kind::Expense:
        yes("ExpenseTran");
        break;
    case NewRow::Kind::Mileage:
        yes("MileTran");
        break;
    }
    if (!row.key.isEmpty())
        set("EntryKey", row.key);
    // Tells a stored row from a skipped one: on a conflict DO NOTHING returns no row and is not an
    // error, so the result alone cannot show it.
    bool added = false;
    const auto keep = [id, stored, &added](const Database::Row& row) {
        added = true;
        if (id)
            *id = row.value(QStringLiteral("ID")).toLongLong();
        if (stored)
            *stored = IncomeRows::storedRow(row.record());
    };
    // The whole row only where it is asked for: an import adds thousands.
    const QString returned = stored ? QStringLiteral("*") : QStringLiteral("\"ID\"");
    // ON CONFLICT needs a unique index on "EntryKey". Three fields give "?, ?, ?".
    const Result inserted = database.select(
        QStringLiteral("INSERT INTO \"Income\" (%1) VALUES (%2)%3 RETURNING %4")
            .arg(fields.join(QStringLiteral(", ")),
                QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                row.key.isEmpty() ? QString()
                                  : QStringLiteral(" ON CONFLICT (\"EntryKey\") DO NOTHING"),
                returned),
        values, keep);
    // If a key was first stored as row 7, a second insert returns nothing, added stays false, and
    // the select below gives row 7 to the same callback. Without a key there is nothing to look
    // up.
    if (inserted.isError() || added || row.key.isEmpty())
        return inserted;
    // Stored before under this key: that row it is.
    return database.select(
        QStringLiteral("SELECT %1 FROM \"Income\" WHERE \"EntryKey\" = ?").arg(returned), {row.key},
        keep);
}
