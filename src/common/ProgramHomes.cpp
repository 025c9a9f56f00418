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

namespace {

// The help's files, copied when they are not there or differ from the
// program's, so that its search index can be written beside them.
Result copyHelp(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return Result::failure(Texts::tr("The folder %1 cannot be created.").arg(to));
    // Every language's collection: Quillmark.qhc, Quillmark_de.qhc, ...
    const QStringList names = QDir(from).entryList(
        {QStringLiteral("Quillmark*.qhc"), QStringLiteral("Quillmark*.qch")}, QDir::Files);
    // The first file that fails ends the copying. Files copied before it stay, and the next run
    // passes over them as up to date.
    for (const QString& name : names) {
        const QFileInfo source(from + QLatin1Char('/') + name);
        const QFileInfo target(to + QLatin1Char('/') + name);
        // A copy is kept when it has the source's size and is not older. With a source of 500
        // bytes from 10:00, a copy of 500 bytes from 11:00 stays; once the source is replaced at
        // 12:00 it is copied again. Equal times count as current because some systems keep the
        // source's time on a copy.
        if (!source.isFile()
            || (target.isFile() && target.size() == source.size()
                && target.lastModified() >= source.lastModified()))
            continue;
        // QFile::copy does not overwrite, so an outdated copy must go first.
        QFile::remove(target.filePath());
        if (!QFile::copy(source.filePath(), target.filePath()))
            return Result::failure(
                Texts::tr("The help cannot be copied to %1.").arg(target.filePath()));
        // QFile::copy takes the source's permissions along, so a copy of a read-only installed
        // file would be read-only too.
        QFile::setPermissions(target.filePath(), QFile::ReadOwner | QFile::WriteOwner);
    }
    return Result::success();
}

} // namespace

ProgramHomes ProgramHomes::decide(const QString& executableFolder, bool executableFolderWritable,
    const QString& userDataFolder, const QString& booksOverride)
{
    // An installed program's own files sit in <prefix>/share/quillmark
    // beside <prefix>/bin; a portable one keeps them beside itself.
    const QString shared
        = QDir(executableFolder + QStringLiteral("/../share/quillmark")).absolutePath();
    // Both conditions are needed. From /opt/q/bin, not writable, with the template in
    // /opt/q/share/quillmark, the program's files come from that share folder. Without the
    // template they are looked for beside the program, though the books still go to the user's
    // data folder.
    const bool installed = !executableFolderWritable
        && QFileInfo::exists(shared + QStringLiteral("/TotalIncome.rpt"));
    ProgramHomes homes;
    homes.programFolder = installed ? QDir::cleanPath(shared) : executableFolder;
    // The override is tested first, so it wins in a writable folder too; a relative one is
    // resolved against the current directory. When neither branch applies, dataFolder stays empty,
    // which booksFolder reads as portable.
    if (!booksOverride.isEmpty())
        homes.dataFolder = QDir(booksOverride).absolutePath();
    else if (!executableFolderWritable)
        homes.dataFolder = userDataFolder;
    return homes;
}

Result ProgramHomes::prepare() const
{
    // In portable mode the book and the help are used where they are, so there is nothing to
    // create or copy.
    if (dataFolder.isEmpty())
        return Result::success();
    if (!QDir().mkpath(dataFolder))
        return Result::failure(
            Texts::tr("The folder for your books, %1, cannot be created.").arg(dataFolder));
    if (!canWrite(dataFolder))
        return Result::failure(
            Texts::tr("The folder for your books, %1, cannot be written to.").arg(dataFolder));
    const QString book = dataFolder + QStringLiteral("/Quillmark.mdb");
    const QString mark = dataFolder + QLatin1Char('/') + deliveredMark;
    // Either the book or the mark is enough to prevent the copy. The mark is written after the
    // copy succeeded, so a failed copy is tried again at the next start.
    if (!QFileInfo::exists(book) && !QFileInfo::exists(mark)) {
        const QString delivered = programFolder + QStringLiteral("/Quillmark.mdb");
        if (!QFile::copy(delivered, book))
            return Result::failure(
                Texts::tr("The starting book %1 cannot be copied to %2.").arg(delivered, book));
        QFile::setPermissions(book, QFile::ReadOwner | QFile::WriteOwner);
        QFile marker(mark);
        if (!marker.open(QIODevice::WriteOnly))
            return Result::failure(Texts::tr("%1 cannot be written.").arg(mark));
        marker.write("The delivered book was put here once; a missing book is not replaced.\n");
    }
    return copyHelp(programFolder, dataFolder + QStringLiteral("/help"));
}
