// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionName.h"

#include <QLabel>

QString drawnCaption(QString caption)
{
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption.at(i) == QLatin1Char('&'))
            caption.remove(i, 1); // the character after it is kept as it is
    return caption;
}

void nameAfterCaption(QWidget* control, QLabel* caption)
{
    caption->setBuddy(control);
    // Lists, combo boxes and grids do not look for a buddy caption. The name
    // is the caption as drawn.
    control->setAccessibleName(drawnCaption(caption->text()));
}
