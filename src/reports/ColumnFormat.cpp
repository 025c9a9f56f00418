// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColumnFormat.h"

#include "common/DisplayFormat.h"
#include "common/Regional.h"

#include <QDate>

#include <cmath>

namespace {

// Takes a real date or ISO text such as "2024-03-31". Anything else gives an invalid date, and the
// callers then show the value's own text.
QDate dateOf(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate()
                                              : QDate::fromString(value.toString(), Qt::ISODate);
}

// A figure rounded to the given decimals; one that rounds to nothing has no sign.
double rounded(double value, int decimals)
{
    // For 12.3456 and two decimals: 1234.56 rounds to 1235, which gives 12.35. A value of -0.004
    // rounds to minus zero, which equals 0 and so returns as plain 0.
    const double scale = std::pow(10.0, decimals);
    const double result = std::round(value * scale) / scale;
    return result == 0 ? 0.0 : result;
}

// The decimals a pattern shows: the digit places after "." of its first section.
int decimalsOf(const QString& pattern)
{
    // "#,##0.00;(#,##0.00)" gives 2: only the part before the semicolon counts, and the counting
    // stops at the first character that is neither 0 nor #.
    const QString first = pattern.section(QLatin1Char(';'), 0, 0);
    const qsizetype point = first.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    int decimals = 0;
    for (qsizetype i = point + 1; i < first.size(); ++i) {
        if (first.at(i) != QLatin1Char('0') && first.at(i) != QLatin1Char('#'))
            break;
        ++decimals;
    }
    return decimals;
}

} // namespace

Result ColumnFormat::parse(const QString& text, ColumnFormat& format)
{
    // The named formats match whatever their case and spacing, so " Short  Date " is found too. A
    // pattern is kept from the untouched text, because case and spaces can matter in it.
    const QString name = text.simplified().toLower();
    ColumnFormat parsed;
    if (name.isEmpty()) {
        parsed.m_kind = Kind::Text;
    } else if (name == QStringLiteral("currency")) {
        parsed.m_kind = Kind::Currency;
    } else if (name == QStringLiteral("short date")) {
        parsed.m_kind = Kind::ShortDate;
    } else if (name == QStringLiteral("number")) {
        parsed.m_kind = Kind::Number;
    } else {
        if (const Result usable = DisplayFormat::check(text); usable.isError())
            return usable;
        parsed.m_kind = Kind::Pattern;
        parsed.m_pattern = text;
    }
    // Assigned only at the end, so a refused text leaves the caller's format as it was.
    format = parsed;
    return Result::success();
}

bool ColumnFormat::isDatePattern() const
{
    // The test is case-sensitive and needs all four letters.
    return m_pattern.contains(QLatin1String("yyyy"));
}

int ColumnFormat::decimals() const
{
    return m_kind == Kind::Pattern ? decimalsOf(m_pattern) : 2;
}

QString ColumnFormat::display(const QVariant& value, const Regional& regional) const
{
    if (value.isNull())
        return QString();
    switch (m_kind) {
    case Kind::Text:
        return value.toString();
    case Kind::Currency:
        return regional.currency(value.toDouble());
    case Kind::ShortDate: {
        const QDate date = dateOf(value);
        return date.isValid() ? regional.shortDate(date) : value.toString();
    }
    case Kind::Number:
        // The shortest form drops trailing zeros: 12.50 shows as 12.5 and 12.00 as 12.
        return regional.locale().toString(
            rounded(value.toDouble(), 2), 'f', QLocale::FloatingPointShortest);
    case Kind::Pattern:
        break;
    }
    return DisplayFormat::apply(m_pattern, value, regional.locale());
}

// The counterpart of display that does not depend on the regional settings: figures have a point
// and no grouping, dates are ISO text.
QString ColumnFormat::plain(const QVariant& value) const
{
    if (value.isNull())
        return QString();
    const QLocale c = QLocale::c();
    switch (m_kind) {
    case Kind::Text:
        return value.toString();
    case Kind::Currency:
        // Currency keeps both decimals, so 1234.5 becomes 1234.50, while Number below gives
        // 1234.5.
        return c.toString(rounded(value.toDouble(), 2), 'f', 2);
    case Kind::ShortDate: {
        const QDate date = dateOf(value);
        return date.isValid() ? date.toString(Qt::ISODate) : value.toString();
    }
    case Kind::Number:
        return c.toString(rounded(value.toDouble(), 2), 'f', QLocale::FloatingPointShortest);
    case Kind::Pattern:
        break;
    }
    if (isDatePattern()) {
        const QDate date = dateOf(value);
        return date.isValid() ? date.toString(Qt::ISODate) : value.toString();
    }
    // The figure gets as many decimals as its pattern shows: 1234.5 under "#,##0.000" becomes
    // 1234.500.
    const int decimals = decimalsOf(m_pattern);
    return c.toString(rounded(value.toDouble(), decimals), 'f', decimals);
}
