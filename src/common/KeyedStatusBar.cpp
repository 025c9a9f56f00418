// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyedStatusBar.h"

#include "common/Clock.h"

#include <QLocale>

// Keeps its panels as labels found by key, with a second list in screen order that lets a widget
// be placed after a given panel. Setting a text under an unknown key does nothing. The timer runs
// only once a time panel is added, so showTime() has its clock and label by then.
KeyedStatusBar::KeyedStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    connect(&m_timer, &QTimer::timeout, this, &KeyedStatusBar::showTime);
}

QLabel* KeyedStatusBar::addPanel(const QString& key, int stretch)
{
    auto* panel = new QLabel(this);
    panel->setObjectName(key);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(4, 0, 4, 0);
    addWidget(panel, stretch);
    m_panels.insert(key, panel);
    m_order << panel;
    return panel;
}

void KeyedStatusBar::addTextPanel(const QString& key, int stretch)
{
    addPanel(key, stretch);
}

void KeyedStatusBar::addNoticePanel(const QString& key)
{
    QLabel* panel = addPanel(key, 0);
    panel->hide();
    m_notices << panel;
}

void KeyedStatusBar::addBeside(const QString& key, QWidget* widget)
{
    // An unknown key gives -1 + 1 = 0, which puts the widget leftmost.
    const qsizetype at = m_order.indexOf(m_panels.value(key)) + 1;
    insertWidget(int(at), widget);
    m_order.insert(at, widget);
}

void KeyedStatusBar::addTimePanel(const QString& key, const Clock& clock)
{
    m_timePanel = addPanel(key, 0);
    m_timePanel->setAlignment(Qt::AlignCenter);
    // Only the address is kept, so the clock must outlive the bar's timer.
    m_clock = &clock;
    // Fills the panel now; the first tick comes a second later.
    showTime();
    m_timer.start(1000);
}

void KeyedStatusBar::setPanelText(const QString& key, const QString& text)
{
    QLabel* panel = m_panels.value(key);
    if (!panel)
        return;
    panel->setText(text);
    if (m_notices.contains(panel))
        panel->setVisible(!text.isEmpty());
}

QString KeyedStatusBar::panelText(const QString& key) const
{
    const QLabel* panel = m_panels.value(key);
    return panel ? panel->text() : QString();
}

void KeyedStatusBar::showTime()
{
    m_timePanel->setText(QLocale().toString(m_clock->now().time(), QLocale::ShortFormat));
}
