// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QListWidget;

// Tells when the user chooses an item of a list: a left click on an item
// (also on the one already selected), or a key that moves the selection to
// another item. The list choosing its own current row when it gets the
// focus, or being cleared and refilled, is no choice. The first Down arrow
// in a list with nothing selected chooses its first item.
class ListChoice final : public QObject {
    Q_OBJECT
public:
    explicit ListChoice(QListWidget* list);

Q_SIGNALS:
    // Delivered once the list has finished handling the event, so the
    // receiver may clear and refill it.
    void chosen(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int row);
    int selectedRow() const;

    QListWidget* m_list;
    QObject* m_viewport; // kept: the list may be half destroyed when it sends its last events
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};
