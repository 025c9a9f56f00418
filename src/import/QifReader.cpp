#include "QifReader.h"

#include "common/Regional.h"
#include "common/TwoDigitYear.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QifReader)
};

Result wrongAt(int line, const QString& why)
{
    return Result::failure(Texts::tr("Line %1 of the file cannot be read: %2").arg(line).arg(why));
}

// QIF dates are month first: 12/31/2026, 12/31/26, 12/31'26, 1-5-2026,
// with a space allowed after the separators.
QDate readDate(const QString& text, int referenceYear)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*(\\d{1,2})\\s*[/.-]\\s*(\\d{1,2})\\s*(['/.-])\\s*(\\d{2}|\\d{4})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    int year = match.captured(4).toInt();
    if (match.captured(4).size() == 2)
        year = match.captured(3) == QStringLiteral("'") ? 2000 + year
                                                        : TwoDigitYear::expand(year, referenceYear);
    return QDate(year, match.captured(1).toInt(), match.captured(2).toInt());
}

// An amount as banks write it: -1,234.56 or 1234.56.
std::optional<double> readAmount(QString text)
{
    text.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > Regional::largestFigure)
        return std::nullopt;
    return value;
}

} // namespace

Result QifReader::read(const QByteArray& contents, int referenceYear, QList<StatementLine>& lines)
{
    lines.clear();
    // Banks write QIF in UTF-8 or in their Windows code page.
    QString text = QString::fromUtf8(contents);
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(contents);
    const QStringList rows = text.split(QLatin1Char('\n'));

    bool inSection = false;
    StatementLine current;
    QString payee;
    QString memo;
    bool hasDate = false;
    bool hasAmount = false;
    int start = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const int number = i + 1;
        QString row = rows.at(i);
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        if (row.trimmed().isEmpty())
            continue;
        if (row.startsWith(QLatin1Char('!'))) {
            const QString header = row.trimmed().toLower();
            if (header.startsWith(QStringLiteral("!type:bank"))
                || header.startsWith(QStringLiteral("!type:cash"))
                || header.startsWith(QStringLiteral("!type:ccard"))) {
                inSection = true;
                continue;
            }
            if (header.startsWith(QStringLiteral("!option"))
                || header.startsWith(QStringLiteral("!clear")))
                continue;
            return wrongAt(
                number, Texts::tr("\"%1\" is not a bank or cash section.").arg(row.trimmed()));
        }
        if (!inSection)
            return wrongAt(number,
                Texts::tr("the file does not begin with !Type:Bank or !Type:Cash, "
                          "so it is not a QIF bank statement."));
        if (start == 0)
            start = number;
        const QChar code = row.at(0).toUpper();
        const QString value = row.mid(1).trimmed();
        if (code == QLatin1Char('^')) {
            if (!hasDate)
                return wrongAt(start, Texts::tr("the entry has no date (D)."));
            if (!hasAmount)
                return wrongAt(start, Texts::tr("the entry has no amount (T)."));
            current.lineNumber = start;
            current.description = payee.isEmpty() ? memo : payee;
            lines.append(current);
            current = {};
            payee.clear();
            memo.clear();
            hasDate = hasAmount = false;
            start = 0;
        } else if (code == QLatin1Char('D')) {
            current.date = readDate(value, referenceYear);
            if (!current.date.isValid())
                return wrongAt(number, Texts::tr("\"%1\" is not a date.").arg(value));
            hasDate = true;
        } else if (code == QLatin1Char('T') || code == QLatin1Char('U')) {
            const std::optional<double> amount = readAmount(value);
            if (!amount)
                return wrongAt(number, Texts::tr("\"%1\" is not an amount.").arg(value));
            current.amount = *amount;
            hasAmount = true;
        } else if (code == QLatin1Char('P')) {
            payee = value;
        } else if (code == QLatin1Char('M')) {
            memo = value;
        }
        // N (number), C (cleared), L (category), A (address) and the splits
        // carry nothing the book keeps.
    }
    if (start != 0)
        return wrongAt(start, Texts::tr("the last entry does not end with \"^\"."));
    if (lines.isEmpty())
        return Result::failure(Texts::tr("The file holds no entries."));
    return Result::success();
}
