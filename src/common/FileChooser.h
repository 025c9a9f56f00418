// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The desktop's file and folder dialogs. Every window asks through here, so
// that a test can answer in place of the user and see where each dialog
// opened.
class FileChooser {
public:
    virtual ~FileChooser() = default;

    // Files to read, in folder; several or one. Empty when cancelled.
    virtual QStringList open(QWidget* parent, const QString& caption, const QString& folder,
        const QString& filter, bool several);
    // A file to write, suggested being its folder and name. Empty when cancelled.
    virtual QString save(
        QWidget* parent, const QString& caption, const QString& suggested, const QString& filter);
    // A folder, starting in start. Empty when cancelled.
    virtual QString folder(QWidget* parent, const QString& caption, const QString& start);
};
