// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayFormat.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DisplayFormat)
};

// One section of a number pattern, e.g. ("$"#,##0.00): literal text around
// the digit places.
QString formatSection(const QString& section, double value, const QLocale& locale)
{
    // The section is read once from left to right. ("$"#,##0.00) leaves the prefix "($", grouping,
    // two decimals and the suffix ")", so 1234.5 becomes ($1,234.50) in an English locale.
    QString prefix;
    QString suffix;
    int decimals = 0;
    bool grouping = false;
    bool inDigits = false;
    bool afterPoint = false;
    bool seenDigits = false;
    bool quoted = false;
    for (const QChar c : section) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            continue;
        }
        // "#" and "0" count alike. Places after the point set the number of decimals; those before
        // it pad nothing.
        const bool digitPlace = !quoted && (c == QLatin1Char('#') || c == QLatin1Char('0'));
        const bool numberMark = !quoted && (c == QLatin1Char(',') || c == QLatin1Char('.'));
        // A comma groups only once the digits have begun, and before them it is plain text. A
        // point may open the digits, as in ".00".
        if (digitPlace || (numberMark && (inDigits || c == QLatin1Char('.')))) {
            inDigits = true;
            seenDigits = true;
            if (c == QLatin1Char(','))
                grouping = true;
            else if (c == QLatin1Char('.'))
                afterPoint = true;
            else if (afterPoint)
                ++decimals;
            continue;
        }
        // Ends the run of digits, while seenDigits stays set and sends all later text to the
        // suffix.
        inDigits = false;
        (seenDigits ? suffix : prefix) += c;
    }
    // The options are set on a copy, as the caller's locale is const. Without a comma in the
    // section the locale's own grouping must be switched off.
    QLocale numbers = locale;
    numbers.setNumberOptions(
        grouping ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    return prefix + numbers.toString(value, 'f', decimals) + suffix;
}

} // namespace

// The pattern, not the value's type, chooses between date and number: "yyyy" makes it a date
// pattern. A value that cannot be read as the pattern asks is shown as its plain text, and a null
// value as nothing.
QString DisplayFormat::apply(const QString& pattern, const QVariant& value, const QLocale& locale)
{
    if (value.isNull())
        return QString();
    if (pattern.contains(QLatin1String("yyyy"))) {
        // A value that is not a QDate is read from its text in ISO form, such as 2026-12-31.
        const QDate date = value.typeId() == QMetaType::QDate
            ? value.toDate()
            : QDate::fromString(value.toString(), Qt::ISODate);
        return date.isValid() ? date.toString(pattern) : value.toString();
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return value.toString();
    const QStringList sections = pattern.split(QLatin1Char(';'));
    // The second section brings its own sign or parentheses, so it gets the amount without the
    // minus.
    if (number < 0 && sections.size() > 1)
        return formatSection(sections.at(1), -number, locale);
    const QString shown = formatSection(sections.at(0), std::fabs(number), locale);
    // An amount that rounds to nothing shows no sign: -0.001 is $0.00.
    const bool negative = number < 0 && shown != formatSection(sections.at(0), 0.0, locale);
    return negative ? QStringLiteral("-") + shown : shown;
}

// Reports the first problem found. The quotes are checked before the date test, so a date pattern
// with an open quote fails too.
Result DisplayFormat::check(const QString& pattern)
{
    if (pattern.count(QLatin1Char('"')) % 2 != 0)
        return Result::failure(
            Texts::tr("the format %1 has a quote that is not closed").arg(pattern));
    if (pattern.contains(QLatin1String("yyyy")))
        return Result::success();
    const QStringList sections = pattern.split(QLatin1Char(';'));
    if (sections.size() > 2)
        return Result::failure(Texts::tr("the format %1 has more than two sections").arg(pattern));
    // Empty sections are checked as well: "0.00;" splits into "0.00" and "", and the second has no
    // digit place.
    for (const QString& section : sections) {
        // Digit places outside quotes.
        bool quoted = false;
        bool digits = false;
        for (const QChar c : section) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            else if (!quoted && (c == QLatin1Char('#') || c == QLatin1Char('0')))
                digits = true;
        }
        if (!digits)
            return Result::failure(Texts::tr("the format %1 has no digit places").arg(pattern));
    }
    return Result::success();
}
