// SPDX-License-Identifier: GPL-3.0-or-later
#include "QifReader.h"

#include "common/TextDecoding.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QifReader)
};

// The line number goes in first and the reason last: arg() fills the lowest marker left, so a
// percent sign in a reason that quotes the file is not taken for a marker.
Result wrongAt(int line, const QString& why)
{
    return Result::failure(Texts::tr("Line %1 of the file cannot be read: %2").arg(line).arg(why));
}

// One entry as the file writes it, before its date and amount are read.
struct Entry {
    // Line numbers count from 1, so 0 is free to mean "not met yet": start is 0 while no entry is
    // open, and dateLine and amountLine stay 0 until a row gives that field.
    int start = 0;
    int dateLine = 0;
    QString date;
    int amountLine = 0;
    QString amount;
    QString payee;
    QString memo;
    QString category;
    QString account;
};

enum class Section { None, Bank, Account, List };

// None comes back only together with a failure in refused, so the caller must look at refused
// before it uses the section. Headers match by their beginning in lower case: "!Type:Bank" and
// "!TYPE:BANK" both open a bank section.
Section sectionOf(const QString& header, int line, Result& refused)
{
    const QString type = header.toLower();
    for (const char* bank :
        {"!type:bank", "!type:cash", "!type:ccard", "!type:oth a", "!type:oth l"})
        if (type.startsWith(QLatin1String(bank)))
            return Section::Bank;
    if (type.startsWith(QStringLiteral("!account")))
        return Section::Account;
    // A header matched here, "!Option:" and "!Clear:" ones included, makes entries() pass over
    // every row until the next header.
    for (const char* list : {"!type:cat", "!type:class", "!type:memorized", "!type:security",
             "!type:prices", "!option", "!clear"})
        if (type.startsWith(QLatin1String(list)))
            return Section::List;
    if (type.startsWith(QStringLiteral("!type:invst")))
        refused = Result::failure(
            Texts::tr("This is an investment account's statement (line %1 says %2). Quillmark "
                      "imports the statements of bank, cash and credit card accounts.")
                .arg(line)
                .arg(header));
    else
        refused = wrongAt(line, Texts::tr("\"%1\" is not a bank or cash section.").arg(header));
    return Section::None;
}

// The entries of the bank sections, or the first reason the file's shape is wrong.
Result entries(const QByteArray& contents, QList<Entry>& found)
{
    // One pass over the rows with at most one open entry. On a failure found may still hold the
    // entries before the fault, so callers look at the Result first.
    found.clear();
    QString text;
    // The encoding is a guess; when the bytes do not fit it, the text is taken as Windows-1252
    // instead of refusing the file.
    if (!TextDecoding::decode(contents, TextDecoding::guess(contents), text))
        text = TextDecoding::windows1252(contents);
    const QStringList rows = text.split(QLatin1Char('\n'));

    Section section = Section::None;
    Entry current;
    QString account;
    QString accountName; // of the !Account block being read
    for (int i = 0; i < rows.size(); ++i) {
        const int number = i + 1;
        QString row = rows.at(i);
        // Splitting at the line feed leaves the carriage return of a CRLF file at the row's end.
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        if (row.size() > StatementLimits::fieldLength)
            return wrongAt(number, Texts::tr("the line is longer than any statement writes."));
        // Blank rows still count in the line numbers. Passing over them here also makes sure that
        // row.at(0) below has a character to read.
        if (row.trimmed().isEmpty())
            continue;
        if (row.startsWith(QLatin1Char('!'))) {
            // A header inside an open entry means that its "^" is missing. The message names the
            // row where the entry began, since that is the one to look for.
            if (current.start != 0)
                return wrongAt(current.start, Texts::tr("the entry does not end with \"^\"."));
            Result refused = Result::success();
            section = sectionOf(row.trimmed(), number, refused);
            if (refused.isError())
                return refused;
            // A new block starts without a name, so a block with no N row gives an empty account
            // and not the name of the block before.
            if (section == Section::Account)
                accountName.clear();
            continue;
        }
        if (section == Section::None)
            return wrongAt(number,
                Texts::tr("the file does not begin with !Type:Bank or !Type:Cash, "
                          "so it is not a QIF bank statement."));
        // The first character is the field's code and the rest its value: "D05/01/2026" gives D
        // and "05/01/2026".
        const QChar code = row.at(0).toUpper();
        const QString value = row.mid(1).trimmed();
        if (section == Section::Account) {
            // The name counts only once "^" closes the block. It then holds for the entries of all
            // later sections until another block is closed.
            if (code == QLatin1Char('N'))
                accountName = value;
            else if (code == QLatin1Char('^'))
                account = accountName;
            continue;
        }
        if (section == Section::List)
            continue;
        // The first row of any code opens the entry, even a lone "^", which is then refused for
        // having no date. The account is taken at this moment.
        if (current.start == 0) {
            current.start = number;
            current.account = account;
        }
        if (code == QLatin1Char('^')) {
            if (current.dateLine == 0)
                return wrongAt(current.start, Texts::tr("the entry has no date (D)."));
            // What counts is that the row was there, not that it had text: a bare "T" passes here
            // and read() leaves its amount at 0.
            if (current.amountLine == 0)
                return wrongAt(current.start, Texts::tr("the entry has no amount (T)."));
            // Checked before the append, so exactly StatementLimits::lines entries are accepted
            // and the next one is refused.
            if (found.size() == StatementLimits::lines)
                return wrongAt(number,
                    Texts::tr("the file holds more than %n entries, more than any statement.",
                        nullptr, StatementLimits::lines));
            found.append(current);
            current = {};
        } else if (code == QLatin1Char('D')) {
            current.date = value;
            current.dateLine = number;
        } else if (code == QLatin1Char('T')
            || (code == QLatin1Char('U') && current.amountLine == 0)) {
            // T wins over U in either order: a U row is taken only while there is no amount, and a
            // later T row replaces it.
            current.amount = value;
            current.amountLine = number;
        } else if (code == QLatin1Char('P')) {
            current.payee = value;
        } else if (code == QLatin1Char('M')) {
            current.memo = value;
        } else if (code == QLatin1Char('L')) {
            current.category = value;
        }
        // N (number), C (cleared), A (address) and the splits carry nothing
        // the book keeps; the entry's total is its amount.
    }
    if (current.start != 0)
        return wrongAt(current.start, Texts::tr("the last entry does not end with \"^\"."));
    // A file with only account blocks and lists gets this far without an error, yet has nothing to
    // import.
    if (found.isEmpty())
        return Result::failure(Texts::tr("The file holds no entries."));
    return Result::success();
}

} // namespace

// A failure of entries() is dropped here and leaves both lists empty for the two deciders. The
// caller hears of it from read(), which goes through the same contents again.
QifReader::Forms QifReader::decide(const QByteArray& contents, const StatementRegion& region)
{
    QList<Entry> found;
    QStringList dates;
    QStringList amounts;
    if (!entries(contents, found).isError()) {
        for (const Entry& entry : std::as_const(found)) {
            dates << entry.date;
            amounts << entry.amount;
        }
    }
    return Forms{DateReader::decide(dates, region.dateOrder, region.referenceYear),
        AmountReader::decide(amounts, region.mark)};
}

// Order and mark are taken as given and hold for the whole file; readQif settles them first, from
// decide() and the user's answers. It stops at the first entry that fails, with the lines before
// it still in the list.
Result QifReader::read(const QByteArray& contents, const StatementRegion& region,
    DateReader::Order order, AmountReader::Mark mark, QList<StatementLine>& lines)
{
    lines.clear();
    QList<Entry> found;
    if (const Result shape = entries(contents, found); shape.isError())
        return shape;
    for (const Entry& entry : std::as_const(found)) {
        StatementLine line;
        line.lineNumber = entry.start;
        const DateReader::Reading date = DateReader::read(entry.date, order, region.referenceYear);
        // The entry's own date row is named here, not the row where the entry starts, so the
        // message leads to the faulty text.
        if (!date.date.isValid())
            return wrongAt(entry.dateLine, date.why);
        line.date = date.date;
        if (!entry.amount.isEmpty()) {
            const AmountReader::Reading amount = AmountReader::read(entry.amount, mark);
            if (!amount.value)
                return wrongAt(entry.amountLine, amount.why);
            line.amount = *amount.value;
        }
        // The memo is used only when there is no payee; with both, the memo is left out of the
        // line.
        line.description = entry.payee.isEmpty() ? entry.memo : entry.payee;
        line.account = entry.account;
        // Quicken starts an account with its balance, "transferred" from itself.
        line.openingBalance
            = entry.payee.compare(QStringLiteral("Opening Balance"), Qt::CaseInsensitive) == 0
            && entry.category.startsWith(QLatin1Char('['));
        lines.append(line);
    }
    return Result::success();
}
