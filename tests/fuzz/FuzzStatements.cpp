// libFuzzer target for the bank statements a user imports: the QIF reader
// and the CSV reader with its mapping. Neither may crash or hang, and every
// line either reader gives has a real date, a finite amount within what the
// book keeps, and a line number inside the file.

#include "common/Regional.h"
#include "import/CsvStatement.h"
#include "import/QifReader.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>

namespace {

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<StatementLine> lines;
    if (!QifReader::read(contents, 2026, lines).isError())
        check(lines, contents);

    QString text;
    if (CsvStatement::decode(contents, CsvStatement::Encoding::Utf8, text).isError())
        return 0;
    const QChar delimiter = CsvStatement::guessDelimiter(text);
    CsvStatement::Mapping signedAmount;
    signedAmount.delimiter = delimiter;
    CsvStatement::Mapping apart = signedAmount;
    apart.amountColumn = -1;
    apart.debitColumn = 2;
    apart.creditColumn = 3;
    apart.dateFormat = QStringLiteral("dd.MM.yyyy");
    const QList<CsvStatement::Record> records = CsvStatement::records(text, delimiter);
    for (const CsvStatement::Mapping& mapping : {signedAmount, apart}) {
        if (!CsvStatement::lines(records, mapping, lines).isError())
            check(lines, contents);
    }
    return 0;
}
