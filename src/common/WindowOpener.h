// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDialog;

// Shows a window modally and returns when the user has closed it. Every
// window that opens another goes through here, so that a test can drive the
// opened window while it is shown. The window blocks the window it was
// opened from, not the help window.
class WindowOpener {
public:
    virtual ~WindowOpener() = default;
    virtual int showModal(QDialog& window);
};
