// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldEvents.h"

#include <QFocusEvent>
#include <QKeyEvent>

// Sorts events by type, key and focus reason. The two key tests check the type before they cast
// and so take any event; the focus test casts at once and must be given a QFocusEvent.
bool FieldEvents::isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool FieldEvents::isTab(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Qt reports Shift+Tab as Key_Backtab.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

bool FieldEvents::isMoveWithinWindow(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
        && reason != Qt::MenuBarFocusReason;
}
