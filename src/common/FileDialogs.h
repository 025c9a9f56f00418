// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/LastFolders.h"

#include <QString>
#include <QStringList>

class QWidget;
struct Services;

// The file and folder dialogs as the windows use them: each opens in the
// folder its kind of file was chosen in last, and keeps the new choice.
namespace FileDialogs {

// Files to read; empty when cancelled.
QStringList open(const Services& services, LastFolders::Kind kind, QWidget* parent,
    const QString& caption, const QString& filter, bool several = false);
// A file to write, offered under name; empty when cancelled.
QString save(const Services& services, LastFolders::Kind kind, QWidget* parent,
    const QString& caption, const QString& name, const QString& filter = {});
// A folder; it starts in current when that is a folder, else where the kind
// was chosen last. Empty when cancelled.
QString folder(const Services& services, LastFolders::Kind kind, QWidget* parent,
    const QString& caption, const QString& current = {});

// Whether folder is there (or something else by its name, which the caller
// refuses in its own words), made after the question (its %1: the folder) was
// answered Yes. When it cannot be made, refusal is shown with the reason.
bool folderMade(const Services& services, const QString& folder, const QString& question,
    const QString& title, const QString& refusal);

} // namespace FileDialogs
