// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "common/TextDecoding.h"
#include "import/StatementLine.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// A bank's CSV export and how its columns map onto a statement line. Every
// bank lays its file out its own way; the user says which column is which
// once, and the mapping is remembered by the names of the file's columns.
namespace CsvStatement {

using Encoding = TextDecoding::Encoding;

struct Mapping {
    QChar delimiter = QLatin1Char(',');
    Encoding encoding = Encoding::Utf8;
    int skipLines = 0; // lines before the header (a bank's account and balance)
    bool headerRow = true;
    int dateColumn = 0;
    QString dateFormat = QStringLiteral("M/d/yyyy"); // its order of d, M and y is what counts
    int descriptionColumn = 1;
    int descriptionElseColumn = -1; // the description where that column is empty
    int amountColumn = 2; // one amount; -1 when debit and credit are apart
    int debitColumn = -1; // money out, written without a sign
    int creditColumn = -1; // money in
    int directionColumn = -1; // Af/Bij, Debit/Credit, S/H, DR/CR beside an amount without a sign
    // The direction column's value for money in where its values are not
    // words the reader knows; then every other value is money out.
    QString moneyInValue;
    int idColumn = -1; // the bank's own id of each line
    AmountReader::Mark mark = AmountReader::Mark::Point;
    bool chargesAboveZero = false; // a card's statement: one amount, money out above zero
    // The kind of each row (a bank's record type): the rows of another kind
    // than most are balances or totals.
    int typeColumn = -1;

    // For the settings: the mapping as one text, and back.
    QString toText() const;
    static Mapping fromText(const QString& text);
};

// The file's text in the encoding; a byte order mark (UTF-8 or UTF-16)
// decides by itself. UTF-16 without one is refused.
Result decode(const QByteArray& contents, Encoding encoding, QString& text);

// The records of the text, quoted fields (with delimiters, quotes and line
// breaks inside) taken whole; empty lines left out. Each record keeps the
// number of the line where it starts. A file with more lines, columns or a
// longer field than any statement is refused.
struct Record {
    int lineNumber = 0;
    QStringList fields;

    // The column's field trimmed; empty where the record is shorter.
    QString field(int column) const
    {
        return column >= 0 && column < fields.size() ? fields.at(column).trimmed() : QString();
    }
};
Result records(const QString& text, QChar delimiter, QList<Record>& records);

// The delimiter the first lines use most: comma, semicolon, tab or bar.
QChar guessDelimiter(const QString& text);

// A first guess at the mapping from the file itself: its encoding and
// delimiter; the header row (after any lines of a preamble) and the columns
// by their names, or by what the rows hold where the header names no date
// or there is none; the forms of its dates and amounts; whether it is a
// card's statement; the column of the rows' kinds, where one sets its
// balances apart.
Mapping guessMapping(const QByteArray& contents, const StatementRegion& region);

// The index of the first record of lines under the mapping (after the
// preamble and the header); the header's index is one less.
qsizetype firstLine(const QList<Record>& records, const Mapping& mapping);

// Whether the record is a balance or a total by its words: its description
// names one, or where it has none, another of its fields does.
bool namesBalance(const Record& record, const QString& description);

// The value of a column that most records from the first hold.
QString commonestValue(const QList<Record>& records, qsizetype first, int column);

// How the mapped columns write their dates and amounts, from all of them.
struct Forms {
    DateReader::Decision date;
    AmountReader::Decision amount;
};
Forms decideForms(const QList<Record>& records, const Mapping& mapping,
    const StatementRegion& region, qsizetype count = -1);

// What the mapping is remembered by: the names of the header's columns, or
// without a header the number of columns and the delimiter.
QString layoutKey(const QList<Record>& records, const Mapping& mapping);

// The lines the records give under the mapping (count of them at most when
// count is given). A record whose date, amount or direction cannot be read
// is a line with the problem; a balance or total, by its kind or its
// description, is a line to leave out. Fails when no line can be read,
// naming the first one and why.
Result lines(const QList<Record>& records, const Mapping& mapping, int referenceYear,
    QList<StatementLine>& lines, qsizetype count = -1);

// The values the direction column holds, in the order they come; empty
// when there are more than a choice can offer.
QStringList directionValues(const QList<Record>& records, const Mapping& mapping);

} // namespace CsvStatement
