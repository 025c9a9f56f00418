// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmExempt.h"

#include "common/HelpKey.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

// Lets the user pick a tax exemption reason with one press and stores its text in the caller's
// ExemptionReason, which is held by reference and must outlive the window. The constructor makes
// one radio button for each entry of reasons() and watches it with eventFilter, which stores the
// text at the same index and closes the window. The order of this list therefore fixes both the
// buttons and the text stored. With fewer texts than reasonCount, the last entries would be empty
// strings.
const std::array<QString, frmExempt::reasonCount>& frmExempt::reasons()
{
    static const std::array<QString, reasonCount> texts{
        QStringLiteral("Gasoline (Motor fuel on which tax is paid)"),
        QStringLiteral("Food Stamp and WIC Sales"),
        QStringLiteral("Sales for Resale"),
        QStringLiteral("Prescription Drugs"),
        QStringLiteral("Returned Goods"),
        QStringLiteral("Feed, Seed and Fertilizer"),
        QStringLiteral("Bad Debts"),
        QStringLiteral("Sales to U. S. Government"),
        QStringLiteral("Farm Machinery"),
        QStringLiteral("Sales to Hospitals and other Exempt Organizations"),
        QStringLiteral("Sales to Direct Pay Permit holders"),
        QStringLiteral("38% of Gross Selling Price on new Manufactured/Mobile Homes"),
        QStringLiteral("Used Manufactured/Mobile Homes"),
        QStringLiteral("Other Legal Deductions"),
        QStringLiteral("Sales Shipped Out of State"),
    };
    return texts;
}

frmExempt::frmExempt(const Services& services, ExemptionReason& chosen, QWidget* parent)
    : QDialog(parent)
    , m_chosen(chosen)
{
    setObjectName(QStringLiteral("frmExempt"));
    setWindowTitle(tr("Reasons for Tax Exemptions"));
    setFont(timesNewRoman(11.25, false));
    resize(Twips::size(5970, 6345));

    fmReason = new QGroupBox(tr("Select an Exemption"), this);
    fmReason->setObjectName(QStringLiteral("fmReason"));
    fmReason->setGeometry(Twips::rect(240, 240, 5415, 5895));

    const QFont reasonFont = timesNewRoman(9, false);
    for (int i = 0; i < reasonCount; ++i) {
        // The wider buttons belong to the long texts at indexes 9, 10 and 11 of reasons(), so
        // reordering the list means moving these widths too.
        const int width = i == 9 ? 4095 : i == 10 ? 3495 : i == 11 ? 5055 : 3375;
        auto* option = new QRadioButton(reasons().at(i), fmReason);
        option->setObjectName(QStringLiteral("optReason(%1)").arg(i));
        // Rows lie 360 twips apart: button 0 starts at 360 and button 14 at 5400, ending at 5775,
        // inside the group's height of 5895.
        option->setGeometry(Twips::rect(240, 360 + 360 * i, width, 375));
        option->setFont(reasonFont);
        option->installEventFilter(this);
        optReason.at(i) = option;
    }
    addHelpKey(this, services, QStringLiteral("salestax.html"));
    centreOnScreen(this);
}

bool frmExempt::eventFilter(QObject* watched, QEvent* event)
{
    // A press of the left mouse button chooses a reason, and so do Space
    // and Enter on the reason the arrow keys moved to; the arrows only move,
    // and the other mouse buttons choose nothing.
    bool chooses = false;
    if (event->type() == QEvent::MouseButtonPress)
        chooses = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    else if (event->type() == QEvent::KeyPress)
        chooses = QList<int>{Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}.contains(
            static_cast<QKeyEvent*>(event)->key());
    for (int i = 0; chooses && i < reasonCount; ++i) {
        if (watched == optReason.at(i)) {
            // The text is stored before accept(), so it is in place when the window reports that
            // it was accepted.
            m_chosen.RetVal = reasons().at(i);
            accept();
            // Returning true keeps the event from the radio button, which has nothing left to do
            // with it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
