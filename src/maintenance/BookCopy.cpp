// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookCopy.h"

#include "common/Logging.h"
#include "data/Book.h"
#include "data/BookIdentity.h"
#include "data/BookLocation.h"
#include "data/BookTransfer.h"
#include "data/ClosingStore.h"
#include "data/CopyGuard.h"
#include "data/Database.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseFile.h"
#include "data/DeliveredDatabase.h"
#include "data/IncomeRows.h"
#include "maintenance/SafeCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BookCopy)
};

// The restored file before it takes the book's name: brought up to this
// version, its running totals made anew when they disagree with its rows.
Result prepareRestored(const QString& path)
{
    int disagreeing = 0;
    if (const Result repaired = Book(path).use([&disagreeing](Database& database) {
            return DatabaseCheck::repairDaySums(database, disagreeing);
        });
        repaired.isError())
        return repaired;
    if (disagreeing > 0)
        qCInfo(logMaintenance) << "the running totals of" << path
                               << "were made anew:" << disagreeing
                               << "days disagreed with the rows";
    if (const Result own = DatabaseCheck::ownSchema(path); own.isError())
        return own;
    return DatabaseCheck::check(path);
}

// A dated copy's name: "Quillmark-" and the time its book was written.
const QString datedPrefix = QStringLiteral("Quillmark-");
const QString datedTime = QStringLiteral("yyyy-MM-dd-HHmmss");

// The dated copies in a folder, newest first.
QStringList datedCopies(const QDir& folder)
{
    return folder.entryList({datedPrefix + QStringLiteral("\?\?\?\?-\?\?-\?\?-\?\?\?\?\?\?.mdb")},
        QDir::Files, QDir::Name | QDir::Reversed);
}

// The dated copies in a folder beyond the newest few are removed.
void keepNewest(const QString& folder)
{
    QStringList dated = datedCopies(QDir(folder));
    while (dated.size() > BookCopy::keptCopies) {
        const QString oldest = QDir(folder).filePath(dated.takeLast());
        if (!QFile::remove(oldest))
            qCWarning(logMaintenance) << "an old copy could not be removed:" << oldest;
    }
}

// Copies a file under its dated name in a folder, unless that copy exists.
Result copyDated(const QString& file, const QString& folder)
{
    const QString dated
        = QDir(folder).filePath(BookCopy::datedName(QFileInfo(file).lastModified()));
    if (QFileInfo::exists(dated))
        return Result::success();
    if (Result kept = SafeCopy::copy(file, dated); kept.isError())
        return kept;
    keepNewest(folder);
    return Result::success();
}

// A server book written into a new file in the book file's format: a backup
// of a server book is the same file a book on one computer is.
Result serverToFile(const QString& location, const QString& path)
{
    if (Result made = DeliveredDatabase::create(path); made.isError())
        return made;
    return BookTransfer::replace(location, path);
}

// A server book written into a file of its own first, then copied to target
// (checked there when check is given).
Result copyServerBook(
    const QString& location, const QString& target, const SafeCopy::Check& check = {})
{
    const QTemporaryDir work;
    const QString made = work.filePath(QStringLiteral("Quillmark.mdb"));
    if (Result written = serverToFile(location, made); written.isError())
        return written;
    return SafeCopy::copy(made, target, check);
}

// The book as it is now, kept in the safety folder beside it (a server
// book's, among the user's files).
Result keepSafetyCopy(const QString& book)
{
    const QString folder = BookCopy::safetyFolder(book);
    if (!QDir().mkpath(folder))
        return Result::failure(
            Texts::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));
    if (!BookLocation::isServer(book))
        return copyDated(book, folder);
    const QString dated = QDir(folder).filePath(BookCopy::datedName(QDateTime::currentDateTime()));
    if (Result kept = copyServerBook(book, dated); kept.isError())
        return kept;
    keepNewest(folder);
    return Result::success();
}

// The restored file before it takes the place of the book: the lines of the
// replaced book's trail that the copy lacks are kept (read under the lock
// that keeps it as it is; none when it could not be read), and a line says
// it was restored.
Result keepHistory(
    const QString& path, Database* replaced, ChangeTrail::Road road, const QString& reason)
{
    return Book(path).use([&](Database& restored) {
        return restored.change(
            road,
            [&] {
                // A damaged book, the very reason for many a restore, keeps
                // its lines in its safety copy alone.
                const Result kept
                    = replaced ? BookTransfer::keepTrail(*replaced, restored) : Result::success();
                if (kept.isError())
                    qCWarning(logMaintenance) << "the history of the book replaced could not be "
                                                 "kept:"
                                              << kept.description;
                return BookTransfer::noteReplacement(restored, road, reason);
            },
            true);
    });
}

// A copy's rows take the place of the server book's, in one transaction:
// the other workstations see the old book or the restored one, never half.
Result restoreServer(
    const QString& copy, const QString& location, ChangeTrail::Road road, const QString& reason)
{
    if (Result kept = keepSafetyCopy(location); kept.isError())
        return kept;
    // The copy itself is never written to: a copy of it is brought up to date.
    const QTemporaryDir work;
    const QString prepared = work.filePath(QStringLiteral("Quillmark.mdb"));
    if (Result copied = SafeCopy::copy(copy, prepared, &prepareRestored); copied.isError())
        return copied;
    return BookTransfer::replace(prepared, location, road, reason);
}

} // namespace

QString BookCopy::datedName(const QDateTime& written)
{
    return datedPrefix + written.toString(datedTime) + QStringLiteral(".mdb");
}

QString BookCopy::safetyFolder(const QString& book)
{
    if (BookLocation::isServer(book))
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath(QStringLiteral("safety"));
    return QFileInfo(book).absoluteDir().filePath(QStringLiteral("safety"));
}

Result BookCopy::backup(const QString& book, const QString& target)
{
    const bool onServer = BookLocation::isServer(book);
    CopyGuard guard;
    if (!onServer) {
        if (Result held = guard.hold(book, CopyGuard::Mode::Reading); held.isError())
            return held;
    }
    // Yesterday's good copy is never lost to today's, nor kept half written:
    // a journal a stopped writer left beside it is played back first.
    const QFileInfo earlier(target);
    if (earlier.isFile() && !earlier.isSymLink()) {
        if (const Result settled = DatabaseFile::settle(target); settled.isError())
            return Result::failure(
                Texts::tr("The copy already at %1 was being written when its writer stopped, "
                          "and it cannot be made whole, so nothing was copied over it.\n\n%2")
                    .arg(target, settled.description),
                settled.number);
        if (Result kept = copyDated(target, earlier.absolutePath()); kept.isError())
            return kept;
    }
    return onServer ? copyServerBook(book, target, &DatabaseCheck::check)
                    : SafeCopy::copy(book, target, &DatabaseCheck::check);
}

BookCopy::FoundCopy BookCopy::describe(const QString& book)
{
    FoundCopy found{book, {}, -1, {}, {}, {}, {}};
    if (!BookLocation::isServer(book))
        found.written = QFileInfo(book).lastModified();
    int transactions = 0;
    if (!Book(book)
             .read([&](Database& database) {
                 // A copy made before books had a closing date has none, and
                 // one made before books had an id of their own none either:
                 // both are left unknown, and the copy is still listed.
                 static_cast<void>(ClosingStore::closedThrough(database, found.closedThrough));
                 BookIdentity::Identity identity;
                 static_cast<void>(BookIdentity::read(database, identity));
                 found.bookId = identity.id;
                 found.made = identity.madeAt;
                 if (const Result newest = IncomeRows::newestDate(database, found.newest);
                     newest.isError())
                     return newest;
                 return IncomeRows::count(database, transactions);
             })
             .isError())
        found.transactions = transactions;
    return found;
}

QList<BookCopy::FoundCopy> BookCopy::copiesIn(const QString& folder)
{
    const QDir dir(folder);
    QStringList names = datedCopies(dir);
    if (QFileInfo(dir.filePath(QStringLiteral("Quillmark.mdb"))).isFile())
        names.prepend(QStringLiteral("Quillmark.mdb"));
    QList<FoundCopy> found;
    for (const QString& name : std::as_const(names)) {
        // A dated copy is dated by its name: the file itself was written
        // when it was kept, after its book.
        const QDateTime named
            = QDateTime::fromString(name.mid(datedPrefix.size(), datedTime.size()), datedTime);
        FoundCopy copy = describe(dir.filePath(name));
        if (named.isValid())
            copy.written = named;
        found.append(copy);
    }
    return found;
}

Result BookCopy::safetyCopy(const QString& book)
{
    if (BookLocation::isServer(book))
        return keepSafetyCopy(book);
    CopyGuard guard;
    if (Result held = guard.hold(book, CopyGuard::Mode::Reading); held.isError())
        return held;
    return keepSafetyCopy(book);
}

Result BookCopy::restore(
    const QString& copy, const QString& book, ChangeTrail::Road road, const QString& reason)
{
    if (Result checked = DatabaseCheck::check(copy); checked.isError())
        return checked;
    if (BookLocation::isServer(book))
        return restoreServer(copy, book, road, reason);
    CopyGuard guard;
    if (Result held = guard.hold(book, CopyGuard::Mode::Replacing); held.isError())
        return held;
    // The book being replaced is kept first, damaged or not; a missing one
    // has nothing to keep.
    if (QFileInfo(book).isFile()) {
        if (Result kept = keepSafetyCopy(book); kept.isError())
            return kept;
    }
    return SafeCopy::copy(copy, book, [&](const QString& path) {
        if (const Result prepared = prepareRestored(path); prepared.isError())
            return prepared;
        const Result kept = keepHistory(path, guard.held(), road, reason);
        guard.letGoBeforeReplacing();
        return kept;
    });
}
