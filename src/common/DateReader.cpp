// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateReader.h"

#include "common/TwoDigitYear.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DateReader)
};

// The order here settles ties in decide: of several orders that read every text, without the
// region's among them, the first one listed is taken.
constexpr DateReader::Order allOrders[]{DateReader::Order::DayMonthYear,
    DateReader::Order::MonthDayYear, DateReader::Order::YearMonthDay};

// The year a text of digits means; 0 when it is none.
int yearOf(const QString& digits, bool apostrophe, int referenceYear)
{
    // Taken before the two-digit rule, so '26 is 2026 and ' 0 is 2000 whatever the reference year.
    // Four digits after an apostrophe go on to the next test and stand as they are.
    if (apostrophe && digits.size() <= 2)
        return 2000 + digits.toInt();
    if (digits.size() == 4)
        return digits.toInt();
    if (digits.size() == 2)
        return TwoDigitYear::expand(digits.toInt(), referenceYear);
    // One digit without an apostrophe, or three digits, end here; read turns the 0 into a refusal.
    return 0;
}

} // namespace

DateReader::Reading DateReader::read(
    const QString& text, Order order, int referenceYear, const QString& form)
{
    // Groups 1, 2 and 4 are the three numbers, group 3 the apostrophe. In "1/ 5' 0" they are 1, 5
    // and 0, with the apostrophe captured. The two separators need not be alike, and a time at the
    // end is matched outside the groups, so it is dropped.
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{1,4}) ?[/.\\-: ] ?(\\d{1,2}) ?(?:[/.\\-: ]|(') *) ?(\\d{1,4})"
                       "(?:[ T]\\d{1,2}:\\d{2}(?::\\d{2})?)?$"));
    static const QRegularExpression compact(
        QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})(?:[ T]?\\d{2}:?\\d{2}(?::?\\d{2})?)?$"));
    const QString trimmed = text.trimmed();
    // Built up front because each refusal below returns it. Both texts go in with one arg() call,
    // so a "%2" inside the text being read is not itself replaced.
    const Reading none{{},
        Texts::tr("\"%1\" is not a date written as %2.")
            .arg(trimmed, form.isEmpty() ? patternOf(order) : form)};

    int year = 0;
    int month = 0;
    int day = 0;
    if (const QRegularExpressionMatch match = compact.match(trimmed); match.hasMatch()) {
        // Eight digits are read year first and in no other way, so under the other two orders
        // decide counts them as unread.
        if (order != Order::YearMonthDay)
            return none;
        year = match.captured(1).toInt();
        month = match.captured(2).toInt();
        day = match.captured(3).toInt();
    } else if (const QRegularExpressionMatch parts = separated.match(trimmed); parts.hasMatch()) {
        const QString first = parts.captured(1);
        const QString second = parts.captured(2);
        const QString last = parts.captured(4);
        const bool apostrophe = parts.hasCaptured(3);
        // Only the text before the last number is searched, so the colon of a time after the date
        // does not count: "3/1/26 10:15" passes, "12:30:15" is refused and "12:31:2026" passes for
        // its four-digit year.
        if (trimmed.left(parts.capturedStart(4)).contains(QLatin1Char(':')) && first.size() != 4
            && last.size() != 4)
            return none;
        switch (order) {
        case Order::YearMonthDay:
            // Year first needs all four digits: 26-12-31 is refused here, and so is 2026-12-1999,
            // whose last number is too long for a day.
            if (first.size() != 4 || apostrophe || last.size() > 2)
                return none;
            year = first.toInt();
            month = second.toInt();
            day = last.toInt();
            break;
        case Order::DayMonthYear:
        case Order::MonthDayYear:
            // A number of three or four digits in front can be neither day nor month, which keeps
            // 2026-12-31 from being read in these two orders.
            if (first.size() > 2)
                return none;
            year = yearOf(last, apostrophe, referenceYear);
            // 05/01/2026 is 5 January with the day first and May 1 with the month first.
            day = (order == Order::DayMonthYear ? first : second).toInt();
            month = (order == Order::DayMonthYear ? second : first).toInt();
            break;
        }
    } else {
        return none;
    }
    const QDate date(year, month, day);
    // Ranges are not checked before this point: month 13 or 30 February fails in isValid(), and a
    // year that yearOf could not read arrives as 0.
    if (year == 0 || !date.isValid())
        return none;
    return Reading{date, {}};
}

DateReader::Decision DateReader::decide(
    const QStringList& texts, Order regionOrder, int referenceYear)
{
    QList<Order> readingAll;
    Order best = regionOrder;
    // Below any possible count, so the first order is taken even when it reads nothing.
    int bestCount = -1;
    for (const Order order : allOrders) {
        int count = 0;
        for (const QString& text : texts)
            count += read(text, order, referenceYear).date.isValid() ? 1 : 0;
        // With no texts at all, 0 equals 0 for each order: the region's order is then chosen,
        // readsAll stays true and nothing is ambiguous.
        if (count == texts.size())
            readingAll << order;
        // The region's order wins a tie, whether it comes before or after its rival in the list;
        // any other order must read strictly more texts to replace the best so far.
        if (count > bestCount || (count == bestCount && order == regionOrder)) {
            best = order;
            bestCount = count;
        }
    }
    Decision decision;
    // No order fits everything, so the one that reads the most texts is returned, and ambiguous
    // stays false.
    if (readingAll.isEmpty()) {
        decision.readsAll = false;
        decision.order = best;
        return decision;
    }
    decision.order = readingAll.contains(regionOrder) ? regionOrder : readingAll.constFirst();
    // Another order reads every date too: ambiguous where it reads one otherwise.
    for (const Order other : std::as_const(readingAll)) {
        for (qsizetype i = 0; other != decision.order && i < texts.size(); ++i) {
            // Both sides are valid dates here, since both orders read every text. 05/05/2026 is
            // the same day either way and raises no doubt; 05/01/2026 differs, and one such text
            // is enough.
            if (read(texts.at(i), other, referenceYear).date
                != read(texts.at(i), decision.order, referenceYear).date) {
                decision.ambiguous = true;
                break;
            }
        }
    }
    return decision;
}

DateReader::Order DateReader::orderOf(const QString& pattern)
{
    const qsizetype day = pattern.indexOf(QLatin1Char('d'));
    const qsizetype month = pattern.indexOf(QLatin1Char('M'));
    const qsizetype year = pattern.indexOf(QLatin1Char('y'));
    // indexOf gives -1 for a missing letter, so a pattern without a month or a day cannot pass as
    // year first. In "dd.MM.yyyy" the places are 0, 3 and 6, which makes it DayMonthYear.
    if (year >= 0 && year < month && year < day)
        return Order::YearMonthDay;
    return day >= 0 && day < month ? Order::DayMonthYear : Order::MonthDayYear;
}

QString DateReader::patternOf(Order order)
{
    switch (order) {
    case Order::DayMonthYear:
        return QStringLiteral("d/M/yyyy");
    case Order::MonthDayYear:
        return QStringLiteral("M/d/yyyy");
    case Order::YearMonthDay:
        return QStringLiteral("yyyy-MM-dd");
    }
    return {};
}

bool DateReader::readsForm(const QString& form)
{
    // The \2 asks for the same separator again, so "dd.MM/yyyy" is no form, although read itself
    // accepts mixed separators.
    static const QRegularExpression separated(QStringLiteral(
        "^(d{1,2}|M{1,2}|yy|yyyy)([/.\\-: ])(d{1,2}|M{1,2}|yy|yyyy)\\2(d{1,2}|M{1,2}|yy|yyyy)$"));
    if (form == QStringLiteral("yyyyMMdd"))
        return true;
    const QRegularExpressionMatch match = separated.match(form);
    if (!match.hasMatch())
        return false;
    const QString parts[3]{match.captured(1), match.captured(3), match.captured(4)};
    QString letters;
    for (const QString& part : parts)
        letters += part.front();
    // Capitals sort before small letters, so one each of day, month and year gives "Mdy" in
    // whatever order they stood; "dd.dd.yyyy" gives "ddy" and is refused. A year in the middle is
    // refused too.
    std::sort(letters.begin(), letters.end());
    if (letters != QStringLiteral("Mdy") || parts[1].front() == QLatin1Char('y'))
        return false;
    const QString& year = parts[0].front() == QLatin1Char('y') ? parts[0] : parts[2];
    const bool yearFirst = parts[0].front() == QLatin1Char('y');
    // The same limits as in read: two digits are taken only for a year at the end, and not between
    // colons.
    return year.size() == 4 || (!yearFirst && match.captured(2) != QStringLiteral(":"));
}

QString DateReader::formOf(Order order, QChar separator, bool twoDigitYear)
{
    if (separator.isNull())
        return QStringLiteral("yyyyMMdd");
    // Slashes go with days and months without a leading zero, as the regions write them.
    const bool slash = separator == QLatin1Char('/');
    const QString day = slash ? QStringLiteral("d") : QStringLiteral("dd");
    const QString month = slash ? QStringLiteral("M") : QStringLiteral("MM");
    // A request for two digits is quietly dropped where read would refuse them, so the result can
    // equal the four-digit form.
    const QString year
        = twoDigitYear && order != Order::YearMonthDay && separator != QLatin1Char(':')
        ? QStringLiteral("yy")
        : QStringLiteral("yyyy");
    switch (order) {
    case Order::DayMonthYear:
        return QStringList{day, month, year}.join(separator);
    case Order::MonthDayYear:
        return QStringList{month, day, year}.join(separator);
    case Order::YearMonthDay:
        // Month and day keep their leading zeros here even with a slash: yyyy/MM/dd.
        return QStringList{year, QStringLiteral("MM"), QStringLiteral("dd")}.join(separator);
    }
    return {};
}

const QStringList& DateReader::forms()
{
    static const QStringList all = [] {
        QStringList forms{QStringLiteral("M/d/yyyy"), QStringLiteral("d/M/yyyy"),
            QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM/dd/yyyy"),
            QStringLiteral("dd.MM.yyyy"), QStringLiteral("yyyy-MM-dd"), QStringLiteral("d.M.yyyy"),
            QStringLiteral("dd-MM-yyyy"), QStringLiteral("yyyyMMdd"), QStringLiteral("yyyy.MM.dd")};
        // Then every order with every separator, and with years of two digits.
        for (const bool twoDigitYear : {false, true}) {
            for (const QChar separator : QStringLiteral("/.- :")) {
                for (const Order order : allOrders) {
                    const QString form = formOf(order, separator, twoDigitYear);
                    // Skips the forms listed by hand above, and those that formOf gives again in
                    // the second pass because they keep four digits.
                    if (!forms.contains(form))
                        forms << form;
                }
            }
        }
        return forms;
    }();
    return all;
}
