// SPDX-License-Identifier: GPL-3.0-or-later
// Archiving a year and backing up the book.
#include "Bench.h"

#include "maintenance/SafeCopy.h"

#include "maintenance/BookCopy.h"
#include "maintenance/YearMaintenance.h"

// Archiving a year and backing up the file, at many rows.
void Bench::measureMaintenance(qint64 rows)
{
    freshDatabase();
    DataGenerator::Plan plan;
    plan.rows = rows;
    DataGenerator::fill(services.databasePath(), plan);
    const QString path = services.databasePath();
    // The silent prompts hand this back for any text they are asked for. It has to name the same
    // year as the dates in the floor's UPDATE, or the two sides would archive different rows.
    prompts.answer = QStringLiteral("2015");
    const Pair archive = measure(
        5, nullptr, [&] { YearMaintenance::run(services, YearMaintenance::Action::Archive); },
        [&] {
            // Nothing resets the book between runs. The UPDATE has no condition on Archive, so
            // SQLite writes the year's rows again even when they already hold -1.
            DataGenerator::run(path,
                "PRAGMA synchronous=FULL; UPDATE Income SET Archive = -1 WHERE TranDate >= "
                "'2015-01-01' "
                "AND TranDate < '2016-01-01'");
        });
    line(QStringLiteral("archiving a year"), QString::number(rows), archive,
        QStringLiteral("ratio <= 2 (floor: the same UPDATE)"));

    QTemporaryDir drive;
    const QString copy = drive.filePath(QStringLiteral("Quillmark.mdb"));
    const QString plain = drive.filePath(QStringLiteral("plain.mdb"));
    const Pair backup = measure(
        5, nullptr, [&] { static_cast<void>(SafeCopy::copy(path, copy)); },
        [&] {
            // QFile::copy fails if the target exists, so the last run's copy must go first. The
            // removal counts in the floor's time.
            QFile::remove(plain);
            QFile::copy(path, plain);
        });
    line(QStringLiteral("backing up the file"), QString::number(rows), backup,
        QStringLiteral("ratio <= 2 (floor: a plain file copy)"));
}
