// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QEvent;

// The events the entry windows act on.
namespace FieldEvents {

// Enter or Return pressed.
bool isEnter(const QEvent* event);

// Tab or Shift+Tab pressed.
bool isTab(const QEvent* event);

// A focus-out to another control of the same window: not the window itself
// losing the focus, and not a menu or a pop-up taking it for a while.
bool isMoveWithinWindow(const QEvent* event);

} // namespace FieldEvents
