// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookGuards.h"

#include "data/Refusals.h"

namespace {

using Kind = Schema::Engine;

QStringList fileGuards()
{
    const QString closed = QStringLiteral("(SELECT \"ClosedThrough\" FROM \"Closing\")");
    const auto taken = [](const char* table) {
        return QStringLiteral("EXISTS (SELECT 1 FROM \"%1\" WHERE \"ID\" = NEW.\"ID\")")
            .arg(QLatin1String(table));
    };
    return {
        QStringLiteral("CREATE TRIGGER \"IncomeNeverReplaced\" BEFORE INSERT ON \"Income\" "
                       "WHEN %1 %2")
            .arg(taken("Income"), Refusals::file(Refusals::keptMark())),
        // The program's own entries name their key to be stored once: an
        // entry stored before stays, unless its date is closed.
        QStringLiteral("CREATE TRIGGER \"ClosedNeverReplaced\" BEFORE INSERT ON \"Income\" "
                       "WHEN NEW.\"EntryKey\" IS NOT NULL AND EXISTS (SELECT 1 FROM \"Income\" "
                       "WHERE \"EntryKey\" = NEW.\"EntryKey\" AND \"TranDate\" <= %1) %2")
            .arg(closed, Refusals::file(Refusals::closedMark())),
        QStringLiteral("CREATE TRIGGER \"ClosingNeverReplaced\" BEFORE INSERT ON \"Closing\" %1")
            .arg(Refusals::file(Refusals::keptMark())),
        QStringLiteral("CREATE TRIGGER \"TrailNeverReplaced\" BEFORE INSERT ON \"ChangeTrail\" "
                       "WHEN %1 %2")
            .arg(taken("ChangeTrail"), Refusals::file(Refusals::keptMark())),
        QStringLiteral("CREATE TRIGGER \"ReceiptNeverReplaced\" BEFORE INSERT ON \"Receipts\" "
                       "WHEN %1 %2")
            .arg(taken("Receipts"), Refusals::file(Refusals::receiptKeptMark())),
        QStringLiteral("CREATE TRIGGER \"ReceiptKept\" BEFORE UPDATE ON \"Receipts\" %1")
            .arg(Refusals::file(Refusals::receiptKeptMark())),
    };
}

QStringList serverGuards()
{
    // An insert on a taken key fails on the key there, and ON CONFLICT DO
    // UPDATE passes the rules of an update. TRUNCATE fires no row trigger:
    // it is refused whole on the tables the closing date guards.
    QStringList whole;
    for (const char* table : {"Income", "Closing", "Receipts"})
        whole << QStringLiteral("CREATE TRIGGER \"%1KeptWhole\" BEFORE TRUNCATE ON \"%1\" FOR "
                                "EACH STATEMENT EXECUTE FUNCTION \"TrailKept\"()")
                     .arg(QLatin1String(table));
    return whole
        + QStringList{
            QStringLiteral("CREATE OR REPLACE FUNCTION \"ReceiptKept\"() RETURNS trigger LANGUAGE "
                           "plpgsql AS $body$ BEGIN %1 END $body$")
                .arg(Refusals::server(Refusals::receiptKeptMark(), "QM005")),
            QStringLiteral(
                "CREATE TRIGGER \"ReceiptKept\" BEFORE UPDATE ON \"Receipts\" FOR EACH ROW "
                "EXECUTE FUNCTION \"ReceiptKept\"()"),
            QStringLiteral("ALTER TABLE \"Receipts\" ADD CONSTRAINT \"ReceiptDigestMatches\" CHECK "
                           "(\"SHA256\" = encode(sha256(\"Bytes\"), 'hex'))"),
        };
}

} // namespace

QStringList BookGuards::statements(Kind engine)
{
    return engine == Kind::PostgreSQL ? serverGuards() : fileGuards();
}
