// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowCondition.h"

// Joins SQL texts and their bound values in the same left-to-right order, so each ? still meets
// its own value.
RowCondition RowCondition::orElse(const RowCondition& other) const
{
    // Either side being empty already admits every row, so the union does too.
    if (sql.isEmpty() || other.sql.isEmpty())
        return {};
    return {QStringLiteral("((%1) OR (%2))").arg(sql, other.sql), values + other.values};
}

RowCondition RowCondition::andAlso(const RowCondition& other) const
{
    // An empty side narrows nothing, so the other stands alone.
    if (sql.isEmpty())
        return other;
    if (other.sql.isEmpty())
        return *this;
    return {QStringLiteral("((%1) AND (%2))").arg(sql, other.sql), values + other.values};
}

QString RowCondition::text() const
{
    // A server refuses a bare number where a condition belongs.
    return sql.isEmpty() ? QStringLiteral("(1 = 1)") : QStringLiteral("(%1)").arg(sql);
}
