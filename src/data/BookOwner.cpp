// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookOwner.h"

#include "data/BookLocation.h"
#include "data/Engine.h"
#include "data/Schema.h"
#include "data/ServerRoads.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BookOwner)
};

// How the server is set up for the book's database.
struct Setup {
    QString owner; // the database's owner
    QString database;
    // True for the owner itself, for direct or inherited members of its role, and for a superuser,
    // as pg_has_role counts them.
    bool mayActAsOwner = false;
    bool isOwner = false; // the session's user is the owner itself
    bool ownerLogsIn = false;
    // Counts a member of any kind, a keeper included, so it shows that the book is shared but not
    // by whom.
    bool ownerHasMembers = false;
    // Names joined by commas, empty when nobody but PUBLIC or the owner is granted CONNECT.
    QString workstations; // the roles the database grants CONNECT to
    QString workstationsOwning; // those of them that are members of the owner
};

// Gives one row whose eight columns actAsOwner reads by position, so a column added or moved here
// must be moved there too. A database whose rights were never changed has a null datacl:
// aclexplode then gives no rows, string_agg gives null, and both role lists arrive as empty texts.
const QString setupQuery = QStringLiteral(
    "SELECT o.rolname, current_database(), pg_has_role(d.datdba, 'MEMBER'), "
    "o.rolname = current_user, o.rolcanlogin, "
    "EXISTS (SELECT 1 FROM pg_auth_members m WHERE m.roleid = d.datdba), "
    "(SELECT string_agg(a.grantee::regrole::text, ', ') FROM aclexplode(d.datacl) a "
    "WHERE a.privilege_type = 'CONNECT' AND a.grantee NOT IN (0, d.datdba)), "
    "(SELECT string_agg(a.grantee::regrole::text, ', ') FROM aclexplode(d.datacl) a "
    "WHERE a.privilege_type = 'CONNECT' AND a.grantee NOT IN (0, d.datdba) "
    "AND pg_has_role(a.grantee, d.datdba, 'MEMBER')) "
    "FROM pg_database d JOIN pg_roles o ON o.oid = d.datdba "
    "WHERE d.datname = current_database()");

// What keeps the owner and the workstations from being apart, in words
// with the commands that mend it; empty when they are.
QString notApart(const Setup& setup, const QString& book)
{
    // Either sign is enough. An owner that logs in, has no members and grants CONNECT to no other
    // role is a single user's book and passes, although the same login is refused further down for
    // a shared one.
    const bool shared = setup.ownerHasMembers || !setup.workstations.isEmpty();
    if (!shared)
        return {}; // one user's book: nobody else reaches it
    // Must come before the next test, which would also match a book without a workstations' role
    // and give the wrong commands. The suggested owner is the present one's name with a suffix:
    // shop becomes shop_owner, and shop stays as the role the workstations use.
    if (setup.workstations.isEmpty() && setup.ownerLogsIn) {
        const QString owner = setup.owner + QStringLiteral("_owner");
        return Texts::tr("%1 is shared as an older version of Quillmark set it up: the "
                         "workstations' users are members of %2, the role that owns the book, "
                         "and so could change its rules. Quillmark uses it again once the server "
                         "keeps them apart. The server's administrator runs:\n\n"
                         "sudo -u postgres createuser --no-login %3\n"
                         "sudo -u postgres createuser --pwprompt --role %3 keeper\n"
                         "sudo -u postgres psql -d %4 -c 'REASSIGN OWNED BY %2 TO %3' "
                         "-c 'ALTER ROLE %2 NOLOGIN' -c 'REVOKE ALL ON DATABASE %4 FROM PUBLIC' "
                         "-c 'GRANT CONNECT ON DATABASE %4 TO %2'\n\n"
                         "and then opens the book once as keeper (Maintenance, Book Location...).")
            .arg(book, setup.owner, owner, setup.database);
    }
    // Reached only when the owner cannot log in but has members: somebody may act as the owner,
    // yet no role is named that rightsStatements could give the rights to.
    if (setup.workstations.isEmpty())
        return Texts::tr("No role of the workstations is granted the database of %1 by itself, so "
                         "Quillmark cannot tell whom to give the book's rights. The server's "
                         "administrator grants it to the workstations' role (shop here) alone:\n\n"
                         "sudo -u postgres psql -d %2 -c 'REVOKE ALL ON DATABASE %2 FROM PUBLIC' "
                         "-c 'GRANT CONNECT ON DATABASE %2 TO shop'\n\n"
                         "and then the keeper opens the book once.")
            .arg(book, setup.database);
    if (!setup.workstationsOwning.isEmpty())
        return Texts::tr("The workstations' role %1 is a member of %2, which owns %3, so its "
                         "users could change the book's rules. The server's administrator "
                         "runs:\n\nsudo -u postgres psql -c 'REVOKE %2 FROM %1'")
            .arg(setup.workstationsOwning, setup.owner, book);
    // By now a workstations' role exists and none is a member of the owner, so a direct login is
    // the last way left to the owner's rights.
    if (setup.ownerLogsIn)
        return Texts::tr("%1, which owns %2, can log in, and whoever does could change the "
                         "book's rules. The server's administrator runs:\n\n"
                         "sudo -u postgres psql -c 'ALTER ROLE %1 NOLOGIN'")
            .arg(setup.owner, book);
    return {};
}

} // namespace

// Has to run inside an open transaction, before the statements that make or change the book,
// because the role it takes ends with that transaction.
Result BookOwner::actAsOwner(
    QSqlQuery& query, const Engine& engine, const QString& location, bool workstationsApart)
{
    if (!query.exec(setupQuery) || !query.next())
        return engine.translate(query.lastError(), location);
    Setup setup;
    setup.owner = query.value(0).toString();
    setup.database = query.value(1).toString();
    setup.mayActAsOwner = query.value(2).toBool();
    setup.isOwner = query.value(3).toBool();
    setup.ownerLogsIn = query.value(4).toBool();
    setup.ownerHasMembers = query.value(5).toBool();
    setup.workstations = query.value(6).toString();
    setup.workstationsOwning = query.value(7).toString();
    const QString book = BookLocation::describe(location);
    // Asked before the setup is judged, so that a workstation's user is sent to the keeper and not
    // shown commands for the administrator.
    if (!setup.mayActAsOwner)
        return {Result::ReadOnly,
            Texts::tr("%1 is made, and brought up to a new version of Quillmark, by a user who "
                      "may act as the database's owner, %2; the workstations' users may not. "
                      "Open it once as that user, the keeper (Maintenance, Book Location...), "
                      "and the workstations use it from then on.")
                .arg(book, setup.owner)};
    if (workstationsApart) {
        if (const QString why = notApart(setup, book); !why.isEmpty())
            return {Result::ReadOnly, why};
    }
    // Whatever this session makes belongs to the owner already, so no role needs to be taken.
    if (setup.isOwner)
        return Result::success();
    // Tables and functions made from here on belong to the owner, not to the keeper who logged in.
    // LOCAL gives the role back at commit or rollback. SET takes no bound values, so the name goes
    // in as a quoted identifier. session_user stays the keeper, which is the name the trail
    // writes.
    if (!query.exec(QStringLiteral("SET LOCAL ROLE %1").arg(Schema::quoted(setup.owner))))
        return engine.translate(query.lastError(), location);
    return Result::success();
}

// One block does it all, in an order that matters: PostgreSQL lets PUBLIC execute a new function,
// so that is revoked first, and each workstations' role loses everything before it is granted its
// list. Running the block again therefore ends with the same rights, and a right dropped from the
// list is really taken away. SELECT is granted on all tables at once, so BulkRoad has to be
// revoked after it. Qt fills %1 and %2 here; each %s is left for the server's format().
QStringList BookOwner::rightsStatements()
{
    // The two lists are written differently: these names stand bare in a GRANT, while the owner's
    // functions become quoted texts in an array. Both end up inside SQL literals, so a name must
    // hold no single quote.
    const QString workstationCalls = ServerRoads::workstationFunctions().join(QStringLiteral(", "));
    QStringList owners;
    for (const QString& function : ServerRoads::ownerFunctions())
        owners << QLatin1Char('\'') + function + QLatin1Char('\'');
    // A function of the book finds the book's tables and the server's own
    // functions, never an object a session made (pg_temp comes last).
    return {QStringLiteral(
        "DO $rights$ DECLARE book text := quote_ident(current_schema()); f text; w regrole; "
        "BEGIN "
        "FOR f IN SELECT p.oid::regprocedure::text FROM pg_proc p "
        "WHERE p.pronamespace = current_schema()::regnamespace LOOP "
        "EXECUTE format('ALTER FUNCTION %s SET search_path = %s, pg_temp', f, book); END LOOP; "
        "FOREACH f IN ARRAY ARRAY[%1] LOOP "
        "EXECUTE format('ALTER FUNCTION %s SECURITY DEFINER', f); END LOOP; "
        "EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %s FROM PUBLIC', book); "
        "EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA %s FROM PUBLIC', book); "
        "EXECUTE format('REVOKE ALL ON ALL FUNCTIONS IN SCHEMA %s FROM PUBLIC', book); "
        // An older server lets everybody make objects in the schema.
        "BEGIN EXECUTE format('REVOKE CREATE ON SCHEMA %s FROM PUBLIC', book); "
        "EXCEPTION WHEN insufficient_privilege THEN NULL; END; "
        "FOR w IN SELECT a.grantee::regrole FROM pg_database d, aclexplode(d.datacl) a "
        "WHERE d.datname = current_database() AND a.privilege_type = 'CONNECT' "
        "AND a.grantee NOT IN (0, d.datdba) LOOP "
        "EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %s FROM %s', book, w); "
        "EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA %s FROM %s', book, w); "
        "EXECUTE format('REVOKE ALL ON ALL FUNCTIONS IN SCHEMA %s FROM %s', book, w); "
        "EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %s TO %s', book, w); "
        "EXECUTE format('REVOKE SELECT ON \"BulkRoad\" FROM %s', w); "
        "EXECUTE format('GRANT INSERT, UPDATE, DELETE ON \"Income\", \"IncomeTran\", "
        "\"ExpenseTran\", \"Type\", \"ImportRules\", \"ImportedIds\" TO %s', w); "
        "EXECUTE format('GRANT UPDATE ON \"Closing\" TO %s', w); "
        "EXECUTE format('GRANT INSERT, DELETE ON \"Receipts\" TO %s', w); "
        "EXECUTE format('GRANT EXECUTE ON FUNCTION %2 TO %s', w); "
        "END LOOP; END $rights$")
                .arg(owners.join(QStringLiteral(", ")), workstationCalls)};
}
