// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramEnd.h"

#include <QCoreApplication>

// Asks Qt's event loops to return with exit code 0; the call itself returns, so the caller's
// remaining code still runs.
void ApplicationEnd::end()
{
    QCoreApplication::exit(0);
}
