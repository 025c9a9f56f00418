// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;
class QWidget;

// A caption as drawn: "&Find:" reads "Find:", "&&" is an ampersand.
QString drawnCaption(QString caption);

// Names a control for a screen reader by the caption a sighted user reads
// beside it. The caption's text stays as it is.
void nameAfterCaption(QWidget* control, QLabel* caption);
