// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

// Asks the system for the local time at each call.
QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}
