#include "DefaultRateFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr int width = 7;

} // namespace

QString DefaultRateFile::path(const QString& programFolder)
{
    return programFolder + QStringLiteral("/mildef.txt");
}

QString DefaultRateFile::read(const QString& programFolder)
{
    QFile file(path(programFolder));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray first = file.readLine();
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    return QString::fromLocal8Bit(first).left(width).trimmed();
}

QByteArray DefaultRateFile::line(const QString& rate)
{
    const QString field = rate.left(width).leftJustified(width, QLatin1Char(' '));
    return field.toLocal8Bit() + QByteArrayLiteral("\r\n");
}

bool DefaultRateFile::write(const QString& programFolder, const QString& rate)
{
    // Written whole or not at all: an old rate is never left half replaced.
    QSaveFile file(path(programFolder));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(line(rate));
    return file.commit();
}
