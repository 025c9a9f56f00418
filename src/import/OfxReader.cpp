// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfxReader.h"

#include "common/Regional.h"
#include "common/TextDecoding.h"
#include "import/OfxScan.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <libofx/libofx.h>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OfxReader)
};

// Travels through libofx as the callback's context pointer. It owns neither the lines nor the
// scan, so both must outlive the call to libofx_proc_file.
struct Reading {
    QList<StatementLine>* lines = nullptr;
    const OfxScan::Scan* scan = nullptr;
    qsizetype next = 0; // the scan's transaction the next bank transaction is
    Result refused = Result::success();
};

// The scan's transaction that libofx gives now: the next in the file's
// order, or the one with its id where the two disagree.
const OfxScan::Transaction* scanned(Reading& reading, const QString& fitId)
{
    // Say the scan has ids A, B, C and libofx gives A, C, B. A moves next to 1; C does not match B
    // there and is found by the loop, which leaves next at 1, so B then matches in order. Where
    // either side has no id, the order alone decides.
    const QList<OfxScan::Transaction>& all = reading.scan->transactions;
    if (reading.next < all.size()
        && (fitId.isEmpty() || all.at(reading.next).fitId.isEmpty()
            || all.at(reading.next).fitId == fitId))
        return &all.at(reading.next++);
    for (const OfxScan::Transaction& each : all) {
        if (each.fitId == fitId)
            return &each;
    }
    // Without a match the caller has no day for the line and refuses the file.
    return nullptr;
}

// libofx calls this while it parses. The answer is 0 in every case; a failure is left in
// reading->refused, which read() looks at once parsing is over, and the transactions after the
// first failure are passed over.
int transaction(const OfxTransactionData data, void* context)
{
    auto* reading = static_cast<Reading*>(context);
    const bool investment = data.invtransactiontype_valid
        || (data.account_ptr && data.account_ptr->account_type == OfxAccountData::OFX_INVESTMENT);
    // This must come before scanned(): the scan lists bank and card transactions alone, so an
    // investment one would use up another line's place.
    if (investment || reading->refused.isError())
        return 0;
    const QString fitId = data.fi_id_valid ? OfxReader::text(data.fi_id) : QString();
    const OfxScan::Transaction* found = scanned(*reading, fitId);
    StatementLine line;
    line.lineNumber = found ? found->lineNumber : 0;
    // The calendar day the bank wrote, whatever zone it names: libofx's
    // instant would move an evening line to the next day east of the bank.
    line.date = found ? found->day : QDate();
    if (!line.date.isValid()) {
        reading->refused = Result::failure(
            Texts::tr("Line %1 of the file cannot be read: the transaction has no date it was "
                      "posted (DTPOSTED%2).")
                .arg(line.lineNumber)
                .arg(found && !found->posted.isEmpty() ? QStringLiteral(" ") + found->posted
                                                       : QString()));
        return 0;
    }
    // A missing amount refuses the whole file, while one too large only marks its line, whose
    // amount then stays 0.
    if (!data.amount_valid) {
        reading->refused = Result::failure(
            Texts::tr("Line %1 of the file cannot be read: the transaction has no amount (TRNAMT).")
                .arg(line.lineNumber));
        return 0;
    }
    // NaN compares false with any figure, so the bound alone would let it through.
    if (!std::isfinite(data.amount) || std::abs(data.amount) > Regional::largestFigure)
        line.problem = Texts::tr("the amount is larger than any Quillmark keeps");
    else
        line.amount = data.amount;
    const QString name = data.name_valid ? OfxReader::text(data.name).simplified() : QString();
    const QString memo = data.memo_valid ? OfxReader::text(data.memo).simplified() : QString();
    line.description = name.isEmpty() ? memo : name;
    const QString account = OfxReader::text(data.account_id);
    line.account = data.account_ptr && data.account_ptr->account_number_valid
        ? OfxReader::text(data.account_ptr->account_number)
        : account;
    // An OFX id is unique only within its account, so two accounts may both have a 1001; the
    // account in front keeps them apart. It is the account_id, even where the line shows the
    // account_number.
    if (!fitId.isEmpty())
        line.bankId = account + QLatin1Char(':') + fitId;
    reading->lines->append(line);
    return 0;
}

} // namespace

QString OfxReader::text(const char* value)
{
    // A lone E9 byte, for one, is not valid UTF-8 and comes out as é from Windows-1252.
    const QByteArray bytes(value);
    QString text;
    return TextDecoding::decode(bytes, TextDecoding::Encoding::Utf8, text)
        ? text
        : TextDecoding::windows1252(bytes);
}

Result OfxReader::read(const QString& path, QList<StatementLine>& lines)
{
    lines.clear();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(
            Texts::tr("The file %1 could not be read: %2.").arg(name, file.errorString()));
    const QByteArray contents = file.readAll();
    file.close();
    // libofx takes nearly any file for OFX; one without the OFX mark is not.
    const QByteArray start = contents.left(4096).toUpper();
    if (!start.contains("OFXHEADER") && !start.contains("<OFX>"))
        return Result::failure(Texts::tr("The file %1 is not an OFX or QFX statement.").arg(name));
    OfxScan::Scan scan;
    if (const Result shape = OfxScan::scan(contents, scan); shape.isError())
        return shape;
    // A file with both kinds goes on: transaction() leaves its investment part out.
    if (scan.investmentStatement && !scan.bankStatement)
        return Result::failure(
            Texts::tr("This is an investment account's statement. Quillmark imports the statements "
                      "of bank and credit card accounts.")
                .arg(name));
    if (scan.transactions.isEmpty())
        return Result::failure(Texts::tr("The statement %1 holds no transactions.").arg(name));

    // These switches are globals of libofx, so its messages go quiet for the whole program.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg
        = ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg
        = ofx_ERROR_msg = 0;
    Reading reading{&lines, &scan, 0, Result::success()};
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, transaction, &reading);
    const int parsed = libofx_proc_file(context, QFile::encodeName(path).constData(), AUTODETECT);
    libofx_free_context(context);
    // Looked at before libofx's own answer, since this reason names the line. Lines taken before
    // the refusal are dropped, so a refused file gives none.
    if (reading.refused.isError()) {
        lines.clear();
        return reading.refused;
    }
    // An error code alone does not fail the file: lines that were read still count.
    if (parsed != 0 && lines.isEmpty())
        return Result::failure(
            Texts::tr("The file %1 is not a statement libofx can read.").arg(name));
    if (lines.isEmpty())
        return Result::failure(Texts::tr("The statement %1 holds no transactions.").arg(name));
    return Result::success();
}
