// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// One reader of the dates that other programs write (bank statements, in
// every format Quillmark reads). A date is three numbers in one of three
// orders, split by "/", ".", "-", ":" or a space (12/31/2026, 31.12.2026,
// 2026-12-31, 2026:12:31), or eight digits year first (20261231); a time
// after it is passed over. Split by ":" it has a year of four digits, so
// that a time is never read as a date. A year of two digits follows the program's one rule, and
// after Quicken's apostrophe (12/31'26, 1/ 5' 0) it is always 20xx. A year
// of three digits is no year.
namespace DateReader {

enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

struct Reading {
    QDate date;
    QString why; // when there is no date: what is wrong, for the user
};

// A refusal names the form the date was to be written in: the one given,
// else the order's pattern.
Reading read(const QString& text, Order order, int referenceYear, const QString& form = QString());

// The order a file writes its dates in, decided from all of them: the order
// that reads every one; when more than one does (05/01 alone), the region's
// order first, and ambiguous says so.
struct Decision {
    Order order = Order::MonthDayYear;
    bool readsAll = true; // false: no order reads every date
    bool ambiguous = false;
};
Decision decide(const QStringList& texts, Order regionOrder, int referenceYear);

// The order of day, month and year in a pattern such as "dd.MM.yyyy" or a
// region's short date format.
Order orderOf(const QString& pattern);
// A pattern that shows the order to the user: d/M/yyyy, M/d/yyyy, yyyy-MM-dd.
QString patternOf(Order order);

// Whether a form the user gives ("dd.MM.yyyy", "yyyy:MM:dd") is one the
// reader reads as it is written: day, month and year once each, split by
// one of the separators above used twice, or yyyyMMdd; year first only
// with four digits, and so with ":".
bool readsForm(const QString& form);
// The form of an order written with a separator (none: yyyyMMdd), with a
// year of two digits where the reader takes one.
QString formOf(Order order, QChar separator, bool twoDigitYear = false);
// The forms to offer, each order with each separator, the commonest first.
const QStringList& forms();

} // namespace DateReader
