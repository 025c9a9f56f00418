#include "CsvStatement.h"

#include "common/Regional.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringDecoder>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CsvStatement)
};

// An amount as a bank writes it in a CSV file: 1,234.56, 1.234,56, -12.50,
// (12.50), 12.50-, with or without a currency sign. The decimal mark is the
// last "." or "," followed by one or two digits.
std::optional<double> readAmount(QString text)
{
    text = text.trimmed();
    bool negative = false;
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2);
    }
    QString digits;
    qsizetype decimalMark = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            digits += c;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            const qsizetype after = text.size() - i - 1;
            bool onlyDigitsAfter = after >= 1 && after <= 2;
            for (qsizetype j = i + 1; onlyDigitsAfter && j < text.size(); ++j)
                onlyDigitsAfter = text.at(j).isDigit();
            if (onlyDigitsAfter) {
                decimalMark = digits.size();
            }
        } else if (c == QLatin1Char('-') || c == QChar(0x2212)) {
            negative = !negative;
        } else if (c == QLatin1Char('+') || c.isSpace() || c.isLetter()
            || c.category() == QChar::Symbol_Currency) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (digits.isEmpty())
        return std::nullopt;
    if (decimalMark >= 0)
        digits.insert(decimalMark, QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    if (!ok || std::abs(value) > Regional::largestFigure)
        return std::nullopt;
    return negative ? -value : value;
}

QString field(const CsvStatement::Record& record, int column)
{
    return column >= 0 && column < record.fields.size() ? record.fields.at(column).trimmed()
                                                        : QString();
}

} // namespace

QString CsvStatement::Mapping::toText() const
{
    return QStringList{QString(delimiter), QString::number(int(encoding)),
        headerRow ? QStringLiteral("1") : QStringLiteral("0"), QString::number(dateColumn),
        dateFormat, QString::number(descriptionColumn), QString::number(amountColumn),
        QString::number(debitColumn), QString::number(creditColumn)}
        .join(QChar(0x1F));
}

CsvStatement::Mapping CsvStatement::Mapping::fromText(const QString& text)
{
    const QStringList parts = text.split(QChar(0x1F));
    Mapping mapping;
    if (parts.size() != 9 || parts.at(0).size() != 1)
        return mapping;
    mapping.delimiter = parts.at(0).at(0);
    mapping.encoding = Encoding(std::clamp(parts.at(1).toInt(), 0, 2));
    mapping.headerRow = parts.at(2) == QStringLiteral("1");
    mapping.dateColumn = parts.at(3).toInt();
    mapping.dateFormat = parts.at(4);
    mapping.descriptionColumn = parts.at(5).toInt();
    mapping.amountColumn = parts.at(6).toInt();
    mapping.debitColumn = parts.at(7).toInt();
    mapping.creditColumn = parts.at(8).toInt();
    return mapping;
}

Result CsvStatement::decode(const QByteArray& contents, Encoding encoding, QString& text)
{
    if (contents.startsWith("\xEF\xBB\xBF")) {
        encoding = Encoding::Utf8;
    } else if (contents.startsWith("\xFF\xFE") || contents.startsWith("\xFE\xFF")) {
        encoding = Encoding::Utf16;
    } else if (encoding == Encoding::Utf16) {
        return Result::failure(
            Texts::tr("The file has no UTF-16 byte order mark; choose another encoding."));
    }
    if (encoding == Encoding::Latin1) {
        text = QString::fromLatin1(contents);
        return Result::success();
    }
    QStringDecoder decoder(
        encoding == Encoding::Utf8 ? QStringDecoder::Utf8 : QStringDecoder::Utf16,
        QStringDecoder::Flag::Stateless);
    text = decoder.decode(contents);
    if (decoder.hasError())
        return Result::failure(Texts::tr("The file is not written in %1; choose another encoding.")
                                   .arg(encoding == Encoding::Utf8 ? QStringLiteral("UTF-8")
                                                                   : QStringLiteral("UTF-16")));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return Result::success();
}

QList<CsvStatement::Record> CsvStatement::records(const QString& text, QChar delimiter)
{
    QList<Record> result;
    Record record;
    QString value;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    record.lineNumber = 1;
    const auto endField = [&] {
        record.fields << value;
        value.clear();
        fieldStarted = false;
    };
    const auto endRecord = [&] {
        endField();
        const bool empty
            = record.fields.size() == 1 && record.fields.constFirst().trimmed().isEmpty();
        if (!empty)
            result.append(record);
        record = {};
        record.lineNumber = line;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"')) {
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
    if (!value.isEmpty() || !record.fields.isEmpty())
        endRecord();
    return result;
}

QChar CsvStatement::guessDelimiter(const QString& text)
{
    const QString first = text.section(QLatin1Char('\n'), 0, 0);
    QChar best = QLatin1Char(',');
    qsizetype most = 0;
    for (const QChar candidate :
        {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char('|')}) {
        if (first.count(candidate) > most) {
            most = first.count(candidate);
            best = candidate;
        }
    }
    return best;
}

CsvStatement::Mapping CsvStatement::guessMapping(
    const QList<Record>& records, QChar delimiter, const QString& regionDateFormat)
{
    Mapping mapping;
    mapping.delimiter = delimiter;
    if (records.isEmpty())
        return mapping;
    const auto columnNamed = [&](std::initializer_list<const char*> words) {
        const QStringList& names = records.constFirst().fields;
        for (int i = 0; i < names.size(); ++i) {
            for (const char* word : words) {
                if (names.at(i).contains(QLatin1String(word), Qt::CaseInsensitive))
                    return i;
            }
        }
        return -1;
    };
    const int date = columnNamed({"date", "posted", "booked"});
    const int description
        = columnNamed({"desc", "payee", "details", "memo", "name", "narrative", "reference"});
    const int amount = columnNamed({"amount", "value", "sum"});
    const int debit = columnNamed({"debit", "withdraw", "money out", "paid out", "out"});
    const int credit = columnNamed({"credit", "deposit", "money in", "paid in"});
    mapping.headerRow = date >= 0 || description >= 0 || amount >= 0 || debit >= 0;
    if (date >= 0)
        mapping.dateColumn = date;
    if (description >= 0)
        mapping.descriptionColumn = description;
    if (debit >= 0 && credit >= 0 && (amount < 0 || amount == debit || amount == credit)) {
        mapping.amountColumn = -1;
        mapping.debitColumn = debit;
        mapping.creditColumn = credit;
    } else if (amount >= 0) {
        mapping.amountColumn = amount;
    }

    // The region's own order first, then the others.
    const bool dayFirst
        = regionDateFormat.indexOf(QLatin1Char('d')) < regionDateFormat.indexOf(QLatin1Char('M'));
    QStringList formats = dayFirst
        ? QStringList{QStringLiteral("d/M/yyyy"), QStringLiteral("M/d/yyyy")}
        : QStringList{QStringLiteral("M/d/yyyy"), QStringLiteral("d/M/yyyy")};
    formats << QStringLiteral("yyyy-MM-dd") << QStringLiteral("d.M.yyyy")
            << QStringLiteral("d-M-yyyy") << QStringLiteral("yyyy/MM/dd");
    for (const QString& format : std::as_const(formats)) {
        bool all = true;
        int seen = 0;
        for (qsizetype i = mapping.headerRow ? 1 : 0; all && i < records.size() && seen < 50;
             ++i, ++seen) {
            QString text = field(records.at(i), mapping.dateColumn);
            all = QDate::fromString(text, format).isValid();
        }
        if (all && seen > 0) {
            mapping.dateFormat = format;
            break;
        }
    }
    return mapping;
}

Result CsvStatement::lines(
    const QList<Record>& records, const Mapping& mapping, QList<StatementLine>& lines)
{
    lines.clear();
    const auto wrongAt = [](int line, const QString& why) {
        return Result::failure(
            Texts::tr("Line %1 of the file cannot be read: %2").arg(line).arg(why));
    };
    const bool split = mapping.amountColumn < 0;
    for (qsizetype i = mapping.headerRow ? 1 : 0; i < records.size(); ++i) {
        const Record& record = records.at(i);
        StatementLine line;
        line.lineNumber = record.lineNumber;
        const QString date = field(record, mapping.dateColumn);
        line.date = QDate::fromString(date, mapping.dateFormat);
        if (!line.date.isValid() && mapping.dateFormat.contains(QStringLiteral("yyyy"))) {
            // A year of two digits in a file that mostly has four.
            QString shorter = mapping.dateFormat;
            line.date = QDate::fromString(
                date, shorter.replace(QStringLiteral("yyyy"), QStringLiteral("yy")));
            if (line.date.isValid() && line.date.year() < 1950)
                line.date = line.date.addYears(100);
        }
        if (!line.date.isValid())
            return wrongAt(record.lineNumber,
                Texts::tr("\"%1\" is not a date written as %2.").arg(date, mapping.dateFormat));
        line.description = field(record, mapping.descriptionColumn).simplified();
        if (!split) {
            const QString amount = field(record, mapping.amountColumn);
            const std::optional<double> value = readAmount(amount);
            if (!value)
                return wrongAt(
                    record.lineNumber, Texts::tr("\"%1\" is not an amount.").arg(amount));
            line.amount = *value;
        } else {
            const QString debit = field(record, mapping.debitColumn);
            const QString credit = field(record, mapping.creditColumn);
            const std::optional<double> out = debit.isEmpty() ? 0.0 : readAmount(debit);
            const std::optional<double> in = credit.isEmpty() ? 0.0 : readAmount(credit);
            if (!out || !in)
                return wrongAt(record.lineNumber,
                    Texts::tr("\"%1\" is not an amount.").arg(!out ? debit : credit));
            line.amount = std::abs(*in) - std::abs(*out);
        }
        lines.append(line);
    }
    if (lines.isEmpty())
        return Result::failure(Texts::tr("The file holds no lines to import."));
    return Result::success();
}
