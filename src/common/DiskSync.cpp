// SPDX-License-Identifier: GPL-3.0-or-later
#include "DiskSync.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// Opens the path just for the fsync and closes the handle whether or not that succeeds. False when
// either the open or the fsync fails.
bool syncOpened(const QString& path, int flags)
{
    const int handle = ::open(QFile::encodeName(path).constData(), flags);
    if (handle < 0)
        return false;
    const bool synced = fsync(handle) == 0;
    ::close(handle);
    return synced;
}
#endif

} // namespace

bool syncFolder(const QString& folder)
{
#ifdef Q_OS_WIN
    // Windows writes a folder's entries through at once.
    Q_UNUSED(folder)
    return true;
#else
    // O_DIRECTORY makes the open fail when the path is no folder.
    return syncOpened(folder, O_RDONLY | O_DIRECTORY);
#endif
}

bool syncFile(const QString& path)
{
#ifdef Q_OS_WIN
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && _commit(file.handle()) == 0;
#else
    return syncOpened(path, O_RDONLY);
#endif
}

#ifdef Q_OS_WIN

namespace {

// How long a file held open by another program is waited for.
constexpr int replaceRetryMilliseconds = 5000;

QString systemMessage(DWORD code)
{
    wchar_t* text = nullptr;
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    const QString message = text ? QString::fromWCharArray(text).trimmed() : QString::number(code);
    LocalFree(text);
    // Windows ends its sentences; the callers end theirs.
    return message.endsWith(QLatin1Char('.')) ? message.chopped(1) : message;
}

} // namespace

Result replaceFile(const QString& from, const QString& to)
{
    const std::wstring source = QDir::toNativeSeparators(from).toStdWString();
    const std::wstring target = QDir::toNativeSeparators(to).toStdWString();
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (MoveFileExW(
                source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return Result::success();
        const DWORD code = GetLastError();
        // Access is denied to a file another program holds too; a target
        // marked read-only is refused at once.
        const DWORD attributes = GetFileAttributesW(target.c_str());
        const bool readOnly
            = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
        const bool heldOpen = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION
            || (code == ERROR_ACCESS_DENIED && !readOnly);
        if (!heldOpen)
            return Result::failure(systemMessage(code));
        if (waited.elapsed() >= replaceRetryMilliseconds)
            return Result::failure(systemMessage(code), Result::FileInUse);
        QThread::msleep(250);
    }
}

#else

Result replaceFile(const QString& from, const QString& to)
{
    // rename() replaces the name in one step; the folder's sync makes it last.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return Result::failure(QString::fromLocal8Bit(std::strerror(errno)));
    return Result::success();
}

#endif
