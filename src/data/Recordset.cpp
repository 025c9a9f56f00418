// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recordset.h"

#include "data/Database.h"
#include "data/Schema.h"

#include <QDate>
#include <QDateTime>
#include <QSqlError>
#include <QSqlField>

namespace {

const QString rowIdColumn = QStringLiteral("quillmark_rowid");
// A table is read a page of rows at a time, so that adding a row to a book
// of a million reads no more than that (a server sends a query's rows whole).
// The first page is one row: a recordset opened to add a row reads no more,
// nor does the return to the current row after a write.
constexpr int tablePageRows = 500;

// The value as the column stores it: Yes/No as -1 or 0, dates as ISO text.
QVariant storedValue(const QString& table, const QString& column, const QVariant& value)
{
    if (value.isNull())
        return value;
    if (Schema::isYesNoField(table, column)) {
        const bool yes = value.typeId() == QMetaType::Bool ? value.toBool() : value.toDouble() != 0;
        return yes ? -1 : 0;
    }
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(Qt::ISODate);
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(Qt::ISODate);
    return value;
}

} // namespace

Recordset Recordset::forTable(Database& database, const QString& table)
{
    Recordset recordset;
    recordset.m_database = &database;
    recordset.m_table = Schema::canonicalTable(table);
    if (recordset.m_table.isEmpty()) {
        recordset.fail(Result::TableNotFound, tr("Cannot find the table '%1'.").arg(table));
        return recordset;
    }
    recordset.run();
    // The table's columns, for writes: the query's own, less the row id.
    for (int i = 1; i < recordset.m_record.count(); ++i)
        recordset.m_columns << recordset.m_record.fieldName(i);
    return recordset;
}

Recordset Recordset::forQuery(Database& database, const QString& select, const QVariantList& values)
{
    Recordset recordset;
    recordset.m_database = &database;
    recordset.m_select = select;
    recordset.m_values = values;
    recordset.run();
    return recordset;
}

bool Recordset::fail(Result::Number number, const QString& description)
{
    m_error = Result{number, description};
    return false;
}

bool Recordset::failWith(const Result& error)
{
    m_error = error;
    return false;
}

bool Recordset::run(qint64 fromRowId, int pageRows)
{
    m_open = false;
    m_eof = true;
    if (!m_database || !m_database->isOpen())
        return fail(Result::Other, tr("The database is not open."));

    m_resumeAt = 0;
    m_pageRows = 0;
    m_pageLimit = pageRows;
    // Let go first: the statement may be the same one, to run again.
    m_query.reset();
    bool done = false;
    if (!m_table.isEmpty()) {
        done = m_database->prepare(m_query,
            QStringLiteral("SELECT \"ID\" AS %1, * FROM %2 WHERE \"ID\" >= ? ORDER BY "
                           "\"ID\" LIMIT %3")
                .arg(rowIdColumn, Schema::quoted(m_table))
                .arg(pageRows));
        if (done) {
            m_query->addBindValue(fromRowId);
            done = m_query->exec();
        }
    } else if (m_database->prepare(m_query, m_select)) {
        for (const QVariant& value : std::as_const(m_values))
            m_query->addBindValue(value);
        done = m_query->exec();
    }
    if (!done)
        return failWith(Database::translate(m_query->lastError(), m_database->path()));

    m_record = m_query->record();
    m_fieldIndex.clear();
    for (int i = 0; i < m_record.count(); ++i)
        m_fieldIndex.insert(m_record.fieldName(i).toLower(), i);
    m_open = true;
    m_error = Result::success();
    const bool fetched = fetch();
    if (fromRowId == 0)
        m_empty = m_eof;
    return fetched;
}

bool Recordset::fetch()
{
    if (m_query->next()) {
        m_eof = false;
        if (!m_table.isEmpty()) {
            m_rowId = m_query->value(0).toLongLong();
            ++m_pageRows;
        }
        return true;
    }
    m_eof = true;
    if (m_query->lastError().isValid())
        return failWith(Database::translate(m_query->lastError(), m_database->path()));
    // A full page: the table may go on after it.
    if (!m_table.isEmpty() && m_pageRows == m_pageLimit)
        return run(m_rowId + 1, tablePageRows);
    return true;
}

bool Recordset::resume()
{
    return m_resumeAt == 0 || run(m_resumeAt);
}

bool Recordset::moveFirst()
{
    return run();
}

bool Recordset::moveNext()
{
    if (eof())
        return fail(Result::NoCurrentRecord, tr("No current record."));
    return resume() && fetch();
}

int Recordset::fieldIndex(const QString& field) const
{
    return m_fieldIndex.value(field.trimmed().toLower(), -1);
}

QVariant Recordset::value(const QString& field)
{
    if (eof()) {
        fail(Result::NoCurrentRecord, tr("No current record."));
        return QVariant();
    }
    if (!resume())
        return QVariant();
    const int index = fieldIndex(field);
    if (index < 0 || field.compare(rowIdColumn, Qt::CaseInsensitive) == 0) {
        fail(Result::ItemNotFound, tr("There is no field '%1'.").arg(field));
        return QVariant();
    }
    m_error = Result::success();
    return m_query->value(index);
}

QSqlRecord Recordset::currentRow()
{
    return eof() || !resume() ? QSqlRecord() : m_query->record();
}

bool Recordset::addNew()
{
    if (m_table.isEmpty() || !m_open)
        return fail(Result::Other, tr("Rows can only be added to a table."));
    m_mode = Mode::Adding;
    m_pending.clear();
    return true;
}

bool Recordset::edit()
{
    if (m_table.isEmpty() || !m_open)
        return fail(Result::Other, tr("Only rows of a table can be changed."));
    if (eof())
        return fail(Result::NoCurrentRecord, tr("No current record."));
    m_mode = Mode::Editing;
    m_pending.clear();
    return true;
}

bool Recordset::setValue(const QString& field, const QVariant& value)
{
    if (m_mode == Mode::None)
        return fail(Result::Other, tr("A row must be added or edited first."));
    for (const QString& column : std::as_const(m_columns)) {
        if (column.compare(field.trimmed(), Qt::CaseInsensitive) == 0) {
            m_pending.insert(column, storedValue(m_table, column, value));
            return true;
        }
    }
    return fail(Result::ItemNotFound, tr("There is no field '%1'.").arg(field));
}

bool Recordset::update()
{
    if (m_mode == Mode::None)
        return fail(Result::Other, tr("A row must be added or edited first."));
    const Mode mode = m_mode;
    m_mode = Mode::None;
    const bool wasAtEnd = eof();

    QStringList columns;
    QVariantList values;
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it) {
        columns << Schema::quoted(it.key());
        values << it.value();
    }
    m_pending.clear();

    QString statement;
    if (mode == Mode::Adding) {
        statement = columns.isEmpty()
            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Schema::quoted(m_table))
            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(Schema::quoted(m_table), columns.join(QStringLiteral(", ")),
                      QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    } else {
        if (columns.isEmpty())
            return true;
        statement = QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"ID\" = ?")
                        .arg(Schema::quoted(m_table), columns.join(QStringLiteral(" = ?, ")));
        values << m_rowId;
    }

    // The read statement is finished first: while it runs, SQLite would hold
    // back the commit of this write.
    m_query->finish();
    std::shared_ptr<QSqlQuery> write;
    bool stored = m_database->prepare(write, statement);
    if (stored) {
        for (const QVariant& value : std::as_const(values))
            write->addBindValue(value);
        stored = write->exec();
    }
    const Result error
        = stored ? Result::success() : Database::translate(write->lastError(), m_database->path());
    write->finish();
    write.reset();

    // Back to the row that was current before the write, once it is wanted:
    // a recordset opened to add a row is mostly closed next.
    if (!wasAtEnd)
        m_resumeAt = m_rowId;
    if (!stored)
        return failWith(error);
    if (mode == Mode::Adding)
        m_empty = false;
    return true;
}

void Recordset::close()
{
    if (m_query)
        m_query->finish();
    m_query.reset();
    m_resumeAt = 0;
    m_open = false;
    m_eof = true;
    m_mode = Mode::None;
}
