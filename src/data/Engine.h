// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Schema.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <memory>

class QSqlError;

// How an operation uses the book.
enum class BookAccess {
    // Reads and writes; a book of an older version is brought up to date.
    ReadWrite,
    // Reads only, and leaves the book exactly as it is (a backup copy).
    ReadOnly,
};

// What the two places a book can live in do differently: the book file
// (SQLite) and a database on a PostgreSQL server. One of each exists; a
// book's location says which it lives in. Everything else the program says
// to a book reads the same to both.
class Engine {
public:
    virtual ~Engine() = default;

    // The engine of the book at location: a server location or a file.
    static const Engine& of(const QString& location);

    // The statements of the tables and of each step of the versions are
    // written per engine (Schema, SchemaUpgrade).
    virtual Schema::Engine kind() const = 0;

    // Opens a connection to the book at location under name, ready for an
    // operation: checked, and with ReadWrite brought up to date. An engine
    // that keeps connections may set name to one kept from an earlier use.
    virtual Result connect(QString& name, const QString& location, BookAccess access) const = 0;
    // Ends an operation's use of the connection: the file is closed, a
    // server connection kept for the next use. The name is not used again.
    virtual void release(const QString& name, const QString& location) const = 0;
    // A query on the connection name for a statement sent as it is, which
    // reads its rows as the engine reads them best while other statements
    // may run on the connection beside it.
    virtual std::shared_ptr<QSqlQuery> plainQuery(const QString& name) const = 0;
    // Sets query to statement prepared on the connection name; false when
    // it cannot be (see the query's lastError()).
    virtual bool prepare(
        const QString& name, std::shared_ptr<QSqlQuery>& query, const QString& statement) const = 0;

    // A failure of this engine in the user's words, with the engine's own
    // detail where it helps; location is the book's.
    virtual Result translate(const QSqlError& error, const QString& location) const = 0;

    // Starts a transaction that holds the book for writing from its first
    // statement, so two writers never both read and then both write.
    virtual QString beginWrite() const = 0;
    // The same, and no other program's exclusive write runs beside it until
    // it ends: what it read stays true until it commits.
    virtual QStringList beginExclusiveWrite() const = 0;
    // A read-only transaction whose reads all see the book as it was at its
    // first: a copy made in it is whole even while others write.
    virtual QString beginSnapshot() const = 0;
    // The LIKE that ignores letter case.
    virtual QString caseBlindLike() const = 0;

    // Tells the book's triggers by which road (ChangeTrail::roadName) the
    // changes that follow on the connection name are made, for its trail;
    // inTransaction: whether a transaction is under way. The file keeps the
    // road in the book, and may only be told inside a write transaction,
    // which forgetRoad() must end; a server's session keeps it, and a bulk
    // road only until the transaction under way ends.
    virtual bool tellRoad(
        const QString& name, const QString& road, bool bulk, QSqlError& error) const = 0;
    // The statement that forgets the road before a write transaction ends;
    // none on a server.
    virtual QString forgetRoad() const = 0;

private:
    static const Engine& server();
};
