// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// A link to a server book with a delay, as a shop's network to a server in
// the back office or across town would have: a proxy on a local port that
// passes every byte on to the test server's socket, holding each for half
// the delay on the way there and half on the way back. It counts the round
// trips the program makes: each time the program sends after the server's
// last answer.
class DelayedLink final {
public:
    // location: a server book on a local socket; roundTripMs: the delay of
    // one round trip.
    DelayedLink(const QString& location, int roundTripMs);
    ~DelayedLink();
    Q_DISABLE_COPY_MOVE(DelayedLink)

    // The same book reached through the link; empty when the link did not start.
    QString location() const { return m_location; }

    int roundTrips() const { return m_roundTrips.load(); }
    void resetCount() { m_roundTrips = 0; }

private:
    QThread m_thread;
    QString m_location;
    std::atomic<int> m_roundTrips{0};
};
