// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QWidget;

// What a screen reader says a control is called.
QString spokenName(QWidget* widget);

// The controls a user reads or types into, without the parts that belong
// to another control (the text field of a combo box, a grid's headers).
QList<QWidget*> readableControls(QWidget* window);

// The readable controls of a window that have no name, as "objectName Class".
QStringList unnamedControls(QWidget* window);
