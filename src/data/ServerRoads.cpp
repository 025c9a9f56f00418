// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerRoads.h"

#include "data/BookIdentity.h"
#include "data/ChangeTrail.h"
#include "data/DaySums.h"
#include "data/Refusals.h"
#include "data/Schema.h"

namespace {

using Road = ChangeTrail::Road;

// Puts the road's name between single quotes as an SQL literal. Nothing is escaped, so a road's
// name must hold no quote of its own.
QString word(Road road)
{
    return QLatin1Char('\'') + ChangeTrail::roadName(road) + QLatin1Char('\'');
}

// The road under way in this transaction: one row, written and removed by
// the functions below alone.
const QString thisTransaction = QStringLiteral("\"Txid\" = txid_current()");

// A bare condition for use inside larger statements. It asks for both this transaction's id and a
// whole-book road, so a row that PurgeYear wrote under another road does not count as a copy.
QString copyUnderway()
{
    return QStringLiteral("EXISTS (SELECT 1 FROM \"BulkRoad\" WHERE %1 AND \"Road\" IN (%2))")
        .arg(thisTransaction, ChangeTrail::wholeBookRoads());
}

// Refusals that only a hand-made tool meets: the program calls the functions
// in their order.
QString refuse(const char* why)
{
    // The statement brings its own semicolon, so it stands directly between THEN and END IF. The
    // reason goes unescaped into a RAISE format string, so it must hold neither a single quote nor
    // a percent sign.
    return QStringLiteral("RAISE EXCEPTION '%1' USING ERRCODE = 'QM006';").arg(QLatin1String(why));
}

// Goes first in the body of each function that takes rows of a copy, so that calling one without
// BeginCopy in the same transaction raises an error before anything is written.
QString noCopyRefused()
{
    return QStringLiteral("IF NOT %1 THEN %2 END IF; ")
        .arg(copyUnderway(), refuse("No copy of a whole book is under way."));
}

// The dollar quoting lets a body use single quotes as they are, but no body may hold the mark
// $body$ itself. All five parts are filled in by one call of arg, so a percent sign inside a body,
// such as format's %I, is left alone. A declare text must end each variable with a semicolon.
QString function(const char* name, const char* arguments, const char* returns,
    const QString& declare, const QString& body)
{
    return QStringLiteral("CREATE FUNCTION \"%1\"(%2) RETURNS %3 LANGUAGE plpgsql AS "
                          "$body$ %4BEGIN %5 END $body$")
        .arg(QLatin1String(name), QLatin1String(arguments), QLatin1String(returns),
            declare.isEmpty() ? QString() : QStringLiteral("DECLARE ") + declare, body);
}

// The day sums are made afresh once the copy is in, not row by row.
QString daySumTriggers(const char* how)
{
    // BeginCopy disables these triggers and EndCopy enables them again. ALTER TABLE is part of the
    // transaction in PostgreSQL, so a rollback in between brings them back too; until then its
    // lock keeps other writers of Income waiting.
    QStringList statements;
    for (const char* trigger : {"DaySumsAdd", "DaySumsRemove", "DaySumsChange"})
        statements << QStringLiteral("ALTER TABLE \"Income\" %1 TRIGGER \"%2\";")
                          .arg(QLatin1String(how), QLatin1String(trigger));
    return statements.join(QLatin1Char(' '));
}

// Gives the inside of an SQL IN list. The list must not be empty, because IN () is a syntax error.
QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('\'') + name + QLatin1Char('\'');
    return quoted.join(QStringLiteral(", "));
}

// EndCopy sets the id sequence of each table listed here, so each needs an "ID" column with a
// sequence. ImportedIds is left out of that step alone.
QStringList tablesWithIds()
{
    QStringList tables = Schema::copiedTables();
    tables.removeAll(QStringLiteral("ImportedIds"));
    return tables;
}

// The road's row is written before the deletes, so triggers can already see the copy under way. It
// keeps the old closing date in "First", since the next statement clears that date and EndCopy
// still has to compare it. "Txid" is the primary key, so a second BeginCopy in one transaction
// fails. A null road is tested by itself because NULL NOT IN (...) is not true.
QString beginCopyFunction()
{
    QStringList deletes;
    // Receipts first: they belong to the transactions.
    deletes << QStringLiteral("DELETE FROM \"Receipts\";");
    for (const QString& table : Schema::copiedTables())
        if (table != QStringLiteral("Receipts"))
            deletes << QStringLiteral("DELETE FROM %1;").arg(Schema::quoted(table));
    return function("BeginCopy", "text", "void", QString(),
        QStringLiteral("IF $1 IS NULL OR $1 NOT IN (%1) THEN %2 END IF; "
                       "INSERT INTO \"BulkRoad\" (\"Txid\", \"Road\", \"First\") "
                       "SELECT txid_current(), $1, \"ClosedThrough\" FROM \"Closing\"; "
                       // The book's closed rows may go once its closing date
                       // is lifted; the copy's comes in with its rows.
                       "UPDATE \"Closing\" SET \"ClosedThrough\" = NULL, "
                       "\"Reason\" = 'replaced by a copy'; %3 %4")
            .arg(ChangeTrail::wholeBookRoads(), refuse("Not a road that copies a whole book."),
                daySumTriggers("DISABLE"), deletes.join(QLatin1Char(' '))));
}

// The column list comes from the keys of the first object alone, so all objects of one call must
// have the same keys: a key first met in a later object is ignored, and one missing there is
// stored as null. For {"ID": 1, "Name": "a"} the columns are "ID" and "Name"; the table's other
// columns take their defaults. Inside EXECUTE, $1 is the JSON given by USING, not the table's
// name.
QString copyRowsFunction()
{
    QStringList tables = Schema::copiedTables();
    // Receipts have a function of their own, CopyReceipt, which takes the bytes as bytea and not
    // through JSON.
    tables.removeAll(QStringLiteral("Receipts"));
    tables << QStringLiteral("ChangeTrail");
    // The columns are the rows' own, each a name of the table's; the values
    // come as data, never as SQL.
    return function("CopyRows", "text, jsonb", "void", QStringLiteral("copied_columns text; "),
        QStringLiteral(
            "%1IF $1 IS NULL OR $1 NOT IN (%2) THEN %3 END IF; "
            "IF jsonb_typeof($2) <> 'array' OR jsonb_array_length($2) = 0 THEN RETURN; END IF; "
            "SELECT string_agg(quote_ident(k), ', ') INTO copied_columns "
            "FROM jsonb_object_keys($2 -> 0) AS keys (k); "
            "EXECUTE format('INSERT INTO %I (%s) SELECT %s FROM "
            "jsonb_populate_recordset(NULL::%I, $1)', $1, copied_columns, copied_columns, $1) "
            "USING $2;")
            .arg(noCopyRefused(), quotedList(tables), refuse("Not a table a copy carries.")));
}

QString copyReceiptFunction()
{
    return function("CopyReceipt", "bigint, bigint, text, text, bigint, text, bytea", "void",
        QString(),
        noCopyRefused()
            + QStringLiteral("INSERT INTO \"Receipts\" (\"ID\", \"TranID\", \"Name\", \"Type\", "
                             "\"Size\", \"SHA256\", \"Bytes\") VALUES ($1, $2, $3, $4, $5, $6, "
                             "$7);"));
}

QString endCopyFunction()
{
    QStringList follow;
    // Copied rows bring their own ids, which does not move a sequence. With a highest id of 41 the
    // next new row gets 42; an empty table starts at 1. The third argument, false, makes setval's
    // number the next one given out, not the last one used.
    for (const QString& table : tablesWithIds())
        follow << QStringLiteral(
            "PERFORM setval(pg_get_serial_sequence('%1', 'ID'), coalesce(max(\"ID\"), 0) + 1, "
            "false) FROM %1;")
                      .arg(Schema::quoted(table));
    // The closing date is set only after the rows are in, or the rules for closed periods would
    // meet the copy's own rows. The road's row goes last, as the steps before it still belong to
    // the copy. If the book was closed through 2023-12-31 and the copy says 2022-12-31 or null, $4
    // must give a reason; the same or a later date needs none. The first arg call fills %1 to %6
    // and the second %7 to %9, so no text put in by the first may hold such a marker.
    return function("EndCopy", "text, text, boolean, text", "void",
        QStringLiteral("copy_road text; book_closed text; transactions bigint; "),
        QStringLiteral(
            "SELECT \"Road\", \"First\" INTO copy_road, book_closed FROM \"BulkRoad\" WHERE %1 "
            "AND \"Road\" IN (%2); "
            "IF copy_road IS NULL THEN %3 END IF; "
            // A copy that reopens a closed period says why, as Close Period asks.
            "IF book_closed IS NOT NULL AND ($1 IS NULL OR $1 < book_closed) AND "
            "trim(coalesce($4, '')) = '' THEN %4 END IF; "
            "%5 "
            "UPDATE \"Closing\" SET \"ClosedThrough\" = $1, \"Reason\" = $2; "
            "%6; %7; %8 "
            "IF $3 THEN SELECT count(*) INTO transactions FROM \"Income\"; %9 END IF; "
            "DELETE FROM \"BulkRoad\" WHERE %1;")
            .arg(thisTransaction, ChangeTrail::wholeBookRoads(),
                refuse("No copy of a whole book is under way."),
                Refusals::server(Refusals::reopenMark(), "QM002"), follow.join(QLatin1Char(' ')),
                // A copy of the delivered book takes an id of its own.
                BookIdentity::claimStatement(Schema::Engine::PostgreSQL))
            .arg(DaySums::rebuildStatements().join(QStringLiteral("; ")), daySumTriggers("ENABLE"),
                ChangeTrail::serverLine(QStringLiteral("copy_road"), QStringLiteral("'Book'"),
                    QStringLiteral("NULL"), QStringLiteral("copy_road"), QStringLiteral("NULL"),
                    QStringLiteral("NULL"),
                    QStringLiteral(
                        "jsonb_strip_nulls(jsonb_build_object('Rows', transactions, "
                        "'ClosedThrough', $1, 'Reason', nullif(trim($4), '')))::text"))));
}

// A year's one line in the trail, in place of a line per row.
QString rangeJson(const char* rows, const char* total)
{
    // Both arguments are SQL expressions, not values. Passing "NULL" as the total makes
    // jsonb_strip_nulls drop that key, so archiving 12 rows records From, To and Rows 12 without a
    // Total.
    return QStringLiteral("jsonb_strip_nulls(jsonb_build_object('From', $1, 'To', $2, 'Rows', %1, "
                          "'Total', %2))::text")
        .arg(QLatin1String(rows), QLatin1String(total));
}

// Only rows whose flag differs are updated, so a repeated call changes nothing, returns 0 and
// writes no line. Both dates are inclusive.
QString archiveYearFunction()
{
    return function("ArchiveYear", "text, text, boolean", "bigint",
        QStringLiteral("flag integer := CASE WHEN $3 THEN -1 ELSE 0 END; changed bigint; "),
        QStringLiteral("UPDATE \"Income\" SET \"Archive\" = flag WHERE \"TranDate\" >= $1 AND "
                       "\"TranDate\" <= $2 AND \"Archive\" <> flag; "
                       "GET DIAGNOSTICS changed = ROW_COUNT; "
                       "IF changed > 0 THEN %1 END IF; RETURN changed;")
            .arg(ChangeTrail::serverLine(word(Road::Archive), QStringLiteral("'Income'"),
                QStringLiteral("NULL"),
                QStringLiteral("CASE WHEN $3 THEN 'archive' ELSE 'unarchive' END"),
                QStringLiteral("NULL"), QStringLiteral("NULL"), rangeJson("changed", "NULL"))));
}

// Count and total are taken before the delete, while the rows still exist. An empty range returns
// 0 and leaves no line. If a trigger refuses a row, the error also undoes the line and the road's
// row. The road's row must be gone at the end, or BulkRoadEnded refuses the commit.
QString purgeYearFunction()
{
    // Rows of the closed period are refused by the book's own trigger.
    return function("PurgeYear", "text, text", "bigint",
        QStringLiteral("gone bigint; total double precision; "),
        QStringLiteral("SELECT count(*), sum(\"TranAmt\") INTO gone, total FROM \"Income\" "
                       "WHERE \"TranDate\" >= $1 AND \"TranDate\" <= $2; "
                       "IF gone = 0 THEN RETURN 0; END IF; "
                       "INSERT INTO \"BulkRoad\" (\"Txid\", \"Road\", \"First\", \"Last\") "
                       "VALUES (txid_current(), %1, $1, $2); %2 "
                       "DELETE FROM \"Income\" WHERE \"TranDate\" >= $1 AND \"TranDate\" <= $2; "
                       "DELETE FROM \"BulkRoad\" WHERE %3; RETURN gone;")
            .arg(word(Road::Purge),
                ChangeTrail::serverLine(word(Road::Purge), QStringLiteral("'Income'"),
                    QStringLiteral("NULL"), word(Road::Purge), QStringLiteral("total"),
                    rangeJson("gone", "total"), QStringLiteral("NULL")),
                thisTransaction));
}

} // namespace

QStringList ServerRoads::statements()
{
    // The order counts: a trigger needs its table and its function to exist, and "ChangeTrail"
    // must be there before these statements run. TrailWho uses session_user because it stays the
    // logged-in user inside a function that runs with its owner's rights, where current_user would
    // be the owner.
    return {
        QStringLiteral("CREATE TABLE \"BulkRoad\" (\"Txid\" BIGINT PRIMARY KEY, \"Road\" TEXT NOT "
                       "NULL, \"First\" TEXT, \"Last\" TEXT)"),
        // Checked at the commit: a road begun is ended in its transaction.
        function("BulkRoadEnded", "", "trigger", QString(),
            QStringLiteral("IF EXISTS (SELECT 1 FROM \"BulkRoad\" WHERE \"Txid\" = NEW.\"Txid\") "
                           "THEN %1 END IF; RETURN NULL;")
                .arg(refuse("A copy of a whole book was begun and never ended."))),
        QStringLiteral("CREATE CONSTRAINT TRIGGER \"BulkRoadEnded\" AFTER INSERT ON \"BulkRoad\" "
                       "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION "
                       "\"BulkRoadEnded\"()"),
        // Who wrote a line is the server's user, whatever the line says; a
        // copy alone brings the lines of its book as they were.
        function("TrailWho", "", "trigger", QString(),
            QStringLiteral("IF NOT %1 THEN NEW.\"ChangedBy\" := session_user; END IF; "
                           "RETURN NEW;")
                .arg(copyUnderway())),
        QStringLiteral("CREATE TRIGGER \"TrailWho\" BEFORE INSERT ON \"ChangeTrail\" FOR EACH ROW "
                       "EXECUTE FUNCTION \"TrailWho\"()"),
        beginCopyFunction(),
        copyRowsFunction(),
        copyReceiptFunction(),
        endCopyFunction(),
        archiveYearFunction(),
        purgeYearFunction(),
    };
}

QStringList ServerRoads::workstationFunctions()
{
    // PostgreSQL tells functions apart by name and argument types, so each entry must match the
    // types given where the function is created above.
    return {QStringLiteral("\"BeginCopy\"(text)"), QStringLiteral("\"CopyRows\"(text, jsonb)"),
        QStringLiteral("\"CopyReceipt\"(bigint, bigint, text, text, bigint, text, bytea)"),
        QStringLiteral("\"EndCopy\"(text, text, boolean, text)"),
        QStringLiteral("\"ArchiveYear\"(text, text, boolean)"),
        QStringLiteral("\"PurgeYear\"(text, text)")};
}

QStringList ServerRoads::ownerFunctions()
{
    // Trigger functions take no declared arguments, hence the empty parentheses.
    return workstationFunctions()
        + QStringList{QStringLiteral("\"TrailChange\"()"), QStringLiteral("\"TrailReceipt\"()"),
            QStringLiteral("\"TrailWho\"()"), QStringLiteral("\"BulkRoadEnded\"()"),
            QStringLiteral("\"DaySumsAdd\"()"), QStringLiteral("\"DaySumsRemove\"()"),
            QStringLiteral("\"DaySumsChange\"()")};
}

QString ServerRoads::beginCopy()
{
    // The road is tied to the transaction's id, so this call, the rows and EndCopy must share one
    // explicit transaction. Run on its own, it is refused at its commit.
    return QStringLiteral("SELECT \"BeginCopy\"(?)");
}

QString ServerRoads::copyRows()
{
    // The cast is needed because PostgreSQL does not turn a text value into jsonb by itself when
    // it looks for the function.
    return QStringLiteral("SELECT \"CopyRows\"(?, CAST(? AS jsonb))");
}

QString ServerRoads::copyReceipt()
{
    return QStringLiteral("SELECT \"CopyReceipt\"(?, ?, ?, ?, ?, ?, ?)");
}

QString ServerRoads::endCopy()
{
    return QStringLiteral("SELECT \"EndCopy\"(?, ?, ?, ?)");
}

QString ServerRoads::archiveYear()
{
    return QStringLiteral("SELECT \"ArchiveYear\"(?, ?, ?)");
}

QString ServerRoads::purgeYear()
{
    return QStringLiteral("SELECT \"PurgeYear\"(?, ?)");
}
