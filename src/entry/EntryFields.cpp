// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryFields.h"

#include "common/Clock.h"
#include "common/FieldEvents.h"
#include "common/FieldRefusal.h"
#include "common/KeyedStatusBar.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

EntryFields::EntryFields(const Controls& controls, Services& services, QObject* parent)
    : QObject(parent)
    , m_controls(controls)
    , m_services(services)
{
    m_controls.amount->installEventFilter(this);
    m_controls.date->installEventFilter(this);
    m_controls.description->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &EntryFields::checkOnReturn);
}

void EntryFields::checkOnReturn(QWidget* /*old*/, QWidget* now)
{
    // The amount was left for another window; when the user comes back
    // straight into another control of this window, the amount box sees
    // no focus-out of its own, yet it has been left.
    if (!m_leftForAnotherWindow || !now || now->window() != m_controls.amount->window()
        || now == m_controls.amount)
        return;
    m_leftForAnotherWindow = false;
    // Once the focus change has finished: the check may move the focus back.
    QMetaObject::invokeMethod(this, &EntryFields::checkAmount, Qt::QueuedConnection);
}

void EntryFields::showPrompt(const QString& text)
{
    m_controls.statusBar->setPanelText(QStringLiteral("msg"), text);
}

void EntryFields::focusAndSelect(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

bool EntryFields::checkAmount()
{
    if (m_checking)
        return false;
    QLineEdit* amount = m_controls.amount;
    const QString text = amount->text();
    if (text.isEmpty())
        return true;
    const std::optional<double> number = m_services.regional->toFigure(text);
    if (!number) {
        FieldRefusal::notNumeric(amount, *m_services.prompts, m_checking);
        return false;
    }
    // The empty box's zero stays as it is, to be typed over.
    if (text != m_services.regional->zeroAmountText())
        amount->setText(m_services.regional->currency(*number));
    return true;
}

void EntryFields::enterInAmount()
{
    // Until an amount is typed, Enter leads nowhere.
    if (m_controls.amount->text() == m_services.regional->zeroAmountText())
        return;
    if (checkAmount())
        m_controls.date->setFocus(Qt::TabFocusReason);
}

void EntryFields::clearTaxStatus()
{
    for (QRadioButton* option : m_controls.taxStatus) {
        // Exclusive buttons cannot all be cleared while they are exclusive.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void EntryFields::reset()
{
    clearTaxStatus();
    m_controls.amount->setFocus(Qt::OtherFocusReason);
    m_controls.amount->setText(m_services.regional->zeroAmountText());
    m_controls.date->setDate(m_services.clock->today());
    m_controls.description->clear();
    m_controls.amount->selectAll();
}

bool EntryFields::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_controls.amount) {
        if (event->type() == QEvent::FocusIn) {
            m_leftForAnotherWindow = false;
            showPrompt(tr("Enter the amount."));
            m_controls.amount->selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            if (!FieldEvents::isMoveWithinWindow(event)) {
                m_leftForAnotherWindow = true;
            } else if (!checkAmount()) {
                // A refused amount keeps the focus and its selection: the box
                // does not see this focus-out at all.
                return true;
            }
        } else if (FieldEvents::isEnter(event)) {
            enterInAmount();
        }
    } else if (watched == m_controls.date) {
        if (FieldEvents::isEnter(event)) {
            m_controls.description->setFocus(Qt::TabFocusReason);
            return true;
        }
    } else if (watched == m_controls.description && event->type() == QEvent::FocusIn) {
        showPrompt(tr("Select the type of Transaction."));
        m_controls.description->selectAll();
    }
    return QObject::eventFilter(watched, event);
}
