// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QRadioButton;
struct Services;

// The exemption reason chosen last in this run of the program: empty until
// the first choice, kept across openings of the reasons window by the
// window that owns it, and read when income is recorded.
struct ExemptionReason {
    QString RetVal;
};

// "Reasons for Tax Exemptions": the user presses the left mouse button on
// one of fifteen reasons, or moves to one with the arrow keys and presses
// Space or Enter; it is kept in the chosen reason's RetVal and the window
// closes (accepted). Closed any other way (Esc), no reason was chosen.
class frmExempt final : public QDialog {
    Q_OBJECT
public:
    static constexpr int reasonCount = 15;

    frmExempt(const Services& services, ExemptionReason& chosen, QWidget* parent = nullptr);

    // The reasons, in the order of their buttons.
    static const std::array<QString, reasonCount>& reasons();

    QGroupBox* fmReason = nullptr;
    std::array<QRadioButton*, reasonCount> optReason{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExemptionReason& m_chosen;
};
