// SPDX-License-Identifier: GPL-3.0-or-later
// What the closing date and the trail of changes cost.
#include "Bench.h"

#include "entry/frmChangeHistory.h"
#include "main/frmMain.h"

// What the closing date and the trail of changes cost: recording on a book
// with their triggers against the same book without them; start-up and the
// Change History's first screen over a trail of a million lines against an
// empty one.
void Bench::measureTrail(qint64 rows)
{
    fillBook(rows);
    QTemporaryDir bare;
    Services without = services;
    without.programFolder = bare.path();
    QFile::copy(services.databasePath(), without.databasePath());
    if (const QString failed = withoutTrail(without.databasePath()); !failed.isEmpty()) {
        out << "trail: " << failed << '\n';
        return;
    }
    frmMain with(services);
    with.startUp();
    frmMain plain(without);
    plain.startUp();
    const Pair recording = measure(
        31, nullptr, [&] { recordExpense(with); }, [&] { recordExpense(plain); });
    line(QStringLiteral("recording, with the trail"), QString::number(rows), recording,
        QStringLiteral("ratio <= 1.10 (floor: the book without its triggers)"));

    // A million lines in the trail of one book, none in the same book's copy.
    QTemporaryDir empty;
    Services emptyTrail = services;
    emptyTrail.programFolder = empty.path();
    QFile::copy(services.databasePath(), emptyTrail.databasePath());
    const char* const million
        = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
          "INSERT INTO ChangeTrail (ChangedAt, ChangedBy, Road, TableName, RowID, Action, "
          "Amount, Before, After, LineKey) SELECT strftime('%Y-%m-%d %H:%M:%f', '2020-01-01', "
          "'+' || (i * 60) || ' seconds'), 'bench@shop', 'grid', 'Income', i, 'update', -i, "
          "json_object('TranAmt', -i), json_object('TranAmt', -i - 1), hex(randomblob(8)) FROM n";
    if (const QString failed = DataGenerator::run(services.databasePath(), million);
        !failed.isEmpty()) {
        out << "trail: " << failed << '\n';
        return;
    }
    const Pair startUp = measure(
        21, nullptr, [&] { startUpDatabaseWork(services); },
        [&] { startUpDatabaseWork(emptyTrail); });
    line(QStringLiteral("start-up, 1 M changes kept"), QString::number(rows), startUp,
        QStringLiteral("ratio <= 1.10 (floor: the same book, no change kept)"));
    const Pair history = measure(
        11, nullptr, [&] { frmChangeHistory window(services); },
        [&] { frmChangeHistory window(emptyTrail); });
    line(QStringLiteral("Change History, first screen"), QStringLiteral("1000000"), history,
        QStringLiteral("ratio <= 2 (floor: the same book, no change kept)"));
}
