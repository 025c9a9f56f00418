#include "CaptionName.h"

#include <QLabel>

void nameAfterCaption(QWidget* control, QLabel* caption)
{
    caption->setBuddy(control);
    // Lists, combo boxes and grids do not look for a buddy caption.
    control->setAccessibleName(caption->text());
}
