// SPDX-License-Identifier: GPL-3.0-or-later
#include "DefaultRateFile.h"

#include "common/DiskSync.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr int width = 7;
// The file holds one short line; more than this is not a rate file.
constexpr qint64 largestFile = 4096;

} // namespace

QString DefaultRateFile::path(const QString& folder)
{
    return folder + QStringLiteral("/mildef.txt");
}

QString DefaultRateFile::read(const QString& folder)
{
    // Only a plain file of a sensible size: a pipe would wait for ever and a
    // huge file would hold up the window.
    const QFileInfo info(path(folder));
    if (!info.isFile() || info.size() > largestFile)
        return QString();
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray first = file.readLine(largestFile);
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    return QString::fromLocal8Bit(first).left(width).trimmed();
}

namespace {

// A plain figure with the given decimal mark, its mark replaced by the other.
QString withDecimalMark(const QString& text, const QString& from, const QString& to)
{
    if (from == to)
        return text;
    const QRegularExpression plain(
        QStringLiteral("^[+-]?\\d*") + QRegularExpression::escape(from) + QStringLiteral("\\d+$"));
    return plain.match(text).hasMatch() ? QString(text).replace(from, to) : text;
}

} // namespace

QString DefaultRateFile::shown(const QString& kept, const QLocale& locale)
{
    return withDecimalMark(kept, QStringLiteral("."), locale.decimalPoint());
}

QString DefaultRateFile::kept(const QString& shown, const QLocale& locale)
{
    return withDecimalMark(shown, locale.decimalPoint(), QStringLiteral("."));
}

QByteArray DefaultRateFile::line(const QString& rate)
{
    const QString field = rate.left(width).leftJustified(width, QLatin1Char(' '));
    return field.toLocal8Bit() + QByteArrayLiteral("\r\n");
}

Result DefaultRateFile::write(const QString& folder, const QString& rate)
{
    // Written whole or not at all: an old rate is never left half replaced.
    QSaveFile file(path(folder));
    if (!file.open(QIODevice::WriteOnly))
        return Result::failure(file.errorString());
    file.write(line(rate));
    // The line waits in a buffer: a full disk refuses it here, and commit
    // alone would not tell and put an empty file in the old one's place.
    if (!file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        file.commit();
        return Result::failure(reason);
    }
    if (!file.commit())
        return Result::failure(file.errorString());
    // The new name must reach the disk too, or a power cut brings the old
    // rate back; where the folder cannot be synced, the rate is written all
    // the same.
    syncFolder(folder);
    return Result::success();
}
