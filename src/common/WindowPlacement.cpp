// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include "common/CaptionName.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

// Supplies the windows' font and adjusts widgets that already have a geometry: a button's place
// must be set before it is widened, and a window's size before it is centred.
QFont timesNewRoman(double pointSize, bool bold)
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

void widenToCaption(QAbstractButton* button)
{
    QRect place = button->geometry();
    if (qobject_cast<QPushButton*>(button)) {
        // The caption as drawn, and a little room inside the button's frame.
        const int needed
            = button->fontMetrics().horizontalAdvance(drawnCaption(button->text())) + 6;
        // A button at left 100, 50 wide, has its centre at 124; needing 80, it moves to left 84.
        if (needed > place.width()) {
            const int centre = place.center().x();
            place.setWidth(needed);
            place.moveLeft(centre - needed / 2);
        }
    } else {
        place.setWidth(std::max(place.width(), button->sizeHint().width()));
    }
    button->setGeometry(place);
}

void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The frame includes the title bar and borders, and move() places the frame's corner, so the
    // two agree.
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}
