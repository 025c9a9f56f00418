#pragma once

#include <QFont>

class QWidget;

// The typeface every window of the program uses, at a point size that may
// have a fraction (14.25 pt).
QFont timesNewRoman(double pointSize, bool bold);

// Puts a window in the middle of the screen it is on.
void centreOnScreen(QWidget* window);
