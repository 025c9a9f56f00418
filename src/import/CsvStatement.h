#pragma once

#include "common/Result.h"
#include "import/StatementLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A bank's CSV export and how its columns map onto a statement line. Every
// bank lays its file out its own way; the user says which column is which
// once, and the mapping is remembered by the file's header row.
namespace CsvStatement {

enum class Encoding { Utf8, Latin1, Utf16 };

struct Mapping {
    QChar delimiter = QLatin1Char(',');
    Encoding encoding = Encoding::Utf8;
    bool headerRow = true;
    int dateColumn = 0;
    QString dateFormat = QStringLiteral("M/d/yyyy"); // Qt's letters: d, M, yy, yyyy
    int descriptionColumn = 1;
    int amountColumn = 2; // one signed amount; -1 when debit and credit are apart
    int debitColumn = -1; // money out, written without a sign
    int creditColumn = -1; // money in

    // For the settings: the mapping as one text, and back.
    QString toText() const;
    static Mapping fromText(const QString& text);
};

// The file's text in the encoding; a byte order mark (UTF-8 or UTF-16)
// decides by itself. UTF-16 without one is refused.
Result decode(const QByteArray& contents, Encoding encoding, QString& text);

// The records of the text, quoted fields (with delimiters, quotes and line
// breaks inside) taken whole; empty lines left out. Each record keeps the
// number of the line where it starts.
struct Record {
    int lineNumber = 0;
    QStringList fields;
};
QList<Record> records(const QString& text, QChar delimiter);

// The delimiter the first line uses most: comma, semicolon, tab or bar.
QChar guessDelimiter(const QString& text);

// A first guess at the mapping from the file itself: the columns by the
// names in its first row (date, description or payee, amount, or debit and
// credit), and the first date form that reads every date of the column,
// the region's order of day and month first.
Mapping guessMapping(const QList<Record>& records, QChar delimiter, const QString& regionDateFormat);

// The lines the records give under the mapping, or the first record that
// cannot be read, with its line number and why.
Result lines(const QList<Record>& records, const Mapping& mapping, QList<StatementLine>& lines);

} // namespace CsvStatement
