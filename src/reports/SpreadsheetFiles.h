// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "reports/ColumnFormat.h"

#include <QList>
#include <QLocale>
#include <QSaveFile>
#include <QVariant>

#include <memory>

// One cell of a report's table as a spreadsheet gets it: the value and the
// format of its column (a caption, a group or an item is text).
struct TableCell {
    QVariant value;
    ColumnFormat format;

    static TableCell text(const QString& text) { return {text, ColumnFormat()}; }
};
using TableRow = QList<TableCell>;

// Where the rows of one table go: a CSV file or a sheet of a workbook.
class TableOut {
public:
    virtual ~TableOut() = default;
    virtual void row(const TableRow& cells) = 0;
};

// A CSV file as the user's spreadsheet reads it: UTF-8 with the byte order
// mark by which spreadsheets know the encoding, dates as 2026-12-17, and
// figures with the region's decimal mark, its cells split by a semicolon
// where that mark is a comma ("271,50;Sales") and by a comma elsewhere.
class CsvTable final : public TableOut {
public:
    CsvTable(const QString& path, const QLocale& region);
    Result open();
    void row(const TableRow& cells) override;
    Result commit();

private:
    QString text(const QString& value) const;

    QSaveFile m_file;
    QChar m_delimiter;
    QString m_decimalMark;
};

// An .xlsx workbook written through libxlsxwriter: figures are numbers
// (amounts in the region's currency format), dates are dates shown in the
// spreadsheet's own short form, and texts are texts, never formulas. Rows
// are written as they come, so a long report needs little memory; the file
// takes its name only when the whole workbook is written.
class XlsxWorkbook {
public:
    XlsxWorkbook(const QString& path, const QLocale& region);
    ~XlsxWorkbook();
    Q_DISABLE_COPY_MOVE(XlsxWorkbook)

    Result open();
    // A new sheet, the workbook's; its first row is the header.
    TableOut& addSheet(const QString& name);
    Result close();

    // The region's currency as a number format: "$"#,##0.00;("$"#,##0.00)
    // in the United States, #,##0.00" €";-#,##0.00" €" in Germany.
    static QString currencyFormat(const QLocale& region);

    struct Parts; // libxlsxwriter's workbook, its formats and sheets

private:
    std::unique_ptr<Parts> m;
};
