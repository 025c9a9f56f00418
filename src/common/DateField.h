// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateEdit>

class Clock;

// A date picker as a keyboard user expects it: digits and Up/Down change the
// selected part of the date, Left/Right select the part before or after it,
// and Tab or Shift+Tab leave the picker at once for the next or previous
// control, whichever part is selected. A calendar drops down for the mouse.
// A year typed with two digits is read by the program's one rule
// (TwoDigitYear) when the picker is left.
class DateField final : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(const Clock& clock, QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    const Clock& m_clock;
};
