// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QObject>
#include <QTimer>

#include <memory>

class Database;

// Tells the windows that the book's rows changed, whoever changed them: a
// server book's triggers notify every workstation listening, and one
// connection of the program's listens for as long as it runs. Nobody tells of
// a file's changes; the windows read it again when they become active.
class BookChanges final : public QObject {
    Q_OBJECT
public:
    explicit BookChanges(QObject* parent = nullptr);
    ~BookChanges() override;

    // Listens to the book at location from now on, and to no other; a file
    // stops the listening.
    Result listen(const QString& location);
    bool isListening() const;

Q_SIGNALS:
    // Once for a burst of changes (an import is one).
    void changed();

private:
    void stop();

    std::unique_ptr<Database> m_listening;
    QTimer m_burst;
};
