// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class Regional;

// The lines of the book's change history in the user's words: the road,
// the table and the change named, and a row's values before and after
// ("Amount: $12.50; Date: 3/1/2026"), of a change only those it changed.
namespace ChangeHistoryText {

QString road(const QString& road);
QString table(const QString& table);
QString action(const QString& action);
// How values are put: in the region's words as the window shows them, or
// plain (ISO dates, figures with the region's decimal mark alone) as a CSV
// file holds them; a receipt's transaction named by its date, amount and
// description.
struct Words {
    const Regional& regional;
    bool plain = false;
    std::function<QString(qint64 transaction)> transaction = {};
};

// The values of one side (before or after) of a line of table; other: the
// line's other side, so that a change shows only what differs.
QString values(const QString& table, const QString& json, const QString& other, const Words& words);

// A moment the trail keeps (UTC) in the user's own time: in the region's
// short form with a four-digit year, or plain as ISO writes it.
QString moment(const QString& kept, const Regional& regional, bool plain = false);

} // namespace ChangeHistoryText
