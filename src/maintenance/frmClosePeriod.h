// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDialog>
#include <QList>

#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
struct Services;

// The ends of the periods a book is closed at, before today: the last
// complete year, quarter and month.
namespace PeriodEnds {
QDate year(QDate today);
QDate quarter(QDate today);
QDate month(QDate today);
} // namespace PeriodEnds

// "Close Period": the book's closing date. The ends of the last year,
// quarter and month are offered first, any other date after them, or none.
// The window says what the date locks. Moving the date later is done at
// once; moving it earlier reopens a period, and asks for a reason, which the
// change history keeps, and for a second confirmation.
class frmClosePeriod final : public QDialog {
    Q_OBJECT
public:
    frmClosePeriod(Services& services, QWidget* parent);

    QLabel* lblNow = nullptr;
    QRadioButton* optYear = nullptr;
    QRadioButton* optQuarter = nullptr;
    QRadioButton* optMonth = nullptr;
    QRadioButton* optOther = nullptr;
    QRadioButton* optNone = nullptr;
    QDateEdit* dtpThrough = nullptr;
    QLabel* lblLocks = nullptr;
    QPushButton* cmdClose = nullptr;

    // The closing date the window's choice gives; none: nothing closed.
    std::optional<QDate> chosen() const;

private:
    void showWhatItLocks();
    void closePeriod();
    // Asks why and whether a period is reopened; false when it is not.
    bool reopening(const std::optional<QDate>& through, QString& reason);

    Services& m_services;
    std::optional<QDate> m_closed; // as the book had it when the window opened
    QList<std::pair<QRadioButton*, QDate>> m_ends; // the ends offered, by their buttons
};
