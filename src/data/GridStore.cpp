// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridStore.h"

#include "data/Database.h"
#include "data/Schema.h"

namespace {

// The row by its id, while every shown field still holds its value.
std::pair<QString, QVariantList> stillAsShown(const GridStore::Shown& row)
{
    // The id's placeholder comes first, so its value must also lead the list; the fields follow in
    // their own order.
    QStringList conditions{QStringLiteral("\"ID\" = ?")};
    QVariantList values{row.id};
    // Names and values are paired by index, so both lists must be equally long.
    for (qsizetype i = 0; i < row.fields.size(); ++i) {
        // With a plain =, a field holding NULL would never match, and its row could be neither
        // changed nor removed.
        conditions
            << QStringLiteral("%1 IS NOT DISTINCT FROM ?").arg(Schema::quoted(row.fields.at(i)));
        values << row.values.at(i);
    }
    return {conditions.join(QStringLiteral(" AND ")), values};
}

} // namespace

Result GridStore::add(Database& database, const QString& table, const QString& field,
    const QVariant& value, qint64& id)
{
    id = 0;
    return database.change(ChangeTrail::Road::Grid, [&] {
        // The insert runs through select because RETURNING yields a row: the new id comes from the
        // statement itself, with no second query.
        return database.select(QStringLiteral("INSERT INTO %1 (%2) VALUES (?) RETURNING \"ID\"")
                                   .arg(Schema::quoted(table), Schema::quoted(field)),
            {value}, [&id](const Database::Row& added) { id = added.value(0).toLongLong(); });
    });
}

Result GridStore::change(Database& database, const Shown& row, const QString& field,
    const QVariant& value, bool& changed)
{
    // The check is part of the UPDATE's own WHERE, so no other write can slip in between a check
    // and the change.
    const auto [condition, shown] = stillAsShown(row);
    int rows = 0;
    if (const Result done = database.change(ChangeTrail::Road::Grid,
            [&] {
                // The new value goes before the shown ones because the placeholder in SET precedes
                // those in WHERE.
                return database.execute(
                    QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3")
                        .arg(Schema::quoted(row.table), Schema::quoted(field), condition),
                    QVariantList{value} + shown, &rows);
            });
        done.isError())
        return done;
    // No matching row is a success with changed false. On an error changed is not set, so the
    // Result must be looked at first.
    changed = rows > 0;
    return Result::success();
}

Result GridStore::remove(Database& database, const Shown& row, bool& removed)
{
    // The same condition guards the removal: a row edited elsewhere since it was shown stays in
    // the table.
    const auto [condition, shown] = stillAsShown(row);
    int rows = 0;
    if (const Result done = database.change(ChangeTrail::Road::Grid,
            [&] {
                return database.execute(QStringLiteral("DELETE FROM %1 WHERE %2")
                                            .arg(Schema::quoted(row.table), condition),
                    shown, &rows);
            });
        done.isError())
        return done;
    // Set only when the statement succeeded, as in change.
    removed = rows > 0;
    return Result::success();
}
