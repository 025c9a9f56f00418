// SPDX-License-Identifier: GPL-3.0-or-later
#include "AmountReader.h"

#include "common/Regional.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AmountReader)
};

// U+2212 is the typographic minus sign, which some programs write in place of the hyphen.
bool isSign(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+') || c == QChar(0x2212);
}

// Both patterns also match an empty text and a lone decimal mark, so the caller must check for a
// digit itself. Under Point "1,250.50" matches and "1,25" does not, as a group needs three digits.
const QRegularExpression& body(AmountReader::Mark mark)
{
    // Groups of three after the first, split by the other mark, a space or
    // an apostrophe; then the decimal mark and its digits.
    static const QRegularExpression point(QStringLiteral(
        "^(?:\\d{1,3}(?:[,' \\x{00A0}\\x{202F}\\x{2019}]\\d{3})+|\\d*)(?:\\.\\d*)?$"));
    static const QRegularExpression comma(
        QStringLiteral("^(?:\\d{1,3}(?:[.' \\x{00A0}\\x{202F}\\x{2019}]\\d{3})+|\\d*)(?:,\\d*)?$"));
    return mark == AmountReader::Mark::Point ? point : comma;
}

} // namespace

// Peels the text from the outside in: direction word, parentheses, currency signs and then one
// sign, until only digits and marks are left for the pattern. The order matters, since the
// direction's letters would otherwise be refused as letters.
AmountReader::Reading AmountReader::read(const QString& text, Mark mark)
{
    const auto notAnAmount = [&] {
        return Reading{std::nullopt, Texts::tr("\"%1\" is not an amount.").arg(text.trimmed())};
    };
    QString rest = text.trimmed();
    if (rest.isEmpty())
        return Reading{std::nullopt, Texts::tr("the amount is empty.")};

    // A trailing DR or CR (S or H) says the direction whatever the sign.
    static const QRegularExpression direction(QStringLiteral("(?<=[\\d\\s)\\p{Sc}])(DR|CR|S|H)$"),
        QRegularExpression::CaseInsensitiveOption);
    int forced = 0;
    if (const QRegularExpressionMatch match = direction.match(rest); match.hasMatch()) {
        const QString word = match.captured(1).toUpper();
        forced = word == QStringLiteral("DR") || word == QStringLiteral("S") ? -1 : 1;
        rest.chop(match.capturedLength(1));
        rest = rest.trimmed();
    }
    bool negative = false;
    // Looked for after the direction word is gone, so "(12.50) CR" is still recognised as
    // parenthesised.
    if (rest.startsWith(QLatin1Char('(')) && rest.endsWith(QLatin1Char(')'))) {
        negative = true;
        rest = rest.mid(1, rest.size() - 2).trimmed();
    }
    QString kept;
    for (const QChar c : std::as_const(rest)) {
        if (c.category() == QChar::Symbol_Currency)
            continue;
        if (c.isLetter())
            return notAnAmount();
        kept += c;
    }
    kept = kept.trimmed();
    int signs = 0;
    if (!kept.isEmpty() && isSign(kept.front())) {
        // The != flips the direction: "(-5)" is negative twice and reads 5, while "(+5)" stays -5.
        negative = negative != (kept.front() != QLatin1Char('+'));
        ++signs;
        kept = kept.mid(1).trimmed();
    }
    if (!kept.isEmpty() && isSign(kept.back())) {
        negative = negative != (kept.back() != QLatin1Char('+'));
        ++signs;
        kept.chop(1);
        kept = kept.trimmed();
    }
    static const QRegularExpression digit(QStringLiteral("\\d"));
    // A sign at both ends, as in "-5-", is refused.
    if (signs > 1 || !kept.contains(digit) || !body(mark).match(kept).hasMatch())
        return notAnAmount();

    const QChar decimal = mark == Mark::Point ? QLatin1Char('.') : QLatin1Char(',');
    QString digits;
    for (const QChar c : std::as_const(kept)) {
        if (c.isDigit())
            digits += c;
        else if (c == decimal)
            digits += QLatin1Char('.');
    }
    bool ok = false;
    double value = digits.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return notAnAmount();
    // Tested before the sign is put on, so the limit is the same in both directions.
    if (value > Regional::largestFigure)
        return Reading{std::nullopt,
            Texts::tr("\"%1\" is larger than any amount Quillmark keeps.").arg(text.trimmed())};
    // The direction word replaces any sign found: "-5 CR" reads 5 and "5 DR" reads -5.
    if (forced != 0)
        value = forced * value;
    else if (negative)
        value = -value;
    return Reading{value, {}};
}

AmountReader::Decision AmountReader::decide(const QStringList& texts, Mark regionMark)
{
    int point = 0;
    int comma = 0;
    int given = 0;
    bool differ = false;
    for (const QString& text : texts) {
        if (text.trimmed().isEmpty())
            continue;
        // Blank texts do not count. With none given, both marks count as reading everything, and
        // the region's mark is taken without being called ambiguous.
        ++given;
        const Reading byPoint = read(text, Mark::Point);
        const Reading byComma = read(text, Mark::Comma);
        point += byPoint.value ? 1 : 0;
        comma += byComma.value ? 1 : 0;
        // "1,250" is 1250 by point and 1.25 by comma, so the choice matters; "1250" is the same
        // under both.
        if (byPoint.value && byComma.value && *byPoint.value != *byComma.value)
            differ = true;
    }
    Decision decision;
    if (point == given && comma == given) {
        decision.mark = regionMark;
        decision.ambiguous = differ;
    } else if (point == given || comma == given) {
        // One mark alone reads everything: "1,250" with "3.50" gives Point, as the comma cannot
        // read "3.50".
        decision.mark = point == given ? Mark::Point : Mark::Comma;
    } else {
        decision.readsAll = false;
        // The mark that reads more amounts wins, and a tie goes to the region's.
        decision.mark = point == comma ? regionMark : point > comma ? Mark::Point : Mark::Comma;
    }
    return decision;
}

AmountReader::Mark AmountReader::markOf(QChar decimalPoint)
{
    // Any character other than a comma counts as a point.
    return decimalPoint == QLatin1Char(',') ? Mark::Comma : Mark::Point;
}
