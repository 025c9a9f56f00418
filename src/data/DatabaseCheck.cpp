// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseCheck.h"

#include "data/Book.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/Schema.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseCheck)
};

} // namespace

Result DatabaseCheck::check(const QString& path)
{
    // Read only: a copy is looked at, never changed (nor brought up to date).
    return Book(path).read([&path](Database& database) {
        const auto nothing = [](const Database::Row&) {};
        for (const QString& table : Schema::tableNames()) {
            if (const Result read = database.select(
                    QStringLiteral("SELECT count(*) FROM %1").arg(Schema::quoted(table)), nothing);
                read.isError())
                return read;
        }
        QString verdict;
        if (const Result read = database.select(QStringLiteral("PRAGMA quick_check"),
                [&verdict](const Database::Row& row) { verdict = row.value(0).toString(); });
            read.isError())
            return read;
        if (verdict != QStringLiteral("ok"))
            return Result::failure(
                Texts::tr("'%1' is damaged: %2").arg(path, verdict), Result::Damaged);
        return Result::success();
    });
}

Result DatabaseCheck::repairDaySums(Database& database, int& disagreeing)
{
    disagreeing = 0;
    if (const Result read = database.select(DaySums::disagreementsSql(),
            [&disagreeing](const Database::Row& row) { disagreeing = row.value(0).toInt(); });
        read.isError() || disagreeing == 0)
        return read;
    if (const Result begun = database.beginWrite(); begun.isError())
        return begun;
    for (const QString& statement : DaySums::rebuildStatements()) {
        if (const Result done = database.execute(statement); done.isError()) {
            database.rollback();
            return done;
        }
    }
    return database.commit();
}
