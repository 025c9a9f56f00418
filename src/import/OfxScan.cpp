// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfxScan.h"

#include "import/StatementLine.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OfxScan)
};

Result wrongAt(int line, const QString& why)
{
    return Result::failure(Texts::tr("Line %1 of the file cannot be read: %2").arg(line).arg(why));
}

} // namespace

// Walks from tag to tag without building a tree, in one pass that serves both the SGML form, where
// values need no end tag, and the XML form. A tag followed by text is a value; a tag without text
// is taken for an aggregate and put on the open stack. Text that breaks off inside a tag ends the
// walk without an error, while a bound that is passed gives a failure naming the line.
Result OfxScan::scan(const QByteArray& contents, Scan& scan)
{
    scan = {};
    QList<QByteArray> open; // the aggregates the scan is in
    int line = 1;
    bool inTransaction = false;
    bool inInvestment = false;
    Transaction current;
    QByteArray leaf; // the last element that took a value
    const qsizetype size = contents.size();
    qsizetype i = 0;
    const auto countLines = [&](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k)
            line += contents.at(k) == '\n' ? 1 : 0;
    };
    while (i < size) {
        const qsizetype start = contents.indexOf('<', i);
        if (start < 0)
            break;
        countLines(i, start);
        // Comments, processing instructions and CDATA sections hold no tags.
        if (contents.mid(start, 9) == "<![CDATA[" || contents.mid(start, 4) == "<!--"
            || contents.mid(start, 2) == "<?") {
            const QByteArray end = contents.at(start + 1) == '?' ? QByteArray("?>")
                : contents.at(start + 2) == '['                  ? QByteArray("]]>")
                                                                 : QByteArray("-->");
            const qsizetype stop = contents.indexOf(end, start);
            if (stop < 0)
                break;
            // An id wrapped in CDATA has no plain text after its tag, so FITID was put on the
            // stack as if it were an aggregate and is still the leaf. The 9 skips the opening mark
            // of the section.
            if (!leaf.isEmpty() && contents.at(start + 2) == '[' && inTransaction
                && leaf == "FITID")
                current.fitId
                    = QString::fromUtf8(contents.mid(start + 9, stop - start - 9)).trimmed();
            countLines(start, stop);
            i = stop + end.size();
            continue;
        }
        const qsizetype close = contents.indexOf('>', start);
        if (close < 0)
            break;
        const QByteArray tag = contents.mid(start + 1, close - start - 1).trimmed().toUpper();
        const qsizetype next = contents.indexOf('<', close);
        // A value runs to the next tag of any kind, so an element that is never closed still ends
        // where the following one begins.
        const QByteArray value
            = contents.mid(close + 1, (next < 0 ? size : next) - close - 1).trimmed();
        if (value.size() > StatementLimits::fieldLength)
            return wrongAt(line, Texts::tr("a value is longer than any statement writes."));
        i = close + 1;
        if (tag.startsWith('/')) {
            const QByteArray name = tag.mid(1);
            if (!open.contains(name))
                continue; // the end of a value in an XML file
            // Elements without a value that were never closed lie above the aggregate that ends
            // now, so they are taken off with it: an empty MEMO goes when its STMTTRN ends.
            while (!open.isEmpty()) {
                const QByteArray ended = open.takeLast();
                if (ended == "STMTTRN" && inTransaction) {
                    scan.transactions.append(current);
                    inTransaction = false;
                }
                if (ended == "INVSTMTRS")
                    inInvestment = false;
                if (ended == name)
                    break;
            }
            continue;
        }
        if (!value.isEmpty()) {
            // An element with a value opens nothing.
            leaf = tag;
            if (inTransaction && tag == "DTPOSTED") {
                current.posted = QString::fromLatin1(value);
                // The first eight characters are the day: 20240131235959[-5:EST] gives 31 January
                // 2024, with no shift for the zone. Fewer digits give an invalid date, which
                // OfxReader refuses.
                current.day = QDate::fromString(current.posted.left(8), QStringLiteral("yyyyMMdd"));
            } else if (inTransaction && tag == "FITID") {
                current.fitId = QString::fromUtf8(value);
            }
            continue;
        }
        leaf = tag;
        open.append(tag);
        // The stack may reach the limit itself; one level more is refused.
        if (open.size() > StatementLimits::nesting)
            return wrongAt(line,
                Texts::tr("the file is nested more than %1 deep, deeper than any statement.")
                    .arg(StatementLimits::nesting));
        // Statement kinds are recorded wherever they occur, so one file can set both marks. A
        // STMTTRN inside INVSTMTRS is not collected, in keeping with the callback in OfxReader
        // that skips such transactions.
        if (tag == "STMTRS" || tag == "CCSTMTRS")
            scan.bankStatement = true;
        else if (tag == "INVSTMTRS")
            scan.investmentStatement = inInvestment = true;
        else if (tag == "STMTTRN" && !inInvestment) {
            // Tested before a transaction begins, so a file with exactly the limit passes and the
            // next one is refused.
            if (scan.transactions.size() >= StatementLimits::lines)
                return wrongAt(line,
                    Texts::tr("the file holds more than %n transactions, more than any "
                              "statement.",
                        nullptr, StatementLimits::lines));
            inTransaction = true;
            current = {};
            current.lineNumber = line;
        }
    }
    // The text ended before the last STMTTRN was closed; what was read of it is still kept.
    if (inTransaction)
        scan.transactions.append(current);
    return Result::success();
}
