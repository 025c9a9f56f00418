// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseCheck.h"

#include "data/Book.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/DeliveredDatabase.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QMutex>
#include <QTemporaryDir>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseCheck)
};

// A book's tables, indexes, triggers and views by type and name, each with
// its statement, its spacing made even.
using Objects = QMap<QString, QString>;

// Keys look like "trigger DaySumsAdd", so a table and a trigger of one name stay apart. What
// objects held before is dropped first.
Result objectsOf(const QString& path, Objects& objects)
{
    objects.clear();
    return Book(path).read([&objects](Database& database) {
        // The underscore is escaped because LIKE would otherwise take it for any one character.
        // Names beginning with sqlite_ belong to SQLite itself, such as its automatic indexes.
        return database.select(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                              "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"),
            [&objects](const Database::Row& row) {
                objects.insert(row.value(0).toString() + QLatin1Char(' ') + row.value(1).toString(),
                    row.value(2).toString().simplified());
            });
    });
}

// What a new book of this version holds, read once from one made for it.
Result newBookObjects(Objects& objects)
{
    static QMutex lock;
    static Objects known;
    // Held while the sample book is being made as well, so that a second thread waits for the
    // finished map instead of making a book of its own.
    const QMutexLocker locker(&lock);
    if (known.isEmpty()) {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Quillmark.mdb"));
        if (const Result made = DeliveredDatabase::create(path); made.isError())
            return made;
        if (const Result read = objectsOf(path, known); read.isError())
            return read;
    }
    objects = known;
    return Result::success();
}

} // namespace

// An object whose statement was altered counts as foreign, not as missing, since missing goes by
// the key alone. Foreign parts are reported first, so a book with both shows only those.
Result DatabaseCheck::ownSchema(const QString& path)
{
    Objects own;
    Objects found;
    if (const Result read = newBookObjects(own); read.isError())
        return read;
    if (const Result read = objectsOf(path, found); read.isError())
        return read;
    QStringList foreign;
    QStringList missing;
    for (auto object = found.cbegin(); object != found.cend(); ++object) {
        // value() gives an empty string for a key that a new book does not have, so this one
        // comparison catches added objects as well as altered ones.
        if (own.value(object.key()) != object.value())
            foreign << object.key();
    }
    for (auto object = own.cbegin(); object != own.cend(); ++object) {
        if (!found.contains(object.key()))
            missing << object.key();
    }
    if (!foreign.isEmpty())
        return Result::failure(
            Texts::tr("The copy holds parts that are not a Quillmark book's as this version "
                      "writes it (%1): another program may have added or changed them, and they "
                      "would change what is stored.")
                .arg(foreign.join(QStringLiteral(", "))),
            Result::NotQuillmarkDatabase);
    if (!missing.isEmpty())
        return Result::failure(
            Texts::tr("The copy lacks parts of a Quillmark book (%1), without which its totals "
                      "would go wrong.")
                .arg(missing.join(QStringLiteral(", "))),
            Result::Damaged);
    return Result::success();
}

Result DatabaseCheck::check(const QString& path)
{
    // Read only: a copy is looked at, never changed (nor brought up to date).
    return Book(path).read([&path](Database& database) {
        const auto nothing = [](const Database::Row&) {};
        for (const QString& table : Schema::tableNames()) {
            // The count is thrown away; what matters is that the statement fails when the table is
            // missing or cannot be read.
            if (const Result read = database.select(
                    QStringLiteral("SELECT count(*) FROM %1").arg(Schema::quoted(table)), nothing);
                read.isError())
                return read;
        }
        QString verdict;
        // A sound file gives the single row "ok", any other a row for each problem. Each row
        // overwrites verdict, so the message shows the last one.
        if (const Result read = database.select(QStringLiteral("PRAGMA quick_check"),
                [&verdict](const Database::Row& row) { verdict = row.value(0).toString(); });
            read.isError())
            return read;
        if (verdict != QStringLiteral("ok"))
            return Result::failure(
                Texts::tr("'%1' is damaged: %2").arg(QDir::toNativeSeparators(path), verdict),
                Result::Damaged);
        return Result::success();
    });
}

Result DatabaseCheck::repairDaySums(Database& database, int& disagreeing)
{
    disagreeing = 0;
    // This also returns, with success, when no day disagrees, so a book in order is not written
    // to. Tiny differences do not count: for a fresh sum of 999 the tolerance is 1e-6 * (1 + 999)
    // = 0.001.
    if (const Result read = database.select(DaySums::disagreementsSql(),
            [&disagreeing](const Database::Row& row) { disagreeing = row.value(0).toInt(); });
        read.isError() || disagreeing == 0)
        return read;
    if (const Result begun = database.beginWrite(); begun.isError())
        return begun;
    // The table is emptied and then filled, so both statements must share the transaction: if the
    // second fails, the rollback brings the old totals back. disagreeing keeps the number found
    // before the repair.
    for (const QString& statement : DaySums::rebuildStatements()) {
        if (const Result done = database.execute(statement); done.isError()) {
            database.rollback();
            return done;
        }
    }
    return database.commit();
}
