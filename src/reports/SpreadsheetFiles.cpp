// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpreadsheetFiles.h"

#include "common/DiskSync.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <list>
#include <utility>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReportDocument)
};

Result notWritten(const QString& path, const QString& why)
{
    return Result::failure(Texts::tr("The file %1 could not be written: %2.")
                               .arg(QDir::toNativeSeparators(path), why));
}

// A figure or a date as the report's plain form gives it: rounded to the
// column's decimals, a date in ISO form.
double figureOf(const TableCell& cell)
{
    return QLocale::c().toDouble(cell.format.plain(cell.value));
}

QDate dateOf(const TableCell& cell)
{
    return QDate::fromString(cell.format.plain(cell.value), Qt::ISODate);
}

} // namespace

// CSV

CsvTable::CsvTable(const QString& path, const QLocale& region)
    : m_file(path)
    , m_decimalMark(region.decimalPoint())
{
    m_delimiter = m_decimalMark == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

Result CsvTable::open()
{
    if (!m_file.open(QIODevice::WriteOnly))
        return notWritten(m_file.fileName(), m_file.errorString());
    m_file.write("\xEF\xBB\xBF");
    return Result::success();
}

// A cell of text: one that a spreadsheet would take for a formula (=, +,
// -, @, a tab or a return first) is written behind an apostrophe, so it is
// shown as text and never run.
QString CsvTable::text(const QString& value) const
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const bool formula = !value.isEmpty() && formulaStarts.contains(value.at(0));
    QString cell = formula ? QStringLiteral("'") + value : value;
    if (formula || cell.contains(m_delimiter) || cell.contains(QLatin1Char('"'))
        || cell.contains(QLatin1Char('\n')) || cell.contains(QLatin1Char('\r'))) {
        cell.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        cell = QLatin1Char('"') + cell + QLatin1Char('"');
    }
    return cell;
}

void CsvTable::row(const TableRow& cells)
{
    QStringList line;
    for (const TableCell& cell : cells) {
        QString shown = cell.format.plain(cell.value);
        if (cell.format.isFigure())
            line << shown.replace(QLatin1Char('.'), m_decimalMark);
        else if (cell.format.isDate())
            line << shown;
        else
            line << text(shown);
    }
    m_file.write(line.join(m_delimiter).toUtf8());
    m_file.write("\r\n");
}

Result CsvTable::commit()
{
    // The last lines wait in a buffer; a full disk refuses them here, and
    // commit alone would not tell and put a cut-off file in the old one's place.
    if (!m_file.flush()) {
        m_file.cancelWriting();
        m_file.commit();
        return notWritten(m_file.fileName(), Texts::tr("the disk may be full"));
    }
    if (!m_file.commit())
        return notWritten(m_file.fileName(), m_file.errorString());
    // Saved is saved: the new name must reach the disk too.
    syncFolder(QFileInfo(m_file.fileName()).absolutePath());
    return Result::success();
}

// XLSX

namespace {

// Text kept as it is inside a number format.
QString literal(const QString& text)
{
    if (text.isEmpty())
        return QString();
    return QLatin1Char('"') + QString(text).remove(QLatin1Char('"')) + QLatin1Char('"');
}

// The largest row and text a sheet holds.
constexpr int sheetRows = 1048576;
constexpr int longestText = 32767;

class XlsxSheet;

} // namespace

struct XlsxWorkbook::Parts {
    QString path;
    QLocale region;
    QByteArray writtenName; // the workbook's own name until it is whole
    lxw_workbook* workbook = nullptr;
    lxw_format* header = nullptr;
    lxw_format* currency = nullptr;
    lxw_format* date = nullptr;
    QHash<int, lxw_format*> figures; // by decimals
    std::list<XlsxSheet> sheets;
    Result failed = Result::success(); // the first thing that went wrong

    void fail(lxw_error error)
    {
        if (error != LXW_NO_ERROR && !failed.isError())
            failed = notWritten(path, QString::fromUtf8(lxw_strerror(error)));
    }
    lxw_format* figure(int decimals)
    {
        if (!figures.contains(decimals)) {
            lxw_format* format = workbook_add_format(workbook);
            QString code = QStringLiteral("#,##0");
            if (decimals > 0)
                code += QLatin1Char('.') + QString(decimals, QLatin1Char('0'));
            format_set_num_format(format, code.toUtf8().constData());
            figures.insert(decimals, format);
        }
        return figures.value(decimals);
    }
};

namespace {

class XlsxSheet final : public TableOut {
public:
    XlsxSheet(XlsxWorkbook::Parts& parts, lxw_worksheet* sheet)
        : m(parts)
        , m_sheet(sheet)
    {
    }

    void row(const TableRow& cells) override
    {
        if (!m_sheet) // the sheet could not be added: the workbook says so when it closes
            return;
        if (m_row >= sheetRows) {
            if (!m.failed.isError())
                m.failed = notWritten(
                    m.path, Texts::tr("a sheet holds at most %n rows", nullptr, sheetRows));
            return;
        }
        for (int column = 0; column < cells.size(); ++column)
            write(column, cells.at(column));
        if (m_row == 0) {
            // The header stays in sight, and each column is wide enough for
            // its caption and an amount.
            worksheet_freeze_panes(m_sheet, 1, 0);
            for (int column = 0; column < cells.size(); ++column) {
                const double width
                    = std::max<double>(12, cells.at(column).value.toString().size() + 2);
                m.fail(worksheet_set_column(m_sheet, column, column, width, nullptr));
            }
        }
        ++m_row;
    }

private:
    void write(int column, const TableCell& cell)
    {
        if (cell.value.isNull() || cell.format.plain(cell.value).isEmpty())
            return;
        const auto row = static_cast<lxw_row_t>(m_row);
        const auto col = static_cast<lxw_col_t>(column);
        if (m_row == 0) {
            m.fail(worksheet_write_string(m_sheet, row, col,
                cell.value.toString().left(longestText).toUtf8().constData(), m.header));
        } else if (cell.format.isFigure()) {
            lxw_format* format = cell.format.kind() == ColumnFormat::Kind::Currency ? m.currency
                : cell.format.kind() == ColumnFormat::Kind::Number
                ? nullptr
                : m.figure(cell.format.decimals());
            m.fail(worksheet_write_number(m_sheet, row, col, figureOf(cell), format));
        } else if (const QDate date = dateOf(cell); cell.format.isDate() && date.isValid()) {
            lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
            m.fail(worksheet_write_datetime(m_sheet, row, col, &when, m.date));
        } else {
            // Written as a string, a text is never a formula, whatever it starts with.
            m.fail(worksheet_write_string(m_sheet, row, col,
                cell.format.plain(cell.value).left(longestText).toUtf8().constData(), nullptr));
        }
    }

    XlsxWorkbook::Parts& m;
    lxw_worksheet* m_sheet;
    int m_row = 0;
};

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString& path, const QLocale& region)
    : m(std::make_unique<Parts>())
{
    m->path = path;
    m->region = region;
}

XlsxWorkbook::~XlsxWorkbook()
{
    if (m->workbook) { // never closed: nothing is kept of it
        workbook_close(m->workbook);
        QFile::remove(QFile::decodeName(m->writtenName));
    }
}

Result XlsxWorkbook::open()
{
    // A free name beside the file, hidden; the workbook is written anew
    // under it, so it gets the user's usual permissions.
    {
        const QFileInfo target(m->path);
        QTemporaryFile name(target.dir().filePath(
            QLatin1Char('.') + target.completeBaseName() + QStringLiteral(".XXXXXX")));
        if (!name.open())
            return notWritten(m->path, name.errorString());
        m->writtenName = QFile::encodeName(name.fileName());
    }
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    m->workbook = workbook_new_opt(m->writtenName.constData(), &options);
    if (!m->workbook)
        return notWritten(m->path, Texts::tr("the workbook could not be started"));
    m->header = workbook_add_format(m->workbook);
    format_set_bold(m->header);
    m->currency = workbook_add_format(m->workbook);
    format_set_num_format(m->currency, currencyFormat(m->region).toUtf8().constData());
    // The spreadsheet's own short date, in whatever region it runs.
    m->date = workbook_add_format(m->workbook);
    format_set_num_format_index(m->date, 14);
    return Result::success();
}

TableOut& XlsxWorkbook::addSheet(const QString& name)
{
    lxw_worksheet* sheet = workbook_add_worksheet(m->workbook, name.left(31).toUtf8().constData());
    if (!sheet && !m->failed.isError())
        m->failed = notWritten(m->path, Texts::tr("the sheet %1 could not be added").arg(name));
    return m->sheets.emplace_back(*m, sheet);
}

Result XlsxWorkbook::close()
{
    lxw_workbook* workbook = std::exchange(m->workbook, nullptr);
    m->fail(workbook_close(workbook));
    // The workbook's writer leaves its file to the system's cache: it must
    // be on the disk before it takes the name, and the name after.
    if (!m->failed.isError() && !syncFile(QFile::decodeName(m->writtenName)))
        m->failed = notWritten(m->path, Texts::tr("the disk may be full"));
    if (!m->failed.isError()) {
        if (const Result replaced = replaceFile(QFile::decodeName(m->writtenName), m->path);
            replaced.isError())
            m->failed = notWritten(m->path, replaced.description);
    }
    if (!m->failed.isError())
        syncFolder(QFileInfo(m->path).absolutePath());
    if (m->failed.isError())
        QFile::remove(QFile::decodeName(m->writtenName));
    return m->failed;
}

QString XlsxWorkbook::currencyFormat(const QLocale& region)
{
    const QString figure = region.toString(1234.5, 'f', 2);
    const auto section = [&](double amount) {
        const QString shown = region.toCurrencyString(amount, QString(), 2);
        const qsizetype at = shown.indexOf(figure);
        if (at < 0)
            return QString();
        return literal(shown.left(at)) + QStringLiteral("#,##0.00")
            + literal(shown.mid(at + figure.size()));
    };
    const QString positive = section(1234.5);
    const QString negative = section(-1234.5);
    if (positive.isEmpty() || negative.isEmpty())
        return QStringLiteral("#,##0.00");
    return positive + QLatin1Char(';') + negative;
}
