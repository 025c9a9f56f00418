// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>

// Where the program learns the date and time. The real clock reads the system
// clock; tests pin a fixed moment so that "this year" and "today" stay put.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

// The computer's own clock.
class SystemClock final : public Clock {
public:
    QDateTime now() const override;
};

// A clock that stands still at a chosen moment.
class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime moment)
        : m_moment(std::move(moment))
    {
    }
    explicit FixedClock(QDate day)
        : m_moment(day, QTime(9, 30))
    {
    }
    QDateTime now() const override { return m_moment; }
    void set(QDateTime moment) { m_moment = std::move(moment); }

private:
    QDateTime m_moment;
};
