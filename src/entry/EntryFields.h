// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <array>

class KeyedStatusBar;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QWidget;
struct Services;

// The amount, date and description fields of the main window while they are
// filled: the Enter key leads from the amount to the date to the
// description, the amount is checked and shown in the currency form when it
// is left, and each field puts its prompt in the status bar.
class EntryFields final : public QObject {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit* amount;
        QDateEdit* date;
        QLineEdit* description;
        std::array<QRadioButton*, 2> taxStatus;
        KeyedStatusBar* statusBar;
    };

    EntryFields(const Controls& controls, Services& services, QObject* parent = nullptr);

    const Controls& controls() const { return m_controls; }

    // The amount check: a text that is neither empty nor numeric is
    // reported and left selected for correction (false); otherwise the text
    // takes the currency form.
    bool checkAmount();

    // Back to the state for a new transaction: "$0.00" selected in the
    // focused amount box, today's date, no description, no tax status.
    void reset();
    // Neither Taxed nor Exempt: the next income asks for one.
    void clearTaxStatus();

    // Focus and whole-text selection in a field.
    void focusAndSelect(QLineEdit* field);

    void showPrompt(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enterInAmount();
    void checkOnReturn(QWidget* old, QWidget* now);

    Controls m_controls;
    Services& m_services;
    bool m_checking = false; // the message box takes the focus away again
    bool m_leftForAnotherWindow = false; // the amount is checked on the way back
};
