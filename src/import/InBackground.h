// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QWidget;

// Runs work on a thread of its own while a progress window with Cancel
// shows, so a large or hostile file never stops the window. False when the
// user cancelled: the work then ends by itself (every reader is bounded)
// and whatever it gives is dropped, so it must own what it writes to.
bool inBackground(QWidget* window, const QString& label, std::function<void()> work);
