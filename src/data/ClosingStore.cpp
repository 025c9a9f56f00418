// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClosingStore.h"

#include "common/Regional.h"
#include "data/ChangeTrail.h"
#include "data/Database.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ClosingStore)
};

} // namespace

Result ClosingStore::closedThrough(Database& database, std::optional<QDate>& through)
{
    // Cleared first, so a failed read or an empty table leaves no closing date.
    through.reset();
    return database.select(QStringLiteral("SELECT \"ClosedThrough\" FROM \"Closing\""),
        [&through](const Database::Row& row) {
            // A null column reads as empty text, which gives an invalid date, so nothing counts as
            // closed.
            if (const QDate date = QDate::fromString(row.value(0).toString(), Qt::ISODate);
                date.isValid())
                through = date;
        });
}

Result ClosingStore::close(
    Database& database, const std::optional<QDate>& through, const QString& reason)
{
    // The update runs inside change() so that it is made under the closing road.
    return database.change(ChangeTrail::Road::Closing, [&] {
        const QString trimmed = reason.trimmed();
        // Without a WHERE the update reaches every row of the table. No date, or a reason of only
        // spaces, is bound as a null of string type rather than as empty text.
        return database.execute(
            QStringLiteral("UPDATE \"Closing\" SET \"ClosedThrough\" = ?, \"Reason\" = ?"),
            {through ? QVariant(through->toString(Qt::ISODate))
                     : QVariant(QMetaType(QMetaType::QString)),
                trimmed.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(trimmed)});
    });
}

QString ClosingStore::lockedText(const Regional& regional, const QDate& through)
{
    return Texts::tr("Transactions dated up to %1 can no longer be recorded, changed or deleted.")
        .arg(regional.shortDate(through));
}

Result ClosingStore::refuseClosed(
    Database& database, const QList<QDate>& dates, const Regional& regional)
{
    std::optional<QDate> through;
    // A failed read is returned as it is, so an unknown closing date is never taken for an open
    // period.
    if (const Result read = closedThrough(database, through); read.isError())
        return read;
    for (const QDate& date : dates) {
        // The first closed date ends the search. With 2026-03-31 closed, that day is refused and
        // 2026-04-01 passes, as does an invalid date. isClosed is true only when through holds a
        // date, so it can be dereferenced here.
        if (isClosed(through, date))
            return {Result::PeriodClosed, lockedText(regional, *through)};
    }
    return Result::success();
}
