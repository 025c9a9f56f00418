// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct Services;

// Where the book is kept: the file on this computer, or a database on a
// PostgreSQL server that several workstations share. The choice is kept in
// the program's settings and takes effect at once: every operation after it
// reads and writes the new book.
// No password is ever kept: libpq finds it, or the program asks at start.
class frmBookLocation final : public QDialog {
    Q_OBJECT
public:
    frmBookLocation(Services& services, QWidget* parent);

    QRadioButton* optFile = nullptr;
    QRadioButton* optServer = nullptr;
    QLineEdit* txtHost = nullptr;
    QSpinBox* spnPort = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QLineEdit* txtUser = nullptr;
    QComboBox* cboEncryption = nullptr;
    QPushButton* cmdTest = nullptr;
    QPushButton* cmdOK = nullptr;

    // The server book the fields describe; empty when they describe none.
    QString serverLocation() const;

private:
    void showChoice();
    // Opens the server book (made in an empty database), asking for the
    // password when the server wants one libpq does not have. Says why not.
    bool reach(const QString& location);
    void test();
    void keep();
    // Offers to copy the book from where it was to where it goes, when it
    // goes to an empty book; false when a copy was wanted and failed.
    bool moveBook(const QString& from, const QString& to);

    Services& m_services;
};
