// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryKey.h"

#include <QUuid>

// Hands out one random key per entry text, kept until the text changes.
QString EntryKey::forEntry(const QString& what)
{
    if (what != m_what) {
        m_what = what;
        m_key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }
    return m_key;
}
