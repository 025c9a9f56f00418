// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeTrail.h"

#include "data/BookGuards.h"
#include "data/Database.h"
#include "data/Refusals.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChangeTrail)
};

using Kind = Schema::Engine;

// Receipts is left out on purpose: its triggers are made separately, after its table, and on a
// server by a function of their own. Code that needs all the trailed tables has to add it, as
// purgeRuleStatements does.
const QStringList& trailedTables()
{
    static const QStringList tables{QStringLiteral("Income"), QStringLiteral("IncomeTran"),
        QStringLiteral("ExpenseTran"), QStringLiteral("Type"), QStringLiteral("Closing")};
    return tables;
}

QString joined(const QStringList& parts, const char* separator)
{
    return parts.join(QLatin1String(separator));
}

// A row's kept fields as a JSON object, row being NEW or OLD (the file's).
QString fileJson(const QString& table, const char* row)
{
    // For IncomeTran and NEW this gives json_object('IncTran', NEW."IncTran"). The field's name is
    // put into an SQL literal as it stands, so it must hold no single quote.
    QStringList pairs;
    for (const QString& field : ChangeTrail::trailedFields(table))
        pairs
            << QStringLiteral("'%1', %2.%3").arg(field, QLatin1String(row), Schema::quoted(field));
    return QStringLiteral("json_object(%1)").arg(joined(pairs, ", "));
}

// Whether any of the fields differs between OLD and NEW.
QString anyDiffers(const QStringList& fields)
{
    // IS NOT also compares nulls: a change from NULL to 5 counts and NULL to NULL does not, where
    // <> would give NULL and the trigger would stay silent. The list must not be empty, or the
    // result is "()", which is no valid SQL.
    QStringList differs;
    for (const QString& field : fields)
        differs << QStringLiteral("OLD.%1 IS NOT NEW.%1").arg(Schema::quoted(field));
    return QLatin1Char('(') + joined(differs, " OR ") + QLatin1Char(')');
}

// When, who and by which road, as the file's triggers write them.
const QString fileNow = QStringLiteral("strftime('%Y-%m-%d %H:%M:%f', 'now')");
// A trigger of the file has no session to ask, so the one row of TrailContext carries the name and
// the road; the name is NULL while no road is set.
const QString fileWho = QStringLiteral("(SELECT \"ChangedBy\" FROM \"TrailContext\")");
const QString fileRoad
    = QStringLiteral("coalesce((SELECT \"Road\" FROM \"TrailContext\"), 'other')");
// Eight random bytes make 16 hex digits, as long as a server's key. BookTransfer tells by this key
// whether two books hold the same line.
const QString fileKey = QStringLiteral("lower(hex(randomblob(8)))");
// The same on a server: the server's own user, which no client can claim.
const QString serverNow
    = QStringLiteral("to_char(clock_timestamp() AT TIME ZONE 'UTC', 'YYYY-MM-DD HH24:MI:SS.MS')");
// Neither SET ROLE nor a SECURITY DEFINER function changes session_user, so the line names who
// logged in even while the owner's rights are in use; current_user would name the owner.
const QString serverWho = QStringLiteral("session_user");
// The setting reads as NULL if the session never set it and may read as an empty text after a
// transaction that did; both become 'other', since Road may not be null.
const QString serverRoad
    = QStringLiteral("coalesce(nullif(current_setting('quillmark.road', true), ''), 'other')");
const QString serverKey
    = QStringLiteral("substr(md5(random()::text || clock_timestamp()::text), 1, 16)");

// The order is shared by the file's triggers, addLine and serverLine, which list their values by
// position. The id is missing because the database gives it.
const QString trailColumns = QStringLiteral(
    "\"ChangedAt\", \"ChangedBy\", \"Road\", \"TableName\", \"RowID\", \"Action\", \"Amount\", "
    "\"Before\", \"After\", \"LineKey\"");

// A purge's line stands only for the rows of the dates it names, and their
// receipts.

const QString purgeRoad = QStringLiteral("'purge'");

// On a server, the bulk road under way in this transaction, as only the
// owner's functions for those roads write it (ServerRoads): a road the
// session names itself is a label and never spares a line.
const QString bulkDeclared = QStringLiteral("bulk_road text; bulk_first text; bulk_last text; ");
// The transaction's number has to match, so a row left by another transaction spares nothing. If
// no row matches, the three variables are NULL, the tests on them are not true, and every row gets
// its line.
const QString bulkRead = QStringLiteral(
    "SELECT \"Road\", \"First\", \"Last\" INTO bulk_road, bulk_first, bulk_last FROM "
    "\"BulkRoad\" WHERE \"Txid\" = txid_current(); ");

// The triggers that write a line for every insert, change and delete of a
// table's rows, unless a bulk road writes one line for all of them.
QStringList fileTableTriggers(const QString& table)
{
    // The statements are built as text for one table, and the same builder serves a new book and
    // purgeRuleStatements, so both get the same rules.
    QStringList statements;
    // Falls back to an empty text, not to NULL: NULL NOT IN (...) is NULL, and the insert and
    // delete triggers would then write nothing whenever no road is set.
    const QString road = QStringLiteral("coalesce((SELECT \"Road\" FROM \"TrailContext\"), '')");
    const QString notBulk
        = QStringLiteral("%1 NOT IN (%2)").arg(road, ChangeTrail::wholeBookRoads());
    // The purge test below depends on the table. With the dates 2019-01-01 to 2019-12-31, a
    // deleted Income row of 2019-05-03 gets no line and one of 2020-01-02 does. Its coalesce turns
    // a missing date into 0, so the line is written rather than lost. A receipt is spared only if
    // its Income row is gone; one removed from a row that stays is written even during a purge.
    const bool income = table == QStringLiteral("Income");
    // Deleted by the purge the book was told of: a row of its dates, or a
    // receipt whose transaction went with them.
    const QString purged = income
        ? QStringLiteral("coalesce(%1 = %2 AND OLD.\"TranDate\" BETWEEN (SELECT \"First\" FROM "
                         "\"TrailContext\") AND (SELECT \"Last\" FROM \"TrailContext\"), 0)")
              .arg(road, purgeRoad)
        : table == QStringLiteral("Receipts")
        ? QStringLiteral("(%1 = %2 AND NOT EXISTS (SELECT 1 FROM \"Income\" WHERE \"ID\" = "
                         "OLD.\"TranID\"))")
              .arg(road, purgeRoad)
        : QStringLiteral("0");
    // The row must be OLD for a delete and NEW for an insert, since SQLite knows only that one
    // there. Before and after come as SQL expressions, with the word NULL for the side that does
    // not exist.
    const auto line
        = [&](const char* action, const char* row, const QString& before, const QString& after) {
              return QStringLiteral("INSERT INTO \"ChangeTrail\" (%1) VALUES (%2, %3, %4, '%5', "
                                    "%6.\"ID\", '%7', %8, %9, %10, %11); ")
                  .arg(trailColumns, fileNow, fileWho, fileRoad, table, QLatin1String(row),
                      QLatin1String(action),
                      income ? QStringLiteral("%1.\"TranAmt\"").arg(QLatin1String(row))
                             : QStringLiteral("NULL"),
                      before, after, fileKey);
          };
    // Archiving alone changes no figure: the year's one line says it.
    QStringList watched = ChangeTrail::trailedFields(table);
    // Taken out of the comparison only, not out of the JSON: setting Archive from 0 to -1 alone
    // writes nothing, but when TranAmt changes too, the line shows both fields.
    if (income)
        watched.removeAll(QStringLiteral("Archive"));
    // Gives names such as TrailIncomeInsert. purgeRuleStatements drops the triggers by these
    // names, so the two must change together.
    const QString name = QStringLiteral("Trail") + table;
    // AFTER matters for an insert: only then is the id that SQLite gave the new row certain to be
    // in NEW."ID".
    statements << QStringLiteral(
        "CREATE TRIGGER \"%1Insert\" AFTER INSERT ON %2 WHEN %3 BEGIN %4END")
                      .arg(name, Schema::quoted(table), notBulk,
                          line("insert", "NEW", QStringLiteral("NULL"), fileJson(table, "NEW")))
               << QStringLiteral(
                      "CREATE TRIGGER \"%1Update\" AFTER UPDATE ON %2 WHEN %3 AND %4 BEGIN %5END")
                      // A copy of a whole book deletes and inserts rows; of
                      // them it changes only the closing date's.
                      .arg(name, Schema::quoted(table),
                          table == QStringLiteral("Closing") ? notBulk : QStringLiteral("1"),
                          anyDiffers(watched),
                          line("update", "NEW", fileJson(table, "OLD"), fileJson(table, "NEW")))
               << QStringLiteral(
                      "CREATE TRIGGER \"%1Delete\" AFTER DELETE ON %2 WHEN %3 BEGIN %4END")
                      .arg(name, Schema::quoted(table),
                          QStringLiteral("%1 AND NOT %2").arg(notBulk, purged),
                          line("delete", "OLD", fileJson(table, "OLD"), QStringLiteral("NULL")));
    return statements;
}

// The rules that refuse come first, as BEFORE triggers, so a refused statement leaves neither a
// changed row nor a line in the trail.
QStringList fileTriggers()
{
    QStringList statements;
    // The closing day itself is closed: with 2023-12-31, a row of that day is refused and one of
    // 2024-01-01 goes in. While nothing is closed this is NULL, the comparisons are NULL, and the
    // triggers do not fire.
    const QString closed = QStringLiteral("(SELECT \"ClosedThrough\" FROM \"Closing\")");
    // A closed year can still be archived, so Archive is left out here, and only the way back from
    // -1 to 0 is refused. The id is added because giving a closed row another number counts as a
    // change too.
    QStringList incomeFields = ChangeTrail::trailedFields(QStringLiteral("Income"));
    incomeFields.removeAll(QStringLiteral("Archive"));
    // A figure of a closed period changes, or a closed row is unarchived.
    const QString figuresChange
        = QStringLiteral("(%1 OR (OLD.\"Archive\" = -1 AND NEW.\"Archive\" = 0))")
              .arg(anyDiffers(incomeFields + QStringList{QStringLiteral("ID")}));
    // An update is tested against both dates, so a row can be moved neither out of the closed
    // period nor into it. The closing date may move later freely; moving it earlier or clearing it
    // needs a reason that is more than blanks. Its single row cannot be deleted, or every
    // comparison above would find NULL and the whole book would be open.
    statements
        << QStringLiteral("CREATE TRIGGER \"ClosedInsert\" BEFORE INSERT ON \"Income\" "
                          "WHEN NEW.\"TranDate\" <= %1 %2")
               .arg(closed, Refusals::file(Refusals::closedMark()))
        << QStringLiteral("CREATE TRIGGER \"ClosedUpdate\" BEFORE UPDATE ON \"Income\" "
                          "WHEN (OLD.\"TranDate\" <= %1 OR NEW.\"TranDate\" <= %1) AND %2 %3")
               .arg(closed, figuresChange, Refusals::file(Refusals::closedMark()))
        << QStringLiteral("CREATE TRIGGER \"ClosedDelete\" BEFORE DELETE ON \"Income\" "
                          "WHEN OLD.\"TranDate\" <= %1 %2")
               .arg(closed, Refusals::file(Refusals::closedMark()))
        << QStringLiteral(
               "CREATE TRIGGER \"ClosingReopened\" BEFORE UPDATE ON \"Closing\" "
               "WHEN OLD.\"ClosedThrough\" IS NOT NULL AND (NEW.\"ClosedThrough\" IS NULL "
               "OR NEW.\"ClosedThrough\" < OLD.\"ClosedThrough\") "
               "AND trim(coalesce(NEW.\"Reason\", '')) = '' %1")
               .arg(Refusals::file(Refusals::reopenMark()))
        << QStringLiteral("CREATE TRIGGER \"ClosingKept\" BEFORE DELETE ON \"Closing\" %1")
               .arg(Refusals::file(Refusals::keptMark()))
        << QStringLiteral("CREATE TRIGGER \"TrailKeptUpdate\" BEFORE UPDATE ON \"ChangeTrail\" %1")
               .arg(Refusals::file(Refusals::keptMark()))
        << QStringLiteral("CREATE TRIGGER \"TrailKeptDelete\" BEFORE DELETE ON \"ChangeTrail\" %1")
               .arg(Refusals::file(Refusals::keptMark()));

    for (const QString& table : trailedTables())
        statements += fileTableTriggers(table);
    return statements;
}

// The dollar quotes let a body hold single quotes undoubled, but it must not contain $body$
// itself. The declarations bring their own DECLARE word, or are empty.
QString function(const char* name, const QString& declare, const QString& body)
{
    return QStringLiteral("CREATE FUNCTION \"%1\"() RETURNS trigger LANGUAGE plpgsql AS "
                          "$body$ %2BEGIN %3 END $body$")
        .arg(QLatin1String(name), declare, body);
}

// Holds the file's closing and trail rules in PL/pgSQL, with one function for the inserts, updates
// and deletes of a table where the file has a trigger for each.
QStringList serverTriggers()
{
    const QString closedRefusal = Refusals::server(Refusals::closedMark(), "QM001");
    const QString keptRefusal = Refusals::server(Refusals::keptMark(), "QM003");
    // Each function stands before the trigger that calls it. ClosedPeriod compares whole rows
    // without Archive, so any other column of Income counts, also one that trailedFields does not
    // name. A NULL closing date makes its IFs not true, as in the file. TrailKept needs no RETURN
    // because it only raises the refusal. TRUNCATE fires no row triggers and so needs a statement
    // trigger of its own.
    QStringList statements{
        function("ClosedPeriod",
            QStringLiteral("DECLARE closed text := (SELECT \"ClosedThrough\" FROM \"Closing\"); "),
            QStringLiteral(
                "IF TG_OP = 'INSERT' THEN "
                "IF NEW.\"TranDate\" <= closed THEN %1 END IF; RETURN NEW; END IF; "
                "IF TG_OP = 'DELETE' THEN "
                "IF OLD.\"TranDate\" <= closed THEN %1 END IF; RETURN OLD; END IF; "
                "IF (OLD.\"TranDate\" <= closed OR NEW.\"TranDate\" <= closed) AND "
                "((to_jsonb(OLD) - 'Archive') IS DISTINCT FROM (to_jsonb(NEW) - 'Archive') "
                "OR (OLD.\"Archive\" = -1 AND NEW.\"Archive\" = 0)) THEN %1 END IF; "
                "RETURN NEW;")
                .arg(closedRefusal)),
        QStringLiteral("CREATE TRIGGER \"ClosedPeriod\" BEFORE INSERT OR UPDATE OR DELETE ON "
                       "\"Income\" FOR EACH ROW EXECUTE FUNCTION \"ClosedPeriod\"()"),
        function("ClosingKept", QString(),
            QStringLiteral(
                "IF TG_OP = 'DELETE' THEN %1 END IF; "
                "IF OLD.\"ClosedThrough\" IS NOT NULL AND (NEW.\"ClosedThrough\" IS NULL "
                "OR NEW.\"ClosedThrough\" < OLD.\"ClosedThrough\") "
                "AND trim(coalesce(NEW.\"Reason\", '')) = '' THEN %2 END IF; "
                "RETURN NEW;")
                .arg(keptRefusal, Refusals::server(Refusals::reopenMark(), "QM002"))),
        QStringLiteral("CREATE TRIGGER \"ClosingKept\" BEFORE UPDATE OR DELETE ON \"Closing\" "
                       "FOR EACH ROW EXECUTE FUNCTION \"ClosingKept\"()"),
        function("TrailKept", QString(), keptRefusal),
        QStringLiteral("CREATE TRIGGER \"TrailKept\" BEFORE UPDATE OR DELETE ON \"ChangeTrail\" "
                       "FOR EACH ROW EXECUTE FUNCTION \"TrailKept\"()"),
        QStringLiteral("CREATE TRIGGER \"TrailKeptWhole\" BEFORE TRUNCATE ON \"ChangeTrail\" "
                       "FOR EACH STATEMENT EXECUTE FUNCTION \"TrailKept\"()"),
        // Nobody changes or removes a line, the book's owner neither; the
        // workstations only read it (BookOwner).
        QStringLiteral("REVOKE UPDATE, DELETE, TRUNCATE ON \"ChangeTrail\" FROM PUBLIC, "
                       "CURRENT_USER"),
        // One function for every trailed table: each row as JSON, without
        // its id and key.
        function("TrailChange",
            QStringLiteral("DECLARE before jsonb; after jsonb; id bigint; amount double precision; "
                           "%1")
                .arg(bulkDeclared),
            QStringLiteral(
                "%1"
                "IF bulk_road IN (%2) AND (TG_OP <> 'UPDATE' OR TG_TABLE_NAME = 'Closing') THEN "
                "RETURN NULL; END IF; "
                "IF TG_OP = 'DELETE' AND TG_TABLE_NAME = 'Income' AND bulk_road = %3 THEN "
                "IF OLD.\"TranDate\" BETWEEN bulk_first AND bulk_last THEN RETURN NULL; END IF; "
                "END IF; "
                "IF TG_OP <> 'INSERT' THEN before := to_jsonb(OLD) - 'ID' - 'EntryKey'; "
                "id := OLD.\"ID\"; END IF; "
                "IF TG_OP <> 'DELETE' THEN after := to_jsonb(NEW) - 'ID' - 'EntryKey'; "
                "id := NEW.\"ID\"; END IF; "
                // Archiving alone changes no figure: the year's one line says it.
                "IF TG_OP = 'UPDATE' AND (before - 'Archive') = (after - 'Archive') THEN "
                "RETURN NULL; END IF; "
                "IF TG_TABLE_NAME = 'Income' THEN "
                "amount := coalesce(after ->> 'TranAmt', before ->> 'TranAmt')::double precision; "
                "END IF; "
                "%4 RETURN NULL;")
                .arg(bulkRead, ChangeTrail::wholeBookRoads(), purgeRoad,
                    ChangeTrail::serverLine(serverRoad, QStringLiteral("TG_TABLE_NAME"),
                        QStringLiteral("id"), QStringLiteral("lower(TG_OP)"),
                        QStringLiteral("amount"), QStringLiteral("before::text"),
                        QStringLiteral("after::text")))),
    };
    // TrailChange serves all these tables, so it may name a column such as TranDate only inside an
    // IF on the table's name: joined by AND in one condition, PL/pgSQL would look for the column
    // in tables that lack it and fail. The amount is the new row's if it has one, otherwise the
    // old row's, which covers a delete. Returning NULL is harmless, as the result of an AFTER row
    // trigger is ignored.
    for (const QString& table : trailedTables())
        statements << QStringLiteral("CREATE TRIGGER \"Trail%1\" AFTER INSERT OR UPDATE OR DELETE "
                                     "ON %2 FOR EACH ROW EXECUTE FUNCTION \"TrailChange\"()")
                          .arg(table, Schema::quoted(table));
    return statements;
}

// A receipt's line names its file, never its bytes: the server's one
// function for the other tables would turn them into text first.
QStringList serverReceiptTriggers()
{
    // Makes pairs such as 'Name', receipt."Name" for jsonb_build_object. Bytes is not among the
    // trailed fields, so it never enters the JSON.
    QStringList pairs;
    for (const QString& field : ChangeTrail::trailedFields(QStringLiteral("Receipts")))
        pairs << QStringLiteral("'%1', receipt.%2").arg(field, Schema::quoted(field));
    // The variable receipt takes OLD or NEW, so one expression describes the row for both actions,
    // and the two CASEs put it under Before for a delete and under After for an insert. The purge
    // test needs the Income row to be gone already when the receipt's trigger runs.
    return {
        function("TrailReceipt",
            QStringLiteral("DECLARE receipt \"Receipts\"; line text; %1").arg(bulkDeclared),
            QStringLiteral("%1"
                           "IF bulk_road IN (%2) THEN RETURN NULL; END IF; "
                           "IF TG_OP = 'DELETE' AND bulk_road = %3 AND NOT "
                           "EXISTS (SELECT 1 FROM \"Income\" WHERE \"ID\" = OLD.\"TranID\") THEN "
                           "RETURN NULL; END IF; "
                           "IF TG_OP = 'DELETE' THEN receipt := OLD; ELSE receipt := NEW; END IF; "
                           "line := jsonb_build_object(%4)::text; "
                           "%5 RETURN NULL;")
                .arg(bulkRead, ChangeTrail::wholeBookRoads(), purgeRoad, joined(pairs, ", "),
                    ChangeTrail::serverLine(serverRoad, QStringLiteral("TG_TABLE_NAME"),
                        QStringLiteral("receipt.\"ID\""), QStringLiteral("lower(TG_OP)"),
                        QStringLiteral("NULL"),
                        QStringLiteral("CASE WHEN TG_OP = 'DELETE' THEN line END"),
                        QStringLiteral("CASE WHEN TG_OP = 'INSERT' THEN line END")))),
        QStringLiteral("CREATE TRIGGER \"TrailReceipts\" AFTER INSERT OR DELETE ON \"Receipts\" "
                       "FOR EACH ROW EXECUTE FUNCTION \"TrailReceipt\"()"),
    };
}

} // namespace

// The file's triggers take their fields from here, for comparing and for the JSON. On a server
// only the receipts do: TrailChange takes the whole row without ID and EntryKey. A column added to
// Income thus shows up in a server's lines by itself, but in a file's only once it is named here
// and the triggers are made again.
QStringList ChangeTrail::trailedFields(const QString& table)
{
    if (table == QStringLiteral("Income"))
        return {QStringLiteral("Transaction"), QStringLiteral("TranAmt"),
            QStringLiteral("TranDate"), QStringLiteral("Desc"), QStringLiteral("IncomeTran"),
            QStringLiteral("ExpenseTran"), QStringLiteral("MileTran"), QStringLiteral("Miles"),
            QStringLiteral("Rate"), QStringLiteral("Tax"), QStringLiteral("Exempt"),
            QStringLiteral("Reason"), QStringLiteral("Archive")};
    if (table == QStringLiteral("IncomeTran"))
        return {QStringLiteral("IncTran")};
    if (table == QStringLiteral("ExpenseTran"))
        return {QStringLiteral("ExpTran")};
    if (table == QStringLiteral("Type"))
        return {QStringLiteral("Show"), QStringLiteral("With"), QStringLiteral("Monthly"),
            QStringLiteral("Qrtly"), QStringLiteral("BiAnn"), QStringLiteral("Ann")};
    // With Reason in the list, a new reason for the same date is a change of its own and gets a
    // line.
    if (table == QStringLiteral("Closing"))
        return {QStringLiteral("ClosedThrough"), QStringLiteral("Reason")};
    // The hash stands for the contents, so a line can tell which file it was without holding it.
    if (table == QStringLiteral("Receipts"))
        return {QStringLiteral("TranID"), QStringLiteral("Name"), QStringLiteral("Type"),
            QStringLiteral("Size"), QStringLiteral("SHA256")};
    // A table must be named above before file triggers are built for it, as an empty list gives
    // anyDiffers nothing to compare.
    return {};
}

// Makes the tables without their triggers, so Closing's first row is in place before a rule or a
// trail line can concern it.
QStringList ChangeTrail::tableStatements(Kind engine)
{
    const bool server = engine == Kind::PostgreSQL;
    // Both forms refuse days that do not exist. SQLite's date() turns 2023-02-30 into 2023-03-02,
    // which is not the text given; PostgreSQL's cast fails on it. The server's pattern also
    // refuses 2023-1-05. The triggers compare dates as texts, which is right only while each has
    // this one shape.
    const QString date = server
        ? QStringLiteral("\"ClosedThrough\" ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$' AND "
                         "CAST(CAST(\"ClosedThrough\" AS DATE) AS TEXT) = \"ClosedThrough\"")
        : QStringLiteral("date(\"ClosedThrough\") IS \"ClosedThrough\"");
    // AUTOINCREMENT never gives a number twice, and the server's identity counts upwards as well,
    // so the id can order lines written in the same millisecond.
    const QString id = server
        ? QStringLiteral("BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
        : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    // Eight bytes on both engines: PostgreSQL's own REAL has four and would keep 1234567.89 only
    // to about seven digits.
    const QString number = server ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    // The check on the id allows no second row in Closing and ClosingKept no deletion, so the
    // subqueries in the triggers always find exactly one.
    QStringList statements{
        // One row: the last day of the closed period (none: nothing closed),
        // and why it was last moved earlier.
        QStringLiteral("CREATE TABLE \"Closing\" (\"ID\" INTEGER PRIMARY KEY CONSTRAINT "
                       "\"Closing_one\" CHECK (\"ID\" = 1), \"ClosedThrough\" TEXT CONSTRAINT "
                       "\"ClosedThrough_date\" CHECK (\"ClosedThrough\" IS NULL OR (%1)), "
                       "\"Reason\" TEXT CONSTRAINT \"ClosingReason_size\" CHECK "
                       "(length(\"Reason\") <= 200))")
            .arg(date),
        QStringLiteral("INSERT INTO \"Closing\" (\"ID\") VALUES (1)"),
        QStringLiteral("CREATE TABLE \"ChangeTrail\" (\"ID\" %1, \"ChangedAt\" TEXT NOT NULL, "
                       "\"ChangedBy\" TEXT, \"Road\" TEXT NOT NULL, \"TableName\" TEXT NOT NULL, "
                       "\"RowID\" BIGINT, \"Action\" TEXT NOT NULL, \"Amount\" %2, "
                       "\"Before\" TEXT, \"After\" TEXT, \"LineKey\" TEXT NOT NULL)")
            .arg(id, number),
        // The history lists the newest changes first, a page at a time.
        QStringLiteral(
            "CREATE INDEX \"ChangeTrailByTime\" ON \"ChangeTrail\" (\"ChangedAt\", \"ID\")"),
    };
    // Its one row is inserted at once because the road is later set by an UPDATE, which would
    // change nothing in an empty table. First and Last are not columns yet; purgeColumnStatements
    // adds them.
    if (!server)
        // A server's session tells its road itself.
        statements << QStringLiteral(
            "CREATE TABLE \"TrailContext\" (\"ID\" INTEGER PRIMARY KEY CONSTRAINT "
            "\"TrailContext_one\" CHECK (\"ID\" = 1), \"Road\" TEXT, \"ChangedBy\" TEXT)")
                   << QStringLiteral("INSERT INTO \"TrailContext\" (\"ID\") VALUES (1)");
    return statements;
}

// Leaves out the receipts' triggers and the BookGuards statements, so it does not need the
// Receipts table.
QStringList ChangeTrail::firstTriggerStatements(Kind engine)
{
    return engine == Kind::PostgreSQL ? serverTriggers() : fileTriggers();
}

// Needs the Receipts table to be there: the server's function declares a variable of its row type,
// which PostgreSQL looks up when the function is made.
QStringList ChangeTrail::receiptTriggerStatements(Kind engine)
{
    return engine == Kind::PostgreSQL ? serverReceiptTriggers()
                                      : fileTableTriggers(QStringLiteral("Receipts"));
}

// For a book that has all its tables, Receipts included. A file's TrailContext also needs the
// columns First and Last before a trailed row is deleted, as the purge test reads them.
QStringList ChangeTrail::triggerStatements(Kind engine)
{
    return firstTriggerStatements(engine) + receiptTriggerStatements(engine)
        + BookGuards::statements(engine);
}

// Gives a text such as anna@desk for the file's ChangedBy; a server's lines take session_user
// instead.
QString ChangeTrail::who()
{
    // Asked at every write to the file: found once while the program runs.
    static const QString user = [] {
        // Linux and Windows name the user in one of these; a session without
        // any still has its home folder, named after the user.
        QString name;
        // The first variable that is set and not empty wins; the later ones are passed over.
        for (const char* variable : {"USER", "USERNAME", "LOGNAME"}) {
            if (name.isEmpty())
                name = qEnvironmentVariable(variable);
        }
        // A home of /home/anna gives anna.
        if (name.isEmpty())
            name = QDir::home().dirName();
        return name + QLatin1Char('@') + QSysInfo::machineHostName();
    }();
    return user;
}

// Takes the road and then the name as bound values. Clearing the dates keeps those of an earlier
// purge from sparing lines in this one: until namePurgedDates sets new ones, each deleted Income
// row gets its own line. No WHERE is needed, as the table has one row.
QString ChangeTrail::fileRoadStatement()
{
    return QStringLiteral("UPDATE \"TrailContext\" SET \"Road\" = ?, \"ChangedBy\" = ?, "
                          "\"First\" = NULL, \"Last\" = NULL");
}

// Without it the next write would carry the last road and name; after it, a line says 'other' and
// names nobody.
QString ChangeTrail::fileForgetRoadStatement()
{
    return QStringLiteral("UPDATE \"TrailContext\" SET \"Road\" = NULL, \"ChangedBy\" = NULL, "
                          "\"First\" = NULL, \"Last\" = NULL");
}

// For a file only, and after the road is set, because fileRoadStatement clears both dates. Both
// days belong to the range, and they must be in place before the rows are deleted, since the
// trigger reads them for each row.
Result ChangeTrail::namePurgedDates(Database& database, const QString& first, const QString& last)
{
    return database.execute(
        QStringLiteral("UPDATE \"TrailContext\" SET \"First\" = ?, \"Last\" = ?"), {first, last});
}

// Can run only once for a book, since SQLite refuses to add a column that exists. In the row
// already there both start as NULL, which spares no line.
QStringList ChangeTrail::purgeColumnStatements(Kind engine)
{
    if (engine == Kind::PostgreSQL)
        return {}; // a server's session keeps the dates
    return {QStringLiteral("ALTER TABLE \"TrailContext\" ADD COLUMN \"First\" TEXT"),
        QStringLiteral("ALTER TABLE \"TrailContext\" ADD COLUMN \"Last\" TEXT")};
}

// Brings the trail of an existing book to the purge rules: a server's functions are replaced, a
// file's triggers dropped and made again.
QStringList ChangeTrail::purgeRuleStatements(Kind engine)
{
    if (engine == Kind::PostgreSQL) {
        // Replaced in place: the triggers call them by name.
        const QString made = QStringLiteral("CREATE FUNCTION \"Trail");
        // Only the functions whose names begin with Trail are picked, which are TrailKept,
        // TrailChange and TrailReceipt; ClosedPeriod, ClosingKept and the triggers stay as they
        // are. Replacing a function keeps its owner and grants but drops its search_path setting,
        // so BookOwner::rightsStatements has to run after these.
        QStringList functions;
        for (const QString& statement : serverTriggers() + serverReceiptTriggers())
            if (statement.startsWith(made))
                functions << QString(statement).replace(
                    0, made.size(), QStringLiteral("CREATE OR REPLACE FUNCTION \"Trail"));
        return functions;
    }
    // The columns come first, because the triggers made below read First and Last.
    QStringList statements = purgeColumnStatements(engine);
    for (const QString& table : trailedTables() + QStringList{QStringLiteral("Receipts")}) {
        // DROP without IF EXISTS fails if a trigger is missing, so the book must already have all
        // three for each table, Receipts included.
        for (const char* action : {"Insert", "Update", "Delete"})
            statements
                << QStringLiteral("DROP TRIGGER \"Trail%1%2\"").arg(table, QLatin1String(action));
        statements += fileTableTriggers(table);
    }
    return statements;
}

// Writes one line for a whole action on a file, with no row id, since it stands for many rows. The
// road and the name are not passed in: they come from TrailContext, so the road must be set
// beforehand.
Result ChangeTrail::addLine(Database& database, const Line& line)
{
    // The five bound values follow the order of the question marks: table, action, amount, before,
    // after. An empty text is stored as NULL, as in the lines of the triggers, where a missing
    // side is NULL.
    return database.execute(QStringLiteral("INSERT INTO \"ChangeTrail\" (%1) VALUES (%2, %3, %4, "
                                           "?, NULL, ?, ?, ?, ?, %5)")
                                .arg(trailColumns, fileNow, fileWho, fileRoad, fileKey),
        {line.table, line.action, line.amount,
            line.before.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : line.before,
            line.after.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : line.after});
}

// The arguments are SQL expressions, not values: id means the function's variable of that name,
// and a fixed text would have to bring its own quotes. The result is a complete statement with its
// semicolon, to be put inside a PL/pgSQL body.
QString ChangeTrail::serverLine(const QString& road, const QString& table, const QString& row,
    const QString& action, const QString& amount, const QString& before, const QString& after)
{
    // The first call fills %1 to %9 and the second %10 and %11, so none of the first nine texts
    // may itself contain a percent sign followed by a digit.
    return QStringLiteral("INSERT INTO \"ChangeTrail\" (%1) VALUES (%2, %3, %4, %5, %6, %7, %8, "
                          "%9, %10, %11);")
        .arg(trailColumns, serverNow, serverWho, road, table, row, action, amount, before)
        .arg(after, serverKey);
}
