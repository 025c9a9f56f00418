// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Regional;

// The lines of the book's change history in the user's words: the road,
// the table and the change named, and a row's values before and after
// ("Amount: $12.50; Date: 3/1/2026"), of a change only those it changed.
namespace ChangeHistoryText {

QString road(const QString& road);
QString table(const QString& table);
QString action(const QString& action);
// The values of one side (before or after) of a line of table; other: the
// line's other side, so that a change shows only what differs.
QString values(
    const QString& table, const QString& json, const QString& other, const Regional& regional);

} // namespace ChangeHistoryText
