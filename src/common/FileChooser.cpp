// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChooser.h"

#include <QFileDialog>

// Hands each request to Qt's own static file dialogs and returns what the user chose, with nothing
// kept between calls.
QStringList FileChooser::open(QWidget* parent, const QString& caption, const QString& folder,
    const QString& filter, bool several)
{
    if (several)
        return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
    const QString file = QFileDialog::getOpenFileName(parent, caption, folder, filter);
    // A cancelled dialog gives an empty name; put in a list, it would look like one chosen file to
    // FileDialogs::open.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

QString FileChooser::save(
    QWidget* parent, const QString& caption, const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString FileChooser::folder(QWidget* parent, const QString& caption, const QString& start)
{
    return QFileDialog::getExistingDirectory(parent, caption, start);
}
