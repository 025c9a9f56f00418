// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

// The user's regional rules for amounts: reading a typed amount as a number
// and showing an amount in the currency format. The C/POSIX locale counts as
// en_US, which is what a machine without regional settings would show.
class Regional {
public:
    explicit Regional(const QLocale& locale = systemLocale());

    static QLocale systemLocale();

    // Zero in the empty amount box and in an empty totals box: "$0.00" and
    // "$0.0" in the United States, the region's own currency form of zero
    // with two and one decimals elsewhere ("0,00 €" and "0,0 €" in Germany).
    QString zeroAmountText() const;
    QString emptySumText() const;

    const QLocale& locale() const { return m_locale; }

    // A typed amount read as a finite number: the locale's digits, decimal
    // separator and grouping, the currency symbol before or after the figure,
    // and a negative amount written with a minus sign or in parentheses.
    // The texts of zero above read as zero, the dollar's too.
    std::optional<double> toNumber(const QString& text) const;

    // The largest figure a user may type as an amount, a rate or miles: a
    // million million. Beyond it a figure means nothing to a small business,
    // and sums of such figures could leave the range of a double.
    static constexpr double largestFigure = 1e12;
    // A typed amount, rate or miles: a number as above, at most
    // largestFigure in size. Anything else is "not numeric" to the user.
    std::optional<double> toFigure(const QString& text) const;
    bool isNumeric(const QString& text) const { return toFigure(text).has_value(); }

    // The named "currency" format, for example $1,234.50 and ($20.00) in en_US.
    QString currency(double amount) const;

    // The short date format with a four-digit year, for date pickers.
    QString shortDateFormat() const;
    // A date in that format, as reports print it.
    QString shortDate(const QDate& date) const;
    // A moment: the date so, and the time in the region's short form.
    QString shortDateTime(const QDateTime& moment) const;

    // A date the user typed: in the region's order of day, month and year
    // (any of / . - or a space between them, the year with four digits or
    // two by the program's one rule against the reference year), or year
    // first as ISO writes it. An invalid date when it is neither.
    QDate readDate(const QString& text, int referenceYear) const;

    // A figure of a grid in its display pattern ("$"#,##0.00, 0.000;(0.000),
    // M/d/yyyy): exactly that pattern in the United States; elsewhere an
    // amount in the region's currency form, a date in its short form with a
    // four-digit year, other figures with its decimal mark.
    QString gridValue(const QString& pattern, const QVariant& value) const;

private:
    QLocale m_locale;
};
