// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class ReportComponent;
struct Services;

// "Select Month": the year and the month, quarter or half-year of the
// sales-tax report, by the period the options name; "Display" runs it.
class frmMonth final : public QDialog {
    Q_OBJECT
public:
    frmMonth(Services& services, ReportComponent& component, QWidget* parent = nullptr);

    // The chosen month, "1" to "12": the month button that is checked.
    QString RetVal;

    QComboBox* cboYr = nullptr;
    QPushButton* cmdPrint = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 12> optMonth{};
    QGroupBox* frmQrtly = nullptr;
    std::array<QRadioButton*, 4> optQrtrly{};
    QGroupBox* frmBi = nullptr;
    std::array<QRadioButton*, 2> optBi{};

    // The period flags read from the options when the window loaded.
    bool monthly = false;
    bool quarterly = false;
    bool halfYearly = false;
    bool yearly = false;

private:
    void display();

    Services& m_services;
    ReportComponent& m_component;
};
