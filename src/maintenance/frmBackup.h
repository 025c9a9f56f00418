// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/LastFolders.h"
#include "maintenance/BookCopy.h"

#include <QDialog>

#include <optional>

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
    // both are named, again when the copy is of another book, and with a
    // reason when it reopens a closed period: the reason (empty when none
    // is needed), or nothing when the user says no. A copy that is no book
    // is let through: the restore then says so.
    std::optional<QString> restoreAsked(const QString& copy) const;
    // The reason for the period a copy reopens, asked as Close Period asks
    // it; nothing when the user gives none or says no.
    std::optional<QString> reopeningAsked(
        const BookCopy::FoundCopy& restored, const QDate& closed) const;
    // A book's time, transactions and newest date in words.
    QString described(const BookCopy::FoundCopy& book) const;
    // When a book was made and what it holds, in words.
    QString identified(const BookCopy::FoundCopy& book) const;

    Services& m_services;
    Direction m_direction;
};
