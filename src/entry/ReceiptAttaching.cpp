// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReceiptAttaching.h"

#include "common/FileDialogs.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "data/Book.h"
#include "data/Database.h"
#include "data/ReceiptStore.h"
#include "entry/ReceiptFile.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReceiptAttaching)
};

} // namespace

// Opens the book once for the whole batch and takes the files in turn. Each refusal goes into
// problems, and the user hears of them all in one message after the book has been used. The count
// returned covers only files that were both read and stored.
int ReceiptAttaching::attach(
    Services& services, qint64 transaction, const QStringList& paths, ChangeTrail::Road road)
{
    int attached = 0;
    QStringList problems;
    const Result opened = Book(services.databasePath()).use([&](Database& database) {
        // Begins at the store's largest size, which ReceiptStore::limit may replace. If that call
        // fails, no file is tried and its error comes back through opened.
        qint64 limit = ReceiptStore::largest;
        if (const Result read = ReceiptStore::limit(database, limit); read.isError())
            return read;
        for (const QString& path : paths) {
            // One at a time, each whole or not at all: a file refused
            // leaves the others kept.
            ReceiptFile::Loaded loaded;
            Result done = ReceiptFile::read(path, limit, loaded);
            qint64 id = 0;
            // Storing is tried only after a good read, so done holds the error of whichever step
            // failed.
            if (!done.isError())
                done = ReceiptStore::attach(
                    database, transaction, loaded.name, loaded.type, loaded.bytes, road, id);
            if (done.isError())
                problems << done.description;
            else
                ++attached;
        }
        // Success even when files were refused: their reasons are already in problems, and an
        // error here would add one more.
        return Result::success();
    });
    if (opened.isError())
        problems << opened.description;
    // With three paths and two kept, the message opens with the count 2; with a single path
    // refused, it speaks of that one receipt.
    if (!problems.isEmpty())
        services.prompts->message(
            (attached > 0
                    ? Texts::tr("%n of the files were attached; these were not:", nullptr, attached)
                    : paths.size() == 1 ? Texts::tr("The receipt was not attached:")
                                        : Texts::tr("None of the files was attached:"))
                + QStringLiteral("\n\n") + problems.join(QStringLiteral("\n\n")),
            Prompts::programTitle(), Prompts::Icon::Warning);
    return attached;
}

int ReceiptAttaching::chooseAndAttach(
    Services& services, QWidget* parent, qint64 transaction, ChangeTrail::Road road)
{
    const QStringList paths = FileDialogs::open(services, LastFolders::Kind::Receipt, parent,
        Texts::tr("Attach Receipt"), ReceiptFile::chooserFilter(), true);
    // A cancelled chooser gives no paths, so the book is not opened and no message appears.
    return paths.isEmpty() ? 0 : attach(services, transaction, paths, road);
}
