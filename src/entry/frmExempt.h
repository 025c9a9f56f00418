#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QRadioButton;
struct Services;

// "Reasons for Tax Exemptions": the user presses the left mouse button on
// one of fifteen reasons; it is kept in RetVal and the window closes.
class frmExempt final : public QDialog {
    Q_OBJECT
public:
    static constexpr int reasonCount = 15;

    explicit frmExempt(const Services& services, QWidget* parent = nullptr);

    // The reasons, in the order of their buttons.
    static const std::array<QString, reasonCount>& reasons();

    // The reason chosen last in this run of the program; empty until the
    // first choice, kept across openings of the window.
    static inline QString RetVal;

    QGroupBox* fmReason = nullptr;
    std::array<QRadioButton*, reasonCount> optReason{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
