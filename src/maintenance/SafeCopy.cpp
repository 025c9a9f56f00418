#include "SafeCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The one place with calls of the operating system: forcing data to the disk.
bool syncToDisk(int handle)
{
#ifdef Q_OS_WIN
    return _commit(handle) == 0;
#else
    return fsync(handle) == 0;
#endif
}

void syncFolder(const QString& folder)
{
#ifndef Q_OS_WIN
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY);
    if (handle >= 0) {
        fsync(handle);
        ::close(handle);
    }
#else
    Q_UNUSED(folder)
#endif
}

} // namespace

QString SafeCopy::copy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read: %2").arg(source, in.errorString());
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("the folder %1 does not exist").arg(folder);

    // QSaveFile writes beside the target and renames over it in one step;
    // the sync to the disk is checked here, before that step.
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("%1 cannot be written: %2").arg(target, out.errorString());
    char buffer[1 << 16];
    qint64 copied = 0;
    while (!in.atEnd()) {
        const qint64 read = in.read(buffer, sizeof buffer);
        if (read < 0 || out.write(buffer, read) != read) {
            out.cancelWriting();
            return QStringLiteral("the copy failed: %1")
                .arg(read < 0 ? in.errorString() : out.errorString());
        }
        copied += read;
    }
    if (copied != in.size() || !out.flush() || !syncToDisk(out.handle())) {
        out.cancelWriting();
        return QStringLiteral("the copy could not be written to the disk");
    }
    if (!out.commit())
        return QStringLiteral("%1 cannot be replaced: %2").arg(target, out.errorString());
    syncFolder(folder);
    return QString();
}
