// SPDX-License-Identifier: GPL-3.0-or-later
#include "Refusals.h"

#include "data/Schema.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators: the trail's, where
// they were first.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChangeTrail)
};

} // namespace

QString Refusals::file(const QString& mark)
{
    // ABORT undoes what the refused statement did but leaves the surrounding transaction open, so
    // ending that is left to the caller. The mark goes between the quotes unescaped and must hold
    // no single quote.
    return QStringLiteral("BEGIN SELECT RAISE(ABORT, '%1'); END").arg(mark);
}

QString Refusals::server(const QString& mark, const char* state)
{
    // RAISE reads its text as a format, so besides a single quote the mark must not hold a percent
    // sign, which would ask for a parameter.
    return QStringLiteral("RAISE EXCEPTION '%1' USING ERRCODE = '%2';")
        .arg(mark, QLatin1String(state));
}

// Triggers keep this text inside the book once created. If it changes here, inWords no longer
// recognises refusals from triggers that still raise the old text.
QString Refusals::closedMark()
{
    return QStringLiteral("QuillmarkClosedPeriod");
}

QString Refusals::reopenMark()
{
    return QStringLiteral("QuillmarkReopenNeedsReason");
}

QString Refusals::keptMark()
{
    return QStringLiteral("QuillmarkKept");
}

QString Refusals::receiptTooLargeMark()
{
    return QStringLiteral("QuillmarkReceiptTooLarge");
}

QString Refusals::receiptWithoutTransactionMark()
{
    return QStringLiteral("QuillmarkReceiptWithoutTransaction");
}

QString Refusals::receiptKeptMark()
{
    return QStringLiteral("QuillmarkReceiptKept");
}

// Looks for each mark anywhere in the message, since an engine may put its own words around it. No
// mark is part of another ("QuillmarkReceiptKept" does not contain "QuillmarkKept"), so the order
// of the tests does not change the answer; a new mark must keep to this.
Result Refusals::inWords(const QString& message)
{
    // Said before the book is tried wherever the program knows the date;
    // this is for a date closed meanwhile by another workstation.
    if (message.contains(closedMark()))
        return {Result::PeriodClosed,
            Texts::tr("The book refuses the change: it touches transactions dated in a closed "
                      "period, which can no longer be recorded, changed or deleted.")};
    if (message.contains(reopenMark()))
        return {
            Result::ValidationRule, Texts::tr("A closed period is reopened only with a reason.")};
    if (message.contains(receiptTooLargeMark()))
        return {Result::FieldTooSmall,
            Texts::tr("The book takes no receipt this large: a receipt may have at most %1 MB "
                      "(or less where the server book sets a smaller limit).")
                .arg(Schema::largestReceipt / (1024 * 1024))};
    if (message.contains(receiptWithoutTransactionMark()))
        return {Result::NoCurrentRecord,
            Texts::tr("The transaction of the receipt is no longer in the book: it was deleted "
                      "elsewhere.")};
    if (message.contains(receiptKeptMark()))
        return {Result::ReadOnly,
            Texts::tr("A receipt is kept as it was attached: it can be removed, never changed.")};
    if (message.contains(keptMark()))
        return {Result::ReadOnly,
            Texts::tr("The change history and the closing date are kept as they are: no line "
                      "of the history can be changed or deleted.")};
    // Success here means only that no mark was found, not that the change was made: a caller
    // holding a failed statement still has the engine's own error to report.
    return Result::success();
}
