// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database.h"

#include "data/DatabaseFile.h"
#include "data/SchemaUpgrade.h"
#include "data/ServerConnections.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

namespace {

constexpr int busyTimeoutMs = 2000;

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("quillmark-%1").arg(++counter);
}

// A file: URI with mode=rw or ro, so that SQLite never creates a missing file.
QString openUri(const QString& path, Database::Access access)
{
    // SQLite takes the URI's path as it is: no "..", no "." left in it.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)
        + (access == Database::Access::ReadOnly ? QStringLiteral("?mode=ro")
                                                : QStringLiteral("?mode=rw"));
}

bool folderIsWritable(const QString& path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

} // namespace

Database::Database()
    : m_connectionName(nextConnectionName())
{
}

Database::~Database()
{
    close();
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Database::fail(Result error)
{
    m_error = std::move(error);
    return false;
}

bool Database::open(const QString& path, Access access)
{
    close();
    m_path = path;
    m_engine = Schema::Engine::SQLite;
    if (BookLocation::isServer(path)) {
        const std::optional<ServerBook> book = BookLocation::server(path);
        if (!book)
            return fail({Result::CannotOpen,
                tr("'%1' is not a server book's location that Quillmark can read.").arg(path)});
        return openServer(*book, access);
    }
    m_error = DatabaseFile::inspect(path);
    if (m_error.isError())
        return false;

    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(openUri(path, access));
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open()) {
            const Result error = translate(db.lastError(), path);
            close();
            return fail(error);
        }
    }
    if (!setDurability()) {
        const Result error = m_error;
        close();
        return fail(error);
    }
    if (access == Access::ReadWrite) {
        QSqlDatabase db = connection();
        if (const Result upgraded = SchemaUpgrade::bringUpToDate(db, Schema::Engine::SQLite, path);
            upgraded.isError()) {
            close();
            return fail(upgraded);
        }
    }
    m_open = true;
    return true;
}

bool Database::setDurability()
{
    // Every write reaches the disk before it is reported stored.
    QSqlQuery query(connection());
    if (!query.exec(QStringLiteral("PRAGMA synchronous=FULL")))
        return fail(translate(query.lastError(), m_path));
    return true;
}

void Database::close()
{
    m_open = false;
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    // A server connection that was opened is kept for the next use.
    if (m_engine == Schema::Engine::PostgreSQL
        && QSqlDatabase::database(m_connectionName, false).isOpen()) {
        ServerConnections::giveBack(m_connectionName, m_path);
        m_connectionName = nextConnectionName();
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool Database::prepare(std::shared_ptr<QSqlQuery>& query, const QString& statement)
{
    if (m_engine == Schema::Engine::PostgreSQL)
        return ServerConnections::prepare(m_connectionName, query, statement);
    query = std::make_shared<QSqlQuery>(connection());
    query->setForwardOnly(true);
    return query->prepare(statement);
}

Recordset Database::openTable(const QString& table)
{
    Recordset recordset = Recordset::forTable(*this, table);
    m_error = recordset.lastError();
    return recordset;
}

Recordset Database::openQuery(const QString& select, const QVariantList& values)
{
    Recordset recordset = Recordset::forQuery(*this, select, values);
    m_error = recordset.lastError();
    return recordset;
}

bool Database::execute(const QString& statement, const QVariantList& values)
{
    if (!m_open)
        return fail({Result::Other, tr("The database is not open.")});
    std::shared_ptr<QSqlQuery> query;
    bool done = false;
    // A server prepares only reads and writes of rows: a statement without
    // values (BEGIN, a change of the tables) is sent as it is.
    if (values.isEmpty()) {
        query = std::make_shared<QSqlQuery>(connection());
        done = query->exec(statement);
    } else if (prepare(query, statement)) {
        for (const QVariant& value : values)
            query->addBindValue(value);
        done = query->exec();
    }
    if (!done)
        return fail(translate(query->lastError(), m_path));
    m_rowsAffected = query->numRowsAffected();
    query->finish();
    m_error = Result::success();
    return true;
}

Result Database::translate(const QSqlError& error, const QString& path)
{
    if (BookLocation::isServer(path))
        return translateServer(error, path);
    const int extended = error.nativeErrorCode().toInt();
    const int code = extended & 0xff;
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return {Result::FileInUse,
            tr("'%1' is in use by another program. Please try again.").arg(path)};
    case 8: // SQLITE_READONLY
        // SQLITE_READONLY_DIRECTORY: SQLite keeps a journal beside the file
        // while it writes, so the folder must be writable too.
        if (extended == 1544 || !folderIsWritable(path))
            return {Result::ReadOnly,
                tr("Cannot update '%1': its folder %2 cannot be written to, and "
                   "Quillmark needs to keep a journal file there while it writes.")
                    .arg(path, QFileInfo(path).absolutePath())};
        return {Result::ReadOnly, tr("Cannot update '%1': the file is read-only.").arg(path)};
    case 11: // SQLITE_CORRUPT
        return {Result::Damaged, tr("'%1' is damaged: %2.").arg(path, detail)};
    case 13: // SQLITE_FULL
        return {Result::DiskFull, tr("There is not enough space on the disk for '%1'.").arg(path)};
    case 14: // SQLITE_CANTOPEN
        return {Result::CannotOpen, tr("Cannot open '%1': %2.").arg(path, detail)};
    case 19: // SQLITE_CONSTRAINT
        if (detail.contains(QStringLiteral("_size")))
            return {Result::FieldTooSmall,
                tr("The field is too small to accept the amount of data you "
                   "attempted to add.")};
        return {
            Result::ValidationRule, tr("The value is not allowed in this field (%1).").arg(detail)};
    case 26: // SQLITE_NOTADB
        return {
            Result::NotQuillmarkDatabase, tr("'%1' is not a Quillmark database file.").arg(path)};
    default:
        break;
    }
    if (detail.contains(QStringLiteral("no such table")))
        return {Result::TableNotFound, detail};
    return {Result::Other, QStringLiteral("'%1': %2.").arg(path, detail)};
}
