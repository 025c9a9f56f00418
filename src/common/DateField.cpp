// SPDX-License-Identifier: GPL-3.0-or-later
#include "DateField.h"

#include "common/Clock.h"
#include "common/TwoDigitYear.h"

#include <QKeyEvent>
#include <QLineEdit>

DateField::DateField(const Clock& clock, QWidget* parent)
    : QDateEdit(parent)
    , m_clock(clock)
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
    const QString text = event->text();
    const bool typed = text.size() == 1 && text.at(0).isPrint()
        && (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (typed && !text.at(0).isLetterOrNumber()) {
        // The date edit would leave the picker on a separator.
        if (!m_movedOn && currentSectionIndex() + 1 < sectionCount())
            setSelectedSection(sectionAt(currentSectionIndex() + 1));
        m_movedOn = false;
        event->accept();
        return;
    }
    const int before = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    m_movedOn = typed && text.at(0).isDigit() && currentSectionIndex() != before;
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    // The date edit itself would take back the date it held before.
    QString twoDigitFormat = displayFormat();
    twoDigitFormat.replace(QStringLiteral("yyyy"), QStringLiteral("yy"));
    const QDate typed = QDate::fromString(lineEdit()->text(), twoDigitFormat);
    if (typed.isValid())
        setDate(QDate(TwoDigitYear::expand(typed.year() % 100, m_clock.today().year()),
            typed.month(), typed.day()));
    QDateEdit::focusOutEvent(event);
}
