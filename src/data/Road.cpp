// SPDX-License-Identifier: GPL-3.0-or-later
#include "Road.h"

#include <QStringList>

// The switch has no default, so a compiler can warn when a new road is given no word. Closing
// leaves the switch for the last return, which a value outside the enum would reach too.
QString ChangeTrail::roadName(Road road)
{
    switch (road) {
    case Road::Recording:
        return QStringLiteral("recording");
    case Road::Grid:
        return QStringLiteral("grid");
    case Road::Import:
        return QStringLiteral("import");
    case Road::Undo:
        return QStringLiteral("undo");
    case Road::Archive:
        return QStringLiteral("archive");
    case Road::Purge:
        return QStringLiteral("purge");
    case Road::Restore:
        return QStringLiteral("restore");
    case Road::Move:
        return QStringLiteral("move");
    case Road::Options:
        return QStringLiteral("options");
    case Road::Closing:
        break;
    }
    return QStringLiteral("closing");
}

QString ChangeTrail::wholeBookRoads()
{
    QStringList names;
    // Each word is quoted so that the list fits between the parentheses of an SQL IN.
    for (const auto road : {Road::Restore, Road::Move})
        names << QLatin1Char('\'') + roadName(road) + QLatin1Char('\'');
    return names.join(QStringLiteral(", "));
}

// Purge is bulk without being in wholeBookRoads, as it replaces only part of the book.
bool ChangeTrail::isBulk(Road road)
{
    return road == Road::Purge || road == Road::Restore || road == Road::Move;
}
