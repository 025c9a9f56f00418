// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvStatement.h"

#include "import/BankWords.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    // The macro gives the struct a static tr() under the context CsvStatement, so that the
    // functions of a namespace can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(CsvStatement)
};

// The most values of a direction column a choice offers.
constexpr int directionChoices = 12;

Result wrongAt(int line, const QString& why)
{
    // The reason goes in last: it may quote a value of the file, and a "%1" in that value would be
    // replaced by a later arg().
    return Result::failure(Texts::tr("Line %1 of the file cannot be read: %2").arg(line).arg(why));
}

} // namespace

bool CsvStatement::namesBalance(const Record& record, const QString& description)
{
    // A description that is there decides alone. A payment whose description names no balance
    // stays a payment, even when another of its fields holds such a word.
    if (!description.isEmpty())
        return BankWords::namesBalance(description);
    // A balance's row often has no payee: the bank's words are elsewhere in it.
    return std::any_of(record.fields.cbegin(), record.fields.cend(),
        [](const QString& value) { return BankWords::namesBalance(value); });
}

QString CsvStatement::Mapping::toText() const
{
    // fromText reads these parts by their place and tells the layouts apart by their number,
    // seventeen here. A new part belongs at the end, with its new count accepted there. The
    // money-in value loses any U+001F, since one more separator would change the count and the
    // whole mapping would be dropped.
    return QStringList{QString(delimiter), QString::number(int(encoding)),
        headerRow ? QStringLiteral("1") : QStringLiteral("0"), QString::number(dateColumn),
        dateFormat, QString::number(descriptionColumn), QString::number(amountColumn),
        QString::number(debitColumn), QString::number(creditColumn), QString::number(skipLines),
        QString::number(directionColumn), QString::number(idColumn), QString::number(int(mark)),
        QString::number(typeColumn), QString(moneyInValue).remove(QChar(0x1F)),
        chargesAboveZero ? QStringLiteral("1") : QStringLiteral("0"),
        QString::number(descriptionElseColumn)}
        .join(QChar(0x1F));
}

CsvStatement::Mapping CsvStatement::Mapping::fromText(const QString& text)
{
    const QStringList parts = text.split(QChar(0x1F));
    Mapping mapping;
    // Mappings kept before the preamble, direction, id and number form had
    // nine parts; before the kind of row, money in, charges and a second
    // description, thirteen.
    if ((parts.size() != 9 && parts.size() != 13 && parts.size() != 17) || parts.at(0).size() != 1)
        return mapping;
    mapping.delimiter = parts.at(0).at(0);
    // Text that is no number gives 0, and a number out of range is brought to the nearer end. This
    // holds while these two are the first and last of the encodings.
    mapping.encoding
        = Encoding(std::clamp(parts.at(1).toInt(), int(Encoding::Utf8), int(Encoding::Iso8859_15)));
    mapping.headerRow = parts.at(2) == QStringLiteral("1");
    // A column is not checked against a file here: Record::field gives an empty text for an index
    // the record does not have.
    mapping.dateColumn = parts.at(3).toInt();
    mapping.dateFormat = parts.at(4);
    mapping.descriptionColumn = parts.at(5).toInt();
    mapping.amountColumn = parts.at(6).toInt();
    mapping.debitColumn = parts.at(7).toInt();
    mapping.creditColumn = parts.at(8).toInt();
    // A text of nine parts keeps the defaults for these: no lines skipped, no direction or id
    // column, and a decimal point.
    if (parts.size() >= 13) {
        mapping.skipLines = std::max(0, parts.at(9).toInt());
        mapping.directionColumn = parts.at(10).toInt();
        mapping.idColumn = parts.at(11).toInt();
        // toText writes the mark as its number, so the way back relies on Comma being 1.
        mapping.mark = parts.at(12) == QStringLiteral("1") ? AmountReader::Mark::Comma
                                                           : AmountReader::Mark::Point;
    }
    if (parts.size() == 17) {
        mapping.typeColumn = parts.at(13).toInt();
        mapping.moneyInValue = parts.at(14);
        mapping.chargesAboveZero = parts.at(15) == QStringLiteral("1");
        mapping.descriptionElseColumn = parts.at(16).toInt();
    }
    return mapping;
}

Result CsvStatement::decode(const QByteArray& contents, Encoding encoding, QString& text)
{
    if (TextDecoding::decode(contents, encoding, text))
        return Result::success();
    if (encoding == Encoding::Utf16)
        return Result::failure(
            Texts::tr("The file has no UTF-16 byte order mark; choose another encoding."));
    return Result::failure(Texts::tr("The file is not written in %1; choose another encoding.")
                               .arg(TextDecoding::name(encoding)));
}

Result CsvStatement::records(const QString& text, QChar delimiter, QList<Record>& result)
{
    // One pass over the characters. endField and endRecord close what has been gathered, and the
    // first limit passed sets "bounded", which ends the loop.
    result.clear();
    Record record;
    QString value;
    bool quoted = false;
    // A quote opens a quoted field just as the field's first character. After any other, even a
    // space, it is text: 3" pipe keeps its quote.
    bool fieldStarted = false;
    int line = 1;
    record.lineNumber = 1;
    Result bounded = Result::success();
    // Counted over the whole file, while the limit of columns is held against one record.
    qsizetype fields = 0;
    const auto endField = [&] {
        record.fields << value;
        value.clear();
        fieldStarted = false;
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
        // A blank line gives one blank field and is dropped. A line of delimiters alone, such as
        // ";;", has three fields and stays a record.
        const bool empty
            = record.fields.size() == 1 && record.fields.constFirst().trimmed().isEmpty();
        if (!empty)
            result.append(record);
        if (result.size() > StatementLimits::lines)
            bounded = wrongAt(line,
                Texts::tr("the file holds more than %n lines, more than any statement.", nullptr,
                    StatementLimits::lines));
        record = {};
        // The newline has been counted by the time this runs, so the next record gets the number
        // of its own first line.
        record.lineNumber = line;
    };
    for (qsizetype i = 0; i < text.size() && !bounded.isError(); ++i) {
        const QChar c = text.at(i);
        // A quote that is never closed would take the rest of the file into one field; this limit
        // stops it.
        if (value.size() > StatementLimits::fieldLength) {
            bounded = wrongAt(
                record.lineNumber, Texts::tr("a field is longer than any statement writes."));
        } else if (quoted) {
            if (c == QLatin1Char('"')) {
                // A quote ends the field before a delimiter or the line's end;
                // two are one quote; a quote alone inside the text, as some
                // banks write them ("UAB "Naktida""), is kept as it stands.
                const QChar next = i + 1 < text.size() ? text.at(i + 1) : QLatin1Char('\n');
                // Past the end of the text a newline is assumed, so a quote that is the last
                // character closes its field.
                const QChar after = i + 2 < text.size() ? text.at(i + 2) : QLatin1Char('\n');
                const auto ends = [&](QChar ch) {
                    return ch == delimiter || ch == QLatin1Char('\n') || ch == QLatin1Char('\r');
                };
                if (ends(next)) {
                    // fieldStarted stays true, so the field cannot be opened by a quote a second
                    // time before its delimiter.
                    quoted = false;
                } else if (next == QLatin1Char('"') && !ends(after)) {
                    // Two quotes are one just where the field goes on after them. "say ""hi"""
                    // gives say "hi": of the last three quotes, two make one and the third closes.
                    // In "UAB "Naktida"" the last two stand before the end, so the first is kept
                    // and the second closes.
                    value += c;
                    ++i;
                } else {
                    value += c;
                }
            } else {
                // The line count goes on inside quotes, while the record keeps the number of the
                // line it began on.
                if (c == QLatin1Char('\n'))
                    ++line;
                value += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == delimiter) {
            endField();
        } else if (c == QLatin1Char('\n')) {
            ++line;
            endRecord();
        } else if (c != QLatin1Char('\r')) {
            value += c;
            fieldStarted = true;
        }
    }
    // The last line may lack a newline. After a text that ends in one, both are empty and no
    // record is added.
    if (!bounded.isError() && (!value.isEmpty() || !record.fields.isEmpty()))
        endRecord();
    // A refused file gives no records at all, not those read before the limit.
    if (bounded.isError())
        result.clear();
    return bounded;
}

QString CsvStatement::commonestValue(const QList<Record>& records, qsizetype first, int column)
{
    QHash<QString, int> counts;
    QString best;
    int most = 0;
    for (qsizetype i = first; i < records.size(); ++i) {
        const QString value = records.at(i).field(column);
        // A tie goes to the value that reached the count first: 10, 20, 20, 10 gives 20. Empty
        // fields count as a value too, so the answer may be empty.
        if (const int count = ++counts[value]; count > most) {
            best = value;
            most = count;
        }
    }
    return best;
}

qsizetype CsvStatement::firstLine(const QList<Record>& records, const Mapping& mapping)
{
    qsizetype index = 0;
    while (index < records.size() && records.at(index).lineNumber <= mapping.skipLines)
        ++index;
    // With a header expected but no record left, this is one past the list's size, so callers must
    // compare it with the size before they use it.
    return index + (mapping.headerRow ? 1 : 0);
}

CsvStatement::Forms CsvStatement::decideForms(const QList<Record>& records, const Mapping& mapping,
    const StatementRegion& region, qsizetype count)
{
    QStringList dates;
    QStringList amounts;
    const qsizetype first = firstLine(records, mapping);
    const qsizetype end = count < 0 ? records.size() : std::min(records.size(), first + count);
    for (qsizetype i = first; i < end; ++i) {
        dates << records.at(i).field(mapping.dateColumn);
        // Debit and credit are judged together with the amount, so that one decimal mark holds for
        // the file. Columns that are not mapped add nothing.
        for (const int column : {mapping.amountColumn, mapping.debitColumn, mapping.creditColumn})
            if (column >= 0)
                amounts << records.at(i).field(column);
    }
    return Forms{DateReader::decide(dates, region.dateOrder, region.referenceYear),
        AmountReader::decide(amounts, region.mark)};
}

QString CsvStatement::layoutKey(const QList<Record>& records, const Mapping& mapping)
{
    const qsizetype first = firstLine(records, mapping);
    if (mapping.headerRow && first >= 1 && first - 1 < records.size()) {
        QStringList names;
        // Case and outer spaces do not count, so "Date " and "date" give the same key.
        for (const QString& name : records.at(first - 1).fields)
            names << name.trimmed().toLower();
        return QStringLiteral("header:") + names.join(QLatin1Char('|'));
    }
    // Five columns split by semicolons give "columns:5:59". All files of that width and delimiter
    // without a header share the key.
    return QStringLiteral("columns:%1:%2")
        .arg(first < records.size() ? records.at(first).fields.size() : 0)
        .arg(mapping.delimiter.unicode());
}

Result CsvStatement::lines(const QList<Record>& records, const Mapping& mapping, int referenceYear,
    QList<StatementLine>& lines, qsizetype count)
{
    lines.clear();
    const bool split = mapping.amountColumn < 0;
    const DateReader::Order order = DateReader::orderOf(mapping.dateFormat);
    const qsizetype first = firstLine(records, mapping);
    // The count limits just the lines made. The commonest kind is still taken from all records, so
    // a call for a few lines leaves out the same rows as a call for the whole file.
    const qsizetype end = count < 0 ? records.size() : std::min(records.size(), first + count);
    // The kind most rows are of is the transactions' kind.
    const QString transactions
        = mapping.typeColumn >= 0 ? commonestValue(records, first, mapping.typeColumn) : QString();
    // An amount's value, or why there is none; an empty text is nothing.
    const auto amountOf = [&](const Record& record, int column, double& value) {
        const QString text = record.field(column);
        value = 0;
        // An empty amount is zero without a problem, since of debit and credit usually one is
        // empty.
        if (text.isEmpty())
            return QString();
        const AmountReader::Reading reading = AmountReader::read(text, mapping.mark);
        value = reading.value.value_or(0);
        return reading.why;
    };
    // Money out (-1) or in (1), or 0 when the value says neither.
    const auto directionOf = [&](const QString& said) {
        // With "H" chosen as money in, "h" gives 1, "S" gives -1 and an empty value 0. Without a
        // choice the known words decide.
        if (mapping.moneyInValue.isEmpty())
            return BankWords::direction(said);
        if (said.isEmpty())
            return 0;
        return said.compare(mapping.moneyInValue, Qt::CaseInsensitive) == 0 ? 1 : -1;
    };
    for (qsizetype i = first; i < end; ++i) {
        const Record& record = records.at(i);
        StatementLine line;
        line.lineNumber = record.lineNumber;
        line.description = record.field(mapping.descriptionColumn).simplified();
        if (line.description.isEmpty())
            line.description = record.field(mapping.descriptionElseColumn).simplified();
        // Some banks quote a text in apostrophes inside the field.
        if (line.description.size() >= 2 && line.description.startsWith(QLatin1Char('\''))
            && line.description.endsWith(QLatin1Char('\'')))
            line.description = line.description.mid(1, line.description.size() - 2).trimmed();
        if (mapping.idColumn >= 0)
            line.bankId = record.field(mapping.idColumn);

        QStringList problems;
        const QString dateText = record.field(mapping.dateColumn);
        const DateReader::Reading date
            = DateReader::read(dateText, order, referenceYear, mapping.dateFormat);
        line.date = date.date;
        // An empty date gets its own message in place of the reader's reason.
        if (dateText.isEmpty())
            problems << Texts::tr("The date is missing.");
        else if (!date.date.isValid())
            problems << date.why;
        if (!split) {
            problems << amountOf(record, mapping.amountColumn, line.amount);
            if (mapping.directionColumn >= 0) {
                const QString said = record.field(mapping.directionColumn);
                const int direction = directionOf(said);
                if (direction == 0)
                    problems << (said.isEmpty()
                            ? Texts::tr("Nothing says money out or in.")
                            : Texts::tr("\"%1\" says neither money out nor money in.").arg(said));
                // The direction alone gives the sign: 12.50 and -12.50 both become -12.50 when it
                // says out. It also goes before chargesAboveZero, which is not looked at here.
                line.amount = direction * std::abs(line.amount);
            } else if (mapping.chargesAboveZero) {
                // A charge of 25 becomes -25, and a payment of -100 to the card becomes 100.
                line.amount = -line.amount;
            }
        } else {
            double out = 0;
            double in = 0;
            problems << amountOf(record, mapping.debitColumn, out)
                     << amountOf(record, mapping.creditColumn, in);
            // Signs in the two columns are ignored: a debit of 40 or -40 gives -40. With both
            // filled, 100 in and 30 out give 70.
            line.amount = std::abs(in) - std::abs(out);
        }
        // amountOf returns an empty text when all is well. Two of them, from debit and credit,
        // would join to a single space and mark a good line as a problem.
        problems.removeAll(QString());
        line.problem = problems.join(QLatin1Char(' '));
        // The amount goes even when just the date failed, so a line with a problem never carries a
        // sum.
        if (!line.problem.isEmpty())
            line.amount = 0;

        if (mapping.typeColumn >= 0) {
            const QString kind = record.field(mapping.typeColumn);
            // Both texts go in with one arg() call, so a "%2" inside the row's kind is not
            // replaced. The kinds are compared exactly, case included.
            if (kind != transactions)
                line.leftOut = Texts::tr("a row of type %1; the bank's transactions are of type %2")
                                   .arg(kind.isEmpty() ? Texts::tr("(none)") : kind, transactions);
        }
        // The kind's reason, if there is one, stands. The description tested is the cleaned one,
        // taken from the second column where the first was empty.
        if (line.leftOut.isEmpty() && namesBalance(record, line.description))
            line.leftOut = Texts::tr("a balance or total, not a transaction");
        // Each record gives a line, also one with a problem or one to leave out; the caller tells
        // them apart by problem and leftOut.
        lines.append(line);
    }
    if (lines.isEmpty())
        return count < 0 ? Result::failure(Texts::tr("The file holds no lines to import."))
                         : Result::success();
    // A line to leave out counts as read if it has no problem. On this failure the lines stay
    // filled, so the caller can still show them.
    const bool noneRead = std::none_of(lines.cbegin(), lines.cend(),
        [](const StatementLine& line) { return line.problem.isEmpty(); });
    if (noneRead) {
        const StatementLine& line = lines.constFirst();
        return Result::failure(Texts::tr("No line of the file can be read as the columns are "
                                         "chosen. %1")
                                   .arg(wrongAt(line.lineNumber, line.problem).description));
    }
    return Result::success();
}

QStringList CsvStatement::directionValues(const QList<Record>& records, const Mapping& mapping)
{
    QStringList values;
    if (mapping.directionColumn < 0)
        return values;
    for (qsizetype i = firstLine(records, mapping); i < records.size(); ++i) {
        const QString value = records.at(i).field(mapping.directionColumn);
        // Values that differ just in case are one, in the spelling met first, as directionOf
        // compares them without case too.
        if (value.isEmpty() || values.contains(value, Qt::CaseInsensitive))
            continue;
        // Repeats have been passed over by now, so twelve different values are still offered and a
        // thirteenth empties the answer.
        if (values.size() == directionChoices)
            return {};
        values << value;
    }
    return values;
}
