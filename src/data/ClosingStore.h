// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QDate>
#include <QString>

#include <optional>

class Database;
class Regional;

// The book's closing date: transactions dated on or before it can no longer
// be recorded, changed or deleted, by this program or any other (the book's
// triggers refuse it, see ChangeTrail). Each road asks first, so that the
// user hears why in words before anything is tried.
namespace ClosingStore {

// The last day of the closed period; none when nothing is closed.
Result closedThrough(Database& database, std::optional<QDate>& through);

// Moves the closing date (none: nothing closed) in the trail's closing road.
// Moving it earlier reopens a period and needs a reason, which the trail
// keeps; moving it later needs none.
Result close(Database& database, const std::optional<QDate>& through, const QString& reason);

// Whether date lies in the closed period.
inline bool isClosed(const std::optional<QDate>& through, const QDate& date)
{
    return through && date.isValid() && date <= *through;
}

// "Transactions dated up to 31.03.2026 can no longer be recorded, changed or
// deleted.", the date as the region shows it.
QString lockedText(const Regional& regional, const QDate& through);

// A failure in those words when any of dates lies in the closed period,
// read from the book; success when none does.
Result refuseClosed(Database& database, const QList<QDate>& dates, const Regional& regional);

} // namespace ClosingStore
