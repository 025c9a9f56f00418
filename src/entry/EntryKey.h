// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The key a typed entry is recorded under, which the book keeps once. A
// server that went away may have stored an entry and lost only the answer:
// tried again unchanged, the entry keeps its key and the book does not store
// it a second time. A stored entry, or one changed since, takes a new key.
class EntryKey {
public:
    // The key for the entry that what describes (its fields in one text).
    QString forEntry(const QString& what);
    // The entry was stored: the next one is another.
    void stored() { m_what.clear(); }

private:
    QString m_what;
    QString m_key;
};
