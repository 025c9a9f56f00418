// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/LastFolders.h"
#include "maintenance/BookCopy.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
struct Services;

// "Backup" or "Restore": copies the database file to the chosen drive or
// folder, or back from it. The direction is fixed when the window opens
// (the main window passes its blnRestore).
class frmBackup final : public QDialog {
    Q_OBJECT
public:
    enum class Direction { Backup, Restore };

    frmBackup(Services& services, Direction direction, QWidget* parent);

    QLabel* lblBackup = nullptr;
    QComboBox* cboDrives = nullptr;
    QPushButton* cmdBackup = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QListWidget* lstCopies = nullptr; // restore: the copies found in the folder

private:
    void copy();
    LastFolders::Kind folderKind() const;
    // Widens the path box, and the window, to show the whole path.
    void fitPath();
    void listCopies();
    QString copyPath() const;
    // Whether the user wants the copy to replace the book in use, after
    // both are named; true when the copy is no book (the restore then says so).
    bool restoreAsked(const QString& copy) const;
    // A book's time, transactions and newest date in words.
    QString described(const BookCopy::FoundCopy& book) const;

    Services& m_services;
    Direction m_direction;
};
