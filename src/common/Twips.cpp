// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// Converts twips, 1440 to the inch, to pixels at the primary screen's logical resolution, or at 96
// dots per inch without a screen: 720 twips are then 48 pixels.
double logicalDpi()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        return screen->logicalDotsPerInch();
    return 96.0;
}

} // namespace

int Twips::toPixels(int twips)
{
    return static_cast<int>(std::lround(twips * logicalDpi() / 1440.0));
}

QRect Twips::rect(int left, int top, int width, int height)
{
    // Position and size are rounded separately, so the right edge can differ by a pixel from the
    // rounded sum.
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

QSize Twips::size(int width, int height)
{
    return QSize(toPixels(width), toPixels(height));
}
