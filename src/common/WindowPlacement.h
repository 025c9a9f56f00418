#pragma once

#include "common/Twips.h"

#include <QFont>
#include <QWidget>

// The typeface every window of the program uses, at a point size that may
// have a fraction (14.25 pt).
QFont timesNewRoman(double pointSize, bool bold);

// Puts a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);

// A control of the given kind, named and placed at its twips.
template <typename Widget>
Widget* placeControl(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Twips::rect(left, top, width, height));
    return widget;
}
