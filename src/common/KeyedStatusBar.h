// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>

class Clock;

// A status bar whose panels are addressed by a key ("msg", "time"). A time
// panel keeps the time of day current by itself.
class KeyedStatusBar final : public QStatusBar {
    Q_OBJECT
public:
    explicit KeyedStatusBar(QWidget* parent = nullptr);

    // A text panel; stretch > 0 lets it take the free width.
    void addTextPanel(const QString& key, int stretch);
    // A text panel shown only while it holds a text.
    void addNoticePanel(const QString& key);
    // A widget of the caller's right after the panel key.
    void addBeside(const QString& key, QWidget* widget);
    // A panel showing the time of day from the clock, refreshed every second.
    void addTimePanel(const QString& key, const Clock& clock);

    void setPanelText(const QString& key, const QString& text);
    QString panelText(const QString& key) const;

private:
    QLabel* addPanel(const QString& key, int stretch);
    void showTime();

    QHash<QString, QLabel*> m_panels;
    QList<QWidget*> m_order; // as they stand, left to right
    QList<QLabel*> m_notices;
    QLabel* m_timePanel = nullptr;
    const Clock* m_clock = nullptr;
    QTimer m_timer;
};
