// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

// Finds the controls in a window that a screen reader would announce without a name.
// readableControls gathers the candidates, spokenName asks Qt's accessibility layer for each name,
// and unnamedControls lists those whose name is empty or blank.
QString spokenName(QWidget* widget)
{
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    return control ? control->text(QAccessible::Name) : QString();
}

QList<QWidget*> readableControls(QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // isVisibleTo() also works for a window not yet shown: it leaves out what would stay
        // hidden once the window is.
        if (!widget->isVisibleTo(window))
            continue;
        // A grid's headers and corner button belong to the grid.
        QWidget* owner = widget->parentWidget();
        // Just the direct parent is looked at, so controls nested deeper still count.
        if (qobject_cast<QComboBox*>(owner) || qobject_cast<QAbstractSpinBox*>(owner)
            || qobject_cast<QAbstractItemView*>(owner))
            continue;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
            || qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget)
            || qobject_cast<QTextEdit*>(widget) || qobject_cast<QAbstractButton*>(widget))
            found << widget;
    }
    return found;
}

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* control : readableControls(window)) {
        if (spokenName(control).trimmed().isEmpty())
            unnamed << control->objectName() + QLatin1Char(' ')
                    + QLatin1String(control->metaObject()->className());
    }
    return unnamed;
}
