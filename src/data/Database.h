// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/Engine.h"
#include "data/Road.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// One operation's use of the program's book: its database file, or its
// database on a PostgreSQL server when the location is a server's
// (BookLocation). Opened by Book::use for the operation and closed after it,
// so that nothing holds the file between user actions and it can be copied
// in between. Only the stores of this folder say what it runs.
//
// Opening never creates a file: a missing one is error 3024. A file that is
// not a healthy Quillmark database is refused with another error number.
class Database final {
    Q_DECLARE_TR_FUNCTIONS(Database)

public:
    using Access = BookAccess;

    // One row of a select, its fields found by name without regard to
    // letter case.
    class Row {
    public:
        explicit Row(const QSqlQuery& query)
            : m_query(query)
        {
        }
        QVariant value(int column) const { return m_query.value(column); }
        QVariant value(const QString& field) const;
        // Every field with its value.
        QSqlRecord record() const { return m_query.record(); }

    private:
        const QSqlQuery& m_query;
        // The fields' names, read at the first use of one: a server's driver
        // asks the server for the tables behind them.
        mutable QSqlRecord m_fields;
    };

    Database();
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    Result open(const QString& location, Access access = Access::ReadWrite);
    void close();

    QString path() const { return m_path; }
    // The engine the open book lives in.
    const Engine& engine() const { return *m_engine; }

    // A statement with bound values; rowsAffected, when given, is set to the
    // number of rows it changed.
    Result execute(
        const QString& statement, const QVariantList& values = {}, int* rowsAffected = nullptr);
    // Calls each for every row a SELECT (or a statement RETURNING rows)
    // gives, in its order.
    Result select(const QString& statement, const QVariantList& values,
        const std::function<void(const Row&)>& each);
    Result select(const QString& statement, const std::function<void(const Row&)>& each)
    {
        return select(statement, {}, each);
    }

    // The changes that follow are made by road, as the book's trail
    // records them (ChangeTrail). On the file the road reaches the book with
    // the next write transaction (at once inside one); a bulk road must be
    // told inside its transaction.
    Result setRoad(ChangeTrail::Road road);
    // Runs work, its changes made by road: in a write transaction of its
    // own unless one is under way, where the engine needs one for the road
    // (the file) or work's statements must stand or fall together (several);
    // committed when work succeeds, undone when it fails.
    Result change(
        ChangeTrail::Road road, const std::function<Result()>& work, bool several = false);

    // The transactions of the engine (see Engine).
    Result beginWrite();
    Result beginExclusiveWrite();
    Result beginSnapshot();
    Result commit();
    // Undoes the transaction under way, if any.
    void rollback();

    QSqlDatabase connection() const;
    // A failure of this book's engine in the layer's words.
    Result failure(const QSqlError& error) const { return m_engine->translate(error, m_path); }

private:
    Result notOpen() const;
    // Sets query to the statement prepared on this book's connection; on a
    // server, the one kept with the connection from an earlier use of the
    // same text. False when it cannot be prepared (see query's lastError()).
    bool prepare(std::shared_ptr<QSqlQuery>& query, const QString& statement);
    // Runs statement with values into query; false when it failed (see the
    // query's lastError()).
    bool run(
        std::shared_ptr<QSqlQuery>& query, const QString& statement, const QVariantList& values);

    // The file keeps the road in the book, so only a write transaction may
    // tell it; a server's session keeps it by itself.
    bool roadLivesInBook() const { return !m_engine->forgetRoad().isEmpty(); }
    // Begins a transaction with statements; a write one tells the road.
    Result begin(const QStringList& statements, bool writing);
    Result tellRoad();

    QString m_connectionName;
    QString m_path;
    bool m_open = false;
    bool m_inTransaction = false;
    std::optional<ChangeTrail::Road> m_road;
    bool m_roadInBook = false; // the file holds it until the transaction ends
    const Engine* m_engine = nullptr;
};
