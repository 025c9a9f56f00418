// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a statement into a large book.
#include "Bench.h"

#include "SqlFloor.h"

#include "data/Database.h"
#include "import/ImportBook.h"

// A statement of many lines imported into a large book: read against the
// book for duplicates and proposals, then stored in one transaction, against
// inserting the same rows in one transaction straight through SQLite.
void Bench::measureImport(qint64 bookRows, int statementLines)
{
    freshDatabase();
    DataGenerator::Plan plan;
    plan.rows = bookRows;
    DataGenerator::fill(services.databasePath(), plan);
    QList<StatementLine> statement;
    const QStringList payees{QStringLiteral("CITY POWER & LIGHT"), QStringLiteral("Main St Bakery"),
        QStringLiteral("Office Depot"), QStringLiteral("Card payment %1"),
        QStringLiteral("Transfer to savings")};
    const QDate first(clock.today().year(), 1, 1);
    for (int i = 0; i < statementLines; ++i) {
        const double amount = (i % 3 == 0 ? 1 : -1) * (1 + (i * 37 % 50000) / 100.0);
        QString payee = payees.at(i % payees.size());
        if (payee.contains(QStringLiteral("%1")))
            payee = payee.arg(i % 997);
        StatementLine line;
        line.lineNumber = i + 2;
        // Offsets run from 0 to 364, so the dates stay within the clock's year however long the
        // statement is.
        line.date = first.addDays(i % 365);
        line.amount = amount;
        line.description = payee;
        statement.append(line);
    }
    QList<ImportLine> proposed;
    {
        // The block ends the database object's life before the book file is copied for the runs
        // below.
        Database database;
        static_cast<void>(database.open(services.databasePath()));
        static_cast<void>(ImportBook::prepare(database, statement, proposed));
    }
    // Settles category and inclusion once for both sides: the floor inserts these lines, and the
    // timed import copies their categories. Setting included overrides whatever prepare chose, so
    // no line is left out as a duplicate.
    for (ImportLine& line : proposed) {
        line.category = line.isIncome() ? QStringLiteral("Sales") : QStringLiteral("Rent");
        line.included = true;
    }

    QTemporaryDir work;
    const QString ours = work.filePath(QStringLiteral("ours.mdb"));
    const QString floor = work.filePath(QStringLiteral("floor.mdb"));
    const Pair times = measure(
        3,
        [&] {
            for (const QString& copy : {ours, floor}) {
                // QFile::copy does not overwrite, so without the removal a second run would import
                // into a book that already holds the statement.
                QFile::remove(copy);
                QFile::copy(services.databasePath(), copy);
            }
            // The floor pays neither the trail nor the closing date.
            static_cast<void>(withoutTrail(floor));
        },
        [&] {
            Database database;
            static_cast<void>(database.open(ours));
            QList<ImportLine> lines;
            static_cast<void>(ImportBook::prepare(database, statement, lines));
            // Matching by index relies on prepare giving the same lines in the same order as
            // before. It reads the same statement against a new copy of the same book.
            for (int i = 0; i < lines.size(); ++i) {
                lines[i].category = proposed.at(i).category;
                lines[i].included = true;
            }
            static_cast<void>(ImportBook::store(database, lines, false));
        },
        [&] { SqlFloor::insertRows(floor, proposed); });
    line(QStringLiteral("importing a statement"),
        QStringLiteral("%1+%2").arg(bookRows).arg(statementLines), times,
        QStringLiteral("ratio <= 2 (floor: the same inserts in one transaction)"));
}
