#include "OfxReader.h"

#include "common/Regional.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>

#include <libofx/libofx.h>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OfxReader)
};

struct Reading {
    QList<StatementLine>* lines = nullptr;
    QString account;
    int count = 0;
};

int account(const OfxAccountData data, void* context)
{
    auto* reading = static_cast<Reading*>(context);
    if (data.account_id_valid)
        reading->account = QString::fromUtf8(data.account_id);
    return 0;
}

int transaction(const OfxTransactionData data, void* context)
{
    auto* reading = static_cast<Reading*>(context);
    ++reading->count;
    if (!data.amount_valid || !data.date_posted_valid || !std::isfinite(data.amount)
        || std::abs(data.amount) > Regional::largestFigure)
        return 0; // counted, so the file is not taken for empty, and left out
    StatementLine line;
    line.lineNumber = reading->count;
    // A date without a time is noon in the bank's zone; its calendar day is the date.
    line.date = QDateTime::fromSecsSinceEpoch(data.date_posted, Qt::UTC).date();
    line.amount = data.amount;
    const QString name = data.name_valid ? QString::fromUtf8(data.name).simplified() : QString();
    const QString memo = data.memo_valid ? QString::fromUtf8(data.memo).simplified() : QString();
    line.description = name.isEmpty() ? memo : name;
    if (data.fi_id_valid)
        line.bankId = reading->account + QLatin1Char(':') + QString::fromUtf8(data.fi_id);
    reading->lines->append(line);
    return 0;
}

} // namespace

Result OfxReader::read(const QString& path, QList<StatementLine>& lines)
{
    lines.clear();
    // libofx takes nearly any file for OFX; one without the OFX mark is not.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result::failure(
            Texts::tr("The file %1 could not be read: %2.").arg(path, file.errorString()));
    const QByteArray start = file.read(4096).toUpper();
    file.close();
    if (!start.contains("OFXHEADER") && !start.contains("<OFX>"))
        return Result::failure(Texts::tr("The file %1 is not an OFX or QFX statement.").arg(path));

    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg
        = ofx_DEBUG4_msg = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg
        = ofx_ERROR_msg = 0;
    Reading reading{&lines, {}, 0};
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_account_cb(context, account, &reading);
    ofx_set_transaction_cb(context, transaction, &reading);
    const int parsed = libofx_proc_file(context, QFile::encodeName(path).constData(), AUTODETECT);
    libofx_free_context(context);
    if (parsed != 0 && lines.isEmpty())
        return Result::failure(
            Texts::tr("The file %1 is not a statement libofx can read.").arg(path));
    if (reading.count == 0)
        return Result::failure(Texts::tr("The statement %1 holds no transactions.").arg(path));
    if (lines.isEmpty())
        return Result::failure(
            Texts::tr("No transaction of the statement %1 has both a date and an amount.")
                .arg(path));
    return Result::success();
}
