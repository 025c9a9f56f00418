// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListChoice.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

// Turns the raw mouse and key events of a list widget into one queued signal. The filter sits on
// the list, which gets the keys, and on its viewport, which gets the mouse presses; the button
// remembered from the press decides whether a later itemClicked counts. Both ways end in choose().
// The list is the parent and so deletes this object with itself.
ListChoice::ListChoice(QListWidget* list)
    : QObject(list)
    , m_list(list)
    , m_viewport(list->viewport())
{
    m_list->installEventFilter(this);
    m_viewport->installEventFilter(this);
    connect(m_list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (m_pressedButton == Qt::LeftButton)
            choose(m_list->row(item));
    });
}

int ListChoice::selectedRow() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.constFirst());
}

void ListChoice::choose(int row)
{
    if (row < 0 || row >= m_list->count())
        return;
    // Copied now, because the item may be gone when the queued call runs.
    const QString text = m_list->item(row)->text();
    QMetaObject::invokeMethod(
        this, [this, text] { Q_EMIT chosen(text); }, Qt::QueuedConnection);
}

bool ListChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::MouseButtonPress) {
        m_pressedButton = static_cast<QMouseEvent*>(event)->button();
        return false;
    }
    if (watched != m_list || event->type() != QEvent::KeyPress)
        return false;

    auto* key = static_cast<QKeyEvent*>(event);
    const int before = selectedRow();
    if (before < 0 && key->key() == Qt::Key_Down && m_list->count() > 0) {
        m_list->setCurrentRow(0);
        choose(0);
        return true;
    }
    // Let the list move its selection first, then see where it went.
    static_cast<QObject*>(m_list)->event(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        choose(after);
    // event() has already given the key to the list; returning false would make it act on the key
    // twice.
    return true;
}
