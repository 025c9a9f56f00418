// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerFloor.h"

#include "data/Book.h"
#include "data/BookLocation.h"
#include "data/Database.h"
#include "data/DaySums.h"

#include <QCoreApplication>
#include <QProcess>

#include <libpq-fe.h>
#include <sqlite3.h>
#include <vector>

namespace {

// The path is fixed at compile time, so the benchmark needs the source tree in place at run time,
// not just the program.
const QString script = QStringLiteral(QUILLMARK_SOURCE_DIR "/scripts/pg-test-server");

// The columns of Income a book file's rows are copied by.
const char* const incomeColumns = "\"ID\", \"Transaction\", \"TranAmt\", \"TranDate\", \"Desc\", "
                                  "\"IncomeTran\", \"ExpenseTran\", \"MileTran\", \"Miles\", "
                                  "\"Rate\", \"Tax\", \"Exempt\", \"Reason\", \"Archive\"";

// A statement of the program's, its ? placeholders numbered for libpq.
QByteArray numbered(const QString& sql)
{
    // Each ? takes the next number, so "a = ? AND b = ?" becomes "a = $1 AND b = $2". A ? inside a
    // quoted text would be numbered too, so the statement may use it for placeholders alone.
    QByteArray result;
    int next = 1;
    for (const QChar c : sql) {
        if (c == QLatin1Char('?'))
            result += '$' + QByteArray::number(next++);
        else
            result += QString(c).toUtf8();
    }
    return result;
}

// One value of COPY's text format.
void appendCopyValue(QByteArray& line, sqlite3_stmt* row, int column)
{
    // NULL is dealt with first, since SQLite gives a null pointer for its text and the loop below
    // would read through it. An empty text adds nothing to the line and so stays distinct from \N.
    if (sqlite3_column_type(row, column) == SQLITE_NULL) {
        line += "\\N";
        return;
    }
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    for (; *text; ++text) {
        // These four bytes have a meaning of their own in COPY's text: an unescaped tab inside a
        // description would start another column. No byte of a longer UTF-8 character equals one
        // of them, so going byte by byte is enough.
        switch (*text) {
        case '\\':
            line += "\\\\";
            break;
        case '\t':
            line += "\\t";
            break;
        case '\n':
            line += "\\n";
            break;
        case '\r':
            line += "\\r";
            break;
        default:
            line += *text;
        }
    }
}

// Takes over the result and frees it, so a caller must not use it afterwards. PGRES_COPY_IN counts
// as failure here, which is why copyRows tests the start of its COPY by itself.
bool succeeded(PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    PQclear(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

} // namespace

BenchServer::BenchServer()
    : m_folder(
        QStringLiteral("/tmp/quillmark-bench-server-%1").arg(QCoreApplication::applicationPid()))
{
    // The script prints the server's location on its standard output and its complaints on
    // standard error. The folder carries the process number, so two benchmarks running at once do
    // not share a server.
    QProcess start;
    start.start(script, {QStringLiteral("start"), m_folder, QStringLiteral("durable")});
    start.waitForFinished(120000);
    m_serverLocation = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
    if (start.exitStatus() != QProcess::NormalExit || start.exitCode() != 0
        || !BookLocation::server(m_serverLocation))
        m_failure = QString::fromUtf8(start.readAllStandardError()).trimmed();
}

BenchServer::~BenchServer()
{
    QProcess::execute(script, {QStringLiteral("stop"), m_folder});
}

// One connection and one statement per call, outside any transaction: PostgreSQL refuses CREATE
// DATABASE and VACUUM inside one.
bool BenchServer::run(const QString& location, const QString& sql)
{
    PGconn* connection = PQconnectdb(location.toUtf8().constData());
    const bool done = PQstatus(connection) == CONNECTION_OK
        && succeeded(PQexec(connection, sql.toUtf8().constData()));
    // The text belongs to the connection and must be copied before PQfinish frees it. It covers a
    // failed connection as well as a failed statement.
    if (!done)
        m_failure = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    PQfinish(connection);
    return done;
}

QString BenchServer::newBook(const QString& name, const QString& file)
{
    // Nothing clears m_failure, so after one noted failure each later call returns an empty text
    // without trying.
    if (!m_failure.isEmpty()
        || !run(m_serverLocation, QStringLiteral("CREATE DATABASE \"%1\"").arg(name)))
        return QString();
    ServerBook book = *BookLocation::server(m_serverLocation);
    book.database = name;
    const QString location = BookLocation::location(book);
    {
        // The check comes before the filling, because refill alters and empties tables that must
        // exist by then.
        if (const Result made = Book(location).check(); made.isError()) {
            m_failure = made.description;
            return QString();
        }
    }
    // The planner learns the table's size, as it would in a day of use.
    if (!file.isEmpty()
        && (!refill(location, file) || !run(location, QStringLiteral("VACUUM ANALYZE"))))
        return QString();
    return location;
}

// Works on a connection of its own. When copyRows fails half-way, closing that connection makes
// the server roll the open transaction back, and the book keeps its former rows.
bool BenchServer::refill(const QString& location, const QString& file)
{
    PGconn* connection = PQconnectdb(location.toUtf8().constData());
    const bool filled = copyRows(connection, file);
    if (!filled)
        m_failure = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    PQfinish(connection);
    return filled;
}

// Every row of the file's Income in place of the book's in one COPY, with
// the day-sum triggers off and the day sums made afresh at the end, in one
// transaction.
bool BenchServer::copyRows(PGconn* connection, const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(
        db, QByteArray("SELECT ") + incomeColumns + " FROM Income ORDER BY ID", -1, &rows, nullptr);
    // The options window stays closed at start-up.
    bool done = succeeded(PQexec(connection,
        // The book refuses to be emptied whole: its rules are off while the
        // floor, the server's administrator, fills it.
        "BEGIN; ALTER TABLE \"Income\" DISABLE TRIGGER USER; "
        "ALTER TABLE \"Receipts\" DISABLE TRIGGER USER; TRUNCATE \"Income\" CASCADE; "
        "ALTER TABLE \"Receipts\" ENABLE TRIGGER USER; UPDATE \"Type\" SET \"Show\" = -1"));
    if (done) {
        PGresult* copy
            = PQexec(connection, QByteArray("COPY \"Income\" (") + incomeColumns + ") FROM STDIN");
        done = PQresultStatus(copy) == PGRES_COPY_IN;
        PQclear(copy);
    }
    QByteArray chunk;
    while (done && sqlite3_step(rows) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(rows); ++column) {
            if (column > 0)
                chunk += '\t';
            appendCopyValue(chunk, rows, column);
        }
        chunk += '\n';
        // Rows are gathered and sent once they pass 1 MiB (1 << 20 bytes), which bounds the memory
        // used and spares a call per row.
        if (chunk.size() > (1 << 20)) {
            done = PQputCopyData(connection, chunk.constData(), int(chunk.size())) == 1;
            chunk.clear();
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    // Sends what is left below the limit, then ends the COPY. The server's verdict on the rows
    // comes only with PQgetResult: PQputCopyData returning 1 means no more than that the data was
    // queued.
    done = done && PQputCopyData(connection, chunk.constData(), int(chunk.size())) == 1
        && PQputCopyEnd(connection, nullptr) == 1 && succeeded(PQgetResult(connection));
    // libpq regards a command as finished when PQgetResult returns null, so the results are read
    // to their end before the next statement.
    while (PGresult* rest = PQgetResult(connection))
        PQclear(rest);
    // The day sums are rebuilt only now, when the table is complete, and before the COMMIT, so no
    // other connection sees the new rows with old sums.
    QByteArray finish = "ALTER TABLE \"Income\" ENABLE TRIGGER USER; ";
    for (const QString& statement : DaySums::rebuildStatements())
        finish += statement.toUtf8() + "; ";
    // The copied rows bring their own IDs, which do not move the sequence; without this the next
    // insert could meet an ID already taken. With false as the last argument the value itself is
    // handed out next: 501 after a highest ID of 500, 1 for an empty table.
    finish += "SELECT setval(pg_get_serial_sequence('\"Income\"', 'ID'), "
              "coalesce(max(\"ID\"), 0) + 1, false) FROM \"Income\"; COMMIT";
    return done && succeeded(PQexec(connection, finish.constData()));
}

// Connecting happens here, once, so the operations timed later do not include it.
ServerFloor::ServerFloor(const QString& location)
    : m_connection(PQconnectdb(location.toUtf8().constData()))
{
}

ServerFloor::~ServerFloor()
{
    PQfinish(m_connection);
}

// Runs a statement, prepared on the connection at its first use as the
// program's are, reading every column of every row.
void ServerFloor::drain(const char* sql, const QList<QByteArray>& values)
{
    // The statement's name is the hash of its text, so the same text finds its prepared statement
    // again. Passing no parameter types leaves them for the server to infer.
    const QByteArray name = QByteArray::number(qHash(QByteArray(sql)));
    if (!m_prepared.contains(name)) {
        PQclear(PQprepare(m_connection, name.constData(), sql, 0, nullptr));
        m_prepared.insert(name);
    }
    // Holds pointers into values, not copies; values must outlive the call below. Null lengths and
    // formats mean that each is a zero-terminated text.
    std::vector<const char*> texts;
    for (const QByteArray& value : values)
        texts.push_back(value.constData());
    PGresult* result = PQexecPrepared(
        m_connection, name.constData(), int(texts.size()), texts.data(), nullptr, nullptr, 0);
    for (int row = 0; row < PQntuples(result); ++row) {
        for (int column = 0; column < PQnfields(result); ++column)
            PQgetvalue(result, row, column);
    }
    PQclear(result);
}

void ServerFloor::sums(QDate first, QDate last)
{
    drain(numbered(DaySums::rangeSumsSql()).constData(),
        {first.toString(Qt::ISODate).toLatin1(), last.toString(Qt::ISODate).toLatin1()});
}

void ServerFloor::lists()
{
    drain("SELECT * FROM \"IncomeTran\" ORDER BY \"IncTran\"");
    drain("SELECT * FROM \"ExpenseTran\" ORDER BY \"ExpTran\"");
}

void ServerFloor::startUp(QDate today)
{
    drain("SELECT * FROM \"Type\" LIMIT 1");
    sums(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
    // Last year up to the same day, counted as 365 days back: for 2026-03-10 the span is
    // 2025-01-01 to 2025-03-10. With a 29 February in between it ends a day later in the calendar:
    // 2024-03-10 gives 2023-03-11.
    sums(QDate(today.year() - 1, 1, 1), today.addDays(-365));
    lists();
}

void ServerFloor::yearSums(QDate today)
{
    sums(QDate(today.year(), 1, 1), QDate(today.year(), 12, 31));
}

void ServerFloor::record(QDate today)
{
    // No BEGIN precedes it, so the server commits the insert by itself before the lists and sums
    // are read.
    drain("INSERT INTO \"Income\" (\"Transaction\", \"TranAmt\", \"TranDate\", \"Desc\", "
          "\"ExpenseTran\") VALUES ('Rent', -12.5, $1, 'bench', -1)",
        {today.toString(Qt::ISODate).toLatin1()});
    lists();
    yearSums(today);
}
