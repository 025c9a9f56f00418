// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/BookLocation.h"
#include "data/Recordset.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// One open use of the program's book: its database file, or its database on
// a PostgreSQL server when the path is a server location (BookLocation).
// Every operation opens the book, does its reads or writes and closes it
// again, so that nothing holds the file between user actions and it can be
// copied in between.
//
// Opening never creates a file: a missing one is error 3024. A file that is
// not a healthy Quillmark database is refused with another error number.
class Database final {
    Q_DECLARE_TR_FUNCTIONS(Database)

public:
    Database();
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    enum class Access {
        // Reads and writes; a file of an older version is brought up to date.
        ReadWrite,
        // Reads only, and leaves the file exactly as it is (a backup copy).
        ReadOnly,
    };

    bool open(const QString& path, Access access = Access::ReadWrite);
    bool isOpen() const { return m_open; }
    void close();

    const Result& lastError() const { return m_error; }
    QString path() const { return m_path; }

    // A recordset on a whole table, in the order the rows were added,
    // positioned on its first row; rows can be added and changed.
    Recordset openTable(const QString& table);
    // A read-only recordset on a SELECT statement with bound values.
    Recordset openQuery(const QString& select, const QVariantList& values = {});
    // An UPDATE or DELETE statement with bound values.
    bool execute(const QString& statement, const QVariantList& values = {});
    // How many rows the last successful execute changed.
    int rowsAffected() const { return m_rowsAffected; }

    QSqlDatabase connection() const;
    // Sets query to the statement prepared on this book's connection; on a
    // server, the one kept with the connection from an earlier use of the
    // same text. False when it cannot be prepared (see query's lastError()).
    bool prepare(std::shared_ptr<QSqlQuery>& query, const QString& statement);

    // Turns a failure of the file's or the server's engine into the layer's
    // error; path is the book's location.
    static Result translate(const QSqlError& error, const QString& path);

    // The engine the open book lives in.
    Schema::Engine engine() const { return m_engine; }

private:
    bool fail(Result error);
    bool setDurability();
    bool openServer(const ServerBook& book, Access access);
    static Result translateServer(const QSqlError& error, const QString& location);

    QString m_connectionName;
    QString m_path;
    bool m_open = false;
    Schema::Engine m_engine = Schema::Engine::SQLite;
    int m_rowsAffected = 0;
    Result m_error;
};
