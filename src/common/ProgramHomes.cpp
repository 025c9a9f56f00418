// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramHomes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ProgramHomes)
};

// Left in the books' folder once the delivered book was put there.
const QString deliveredMark = QStringLiteral(".quillmark-delivered");

} // namespace

// Creates a real file and removes it again. A folder that does not exist gives false, since
// opening a file does not create its folder; that is why prepare makes the folder before it asks.
bool ProgramHomes::canWrite(const QString& folder)
{
    QFile probe(folder + QStringLiteral("/.quillmark-write-test"));
    const bool written = probe.open(QIODevice::WriteOnly);
    probe.remove();
    return written;
}

ProgramHomes ProgramHomes::decide(const QString& executableFolder, bool executableFolderWritable,
    const QString& userDataFolder, const QString& booksOverride)
{
    // An installed program's own files sit in <prefix>/share/quillmark
    // beside <prefix>/bin; a portable one keeps them beside itself. That
    // decides, not whether the program's folder can be written: an
    // administrator can write to Program Files or /usr, and the books of an
    // installed program belong to the user all the same.
    const QString shared
        = QDir(executableFolder + QStringLiteral("/../share/quillmark")).absolutePath();
    const bool installed = QFileInfo::exists(shared + QStringLiteral("/TotalIncome.rpt"));
    ProgramHomes homes;
    homes.programFolder = installed ? QDir::cleanPath(shared) : executableFolder;
    if (!booksOverride.isEmpty())
        homes.dataFolder = QDir(booksOverride).absolutePath();
    else if (installed || !executableFolderWritable)
        homes.dataFolder = userDataFolder;
    return homes;
}

Result ProgramHomes::prepare() const
{
    if (dataFolder.isEmpty())
        return Result::success();
    if (!QDir().mkpath(dataFolder))
        return Result::failure(Texts::tr("The folder for your books, %1, cannot be created.")
                                   .arg(QDir::toNativeSeparators(dataFolder)));
    if (!canWrite(dataFolder))
        return Result::failure(Texts::tr("The folder for your books, %1, cannot be written to.")
                                   .arg(QDir::toNativeSeparators(dataFolder)));
    const QString book = dataFolder + QStringLiteral("/Quillmark.mdb");
    const QString mark = dataFolder + QLatin1Char('/') + deliveredMark;
    if (!QFileInfo::exists(book) && !QFileInfo::exists(mark)) {
        const QString delivered = programFolder + QStringLiteral("/Quillmark.mdb");
        if (!QFile::copy(delivered, book))
            return Result::failure(
                Texts::tr("The starting book %1 cannot be copied to %2.")
                    .arg(QDir::toNativeSeparators(delivered), QDir::toNativeSeparators(book)));
        QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner);
        QFile marker(mark);
        if (!marker.open(QIODevice::WriteOnly))
            return Result::failure(
                Texts::tr("%1 cannot be written.").arg(QDir::toNativeSeparators(mark)));
        marker.write("The delivered book was put here once; a missing book is not replaced.\n");
    }
    return Result::success();
}
