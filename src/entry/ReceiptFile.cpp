// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReceiptFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReceiptFile)
};

// These three strings are the only types this code knows. They are compared by value, and one of
// them ends up in Loaded::type.
const QString pdf = QStringLiteral("application/pdf");
const QString jpeg = QStringLiteral("image/jpeg");
const QString png = QStringLiteral("image/png");

} // namespace

// Only the part after the last dot counts, in any letter case: "scan.old.PDF" is a PDF, while
// "scan.pdf.txt" has no type and is refused by read.
QString ReceiptFile::typeOfName(const QString& name)
{
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QStringLiteral("pdf"))
        return pdf;
    if (suffix == QStringLiteral("jpg") || suffix == QStringLiteral("jpeg"))
        return jpeg;
    if (suffix == QStringLiteral("png"))
        return png;
    return {};
}

// Compares signatures only, so a file cut short after its first bytes still passes. A type other
// than the three is false.
bool ReceiptFile::looksLike(const QByteArray& bytes, const QString& type)
{
    if (type == pdf)
        // A PDF may have a few bytes before its header; readers look in
        // the first kilobyte.
        return bytes.left(1024).contains("%PDF-");
    if (type == jpeg)
        return bytes.startsWith("\xFF\xD8\xFF");
    // The eight-byte PNG signature. It holds no zero byte, so the literal is compared in full.
    if (type == png)
        return bytes.startsWith("\x89PNG\r\n\x1A\n");
    return false;
}

QString ReceiptFile::kindName(const QString& type)
{
    if (type == pdf)
        return QStringLiteral("PDF");
    // Whatever is neither PDF nor JPEG comes out as PNG, so callers must pass one of the three
    // known types; suffix works the same way.
    return type == jpeg ? QStringLiteral("JPEG") : QStringLiteral("PNG");
}

QString ReceiptFile::suffix(const QString& type)
{
    if (type == pdf)
        return QStringLiteral("pdf");
    // A receipt that came in as ".jpeg" is given back as ".jpg", since only its type is known
    // here.
    return type == jpeg ? QStringLiteral("jpg") : QStringLiteral("png");
}

QString ReceiptFile::chooserFilter()
{
    return Texts::tr("Receipts (*.pdf *.jpg *.jpeg *.png)");
}

QString ReceiptFile::sizeText(qint64 bytes, const QLocale& locale)
{
    // One decimal, in units of 1024 with the traditional names: 1536 bytes read as 1.5 KB where
    // the decimal mark is a dot.
    return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

Result ReceiptFile::read(const QString& path, qint64 limit, Loaded& loaded)
{
    // Emptied first and filled only on the last step, so after any refusal the caller holds no
    // half-read receipt.
    loaded = {};
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QString type = typeOfName(name);
    if (type.isEmpty())
        return {Result::ValidationRule,
            Texts::tr("%1 is not a PDF, JPEG or PNG file; only those are kept as receipts.")
                .arg(name)};
    // Catches a missing path and also a folder whose name ends in ".pdf", which passes the check
    // of the name.
    if (!info.isFile())
        return {Result::FileNotFound,
            Texts::tr("%1 is not a file that can be read.").arg(QDir::toNativeSeparators(path))};
    const QLocale locale;
    // Asked before reading: a file far too large is never read whole.
    if (info.size() > limit) {
        // Just over the limit, both read alike in megabytes: then in bytes.
        const bool alike = sizeText(info.size(), locale) == sizeText(limit, locale);
        // With a limit of 10485760 bytes, a file of 10485761 would read as 10.0 MB against 10.0
        // MB, so both are given in bytes. A file of 20971520 is told as 20.0 MB against 10.0 MB.
        return {Result::FieldTooSmall,
            alike ? Texts::tr("%1 is %2 bytes; a receipt may have at most %3 bytes.")
                        .arg(name, locale.toString(info.size()), locale.toString(limit))
                  : Texts::tr("%1 is %2; a receipt may have at most %3.")
                        .arg(name, sizeText(info.size(), locale), sizeText(limit, locale))};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {Result::CannotOpen,
            Texts::tr("%1 cannot be read: %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString())};
    // One byte more than allowed is asked for: getting it proves that the file outgrew the size
    // checked above, without reading the rest.
    QByteArray bytes = file.read(limit + 1);
    // A read that fails midway can still return some bytes; without this check a cut-off file
    // could be kept.
    if (file.error() != QFileDevice::NoError)
        return {Result::CannotOpen,
            Texts::tr("%1 cannot be read: %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString())};
    if (bytes.size() > limit) // it grew while it was read
        return {Result::FieldTooSmall,
            Texts::tr("%1 is larger than %2, the most a receipt may have.")
                .arg(name, sizeText(limit, locale))};
    // Checked before the signature, which an empty file would fail too, so that the user is told
    // the real reason.
    if (bytes.isEmpty())
        return {Result::ValidationRule, Texts::tr("%1 is empty.").arg(name)};
    if (!looksLike(bytes, type))
        return {Result::ValidationRule,
            Texts::tr("%1 is not what its name says: it does not hold a %2 file.")
                .arg(name, kindName(type))};
    loaded = {name, type, std::move(bytes)};
    return Result::success();
}

// Joins date, amount, description and suffix. For 12.5 on 14 March 2026 and "Office/ supplies."
// the slash becomes a space, the double space shrinks to one and the last dot goes: "2026-03-14
// 12.50 Office supplies.pdf".
QString ReceiptFile::filedName(
    const QDate& date, double amount, const QString& description, const QString& type)
{
    // Characters no disk takes in a name, and the spaces they leave, go.
    QString words = description;
    // A space in place of each character, rather than nothing, keeps words apart: "Rent/May"
    // becomes "Rent May".
    words.replace(
        QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1F]")), QStringLiteral(" "));
    // Nor does a name end in dots or spaces where Windows cuts them off.
    words = words.simplified();
    // Repeated because one cut can bare another: "Inc. ." loses its dot, then the space, then the
    // next dot, leaving "Inc". A description of dots alone ends up empty.
    while (words.endsWith(QLatin1Char('.')) || words.endsWith(QLatin1Char(' ')))
        words.chop(1);
    // QString::number ignores the region, so the decimal mark is a dot everywhere. A negative
    // amount keeps its minus sign.
    QString name = date.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(amount, 'f', 2);
    if (!words.isEmpty())
        name += QLatin1Char(' ') + words;
    return name + QLatin1Char('.') + suffix(type);
}
