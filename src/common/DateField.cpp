#include "DateField.h"

#include <QKeyEvent>

DateField::DateField(QWidget* parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
}

bool DateField::focusNextPrevChild(bool next)
{
    // The date edit would walk its month, day and year first, so that
    // whatever is typed next lands in the date instead of the next field.
    return QWidget::focusNextPrevChild(next);
}

void DateField::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left;
    if ((left || event->key() == Qt::Key_Right)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const int section = currentSectionIndex() + (left ? -1 : 1);
        if (section >= 0 && section < sectionCount())
            setSelectedSection(sectionAt(section));
        else
            setSelectedSection(currentSection());
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}
