// SPDX-License-Identifier: GPL-3.0-or-later
// The first guess at a CSV file's mapping.
#include "import/CsvColumnNames.h"
#include "import/CsvStatement.h"

#include <QRegularExpression>

namespace {

using CsvStatement::Mapping;
using CsvStatement::Record;

// How many lines of a file a guess looks at: enough to see its forms.
constexpr int sampleRecords = 50;

bool readsAsDate(const QString& text, int referenceYear)
{
    for (const DateReader::Order order : {DateReader::Order::DayMonthYear,
             DateReader::Order::MonthDayYear, DateReader::Order::YearMonthDay}) {
        if (DateReader::read(text, order, referenceYear).date.isValid())
            return true;
    }
    return false;
}

// The form the dates are written in: the order's, with the separator of the
// first date that reads in it and a year of two digits where it has one.
// Never a form made of anything else than a date: a header's name is none.
QString formFor(DateReader::Order order, const QStringList& samples, int referenceYear)
{
    static const QRegularExpression notDigits(QStringLiteral("\\D+"));
    for (const QString& sample : samples) {
        const QString text = sample.trimmed();
        if (!DateReader::read(text, order, referenceYear).date.isValid())
            continue;
        const qsizetype separatorAt = text.indexOf(notDigits);
        const QChar separator = separatorAt < 0 ? QChar() : text.at(separatorAt);
        if (!separator.isNull() && !QStringLiteral("/.- :").contains(separator))
            break;
        const QStringList numbers = text.split(notDigits, Qt::SkipEmptyParts);
        const bool twoDigitYear = numbers.size() >= 3 && numbers.at(2).size() == 2;
        return DateReader::formOf(order, separator, twoDigitYear);
    }
    return DateReader::patternOf(order);
}

qsizetype widest(const QList<Record>& records, qsizetype first, qsizetype end)
{
    qsizetype width = 0;
    for (qsizetype i = first; i < end; ++i)
        width = std::max(width, records.at(i).fields.size());
    return width;
}

// The columns by what they hold, where no header names them. The date is
// the column with the most dates; a row of names just above its first date
// is the header, any lines above that a preamble. The amount is the first
// column of amounts that carries a sign, else of amounts with decimals; the
// description the longest text.
void guessByContents(const QList<Record>& records, Mapping& mapping, const StatementRegion& region)
{
    const int year = region.referenceYear;
    const qsizetype sample = std::min<qsizetype>(records.size(), sampleRecords);
    const qsizetype width = widest(records, 0, sample);
    int date = -1;
    int mostDates = 0;
    QList<bool> dateColumns(width, false);
    for (int index = 0; index < width; ++index) {
        int dates = 0;
        int given = 0;
        for (qsizetype i = 0; i < sample; ++i) {
            const QString value = records.at(i).field(index);
            dates += readsAsDate(value, year) ? 1 : 0;
            given += value.isEmpty() ? 0 : 1;
        }
        // A column of dates (a date of value beside the date) is neither amount nor text.
        dateColumns[index] = dates > 0 && dates * 2 >= given;
        if (dates > mostDates) {
            date = index;
            mostDates = dates;
        }
    }
    qsizetype firstRow = 0;
    while (date >= 0 && firstRow < sample && !readsAsDate(records.at(firstRow).field(date), year))
        ++firstRow;
    firstRow = firstRow == sample ? 0 : firstRow;
    const auto isNames = [&](const Record& record) {
        int names = 0;
        for (const QString& value : record.fields) {
            const QString text = value.trimmed();
            if (readsAsDate(text, year) || AmountReader::read(text, region.mark).value)
                return false;
            names += text.isEmpty() ? 0 : 1;
        }
        return names >= 2;
    };
    // Without a header nothing is skipped: a first line that does not read
    // is shown in the review with why.
    mapping.headerRow = firstRow > 0 && isNames(records.at(firstRow - 1));
    mapping.skipLines = mapping.headerRow ? records.at(firstRow - 1).lineNumber - 1 : 0;
    if (!mapping.headerRow)
        firstRow = 0;

    const qsizetype end = std::min<qsizetype>(records.size(), firstRow + sampleRecords);
    int signedAmount = -1;
    int decimalAmount = -1;
    int text = -1;
    double longest = 0;
    for (int index = 0; index < width; ++index) {
        if (index == date || dateColumns.at(index))
            continue;
        QStringList given;
        for (qsizetype i = firstRow; i < end; ++i)
            if (const QString value = records.at(i).field(index); !value.isEmpty())
                given << value;
        if (given.isEmpty())
            continue;
        // Most of the values, not every one: a balance row may write its own way.
        const AmountReader::Mark mark = AmountReader::decide(given, region.mark).mark;
        const auto amounts = std::count_if(given.cbegin(), given.cend(),
            [&](const QString& value) { return AmountReader::read(value, mark).value; });
        if (amounts * 5 >= given.size() * 4) {
            const QString joined = given.join(QString());
            if (signedAmount < 0
                && (joined.contains(QLatin1Char('-')) || joined.contains(QLatin1Char('+'))))
                signedAmount = index;
            if (decimalAmount < 0
                && (joined.contains(QLatin1Char('.')) || joined.contains(QLatin1Char(','))))
                decimalAmount = index;
            continue;
        }
        double length = 0;
        for (const QString& value : std::as_const(given))
            length += value.size();
        length /= double(end - firstRow);
        if (length > longest) {
            longest = length;
            text = index;
        }
    }
    mapping.dateColumn = std::max(date, 0);
    mapping.amountColumn = signedAmount >= 0 ? signedAmount : std::max(decimalAmount, 0);
    mapping.descriptionColumn = std::max(text, 0);
}

// The column of the rows' kinds (a bank's record type: 20 for its
// transactions beside 10, 82 and 86): one whose rows of another value than
// most are exactly the rows whose words name a balance or total; -1
// when no column is.
int typeColumnOf(const QList<Record>& records, const Mapping& mapping)
{
    const qsizetype first = CsvStatement::firstLine(records, mapping);
    const qsizetype end = std::min<qsizetype>(records.size(), first + sampleRecords);
    QList<bool> balances;
    for (qsizetype i = first; i < end; ++i)
        balances << CsvStatement::namesBalance(
            records.at(i), records.at(i).field(mapping.descriptionColumn));
    if (!balances.contains(true))
        return -1;
    const QList<int> mapped{mapping.dateColumn, mapping.descriptionColumn,
        mapping.descriptionElseColumn, mapping.amountColumn, mapping.debitColumn,
        mapping.creditColumn, mapping.directionColumn, mapping.idColumn};
    for (int column = 0; column < widest(records, first, end); ++column) {
        if (mapped.contains(column))
            continue;
        const QString transactions = CsvStatement::commonestValue(records, first, column);
        bool apart = !transactions.isEmpty();
        for (qsizetype i = first; i < end && apart; ++i)
            apart = (records.at(i).field(column) != transactions) == balances.at(i - first);
        if (apart)
            return column;
    }
    return -1;
}

// A card's statement writes its charges above zero and its payments below:
// most of its amounts are above zero.
bool mostlyAboveZero(const QList<Record>& records, const Mapping& mapping)
{
    const qsizetype first = CsvStatement::firstLine(records, mapping);
    const qsizetype end = std::min<qsizetype>(records.size(), first + sampleRecords);
    int above = 0;
    int below = 0;
    for (qsizetype i = first; i < end; ++i) {
        const AmountReader::Reading amount
            = AmountReader::read(records.at(i).field(mapping.amountColumn), mapping.mark);
        above += amount.value && *amount.value > 0 ? 1 : 0;
        below += amount.value && *amount.value < 0 ? 1 : 0;
    }
    return above > below;
}

} // namespace

QChar CsvStatement::guessDelimiter(const QString& text)
{
    // The most of one on a line among the first lines: a preamble of a few
    // words does not decide.
    const QStringList first = text.left(64 * 1024).split(QLatin1Char('\n')).mid(0, 30);
    QChar best = QLatin1Char(',');
    qsizetype most = 0;
    for (const QChar candidate :
        {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char('|')}) {
        for (const QString& line : first) {
            if (line.count(candidate) > most) {
                most = line.count(candidate);
                best = candidate;
            }
        }
    }
    return best;
}

CsvStatement::Mapping CsvStatement::guessMapping(
    const QByteArray& contents, const StatementRegion& region)
{
    Mapping mapping;
    mapping.mark = region.mark;
    mapping.dateFormat = DateReader::patternOf(region.dateOrder);
    mapping.encoding = TextDecoding::guess(contents);
    QString text;
    if (CsvStatement::decode(contents, mapping.encoding, text).isError())
        return mapping;
    mapping.delimiter = guessDelimiter(text);
    QList<Record> found;
    if (records(text.left(1024 * 1024), mapping.delimiter, found).isError() || found.isEmpty())
        return mapping;

    // The header is the first record among the first that names a date and
    // an amount or a description; the lines above it are a preamble.
    qsizetype header = -1;
    CsvColumnNames::Columns columns;
    for (qsizetype i = 0; i < found.size() && i < sampleRecords && header < 0; ++i) {
        columns = CsvColumnNames::find(found.at(i).fields);
        if (columns.date >= 0
            && (columns.amount >= 0 || columns.debit >= 0 || columns.description >= 0))
            header = i;
    }
    if (header >= 0) {
        mapping.headerRow = true;
        mapping.skipLines = found.at(header).lineNumber - 1;
        mapping.dateColumn = columns.date;
        mapping.descriptionColumn = std::max(columns.description, 0);
        mapping.descriptionElseColumn = columns.descriptionElse;
        mapping.directionColumn = columns.direction;
        mapping.idColumn = columns.id;
        if (columns.debit >= 0 && columns.credit >= 0 && columns.amount < 0) {
            mapping.amountColumn = -1;
            mapping.debitColumn = columns.debit;
            mapping.creditColumn = columns.credit;
        } else {
            mapping.amountColumn = std::max(columns.amount, 0);
        }
    } else {
        guessByContents(found, mapping, region);
    }

    const Forms forms = decideForms(found, mapping, region, sampleRecords);
    mapping.mark = forms.amount.mark;
    QStringList dates;
    for (qsizetype i = firstLine(found, mapping); i < found.size() && dates.size() < sampleRecords;
         ++i)
        dates << found.at(i).field(mapping.dateColumn);
    mapping.dateFormat = formFor(forms.date.order, dates, region.referenceYear);
    // A card's statement: its amounts are named charges, or the lines above
    // the header name the card; and most of them are above zero.
    bool card = header >= 0 && columns.charges;
    for (qsizetype i = 0; i < header && !card; ++i)
        card = CsvColumnNames::namesCard(found.at(i).fields);
    mapping.chargesAboveZero = card && mapping.amountColumn >= 0 && mapping.directionColumn < 0
        && mostlyAboveZero(found, mapping);
    mapping.typeColumn = typeColumnOf(found, mapping);
    return mapping;
}
