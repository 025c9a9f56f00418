#pragma once

#include "common/Result.h"
#include "data/Recordset.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// One open use of the program's database file. Every operation opens the
// file, does its reads or writes and closes it again, so that nothing holds
// the file between user actions and it can be copied in between.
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

    // Turns an SQLite failure into the layer's error.
    static Result translate(const QSqlError& error, const QString& path);

private:
    bool fail(Result error);
    bool setDurability();

    QString m_connectionName;
    QString m_path;
    bool m_open = false;
    int m_rowsAffected = 0;
    Result m_error;
};
