// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionName.h"

#include <QLabel>

void nameAfterCaption(QWidget* control, QLabel* caption)
{
    caption->setBuddy(control);
    // Lists, combo boxes and grids do not look for a buddy caption. The name
    // is the caption as drawn: "&Find:" is read "Find:", "&&" an ampersand.
    QString drawn = caption->text();
    for (qsizetype i = 0; i < drawn.size(); ++i)
        if (drawn.at(i) == QLatin1Char('&'))
            drawn.remove(i, 1); // the character after it is kept as it is
    control->setAccessibleName(drawn);
}
