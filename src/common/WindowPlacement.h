// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Twips.h"

#include <QFont>
#include <QWidget>

#include <utility>

class QAbstractButton;

// The typeface every window of the program uses, at a point size that may
// have a fraction (14.25 pt).
QFont timesNewRoman(double pointSize, bool bold);

// A button whose caption, in the user's language and the machine's fonts,
// needs more room than its place grows to it: a push button about its
// centre, an option or check button to the right.
void widenToCaption(QAbstractButton* button);

// Puts a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// A control of the given kind, named and placed at its twips; arguments
// after the place go to the control's constructor, before its parent.
template <typename Widget, typename... Arguments>
Widget* placeControl(QWidget* parent, const char* name, int left, int top, int width, int height,
    Arguments&&... arguments)
{
    auto* widget = new Widget(std::forward<Arguments>(arguments)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Twips::rect(left, top, width, height));
    return widget;
}
