// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
struct OptionsRecord;
struct Services;

// The About window, which also edits the options kept in table Type: sales
// tax on or off and whether this window opens at start-up are stored at
// once; the period is stored when the window closes, and closing tells what
// is stored (optionsStored), so that the window that opened it can bring its
// sales-tax controls into line.
class frmAbout final : public QDialog {
    Q_OBJECT
public:
    frmAbout(Services& services, QWidget* parent);

    QLabel* imgLogo = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* hlSupport = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* hlWeb = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* lblBooks = nullptr;
    QGroupBox* fmSelect = nullptr;
    std::array<QRadioButton*, 2> optWith{};
    QGroupBox* frmType = nullptr;
    QRadioButton* optMonthly = nullptr;
    QRadioButton* optQuarterly = nullptr;
    QRadioButton* optBi = nullptr;
    QRadioButton* optAnnual = nullptr;
    QCheckBox* optShow = nullptr;
    QPushButton* cmdOK = nullptr;

    // The version as the window shows it: "Version 2.1.0".
    static QString versionText();

    void done(int result) override;

Q_SIGNALS:
    // The options as stored when the window closes.
    void optionsStored(const OptionsRecord& options);

private:
    void buildControls();
    void load();
    void withClicked(int index);
    void showClicked();

    Services& m_services;
    bool m_loading = true;
    bool m_closed = false;
};
