#include "BookTransfer.h"

#include "data/Database.h"
#include "data/DaySums.h"
#include "data/Schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The tables a book's rows live in; DaySums follows from Income.
const QStringList& copiedTables()
{
    static const QStringList tables = Schema::tableNames()
        + QStringList{QStringLiteral("ImportRules"), QStringLiteral("ImportedIds")};
    return tables;
}

Result copyTable(Database& from, Database& to, const QString& table)
{
    const QString quoted = Schema::quoted(table);
    QSqlQuery read(from.connection());
    read.setForwardOnly(true);
    if (!read.exec(QStringLiteral("SELECT * FROM %1").arg(quoted)))
        return Database::translate(read.lastError(), from.path());
    const QSqlRecord record = read.record();
    QStringList columns;
    for (int i = 0; i < record.count(); ++i)
        columns << Schema::quoted(record.fieldName(i));
    QSqlQuery write(to.connection());
    if (!write.prepare(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(quoted, columns.join(QStringLiteral(", ")),
                    QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")))))
        return Database::translate(write.lastError(), to.path());
    while (read.next()) {
        for (int i = 0; i < columns.size(); ++i)
            write.bindValue(i, read.value(i));
        if (!write.exec())
            return Database::translate(write.lastError(), to.path());
    }
    if (read.lastError().isValid())
        return Database::translate(read.lastError(), from.path());
    // New rows on a server take ids after the copied ones.
    if (to.engine() == Schema::Engine::PostgreSQL && table != QStringLiteral("ImportedIds")
        && !write.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'ID'), "
                                      "coalesce(max(\"ID\"), 0) + 1, false) FROM %1")
                           .arg(quoted)))
        return Database::translate(write.lastError(), to.path());
    return Result::success();
}

} // namespace

Result BookTransfer::replace(Database& from, Database& to)
{
    QSqlQuery query(to.connection());
    if (!query.exec(QStringLiteral("BEGIN")))
        return Database::translate(query.lastError(), to.path());
    const auto failed = [&](const Result& cause) {
        query.exec(QStringLiteral("ROLLBACK"));
        return cause;
    };
    for (const QString& table : copiedTables()) {
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(Schema::quoted(table))))
            return failed(Database::translate(query.lastError(), to.path()));
        if (const Result copied = copyTable(from, to, table); copied.isError())
            return failed(copied);
    }
    for (const QString& statement : DaySums::rebuildStatements()) {
        if (!query.exec(statement))
            return failed(Database::translate(query.lastError(), to.path()));
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed(Database::translate(query.lastError(), to.path()));
    return Result::success();
}
