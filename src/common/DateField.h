// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateEdit>

class Clock;

// A date picker as a keyboard user expects it: digits and Up/Down change the
// selected part of the date, Left/Right select the part before or after it,
// and Tab or Shift+Tab leave the picker at once for the next or previous
// control, whichever part is selected. A date is typed whole as the region
// writes it (01.12.2026, 3/1/2008): a separator moves to the next part and
// never out of the picker. A calendar drops down for the mouse.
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
    // The last digit filled its part and the picker moved on by itself: a
    // separator typed now is that same move.
    bool m_movedOn = false;
};
