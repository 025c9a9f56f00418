// SPDX-License-Identifier: GPL-3.0-or-later
// The book on a PostgreSQL server: opening it, its tables made or checked,
// its connections kept between uses, and the server's failures in words.
#include "Engine.h"

#include "common/Logging.h"
#include "data/BookIdentity.h"
#include "data/BookLocation.h"
#include "data/BookOwner.h"
#include "data/ChangeTrail.h"
#include "data/DeliveredDatabase.h"
#include "data/NewBook.h"
#include "data/Refusals.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/ServerConnections.h"
#include "data/ServerRoads.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Makes the tables in an empty database, or brings a book already there up
// to this version (a newer one is refused). Two workstations starting at
// once on an empty database wait for each other on the lock: one makes the
// tables, the other finds them.
Result bringUpToDate(QSqlDatabase& db, const Engine& engine, const QString& location)
{
    QSqlQuery query(db);
    // A book of this version, as nearly every opening finds, in one round
    // trip; anything else is looked at under the lock.
    if (query.exec(
            QStringLiteral("SELECT \"Version\" FROM \"%1\"").arg(Schema::serverVersionTable()))
        && query.next() && query.value(0).toInt() == Schema::version)
        return Result::success();
    const auto failed = [&] {
        const Result cause = engine.translate(query.lastError(), location);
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
        return SchemaUpgrade::bringUpToDate(db, engine, location);
    }
    // An empty database, or one holding other tables than a book's.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                   "WHERE table_schema = current_schema()"))
        || !query.next())
        return failed();
    if (query.value(0).toInt() != 0) {
        query.exec(QStringLiteral("ROLLBACK"));
        return {Result::NotQuillmarkDatabase,
            QCoreApplication::translate(
                "Database", "The database %1 holds other tables than a Quillmark book's.")
                .arg(BookLocation::describe(location))};
    }
    // Made as its owner, the workstations apart.
    if (const Result owner = BookOwner::actAsOwner(query, engine, location, true);
        owner.isError()) {
        query.exec(QStringLiteral("ROLLBACK"));
        return owner;
    }
    QStringList statements = NewBook::serverStatements();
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
    if (!query.exec(BookIdentity::madeNowStatement(Schema::Engine::PostgreSQL)))
        return failed();
    // A new book's trail starts empty: the starting rows are no change.
    for (const QString& statement : ChangeTrail::triggerStatements(Schema::Engine::PostgreSQL)
            + ServerRoads::statements() + BookOwner::rightsStatements()) {
        if (!query.exec(statement))
            return failed();
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed();
    qCInfo(logData) << "made a new book in" << BookLocation::describe(location);
    return Result::success();
}

// Read-only for the operation; the next use of a kept connection writes
// again (ServerConnections).
Result readOnly(const QSqlDatabase& db, const Engine& engine, const QString& location)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY")))
        return engine.translate(query.lastError(), location);
    return Result::success();
}

class ServerEngine final : public Engine {
    Q_DECLARE_TR_FUNCTIONS(Database)

public:
    Schema::Engine kind() const override { return Schema::Engine::PostgreSQL; }

    Result connect(QString& name, const QString& location, BookAccess access) const override
    {
        const std::optional<ServerBook> book = BookLocation::server(location);
        if (!book)
            return {Result::CannotOpen,
                tr("'%1' is not a server book's location that Quillmark can read.").arg(location)};
        // A connection kept from an earlier use has its book checked already.
        if (const QString kept = ServerConnections::take(location); !kept.isEmpty()) {
            name = kept;
            return access == BookAccess::ReadOnly
                ? readOnly(QSqlDatabase::database(name, false), *this, location)
                : Result::success();
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(book->host);
        db.setPort(book->port);
        db.setDatabaseName(book->database);
        db.setUserName(book->user);
        // A password the user typed at start-up; otherwise libpq reads
        // ~/.pgpass, PGPASSWORD or a service file.
        db.setPassword(BookLocation::rememberedPassword(location));
        // Notices ("no transaction in progress") are not the user's business;
        // said when connecting, they cost no statement of their own.
        db.setConnectOptions(QStringLiteral("sslmode=%1;connect_timeout=10;"
                                            "application_name=Quillmark;"
                                            "options='-c client_min_messages=error'")
                                 .arg(book->tlsMode));
        if (!db.open())
            return translate(db.lastError(), location);
        Result ready = access == BookAccess::ReadOnly ? readOnly(db, *this, location)
                                                      : bringUpToDate(db, *this, location);
        if (!ready.isError() && access != BookAccess::ReadOnly) {
            if (const QSqlError unclaimed = BookIdentity::claim(db, Schema::Engine::PostgreSQL);
                unclaimed.isValid())
                ready = translate(unclaimed, location);
        }
        // A connection to a book that cannot be used is not kept.
        if (ready.isError())
            db.close();
        return ready;
    }

    void release(const QString& name, const QString& location) const override
    {
        // A connection that was opened is kept for the next use.
        if (QSqlDatabase::database(name, false).isOpen()) {
            ServerConnections::giveBack(name, location);
            return;
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::shared_ptr<QSqlQuery> plainQuery(const QString& name) const override
    {
        // Its rows come whole, so the connection is free again at once (the
        // program reads a page of rows at a time).
        return std::make_shared<QSqlQuery>(QSqlDatabase::database(name, false));
    }

    bool prepare(const QString& name, std::shared_ptr<QSqlQuery>& query,
        const QString& statement) const override
    {
        return ServerConnections::prepare(name, query, statement);
    }

    Result translate(const QSqlError& error, const QString& location) const override;

    // A server's rows are locked as they are written.
    QString beginWrite() const override { return QStringLiteral("BEGIN"); }
    QStringList beginExclusiveWrite() const override
    {
        // Released by the commit or the rollback.
        return {beginWrite(), QStringLiteral("SELECT pg_advisory_xact_lock(7510222601)")};
    }
    QString beginSnapshot() const override
    {
        return QStringLiteral("BEGIN TRANSACTION ISOLATION LEVEL REPEATABLE READ READ ONLY");
    }
    QString caseBlindLike() const override { return QStringLiteral("ILIKE"); }
    bool tellRoad(
        const QString& name, const QString& road, bool bulk, QSqlError& error) const override
    {
        // The session keeps its road: it is sent only when it changes, so
        // recording after recording costs no round trip. A bulk road lasts
        // only as long as its transaction, and is never kept.
        if (!bulk && ServerConnections::road(name) == road)
            return true;
        QSqlQuery query(QSqlDatabase::database(name, false));
        if (!query.exec(QStringLiteral("SELECT set_config('quillmark.road', '%1', %2)")
                            .arg(road, bulk ? QStringLiteral("true") : QStringLiteral("false")))) {
            error = query.lastError();
            return false;
        }
        if (!bulk)
            ServerConnections::setRoad(name, road);
        return true;
    }
    QString forgetRoad() const override { return {}; }
};

Result ServerEngine::translate(const QSqlError& error, const QString& location) const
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
    if (state.startsWith(QLatin1String("QM"))) {
        if (const Result refused = Refusals::inWords(detail); refused.isError())
            return refused;
    }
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
    // A value past what the server can take in one piece (a receipt).
    if (state == QLatin1String("54000"))
        return {Result::FieldTooSmall,
            tr("The server of %1 cannot take a value this large: %2").arg(book, detail.trimmed())};
    if (state == QLatin1String("53100"))
        return {Result::DiskFull, tr("The server has no space left for %1.").arg(book)};
    // No state: the server could not be reached or the connection was lost.
    if (state.isEmpty() || state.startsWith(QLatin1String("08"))
        || state.startsWith(QLatin1String("57")))
        return {Result::CannotOpen,
            tr("The server of %1 cannot be reached: %2").arg(book, detail.trimmed())};
    return {Result::Other, QStringLiteral("%1: %2").arg(book, detail.trimmed())};
}

} // namespace

const Engine& Engine::server()
{
    static const ServerEngine engine;
    return engine;
}
