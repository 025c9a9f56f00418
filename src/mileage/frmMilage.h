// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "entry/EntryKey.h"

#include <QDialog>

class EntryHistory;
class KeyedStatusBar;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
struct Services;

// "Mileage": business driving recorded as miles times a rate per mile. Enter
// leads from the miles to the date to the description, where Enter stores
// the entry; the rate stays for the next one and can be kept as the default.
class frmMilage final : public QDialog {
    Q_OBJECT
public:
    // history, when given, keeps each entry stored, so that it can be undone.
    explicit frmMilage(
        Services& services, QWidget* parent = nullptr, EntryHistory* history = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* txtRate = nullptr;
    QPushButton* cmdDef = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtMiles = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtTotal = nullptr;
    QLabel* Label5 = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtDesc = nullptr;
    KeyedStatusBar* sbrMiles = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void computeTotal();
    bool checkRate();
    void storeEntry();
    void showPrompt(const QString& text);

    Services& m_services;
    EntryHistory* m_history = nullptr;
    EntryKey m_key;
    bool m_checkingRate = false; // the message box takes the focus away again
    bool m_rateEntered = false; // the rate box has the focus as the user's field
};
