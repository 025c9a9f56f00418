// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvStatement.h"

#include "import/CsvColumnNames.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    // Gives Texts a static tr() that looks texts up under CsvStatement, so free functions such as
    // wrongAt can translate without a QObject. Another name here would lose the translations
    // already made.
    Q_DECLARE_TR_FUNCTIONS(CsvStatement)
};

// How many lines of a file a guess looks at: enough to see its forms.
constexpr int sampleRecords = 50;

Result wrongAt(int line, const QString& why)
{
    return Result::failure(Texts::tr("Line %1 of the file cannot be read: %2").arg(line).arg(why));
}

// A missing column (-1) and a record too short to have the column both give an empty text, so
// callers can pass a mapping's columns unchecked.
QString field(const CsvStatement::Record& record, int column)
{
    return column >= 0 && column < record.fields.size() ? record.fields.at(column).trimmed()
                                                        : QString();
}

// Money out (-1) or in (1) as a direction column says it; 0 when it says neither.
int directionOf(const QString& text)
{
    static const QStringList out{QStringLiteral("af"), QStringLiteral("debit"),
        QStringLiteral("debet"), QStringLiteral("dr"), QStringLiteral("d"), QStringLiteral("s"),
        QStringLiteral("soll"), QStringLiteral("-"), QStringLiteral("out")};
    static const QStringList in{QStringLiteral("bij"), QStringLiteral("credit"),
        QStringLiteral("cr"), QStringLiteral("c"), QStringLiteral("h"), QStringLiteral("haben"),
        QStringLiteral("+"), QStringLiteral("in")};
    // The whole trimmed text must match, whatever its case: "Debit" gives -1, while "debit card"
    // gives 0.
    const QString word = text.trimmed().toLower();
    return out.contains(word) ? -1 : in.contains(word) ? 1 : 0;
}

// The pattern that shows the order with the file's own separator:
// dd.MM.yyyy, yyyy.MM.dd, yyyyMMdd.
QString patternFor(DateReader::Order order, const QString& sample)
{
    // The first character that is not a digit is the separator: "2024-03-05" gives a hyphen and so
    // yyyy-MM-dd. A sample of digits alone, or an empty one, leaves the slash.
    QChar separator = QLatin1Char('/');
    for (const QChar c : sample.trimmed()) {
        if (!c.isDigit()) {
            separator = c;
            break;
        }
    }
    // A slash that is not in the sample is just the starting value, so a year-first date has no
    // separator: "20240305" gives yyyyMMdd.
    const bool compact = separator == QLatin1Char('/') && !sample.contains(QLatin1Char('/'));
    switch (order) {
    case DateReader::Order::YearMonthDay:
        return compact ? QStringLiteral("yyyyMMdd") : QStringLiteral("yyyy%1MM%1dd").arg(separator);
    case DateReader::Order::DayMonthYear:
        return separator == QLatin1Char('/') ? QStringLiteral("d/M/yyyy")
                                             : QStringLiteral("dd%1MM%1yyyy").arg(separator);
    case DateReader::Order::MonthDayYear:
        return separator == QLatin1Char('/') ? QStringLiteral("M/d/yyyy")
                                             : QStringLiteral("MM%1dd%1yyyy").arg(separator);
    }
    return {};
}

// The most common number of fields among the first records.
qsizetype usualWidth(const QList<CsvStatement::Record>& records)
{
    QHash<qsizetype, int> widths;
    for (qsizetype i = 0; i < records.size() && i < sampleRecords; ++i)
        ++widths[records.at(i).fields.size()];
    qsizetype best = 0;
    for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
        // On a tie the wider record wins: two records of 3 fields and two of 5 give 5. Without
        // that rule the answer would hang on the order of the hash, which is not fixed.
        if (it.value() > widths.value(best)
            || (it.value() == widths.value(best) && it.key() > best))
            best = it.key();
    }
    return best;
}

// Without a header: the columns by what they hold. The date is the first
// column of dates; the amount the first column of amounts that carries a
// sign, else of amounts with decimals; the description the longest text.
void guessByContents(const QList<CsvStatement::Record>& records, CsvStatement::Mapping& mapping,
    const StatementRegion& region)
{
    const qsizetype width = usualWidth(records);
    const qsizetype rows = std::min<qsizetype>(records.size(), sampleRecords);
    const auto column = [&](int index) {
        QStringList values;
        for (qsizetype i = 0; i < rows; ++i)
            values << field(records.at(i), index);
        return values;
    };
    int date = -1;
    int signedAmount = -1;
    int decimalAmount = -1;
    int text = -1;
    double longest = 0;
    for (int index = 0; index < width; ++index) {
        const QStringList values = column(index);
        // Dates are tried before amounts, so the first column that reads as dates is not also
        // considered as an amount or a text. Later columns of dates go on to the tests below.
        if (date < 0
            && DateReader::decide(values, region.dateOrder, region.referenceYear).readsAll) {
            date = index;
            continue;
        }
        // Blank cells are left out before the amounts are judged, and a column with nothing in it
        // is passed over.
        QStringList given = values;
        given.removeAll(QString());
        if (given.isEmpty())
            continue;
        const AmountReader::Decision amounts = AmountReader::decide(given, region.mark);
        if (amounts.readsAll) {
            const QString joined = given.join(QString());
            // One sign anywhere in the sampled column is enough. A column may be noted here and
            // below; the signed one is preferred when the mapping is filled in.
            if (signedAmount < 0
                && (joined.contains(QLatin1Char('-')) || joined.contains(QLatin1Char('+'))))
                signedAmount = index;
            if (decimalAmount < 0
                && (joined.contains(QLatin1Char('.')) || joined.contains(QLatin1Char(','))))
                decimalAmount = index;
            continue;
        }
        double length = 0;
        for (const QString& value : given)
            length += value.size();
        // The average counts blank cells too: two texts of 30 characters in ten rows give 6, so a
        // column that is seldom filled loses to a steady one of 20.
        length /= double(values.size());
        if (length > longest) {
            longest = length;
            text = index;
        }
    }
    mapping.headerRow = false;
    // A column that was not found falls back to the first column, 0.
    mapping.dateColumn = std::max(date, 0);
    mapping.amountColumn = signedAmount >= 0 ? signedAmount : std::max(decimalAmount, 0);
    mapping.descriptionColumn = std::max(text, 0);
}

} // namespace

// Writes the mapping as 13 parts split by the control character 0x1F, so delimiters such as a
// comma or semicolon need no escaping. fromText reads the parts by position, so new ones belong at
// the end. Encoding and mark are kept as their enum numbers, which must not change while kept
// texts are to be read.
QString CsvStatement::Mapping::toText() const
{
    return QStringList{QString(delimiter), QString::number(int(encoding)),
        headerRow ? QStringLiteral("1") : QStringLiteral("0"), QString::number(dateColumn),
        dateFormat, QString::number(descriptionColumn), QString::number(amountColumn),
        QString::number(debitColumn), QString::number(creditColumn), QString::number(skipLines),
        QString::number(directionColumn), QString::number(idColumn), QString::number(int(mark))}
        .join(QChar(0x1F));
}

// Reads what toText wrote. A text with another number of parts, or a delimiter that is not one
// character, gives a default mapping. A number that cannot be read becomes 0.
CsvStatement::Mapping CsvStatement::Mapping::fromText(const QString& text)
{
    const QStringList parts = text.split(QChar(0x1F));
    Mapping mapping;
    // Mappings kept before the preamble, direction, id and number form had nine parts.
    if ((parts.size() != 9 && parts.size() != 13) || parts.at(0).size() != 1)
        return mapping;
    mapping.delimiter = parts.at(0).at(0);
    // Clamped before the cast, so a number outside 0 to 2 cannot become an encoding that does not
    // exist.
    mapping.encoding = Encoding(std::clamp(parts.at(1).toInt(), 0, 2));
    mapping.headerRow = parts.at(2) == QStringLiteral("1");
    mapping.dateColumn = parts.at(3).toInt();
    mapping.dateFormat = parts.at(4);
    mapping.descriptionColumn = parts.at(5).toInt();
    mapping.amountColumn = parts.at(6).toInt();
    mapping.debitColumn = parts.at(7).toInt();
    mapping.creditColumn = parts.at(8).toInt();
    if (parts.size() == 13) {
        mapping.skipLines = std::max(0, parts.at(9).toInt());
        mapping.directionColumn = parts.at(10).toInt();
        mapping.idColumn = parts.at(11).toInt();
        mapping.mark = parts.at(12) == QStringLiteral("1") ? AmountReader::Mark::Comma
                                                           : AmountReader::Mark::Point;
    }
    return mapping;
}

// Text that does not fit the encoding is a failure that asks for another one; no other encoding is
// tried here.
Result CsvStatement::decode(const QByteArray& contents, Encoding encoding, QString& text)
{
    if (TextDecoding::decode(contents, encoding, text))
        return Result::success();
    if (encoding == Encoding::Utf16)
        return Result::failure(
            Texts::tr("The file has no UTF-16 byte order mark; choose another encoding."));
    return Result::failure(
        Texts::tr("The file is not written in %1; choose another encoding.")
            .arg(encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("UTF-16")));
}

// Splits the text in one pass over its characters. Delimiters and line ends inside quotes belong
// to the value, so a record may span several lines; its lineNumber is the line it starts on. Going
// past a limit stops the loop and empties the result, so a caller gets all the records or none.
Result CsvStatement::records(const QString& text, QChar delimiter, QList<Record>& result)
{
    result.clear();
    Record record;
    QString value;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    record.lineNumber = 1;
    Result bounded = Result::success();
    qsizetype fields = 0;
    const auto endField = [&] {
        record.fields << value;
        value.clear();
        fieldStarted = false;
        // The count runs over the whole file, while the other limit holds for one record.
        if (++fields > StatementLimits::fields)
            bounded = wrongAt(line,
                Texts::tr("the file holds more than %n values, more than any statement.", nullptr,
                    StatementLimits::fields));
        else if (record.fields.size() > StatementLimits::columns)
            bounded = wrongAt(record.lineNumber,
                Texts::tr("it has more than %n columns, more than any statement.", nullptr,
                    StatementLimits::columns));
    };
    const auto endRecord = [&] {
        endField();
        // Blank lines give no record but still count as lines, so line numbers match the file. A
        // line of bare delimiters has several fields and is kept.
        const bool empty
            = record.fields.size() == 1 && record.fields.constFirst().trimmed().isEmpty();
        if (!empty)
            result.append(record);
        if (result.size() > StatementLimits::lines)
            bounded = wrongAt(line,
                Texts::tr("the file holds more than %n lines, more than any statement.", nullptr,
                    StatementLimits::lines));
        record = {};
        record.lineNumber = line;
    };
    for (qsizetype i = 0; i < text.size() && !bounded.isError(); ++i) {
        const QChar c = text.at(i);
        if (value.size() > StatementLimits::fieldLength) {
            bounded = wrongAt(
                record.lineNumber, Texts::tr("a field is longer than any statement writes."));
        } else if (quoted) {
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes stands for one: "a ""b"" c" gives a "b" c. The
                // second is stepped over so that it does not end the field.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    value += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                value += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted) {
            // A quote opens a quoted field only as its first character. In 5" pipe the quote is
            // plain text, because the field has already started.
            quoted = true;
            fieldStarted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            // The line is counted before the record ends, so that the next record starts with its
            // own number.
            ++line;
            endRecord();
        } else if (c != QLatin1Char('\r')) {
            value += c;
            fieldStarted = true;
        }
    }
    // The last line may have no line end; what it holds still becomes a record.
    if (!bounded.isError() && (!value.isEmpty() || !record.fields.isEmpty()))
        endRecord();
    if (bounded.isError())
        result.clear();
    return bounded;
}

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
            // Only a higher count replaces the best, so on a tie the earlier candidate stays, and
            // a text with none of them gives a comma. "05.03.2024;Rent;-1.234,56" has two
            // semicolons against one comma and gives a semicolon.
            if (line.count(candidate) > most) {
                most = line.count(candidate);
                best = candidate;
            }
        }
    }
    return best;
}

// Each step needs the one before: the encoding gives the text, the text the delimiter, the
// delimiter the records, the records the columns, and the columns the forms of dates and amounts.
// When a step fails, the mapping is returned as far as it got.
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
    // The loop ends once a header is found, so columns still belongs to that record afterwards.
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
        mapping.directionColumn = columns.direction;
        mapping.idColumn = columns.id;
        // Debit and credit are used only as a pair and only without an amount column. The -1 in
        // amountColumn is what makes lines() read the pair.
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

    // The columns and the skipped lines must be set by now, because decideForms reads its samples
    // through them.
    const Forms forms = decideForms(found, mapping, region, sampleRecords);
    mapping.mark = forms.amount.mark;
    const qsizetype first = firstLine(found, mapping);
    mapping.dateFormat = patternFor(forms.date.order,
        first < found.size() ? field(found.at(first), mapping.dateColumn) : QString());
    return mapping;
}

// Skipped lines are lines of the file, not records, so blank lines and quoted line ends do not
// shift the start. The result may lie past the last record; callers must check it.
qsizetype CsvStatement::firstLine(const QList<Record>& records, const Mapping& mapping)
{
    qsizetype index = 0;
    while (index < records.size() && records.at(index).lineNumber <= mapping.skipLines)
        ++index;
    return index + (mapping.headerRow ? 1 : 0);
}

CsvStatement::Forms CsvStatement::decideForms(const QList<Record>& records, const Mapping& mapping,
    const StatementRegion& region, qsizetype count)
{
    QStringList dates;
    QStringList amounts;
    const qsizetype first = firstLine(records, mapping);
    // A negative count takes the records to the end; otherwise at most count of them from the
    // first data line.
    const qsizetype end = count < 0 ? records.size() : std::min(records.size(), first + count);
    for (qsizetype i = first; i < end; ++i) {
        dates << field(records.at(i), mapping.dateColumn);
        for (const int column : {mapping.amountColumn, mapping.debitColumn, mapping.creditColumn})
            if (column >= 0)
                amounts << field(records.at(i), column);
    }
    return Forms{DateReader::decide(dates, region.dateOrder, region.referenceYear),
        AmountReader::decide(amounts, region.mark)};
}

// Files with the same header get the same key, whatever the case of the names. Without a header
// the key is the number of fields and the delimiter's code: five fields split by semicolons give
// columns:5:59.
QString CsvStatement::layoutKey(const QList<Record>& records, const Mapping& mapping)
{
    const qsizetype first = firstLine(records, mapping);
    if (mapping.headerRow && first >= 1 && first - 1 < records.size()) {
        QStringList names;
        for (const QString& name : records.at(first - 1).fields)
            names << name.trimmed().toLower();
        return QStringLiteral("header:") + names.join(QLatin1Char('|'));
    }
    return QStringLiteral("columns:%1:%2")
        .arg(first < records.size() ? records.at(first).fields.size() : 0)
        .arg(mapping.delimiter.unicode());
}

// Turns records into statement lines and stops at the first that cannot be read. The lines before
// it stay in the list, so the Result must be checked before they are used.
Result CsvStatement::lines(const QList<Record>& records, const Mapping& mapping, int referenceYear,
    QList<StatementLine>& lines, qsizetype count)
{
    lines.clear();
    const bool split = mapping.amountColumn < 0;
    // Just the order of day, month and year is taken from the format; the separator is not passed
    // on to the reader.
    const DateReader::Order order = DateReader::orderOf(mapping.dateFormat);
    const qsizetype first = firstLine(records, mapping);
    const qsizetype end = count < 0 ? records.size() : std::min(records.size(), first + count);
    const auto amountOf = [&](const Record& record, int column, double& value) {
        const QString text = field(record, column);
        // An empty amount is zero and not an error, since a line of a debit and credit pair may
        // fill just one of the two.
        if (text.isEmpty()) {
            value = 0;
            return Result::success();
        }
        const AmountReader::Reading reading = AmountReader::read(text, mapping.mark);
        if (!reading.value)
            return wrongAt(record.lineNumber, reading.why);
        value = *reading.value;
        return Result::success();
    };
    for (qsizetype i = first; i < end; ++i) {
        const Record& record = records.at(i);
        StatementLine line;
        line.lineNumber = record.lineNumber;
        const DateReader::Reading date
            = DateReader::read(field(record, mapping.dateColumn), order, referenceYear);
        if (!date.date.isValid())
            return wrongAt(record.lineNumber, date.why);
        line.date = date.date;
        // Runs of spaces and line ends become single spaces. The length check below keeps a lone
        // apostrophe from counting as both the opening and the closing one.
        line.description = field(record, mapping.descriptionColumn).simplified();
        // Some banks quote a text in apostrophes inside the field.
        if (line.description.size() >= 2 && line.description.startsWith(QLatin1Char('\''))
            && line.description.endsWith(QLatin1Char('\'')))
            line.description = line.description.mid(1, line.description.size() - 2).trimmed();
        if (mapping.idColumn >= 0)
            line.bankId = field(record, mapping.idColumn);
        if (!split) {
            if (const Result read = amountOf(record, mapping.amountColumn, line.amount);
                read.isError())
                return read;
            if (mapping.directionColumn >= 0) {
                const QString said = field(record, mapping.directionColumn);
                const int direction = directionOf(said);
                // An unknown word stops the import, because the sign of the amount would be a
                // guess.
                if (direction == 0)
                    return wrongAt(record.lineNumber,
                        Texts::tr("\"%1\" says neither money out nor money in.").arg(said));
                // The direction decides the sign, whatever sign the amount has: "af" with 12.50 or
                // -12.50 gives -12.50.
                line.amount = direction * std::abs(line.amount);
            }
        } else {
            double out = 0;
            double in = 0;
            if (const Result read = amountOf(record, mapping.debitColumn, out); read.isError())
                return read;
            if (const Result read = amountOf(record, mapping.creditColumn, in); read.isError())
                return read;
            // Signs in the two columns are ignored: a debit of 25 or -25 with no credit gives -25,
            // and a credit of 40 alone gives 40.
            line.amount = std::abs(in) - std::abs(out);
        }
        lines.append(line);
    }
    // An empty result is an error only when the whole file was asked for; with a count it is a
    // success with no lines.
    if (lines.isEmpty() && count < 0)
        return Result::failure(Texts::tr("The file holds no lines to import."));
    return Result::success();
}
