// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;
struct Services;

// F1 in a window opens the help at that window's topic ("mileage.html").
void addHelpKey(QWidget* window, const Services& services, const QString& page);
