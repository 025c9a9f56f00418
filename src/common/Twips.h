// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

// Window layouts are measured in twips (1/1440 inch). This is the one place
// that turns them into pixels, at the screen's logical resolution
// (15 twips a pixel at 96 DPI).
namespace Twips {

int toPixels(int twips);
QRect rect(int left, int top, int width, int height);
QSize size(int width, int height);

} // namespace Twips
