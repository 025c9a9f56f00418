// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the bank statements a user imports: the readers of
// amounts and dates, the QIF reader and the CSV reader with the mapping it
// guesses. None may crash or hang; every amount read is finite and within
// what the book keeps, every date real, and every line a reader gives has
// a line number inside the file.

#include "common/AmountReader.h"
#include "common/DateReader.h"
#include "common/Regional.h"
#include "import/CsvStatement.h"
#include "import/QifReader.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>

namespace {

const StatementRegion region{2026, DateReader::Order::MonthDayYear, AmountReader::Mark::Point};

void check(const QList<StatementLine>& lines, const QByteArray& contents)
{
    const int fileLines = static_cast<int>(contents.count('\n')) + 1;
    for (const StatementLine& line : lines) {
        if (!line.date.isValid() || !std::isfinite(line.amount)
            || std::abs(line.amount) > 2 * Regional::largestFigure || line.lineNumber < 1
            || line.lineNumber > fileLines)
            std::abort();
    }
}

// Each line of the input as an amount under both marks and as a date in
// every order.
void readEachLine(const QByteArray& contents)
{
    for (const QByteArray& text : contents.split('\n')) {
        const QString value = QString::fromUtf8(text);
        for (const AmountReader::Mark mark :
            {AmountReader::Mark::Point, AmountReader::Mark::Comma}) {
            const AmountReader::Reading amount = AmountReader::read(value, mark);
            if (amount.value
                && (!std::isfinite(*amount.value)
                    || std::abs(*amount.value) > Regional::largestFigure))
                std::abort();
            if (!amount.value && amount.why.isEmpty())
                std::abort();
        }
        for (const DateReader::Order order : {DateReader::Order::DayMonthYear,
                 DateReader::Order::MonthDayYear, DateReader::Order::YearMonthDay}) {
            const DateReader::Reading date = DateReader::read(value, order, 2026);
            if (date.date.isValid() == !date.why.isEmpty())
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    readEachLine(contents);

    QList<StatementLine> lines;
    const QifReader::Forms forms = QifReader::decide(contents, region);
    if (!QifReader::read(contents, region, forms.date.order, forms.amount.mark, lines).isError())
        check(lines, contents);

    const CsvStatement::Mapping guessed = CsvStatement::guessMapping(contents, region);
    QString text;
    QList<CsvStatement::Record> records;
    if (CsvStatement::decode(contents, guessed.encoding, text).isError()
        || CsvStatement::records(text, guessed.delimiter, records).isError())
        return 0;
    CsvStatement::Mapping apart = guessed;
    apart.amountColumn = -1;
    apart.debitColumn = 2;
    apart.creditColumn = 3;
    CsvStatement::Mapping direction = guessed;
    direction.directionColumn = 3;
    for (const CsvStatement::Mapping& mapping : {guessed, apart, direction}) {
        if (!CsvStatement::lines(records, mapping, 2026, lines).isError())
            check(lines, contents);
    }
    return 0;
}
