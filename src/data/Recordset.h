// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class Database;

// Rows of a table or of a SELECT, read one at a time from the first to the
// last. Field names are matched without regard to letter case. A table
// recordset also adds rows (addNew, setValue, update) and changes the
// current one (edit, setValue, update).
class Recordset final {
    Q_DECLARE_TR_FUNCTIONS(Recordset)

public:
    Recordset() = default;
    Recordset(Recordset&&) = default;
    Recordset& operator=(Recordset&&) = default;
    Q_DISABLE_COPY(Recordset)

    bool isOpen() const { return m_open; }
    bool eof() const { return !m_open || m_eof; }
    // True when the recordset holds no row at all (both ends meet).
    bool bof() const { return !m_open || m_empty; }

    bool moveFirst();
    bool moveNext();

    // The value of a field of the current row; an invalid QVariant and an
    // error when there is no current row or no such field.
    QVariant value(const QString& field);
    // Every field of the current row with its value; empty without a row.
    QSqlRecord currentRow();

    bool addNew();
    bool edit();
    bool setValue(const QString& field, const QVariant& value);
    bool update();
    void cancelUpdate() { m_mode = Mode::None; }

    void close();

    const Result& lastError() const { return m_error; }

private:
    friend class Database;
    enum class Mode { None, Adding, Editing };

    static Recordset forTable(Database& database, const QString& table);
    static Recordset forQuery(
        Database& database, const QString& select, const QVariantList& values);

    // The table's rows from fromRowId on, pageRows of them at first.
    bool run(qint64 fromRowId = 0, int pageRows = 1);
    bool fetch();
    bool resume();
    bool fail(Result::Number number, const QString& description);
    bool failWith(const Result& error);
    int fieldIndex(const QString& field) const;

    Database* m_database = nullptr;
    QString m_table; // empty for a SELECT
    QString m_select;
    QVariantList m_values;
    // Shared with the book's kept statements on a server.
    std::shared_ptr<QSqlQuery> m_query;
    QSqlRecord m_record;
    QHash<QString, int> m_fieldIndex; // lower-case name -> index in m_record
    QStringList m_columns; // the table's columns, for writes
    qint64 m_rowId = 0;
    qint64 m_resumeAt = 0; // the row to read again after a write; 0 for none
    int m_pageRows = 0; // rows of the table read by the current page's query
    int m_pageLimit = 0; // the most rows the current page's query reads
    bool m_open = false;
    bool m_eof = true;
    bool m_empty = true;
    Mode m_mode = Mode::None;
    QHash<QString, QVariant> m_pending; // canonical column -> value
    Result m_error;
};
