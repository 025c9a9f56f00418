// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsStore.h"

#include "data/Book.h"
#include "data/Database.h"
#include "data/Schema.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OptionsStore)
};

// Yes is stored as -1 and No as 0; OptionsRecord::read only tests for nonzero.
QVariant yesNo(bool yes)
{
    return yes ? -1 : 0;
}

// Sets fields of the first row of Type (the options are its only row); with
// addWhenEmpty, an empty table gets one.
Result editFirstRow(
    Database& database, bool addWhenEmpty, const QStringList& fields, const QVariantList& values)
{
    return database.change(ChangeTrail::Road::Options, [&] {
        QStringList settings;
        // Column names cannot be bound as values, so they go into the text quoted; With is also an
        // SQL keyword. Two fields A and B give "A" = ?, "B" = ?.
        for (const QString& field : fields)
            settings << QStringLiteral("%1 = ?").arg(Schema::quoted(field));
        int changed = 0;
        // On an empty table min gives NULL, which equals no ID, so changed stays 0 without an
        // error. Only that case goes on below; a failure or a changed row returns here.
        if (const Result done = database.execute(
                QStringLiteral(
                    "UPDATE \"Type\" SET %1 WHERE \"ID\" = (SELECT min(\"ID\") FROM \"Type\")")
                    .arg(settings.join(QStringLiteral(", "))),
                values, &changed);
            done.isError() || changed != 0)
            return done;
        if (!addWhenEmpty)
            return Result{Result::NoCurrentRecord, Texts::tr("No current record.")};
        QStringList quoted;
        for (const QString& field : fields)
            quoted << Schema::quoted(field);
        // Placeholders are bound by position, so values must match fields in number and order,
        // here as in the update.
        return database.execute(
            QStringLiteral("INSERT INTO \"Type\" (%1) VALUES (%2)")
                .arg(quoted.join(QStringLiteral(", ")),
                    QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            values);
    });
}

} // namespace

Result OptionsStore::storeWith(const Book& book, bool with)
{
    return book.use([with](Database& database) {
        return editFirstRow(database, false, {QStringLiteral("With")}, {yesNo(with)});
    });
}

Result OptionsStore::storeShow(const Book& book, bool show)
{
    // An added row names only Show; its other columns take the table's defaults.
    return book.use([show](Database& database) {
        return editFirstRow(database, true, {QStringLiteral("Show")}, {yesNo(show)});
    });
}

Result OptionsStore::storePeriod(Database& database, const Period& period)
{
    // All four are written together, so choosing a new period also clears the old one. Whether
    // exactly one is Yes is left to the caller.
    return editFirstRow(database, false,
        {QStringLiteral("Monthly"), QStringLiteral("Qrtly"), QStringLiteral("BiAnn"),
            QStringLiteral("Ann")},
        {yesNo(period.monthly), yesNo(period.qrtly), yesNo(period.biAnn), yesNo(period.ann)});
}
