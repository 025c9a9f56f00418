// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QObject>
#include <QTimer>

#include <memory>

// Tells the windows that the book's rows changed, whoever changed them: a
// server book's triggers notify every workstation listening, and one
// connection of the program's listens for as long as it runs, in a thread of
// its own so that connecting costs the windows nothing. Nobody tells of a
// file's changes; the windows read it again when they become active.
class BookChanges final : public QObject {
    Q_OBJECT
public:
    explicit BookChanges(QObject* parent = nullptr);
    ~BookChanges() override;

    // Listens to the book at location from now on, and to no other; a file
    // stops the listening. The listening starts in the background: changes
    // are told from when isListening() is true, and once then, for what
    // may have changed before.
    Result listen(const QString& location);
    bool isListening() const;

Q_SIGNALS:
    // Once for a burst of changes (an import is one).
    void changed();

private:
    struct Listening;
    void stop();

    std::unique_ptr<Listening> m_listening;
    QTimer m_burst;
};
