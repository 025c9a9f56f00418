// SPDX-License-Identifier: GPL-3.0-or-later
// The book file: opening it through SQLite, and SQLite's failures in words.
#include "Engine.h"

#include "data/BookIdentity.h"
#include "data/BookLocation.h"
#include "data/ChangeTrail.h"
#include "data/DatabaseFile.h"
#include "data/KeptStatements.h"
#include "data/Refusals.h"
#include "data/SchemaUpgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>

namespace {

constexpr int busyTimeoutMs = 2000;

bool folderIsWritable(const QString& path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isWritable();
}

// The statements prepared on each open connection: an import runs the same
// statements thousands of times, and SQLite would prepare each anew.
KeptStatements& statements()
{
    static KeptStatements prepared(64);
    return prepared;
}

class FileEngine final : public Engine {
    Q_DECLARE_TR_FUNCTIONS(Database)

public:
    Schema::Engine kind() const override { return Schema::Engine::SQLite; }

    Result connect(QString& name, const QString& path, BookAccess access) const override
    {
        if (const Result inspected = DatabaseFile::inspect(path); inspected.isError())
            return inspected;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(DatabaseFile::uri(path, access == BookAccess::ReadOnly));
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open())
            return translate(db.lastError(), path);
        // Every write reaches the disk before it is reported stored, the
        // removal of the journal that commits it included: FULL leaves that
        // removal to the file system, and a power cut soon after brings the
        // journal back, which then undoes the stored transaction.
        if (QSqlQuery query(db); !query.exec(QStringLiteral("PRAGMA synchronous=EXTRA")))
            return translate(query.lastError(), path);
        if (access != BookAccess::ReadWrite)
            return Result::success();
        if (const Result upgraded = SchemaUpgrade::bringUpToDate(db, *this, path);
            upgraded.isError())
            return upgraded;
        if (const QSqlError unclaimed = BookIdentity::claim(db, Schema::Engine::SQLite);
            unclaimed.isValid())
            return translate(unclaimed, path);
        return Result::success();
    }

    void release(const QString& name, const QString&) const override
    {
        // SQLite closes no file with statements open.
        statements().take(name);
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }

    std::shared_ptr<QSqlQuery> plainQuery(const QString& name) const override
    {
        // Row by row: a long read holds no more than a row in memory.
        auto query = std::make_shared<QSqlQuery>(QSqlDatabase::database(name, false));
        query->setForwardOnly(true);
        return query;
    }

    bool prepare(const QString& name, std::shared_ptr<QSqlQuery>& query,
        const QString& statement) const override
    {
        return statements().prepare(
            name, statement, query, [this, &name] { return plainQuery(name); });
    }

    Result translate(const QSqlError& error, const QString& path) const override
    {
        const int extended = error.nativeErrorCode().toInt();
        const int code = extended & 0xff;
        const QString detail = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        switch (code) {
        case 5: // SQLITE_BUSY
        case 6: // SQLITE_LOCKED
            return {Result::FileInUse,
                tr("'%1' is in use by another program. Please try again.")
                    .arg(QDir::toNativeSeparators(path))};
        case 8: // SQLITE_READONLY
            // SQLITE_READONLY_ROLLBACK: a writer stopped in the middle, and
            // its journal must be played back before the file can be read.
            if (extended == 776)
                return {Result::ReadOnly,
                    tr("'%1' was being written when its writer stopped. The journal beside it "
                       "(%2) must be played back before it can be read, which needs the file "
                       "and its folder to be writable. Open it once with Quillmark where it was "
                       "written, or choose another copy.")
                        .arg(path, path + QStringLiteral("-journal"))};
            // SQLITE_READONLY_DIRECTORY: SQLite keeps a journal beside the file
            // while it writes, so the folder must be writable too.
            if (extended == 1544 || !folderIsWritable(path))
                return {Result::ReadOnly,
                    tr("Cannot update '%1': its folder %2 cannot be written to, and "
                       "Quillmark needs to keep a journal file there while it writes.")
                        .arg(path, QFileInfo(path).absolutePath())};
            return {Result::ReadOnly,
                tr("Cannot update '%1': the file is read-only.")
                    .arg(QDir::toNativeSeparators(path))};
        case 11: // SQLITE_CORRUPT
            return {Result::Damaged,
                tr("'%1' is damaged: %2.").arg(QDir::toNativeSeparators(path), detail)};
        case 13: // SQLITE_FULL
            return {Result::DiskFull,
                tr("There is not enough space on the disk for '%1'.")
                    .arg(QDir::toNativeSeparators(path))};
        case 14: // SQLITE_CANTOPEN
            return {Result::CannotOpen,
                tr("Cannot open '%1': %2.").arg(QDir::toNativeSeparators(path), detail)};
        case 19: // SQLITE_CONSTRAINT
            if (const Result refused = Refusals::inWords(detail); refused.isError())
                return refused;
            if (detail.contains(QStringLiteral("_size")))
                return {Result::FieldTooSmall,
                    tr("The field is too small to accept the amount of data you "
                       "attempted to add.")};
            return {Result::ValidationRule,
                tr("The value is not allowed in this field (%1).").arg(detail)};
        case 26: // SQLITE_NOTADB
            return {Result::NotQuillmarkDatabase,
                tr("'%1' is not a Quillmark database file.").arg(QDir::toNativeSeparators(path))};
        default:
            break;
        }
        if (detail.contains(QStringLiteral("no such table")))
            return {Result::TableNotFound, detail};
        return {Result::Other, QStringLiteral("'%1': %2.").arg(path, detail)};
    }

    // The file is locked whole while it is written.
    QString beginWrite() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QStringList beginExclusiveWrite() const override { return {beginWrite()}; }
    // The file's shared lock is kept to the end of the transaction.
    QString beginSnapshot() const override { return QStringLiteral("BEGIN"); }
    QString caseBlindLike() const override { return QStringLiteral("LIKE"); }
    // A table's new rows take ids after its largest.

    bool tellRoad(const QString& name, const QString& road, bool, QSqlError& error) const override
    {
        QSqlQuery query(QSqlDatabase::database(name, false));
        query.prepare(ChangeTrail::fileRoadStatement());
        query.addBindValue(road);
        query.addBindValue(ChangeTrail::who());
        if (query.exec())
            return true;
        error = query.lastError();
        return false;
    }
    QString forgetRoad() const override { return ChangeTrail::fileForgetRoadStatement(); }
};

} // namespace

const Engine& Engine::of(const QString& location)
{
    static const FileEngine file;
    return BookLocation::isServer(location) ? server() : file;
}
