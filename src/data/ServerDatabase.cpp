// SPDX-License-Identifier: GPL-3.0-or-later
// The book on a PostgreSQL server: opening it, its tables made or checked,
// and the server's failures in words.
#include "Database.h"

#include "common/Logging.h"
#include "data/DeliveredDatabase.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/ServerConnections.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Makes the tables in an empty database, or brings a book already there up
// to this version (a newer one is refused). Two workstations starting at once on an empty database
// wait for each other on the lock: one makes the tables, the other finds them.
Result bringUpToDate(QSqlDatabase& db, const QString& location)
{
    QSqlQuery query(db);
    const auto failed = [&] {
        const Result cause = Database::translate(query.lastError(), location);
        query.exec(QStringLiteral("ROLLBACK"));
        return cause;
    };
    if (!query.exec(QStringLiteral("BEGIN"))
        || !query.exec(
            QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(Schema::applicationId))
        || !query.exec(QStringLiteral("SELECT to_regclass('\"%1\"') IS NOT NULL")
                           .arg(Schema::serverVersionTable()))
        || !query.next())
        return failed();
    if (query.value(0).toBool()) {
        query.exec(QStringLiteral("ROLLBACK"));
        return SchemaUpgrade::bringUpToDate(db, Schema::Engine::PostgreSQL, location);
    }
    // An empty database, or one holding other tables than a book's.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                   "WHERE table_schema = current_schema()"))
        || !query.next())
        return failed();
    if (query.value(0).toInt() != 0) {
        query.exec(QStringLiteral("ROLLBACK"));
        return {Result::NotQuillmarkDatabase,
            Database::tr("The database %1 holds other tables than a Quillmark book's.")
                .arg(BookLocation::describe(location))};
    }
    if (!SchemaUpgrade::actAsBookOwner(query))
        return failed();
    QStringList statements = Schema::serverStatements();
    statements << QStringLiteral("CREATE TABLE \"%1\" (\"Version\" INTEGER NOT NULL)")
                      .arg(Schema::serverVersionTable())
               << QStringLiteral("INSERT INTO \"%1\" VALUES (%2)")
                      .arg(Schema::serverVersionTable())
                      .arg(Schema::version);
    for (const QString& statement : statements) {
        if (!query.exec(statement))
            return failed();
    }
    // A new book starts as the delivered one: its categories and options.
    if (const Result started = DeliveredDatabase::addStartingRows(db); started.isError()) {
        query.exec(QStringLiteral("ROLLBACK"));
        return started;
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed();
    qCInfo(logData) << "made a new book in" << BookLocation::describe(location);
    return Result::success();
}

} // namespace

bool Database::openServer(const ServerBook& book, Access access)
{
    m_engine = Schema::Engine::PostgreSQL;
    // A connection kept from an earlier use has its book checked already.
    if (const QString kept = ServerConnections::take(m_path); !kept.isEmpty()) {
        m_connectionName = kept;
        if (access == Access::ReadOnly) {
            QSqlQuery query(connection());
            if (!query.exec(
                    QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"))) {
                const Result error = translateServer(query.lastError(), m_path);
                query = QSqlQuery();
                close();
                return fail(error);
            }
        }
        m_open = true;
        return true;
    }
    Result opened = Result::success();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
        db.setHostName(book.host);
        db.setPort(book.port);
        db.setDatabaseName(book.database);
        db.setUserName(book.user);
        // A password the user typed at start-up; otherwise libpq reads
        // ~/.pgpass, PGPASSWORD or a service file.
        db.setPassword(BookLocation::rememberedPassword(m_path));
        db.setConnectOptions(
            QStringLiteral("sslmode=%1;connect_timeout=10;application_name=Quillmark")
                .arg(book.tlsMode));
        // Notices ("no transaction in progress") are not the user's business.
        if (!db.open())
            opened = translateServer(db.lastError(), m_path);
        else if (QSqlQuery quiet(db);
                 !quiet.exec(QStringLiteral("SET client_min_messages TO error")))
            opened = translateServer(quiet.lastError(), m_path);
    }
    if (opened.isError()) {
        close();
        return fail(opened);
    }
    Result ready = Result::success();
    {
        QSqlDatabase db = connection();
        QSqlQuery query(db);
        if (access == Access::ReadOnly
            && !query.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")))
            ready = translateServer(query.lastError(), m_path);
        else
            ready = bringUpToDate(db, m_path);
    }
    if (ready.isError()) {
        close();
        return fail(ready);
    }
    m_open = true;
    return true;
}

Result Database::translateServer(const QSqlError& error, const QString& location)
{
    // The server's SQLSTATE: its class (first two characters) says enough.
    const QString state = error.nativeErrorCode();
    const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString book = BookLocation::describe(location);
    // A failed connection comes without a state, its reason in libpq's words.
    const bool noDatabase = state == QLatin1String("3D000")
        || (state.isEmpty() && detail.contains(QLatin1String("database"))
            && detail.contains(QLatin1String("does not exist")));
    const bool refused = state.startsWith(QLatin1String("28"))
        || (state.isEmpty()
            && (detail.contains(QLatin1String("authentication failed"))
                || detail.contains(QLatin1String("no password supplied"))
                || (detail.contains(QLatin1String("role"))
                    && detail.contains(QLatin1String("does not exist")))));
    if (noDatabase)
        return {Result::FileNotFound, tr("The server has no database for %1.").arg(book)};
    if (refused)
        return {Result::LoginRefused,
            tr("The server refused the user name or password for %1: %2")
                .arg(book, detail.trimmed())};
    if (state == QLatin1String("42501"))
        return {Result::ReadOnly,
            tr("The server's user has no right to do this in %1: %2").arg(book, detail.trimmed())};
    if (state.startsWith(QLatin1String("40")) || state == QLatin1String("55P03"))
        return {Result::FileInUse,
            tr("'%1' is in use by another program. Please try again.").arg(book)};
    if (state == QLatin1String("23514") && detail.contains(QStringLiteral("_size")))
        return {Result::FieldTooSmall,
            tr("The field is too small to accept the amount of data you attempted to add.")};
    if (state.startsWith(QLatin1String("23")) || state.startsWith(QLatin1String("22")))
        return {Result::ValidationRule,
            tr("The value is not allowed in this field (%1).").arg(detail.trimmed())};
    if (state == QLatin1String("42P01"))
        return {Result::TableNotFound, detail.trimmed()};
    if (state == QLatin1String("53100"))
        return {Result::DiskFull, tr("The server has no space left for %1.").arg(book)};
    // No state: the server could not be reached or the connection was lost.
    if (state.isEmpty() || state.startsWith(QLatin1String("08"))
        || state.startsWith(QLatin1String("57")))
        return {Result::CannotOpen,
            tr("The server of %1 cannot be reached: %2").arg(book, detail.trimmed())};
    return {Result::Other, QStringLiteral("%1: %2").arg(book, detail.trimmed())};
}
