// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>
#include <QVariant>

class Regional;

// How a report column shows its values. A named format follows the user's
// regional settings: "currency" (an amount), "short date" (a date with a
// four-digit year) and "number" (a figure with the decimals it has, up to
// two, as miles are typed). A display pattern of the grids ("0.000") is
// also allowed; no format shows the text as it is.
class ColumnFormat {
public:
    enum class Kind { Text, Currency, ShortDate, Number, Pattern };

    ColumnFormat() = default;
    // The format a template names; a pattern is checked first.
    static Result parse(const QString& text, ColumnFormat& format);

    Kind kind() const { return m_kind; }
    // Numbers and amounts are set flush right; texts and dates flush left.
    bool alignsRight() const
    {
        return m_kind == Kind::Currency || m_kind == Kind::Number
            || (m_kind == Kind::Pattern && !isDatePattern());
    }

    // Dates, as a spreadsheet keeps them; figures (amounts and numbers); and
    // the decimals a figure is rounded to.
    bool isDate() const
    {
        return m_kind == Kind::ShortDate || (m_kind == Kind::Pattern && isDatePattern());
    }
    bool isFigure() const { return alignsRight(); }
    int decimals() const;

    // As the report prints it, in the user's regional format.
    QString display(const QVariant& value, const Regional& regional) const;
    // As a spreadsheet reads it whatever its language: ISO dates, numbers
    // with "." as the decimal mark and a leading minus, texts as they are.
    QString plain(const QVariant& value) const;

private:
    bool isDatePattern() const;

    Kind m_kind = Kind::Text;
    QString m_pattern;
};
