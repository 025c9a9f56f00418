// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestBook.h"

#include "data/BookLocation.h"
#include "data/BookTransfer.h"
#include "data/Database.h"
#include "data/ServerConnections.h"
#include "data/TransactionStore.h"
#include "support/FreshDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <atomic>
#include <optional>

// Makes and reads the books the tests use, in a file or on a PostgreSQL server, as the environment
// variable read here decides. A server book is built in steps: a new database with its owner, the
// grants, a first opening by the keeper, then the delivered file's rows transferred as a
// workstation's user. Administrator statements run over a short-lived connection of their own. SQL
// written for the file is rewritten token by token before the server gets it. The rest fills in
// services and reduces a select to rows, one row or one value.
bool testsOnServer()
{
    return qEnvironmentVariableIsSet("QUILLMARK_TEST_SERVER");
}

QString emptyServerBook(const QString& owner)
{
    static std::atomic<int> counter{0};
    const std::optional<ServerBook> admin
        = BookLocation::server(qEnvironmentVariable("QUILLMARK_TEST_SERVER"));
    if (!admin)
        qFatal("QUILLMARK_TEST_SERVER is not a server location");
    // Host and port stay the administrator's; only the database and the user change below.
    ServerBook book = *admin;
    // Windows (and Wine) soon give a new program the number of one that ended:
    // a random part keeps the books of two test programs apart.
    static const quint32 run = QRandomGenerator::system()->generate();
    // Process 4120 with run 0x1f names its first book "book_4120_0000001f_1". Lower case
    // throughout, the name stays the same when the server folds it unquoted in CREATE DATABASE.
    book.database = QStringLiteral("book_%1_%2_%3")
                        .arg(QCoreApplication::applicationPid())
                        .arg(run, 8, 16, QLatin1Char('0'))
                        .arg(++counter);
    // Run from the administrator's own database, because the new one does not exist yet to connect
    // to.
    if (!asAdministrator(BookLocation::location(*admin),
            {QStringLiteral("CREATE DATABASE %1 OWNER %2").arg(book.database, owner)}))
        qFatal("no test database %s", qPrintable(book.database));
    book.user = owner;
    return BookLocation::location(book);
}

bool asAdministrator(const QString& location, const QStringList& statements)
{
    const std::optional<ServerBook> admin
        = BookLocation::server(qEnvironmentVariable("QUILLMARK_TEST_SERVER"));
    // Only the database name is taken from location; host, port and user come from the
    // administrator's, so a location for any role will do.
    const std::optional<ServerBook> book = BookLocation::server(location);
    if (!admin || !book)
        return false;
    // The block ends the lives of db and query before removeDatabase, which needs a connection
    // that nothing uses any more.
    bool done = true;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("administrator"));
        db.setHostName(admin->host);
        db.setPort(admin->port);
        db.setDatabaseName(book->database);
        db.setUserName(admin->user);
        // A failed opening leaves done false, so every statement is skipped and the result is
        // false even for an empty list.
        done = db.open();
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            // The first failure stops the rest. Statements that ran before it stay in effect, as
            // no transaction spans the list.
            if (done && !query.exec(statement)) {
                qWarning("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
                done = false;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("administrator"));
    return done;
}

QString asUser(const QString& location, const QString& user)
{
    // The location must be a server book's: the parsed value is used without a check.
    ServerBook book = *BookLocation::server(location);
    book.user = user;
    return BookLocation::location(book);
}

QString shopServerBook()
{
    // The roles come with the test server (scripts/pg-test-server).
    const QString location = emptyServerBook(QStringLiteral("shop_books"));
    const QString database = BookLocation::server(location)->database;
    // PostgreSQL lets PUBLIC connect to a new database, so that right is revoked before CONNECT is
    // granted to the one role.
    if (!asAdministrator(location,
            {QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(database),
                QStringLiteral("GRANT CONNECT ON DATABASE %1 TO shop").arg(database)}))
        return {};
    return asUser(location, QStringLiteral("bookkeeper"));
}

QString freshBook(const QString& path)
{
    // The file is made for a server book too: its rows are the source of the transfer at the end.
    if (!freshDatabase(path))
        return {};
    if (!testsOnServer())
        return path;
    // The program works as a workstation of a shop does: its keeper makes
    // the book, the workstation fills it.
    const QString keeper = shopServerBook();
    if (keeper.isEmpty() || Database().open(keeper).isError())
        return {};
    // The tests run side by side, each keeping a connection to every book it
    // uses: the keeper's is not kept.
    if (const QString kept = ServerConnections::take(keeper); !kept.isEmpty()) {
        // The false gets the connection without opening it. The handle is a temporary, gone before
        // the next line removes the connection.
        QSqlDatabase::database(kept, false).close();
        QSqlDatabase::removeDatabase(kept);
    }
    const QString location = asUser(keeper, QStringLiteral("anna"));
    Database delivered;
    Database server;
    if (delivered.open(path, Database::Access::ReadOnly).isError()
        || server.open(location).isError())
        return {};
    // The file's SQL the tests use, in the test book alone.
    const QStringList fileFunctions{
        QStringLiteral("CREATE FUNCTION file_text(double precision) RETURNS text LANGUAGE sql "
                       "IMMUTABLE AS $$ SELECT CASE WHEN $1 = trunc($1) THEN "
                       "trunc($1)::bigint::text || '.0' ELSE $1::text END $$"),
        QStringLiteral("CREATE FUNCTION date(text, text) RETURNS text LANGUAGE sql IMMUTABLE AS "
                       "$$ SELECT to_char($1::date + $2::interval, 'YYYY-MM-DD') $$")};
    // The functions are made in the test book's own database. There file_text(100) gives '100.0'
    // and file_text(0.485) gives '0.485', as the file writes them, and date('2024-01-31', '+1
    // day') gives '2024-02-01'.
    if (!asAdministrator(location, fileFunctions))
        return {};
    return BookTransfer::replace(delivered, server).isError() ? QString() : location;
}

Result addExpense(Database& database, const QDate& date, double amount, const QString& what,
    IncomeRows::StoredRow* stored, const QString& key)
{
    TransactionStore::NewRow row;
    row.kind = TransactionStore::NewRow::Kind::Expense;
    row.category = QStringLiteral("Postage");
    row.amount = amount;
    row.date = date;
    row.description = what;
    row.key = key;
    return TransactionStore::add(database, row, stored);
}

qint64 addExpenseId(
    Database& database, const QDate& date, double amount, const QString& what, const QString& key)
{
    IncomeRows::StoredRow stored;
    // A failed store leaves no row to read an id from, so 0 stands for the failure.
    if (addExpense(database, date, amount, what, &stored, key).isError())
        return 0;
    return stored.value(QStringLiteral("ID")).toLongLong();
}

QString forServer(const QString& written)
{
    // A trigger that refuses a write, as the tests make one, in the server's words.
    static const QRegularExpression refusing(
        QStringLiteral("^CREATE TRIGGER (\\w+) BEFORE (INSERT|UPDATE|DELETE) ON (\\w+) "
                       "BEGIN SELECT RAISE\\(ABORT, '([^']*)'\\); END$"));
    static const QRegularExpression dropping(QStringLiteral("^DROP TRIGGER (\\w+)$"));
    QString sql = written;
    // Function and trigger get the same name. A trigger "refuse" on Income becomes a function
    // refuse() that raises the message and a trigger refuse that calls it. DROP TRIGGER refuse
    // then becomes DROP FUNCTION refuse CASCADE, which takes the trigger with it.
    if (const QRegularExpressionMatch trigger = refusing.match(sql); trigger.hasMatch())
        sql = QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                             "RAISE EXCEPTION '%4'; END $$; CREATE TRIGGER %1 BEFORE %2 ON %3 "
                             "FOR EACH ROW EXECUTE FUNCTION %1()")
                  .arg(trigger.captured(1), trigger.captured(2), trigger.captured(3),
                      trigger.captured(4));
    else if (const QRegularExpressionMatch drop = dropping.match(sql); drop.hasMatch())
        sql = QStringLiteral("DROP FUNCTION %1 CASCADE").arg(drop.captured(1));
    // Done on the whole text, before names are quoted; only the lower-case spelling is replaced.
    sql.replace(QStringLiteral("ifnull("), QStringLiteral("coalesce("));
    static const QStringList names{QStringLiteral("IncomeTran"), QStringLiteral("ExpenseTran"),
        QStringLiteral("Income"), QStringLiteral("Type"), QStringLiteral("DaySums"),
        QStringLiteral("ImportRules"), QStringLiteral("ImportedIds"), QStringLiteral("TranDate"),
        QStringLiteral("TranAmt"), QStringLiteral("Desc"), QStringLiteral("Transaction"),
        QStringLiteral("MileTran"), QStringLiteral("Miles"), QStringLiteral("Rate"),
        QStringLiteral("Tax"), QStringLiteral("Exempt"), QStringLiteral("Reason"),
        QStringLiteral("Archive"), QStringLiteral("ID"), QStringLiteral("IncTran"),
        QStringLiteral("ExpTran"), QStringLiteral("Show"), QStringLiteral("With"),
        QStringLiteral("Monthly"), QStringLiteral("Qrtly"), QStringLiteral("BiAnn"),
        QStringLiteral("Ann"), QStringLiteral("Pattern"), QStringLiteral("IncomeRule"),
        QStringLiteral("Category"), QStringLiteral("BankId"), QStringLiteral("IncomeSum"),
        QStringLiteral("ExpenseSum"), QStringLiteral("MileSum"), QStringLiteral("IncomeCount"),
        QStringLiteral("ExpenseCount"), QStringLiteral("MileCount")};
    // Figures joined into a text read as the file writes them: 100.0, 0.485.
    static const QStringList realFields{
        QStringLiteral("TranAmt"), QStringLiteral("Miles"), QStringLiteral("Rate")};
    // Quoted texts and quoted names come first in the pattern, so each is matched whole and copied
    // unchanged: 'Rate' stays a text and "Rate" is not quoted twice. Words match whole too, so
    // IncomeTran is never taken for Income.
    static const QRegularExpression word(QStringLiteral("'[^']*'|\"[^\"]*\"|\\b[A-Za-z]+\\b"));
    QString result;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = word.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Copies what lies between the last token and this one; done is where the last token ended
        // in sql.
        result += sql.mid(done, match.capturedStart() - done);
        const QString token = match.captured();
        // Names as the tests spell them: WITH is a keyword, "With" a field.
        const auto name = std::find(names.cbegin(), names.cend(), token);
        // The operator may stand on either side: ahead it is looked for in the source, behind in
        // the text already written.
        const bool joined = sql.mid(match.capturedEnd()).trimmed().startsWith(QLatin1String("||"))
            || result.trimmed().endsWith(QLatin1String("||"));
        // This case must come before the plain name, which would match as well. In "Desc || Miles"
        // the result is "Desc" || file_text("Miles"), while Miles in a sum is only quoted.
        if (name != names.cend() && joined && realFields.contains(token))
            result += QStringLiteral("file_text(\"%1\")").arg(token);
        else if (name != names.cend())
            result += QLatin1Char('"') + *name + QLatin1Char('"');
        else if (token.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            result += QStringLiteral("-1");
        else if (token.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            result += QStringLiteral("0");
        else
            result += token;
        done = match.capturedEnd();
    }
    // Adds what follows the last token; SQL without a token comes back whole.
    return result + sql.mid(done);
}

QString forTestBook(const QString& sql)
{
    return testsOnServer() ? forServer(sql) : sql;
}

QSqlDatabase straightConnection(const QString& book, const QString& name)
{
    const std::optional<ServerBook> server = BookLocation::server(book);
    QSqlDatabase db = QSqlDatabase::addDatabase(
        server ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (server) {
        db.setHostName(server->host);
        db.setPort(server->port);
        db.setDatabaseName(server->database);
        // What a test stages behind the program (a dropped table, a rule of
        // its own) no workstation may do: the server's administrator does.
        db.setUserName(BookLocation::server(qEnvironmentVariable("QUILLMARK_TEST_SERVER"))->user);
    } else {
        db.setDatabaseName(book);
    }
    // The connection is returned unopened: the caller opens it, and later removes it by name once
    // its handles are gone.
    return db;
}

Services servicesOf(const QString& book)
{
    Services services;
    // Just one of the two is set, and of a file only the folder is kept.
    if (BookLocation::isServer(book))
        services.serverBook = book;
    else
        services.dataFolder = QFileInfo(book).path();
    return services;
}

Services servicesOf(const QString& book, Clock& clock, const Regional& regional, Prompts& prompts,
    ReportViewer& viewer)
{
    Services services = servicesOf(book);
    // Only pointers are stored, so the caller's objects must outlive the services.
    services.clock = &clock;
    services.regional = &regional;
    services.prompts = &prompts;
    services.reportViewer = &viewer;
    return services;
}

QVariant single(Database& database, const QString& select, const QVariantList& values)
{
    QVariant first;
    bool read = false;
    const Result done = database.select(select, values, [&](const Database::Row& row) {
        // The select hands over each row, and the flag keeps the first. Testing the value instead
        // would let a later row replace a first field that is NULL.
        if (!read)
            first = row.value(0);
        read = true;
    });
    return done.isError() ? QVariant() : first;
}

QList<QSqlRecord> rowsOf(Database& database, const QString& select, const QVariantList& values)
{
    QList<QSqlRecord> rows;
    if (database.select(select, values, [&rows](const Database::Row& row) { rows << row.record(); })
            .isError())
        return {};
    // Rows read before a failure are dropped, so a caller never gets part of a result.
    return rows;
}

QSqlRecord firstRow(Database& database, const QString& select, const QVariantList& values)
{
    // Every row is read even though one is returned, and a failure looks the same as no rows.
    const QList<QSqlRecord> rows = rowsOf(database, select, values);
    return rows.isEmpty() ? QSqlRecord() : rows.first();
}
