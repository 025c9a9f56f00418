// SPDX-License-Identifier: GPL-3.0-or-later
// Receipts kept in the book: recording, start-up and backups beside them.
#include "Bench.h"

#include "entry/GridWindows.h"
#include "main/frmMain.h"
#include "maintenance/BookCopy.h"

// The same book with and without receipts (of 200 KB each, on the newest
// transactions, so the grid's first screen shows them): what the user waits
// for must not grow with them, and a backup costs no more than copying the
// file does.
void Bench::measureReceipts(qint64 rows, int receipts)
{
    fillBook(rows);
    QTemporaryDir bare;
    // Only the program folder differs from services. The book has to be copied before the receipts
    // are inserted below, or the floor would carry them too.
    Services without = services;
    without.programFolder = bare.path();
    QFile::copy(services.databasePath(), without.databasePath());
    // Each receipt gets 204800 random bytes (200 * 1024). The SHA256 column gets 64 random hex
    // digits, not the digest of those bytes, so nothing that checks it against them can use these
    // rows. If fewer transactions match than LIMIT allows, fewer receipts are stored.
    const QByteArray attach = QStringLiteral(
        "INSERT INTO Receipts (TranID, Name, Type, Size, SHA256, Bytes) "
        "SELECT ID, 'receipt ' || ID || '.pdf', 'application/pdf', 204800, "
        "lower(hex(randomblob(32))), randomblob(204800) FROM Income "
        "WHERE Archive = 0 AND MileTran = 0 AND TranAmt <> 0 ORDER BY TranDate DESC, ID DESC "
        "LIMIT %1")
                                  .arg(receipts)
                                  .toUtf8();
    // An error text ends the measurement here, since comparing two books without receipts would
    // say nothing.
    if (const QString failed = DataGenerator::run(services.databasePath(), attach.constData());
        !failed.isEmpty()) {
        out << "receipts: " << failed << '\n';
        return;
    }
    const QString withRows = QStringLiteral("%1+%2").arg(rows).arg(receipts);
    const Pair startUp = measure(
        21, nullptr, [&] { startUpDatabaseWork(services); }, [&] { startUpDatabaseWork(without); });
    line(QStringLiteral("start-up, with receipts"), withRows, startUp,
        QStringLiteral("ratio <= 1.10 (floor: the book without them)"));
    // Both windows are started before the timing and stay open to the end of the method, so the
    // totals and the recording below leave out the cost of opening them.
    frmMain with(services);
    with.startUp();
    frmMain plain(without);
    plain.startUp();
    const Pair totals = measure(
        21, nullptr, [&] { with.GetAmount(); }, [&] { plain.GetAmount(); });
    line(QStringLiteral("GetAmount, with receipts"), withRows, totals,
        QStringLiteral("ratio <= 1.10 (floor: the book without them)"));
    // Filling in the two text boxes is part of the time on both sides. Each run records once in
    // each book, so the two grow in step.
    const Pair recording = measure(
        21, nullptr, [&] { recordExpense(with); }, [&] { recordExpense(plain); });
    line(QStringLiteral("recording, with receipts"), withRows, recording,
        QStringLiteral("ratio <= 1.10 (floor: the book without them)"));
    const Pair grid = measure(
        15, nullptr, [&] { frmEdit window(services); }, [&] { frmEdit window(without); });
    line(QStringLiteral("Edit Transactions, with receipts"), withRows, grid,
        QStringLiteral("ratio <= 1.10 (floor: the book without them)"));

    QTemporaryDir drive;
    const QString copy = drive.filePath(QStringLiteral("Quillmark.mdb"));
    const QString plainCopy = drive.filePath(QStringLiteral("plain.mdb"));
    // Both sides copy the book with receipts, so the ratio shows what the backup costs beyond a
    // plain copy, not what the receipts add. Old copies are removed in the prepare step, outside
    // either time, and QFile::copy needs its target gone.
    const Pair backup = measure(
        3,
        [&] {
            QFile::remove(copy);
            QFile::remove(plainCopy);
        },
        [&] { static_cast<void>(BookCopy::backup(services.databasePath(), copy)); },
        [&] { QFile::copy(services.databasePath(), plainCopy); });
    line(QStringLiteral("backup, with receipts"), withRows, backup,
        QStringLiteral("ratio <= 1.5 (floor: a plain file copy)"));
}
