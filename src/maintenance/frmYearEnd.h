// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/OptionsRecord.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
struct Services;

// "Year-End Package": the year (the last closed or complete year first) and
// the folder the package goes to, what it will hold, and an offer to close
// the year first when it is not; then the package is written with a
// progress window that can stop it (YearEndPackage).
class frmYearEnd final : public QDialog {
    Q_OBJECT
public:
    frmYearEnd(Services& services, QWidget* parent);

    QComboBox* cboYear = nullptr;
    QLineEdit* txtFolder = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QListWidget* lstContents = nullptr;
    QLabel* lblClosed = nullptr;
    QCheckBox* chkCloseFirst = nullptr;
    QPushButton* cmdMake = nullptr;

    int year() const;
    // Where the last package went; empty until one is made.
    QString made() const { return m_made; }

private:
    void showYear();
    void makePackage();

    Services& m_services;
    std::optional<QDate> m_closed;
    OptionsRecord m_options;
    QString m_made;
};
