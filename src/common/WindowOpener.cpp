// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowOpener.h"

#include <QDialog>

int WindowOpener::showModal(QDialog& window)
{
    // Modal to the window it was opened from, not to the whole program: the
    // help window, which belongs to no window, stays usable beside it.
    if (window.parentWidget())
        window.setWindowModality(Qt::WindowModal);
    return window.exec();
}
