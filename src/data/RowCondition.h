// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariantList>

// A condition on the rows of a table, compiled from a report's formula, with
// its values bound in order. Outside the data layer it is passed along and
// joined with others, never read.
struct RowCondition {
    QString sql; // with ? for each value; empty: every row
    QVariantList values;

    // The rows that meet either condition, or both.
    RowCondition orElse(const RowCondition& other) const;
    // The rows that meet both.
    RowCondition andAlso(const RowCondition& other) const;
    // The condition as SQL that both engines read as true or false.
    QString text() const;
};
