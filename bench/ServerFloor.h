// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QSet>
#include <QString>

struct pg_conn;

// A throw-away PostgreSQL server for the benchmark on a local socket, every
// commit synced to the disk as on a real server; stopped and removed again
// when the object goes.
class BenchServer final {
public:
    BenchServer();
    ~BenchServer();
    Q_DISABLE_COPY_MOVE(BenchServer)

    // Why the server did not start or a book could not be made; empty when
    // all went well.
    QString failure() const { return m_failure; }

    // A new server book, the database name, holding the rows of a book file
    // (none for an empty name): the program makes the book, COPY brings the
    // rows in and the day sums are made afresh. Returns its location, or an
    // empty text (see failure).
    QString newBook(const QString& name, const QString& file);
    // The book at location emptied and filled again with the file's rows.
    bool refill(const QString& location, const QString& file);

private:
    bool run(const QString& location, const QString& sql);
    bool copyRows(pg_conn* connection, const QString& file);

    QString m_folder;
    QString m_serverLocation;
    QString m_failure;
};

// The same work as the program's operations on a server book, written
// straight against libpq on one connection kept open, as the program keeps
// its own: the floor each server figure is compared with.
class ServerFloor final {
public:
    explicit ServerFloor(const QString& location);
    ~ServerFloor();
    Q_DISABLE_COPY_MOVE(ServerFloor)

    // The options row, both year sums, then the two category lists.
    void startUp(QDate today);
    // The current year's sums.
    void yearSums(QDate today);
    // What a recording must send: one single-row insert, committed, then
    // the two category lists and the year's sums the window shows anew.
    void record(QDate today);

private:
    void drain(const char* sql, const QList<QByteArray>& values = {});
    void sums(QDate first, QDate last);
    void lists();

    pg_conn* m_connection = nullptr;
    QSet<QByteArray> m_prepared;
};
