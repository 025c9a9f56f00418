// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialogs.h"

#include "common/FileChooser.h"
#include "common/Prompts.h"
#include "common/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileDialogs)
};

FileChooser& chooser(const Services& services)
{
    // Made at the first call and shared from then on, which works because FileChooser holds no
    // data. A chooser set in services takes its place.
    static FileChooser desktops;
    return services.files ? *services.files : desktops;
}

} // namespace

QStringList FileDialogs::open(const Services& services, LastFolders::Kind kind, QWidget* parent,
    const QString& caption, const QString& filter, bool several)
{
    const QStringList files = chooser(services).open(
        parent, caption, LastFolders::start(services.booksFolder(), kind), filter, several);
    // constFirst() needs a list that is not empty. When several files are chosen, the first one's
    // folder is kept.
    if (!files.isEmpty())
        LastFolders::remember(services.booksFolder(), kind, files.constFirst());
    return files;
}

QString FileDialogs::save(const Services& services, LastFolders::Kind kind, QWidget* parent,
    const QString& caption, const QString& name, const QString& filter)
{
    const QString suggested = QDir(LastFolders::start(services.booksFolder(), kind)).filePath(name);
    const QString file = chooser(services).save(parent, caption, suggested, filter);
    // No test for a cancelled dialog is needed: remember returns at once on an empty name.
    LastFolders::remember(services.booksFolder(), kind, file);
    return file;
}

QString FileDialogs::folder(const Services& services, LastFolders::Kind kind, QWidget* parent,
    const QString& caption, const QString& current)
{
    // A current folder that has since been removed, or that names a file, falls back to the folder
    // kept for this kind.
    const QString start = !current.isEmpty() && QFileInfo(current).isDir()
        ? current
        : LastFolders::start(services.booksFolder(), kind);
    const QString chosen = chooser(services).folder(parent, caption, start);
    // The true marks the choice as a folder itself; without it, choosing /a/b would keep /a.
    LastFolders::remember(services.booksFolder(), kind, chosen, true);
    return chosen;
}

bool FileDialogs::folderMade(const Services& services, const QString& folder,
    const QString& question, const QString& title, const QString& refusal)
{
    // Something already there that is no folder is for the copy to refuse in words.
    if (QFileInfo::exists(folder))
        return true;
    const QString shown = QDir::toNativeSeparators(folder);
    // A No ends without a message, as the user has just decided it; only a failed mkpath explains
    // itself.
    if (!services.prompts->askYesNo(question.arg(shown), title))
        return false;
    // mkpath makes missing parent folders as well.
    if (QDir().mkpath(folder))
        return true;
    services.prompts->message(refusal + QStringLiteral("\n\n")
            + Texts::tr("The folder %1 cannot be made: its disk may be full or read only, or "
                        "you may not write where it would be.")
                  .arg(shown),
        title, Prompts::Icon::Warning);
    return false;
}
