// SPDX-License-Identifier: GPL-3.0-or-later
#include "Regional.h"

#include "common/DateReader.h"
#include "common/DisplayFormat.h"

#include <cmath>

namespace {

bool isSpace(QChar c)
{
    // Locales put ordinary, non-breaking or narrow non-breaking spaces
    // between the figure and the currency symbol.
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

// A text of nothing but spaces comes back empty: start runs up to end, and the second loop has
// nothing left to do.
QString trimmed(QString text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isSpace(text.at(start)))
        ++start;
    while (end > start && isSpace(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

// Takes one sign (a minus, or a pair of parentheses) off either end of the text.
QString takeSign(const QString& text, const QLocale& locale, bool& negative)
{
    // The parentheses count only as a pair: "(5.00)" gives "5.00" with negative set, while "(5.00"
    // stays whole and fails later as a number.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        return trimmed(text.mid(1, text.size() - 2));
    }
    // The locale's own sign may not be the hyphen on the keyboard (Swedish uses U+2212), so both
    // are tried. negative is set here but not cleared; the caller must start it as false.
    for (const QString& sign : {locale.negativeSign(), QStringLiteral("-")}) {
        if (text.startsWith(sign)) {
            negative = true;
            return trimmed(text.mid(sign.size()));
        }
        if (text.endsWith(sign)) {
            negative = true;
            return trimmed(text.left(text.size() - sign.size()));
        }
    }
    return text;
}

// Takes one symbol off one end, the sign first and then the three-letter code, so "€5" and "5 EUR"
// both leave "5". The letters must match in case.
QString takeCurrencySymbol(QString text, const QLocale& locale)
{
    for (const QString& symbol : {locale.currencySymbol(QLocale::CurrencySymbol),
             locale.currencySymbol(QLocale::CurrencyIsoCode)}) {
        // Every text starts with an empty symbol, so without this test the loop would return
        // before the code is tried.
        if (symbol.isEmpty())
            continue;
        if (text.startsWith(symbol))
            return trimmed(text.mid(symbol.size()));
        if (text.endsWith(symbol))
            return trimmed(text.left(text.size() - symbol.size()));
    }
    return text;
}

} // namespace

// The C locale is replaced once, here, so that the tests for the United States in the methods
// below hold for it too.
Regional::Regional(const QLocale& locale)
    : m_locale(
        locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale)
{
}

QLocale Regional::systemLocale()
{
    return QLocale::system();
}

QString Regional::zeroAmountText() const
{
    // The territory decides, not the language: Spanish as used in the United States gets the
    // dollar text as well.
    if (m_locale.territory() == QLocale::UnitedStates)
        return QStringLiteral("$0.00");
    return m_locale.toCurrencyString(0.0, QString(), 2);
}

QString Regional::emptySumText() const
{
    if (m_locale.territory() == QLocale::UnitedStates)
        return QStringLiteral("$0.0");
    return m_locale.toCurrencyString(0.0, QString(), 1);
}

// Peels the text from the outside in: spaces, a sign, the currency symbol, then a sign again if
// none was found yet. What is left must be a number to the locale, or there is no value. "$-5"
// shows no sign at first, loses its "$", then its "-", and gives -5.
std::optional<double> Regional::toNumber(const QString& text) const
{
    // The program's texts for "nothing" read back as zero everywhere, the
    // dollar's ones too (a box may still show them when the region changes).
    if (text == zeroAmountText() || text == emptySumText() || text == QStringLiteral("$0.00")
        || text == QStringLiteral("$0.0"))
        return 0.0;

    bool negative = false;
    QString rest = trimmed(text);
    // The sign and the symbol may stand in either order: -$5, $-5, ($5.00), 5,00 €-.
    rest = takeSign(rest, m_locale, negative);
    rest = takeCurrencySymbol(rest, m_locale);
    if (!negative)
        rest = takeSign(rest, m_locale, negative);
    else if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(m_locale.negativeSign())
        || rest.startsWith(QLatin1Char('+')))
        return std::nullopt; // a second sign, as in (-5)
    // A lone sign or symbol, such as "-" or "$", leaves no figure and is not read as zero.
    if (rest.isEmpty())
        return std::nullopt;

    bool ok = false;
    const double value = m_locale.toDouble(rest, &ok);
    // The locale may accept words such as "inf" or "nan" as numbers; they must not get into sums.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<double> Regional::toFigure(const QString& text) const
{
    const std::optional<double> number = toNumber(text);
    // The limit itself is still accepted, with either sign.
    if (!number || std::abs(*number) > largestFigure)
        return std::nullopt;
    return number;
}

QString Regional::currency(double amount) const
{
    return m_locale.toCurrencyString(amount);
}

QString Regional::shortDateFormat() const
{
    QString format = m_locale.dateFormat(QLocale::ShortFormat);
    // M/d/yy becomes M/d/yyyy. The test must come first: in a format that already has yyyy, the
    // replacement would double each yy and give eight letters.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QString Regional::shortDate(const QDate& date) const
{
    return m_locale.toString(date, shortDateFormat());
}

QString Regional::shortDateTime(const QDateTime& moment) const
{
    // The date goes through shortDate to keep its four-digit year, which the locale's own short
    // form may lack.
    return shortDate(moment.date()) + QLatin1Char(' ')
        + m_locale.toString(moment.time(), QLocale::ShortFormat);
}

QDate Regional::readDate(const QString& text, int referenceYear) const
{
    const DateReader::Order order = DateReader::orderOf(shortDateFormat());
    const QDate date = DateReader::read(text, order, referenceYear).date;
    // The region's order is tried first and wins where a text can be read both ways. Where that
    // order is already year first, a second reading would only repeat the first.
    if (date.isValid() || order == DateReader::Order::YearMonthDay)
        return date;
    return DateReader::read(text, DateReader::Order::YearMonthDay, referenceYear).date;
}

QString Regional::gridValue(const QString& pattern, const QVariant& value) const
{
    // An empty value takes this way in every region, so the branches below need not deal with
    // null.
    if (m_locale.territory() == QLocale::UnitedStates || value.isNull())
        return DisplayFormat::apply(pattern, value, m_locale);
    if (pattern.contains(QLatin1String("yyyy"))) {
        const QDate date = value.typeId() == QMetaType::QDate
            ? value.toDate()
            : QDate::fromString(value.toString(), Qt::ISODate);
        // A text that is no ISO date is shown as it stands rather than as an empty cell.
        return date.isValid() ? shortDate(date) : value.toString();
    }
    // The pattern's dollar stands for the region's own currency.
    if (pattern.contains(QLatin1String("\"$\""))) {
        bool ok = false;
        const double amount = value.toDouble(&ok);
        if (!ok)
            return value.toString();
        // An amount that rounds to nothing shows no sign.
        const double cents = std::round(amount * 100) / 100;
        // For -0.004, round(-0.4) gives -0, which equals 0, so a plain 0.0 is shown without a
        // sign. For -0.006, round(-0.6) gives -1, and the amount shows as -0.01.
        return currency(cents == 0 ? 0.0 : cents);
    }
    return DisplayFormat::apply(pattern, value, m_locale);
}
