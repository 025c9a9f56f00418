#include "Drives.h"

#include <QDir>
#include <QStorageInfo>

QStringList Drives::list()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots << QDir::toNativeSeparators(volume.rootPath());
    }
    roots.sort(Qt::CaseInsensitive);
    roots.removeDuplicates();
#ifdef Q_OS_WIN
    // The first drive holds the system.
    if (!roots.isEmpty())
        roots.removeFirst();
#else
    roots.removeAll(QStringLiteral("/"));
#endif
    return roots;
}
