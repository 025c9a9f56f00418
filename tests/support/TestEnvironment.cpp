// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestEnvironment.h"

#include "support/FreshDatabase.h"
#include "support/TestBook.h"

#include <QDialog>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

// Sets up a program folder whose services are the environment's own scripted and recording
// objects, and gives tests direct access to the book. The constructor fills the folder; sql() and
// column() then each pass through withConnection(), which opens a short-lived connection, and
// run(), which executes the statement. Failures there end the process through qFatal, so callers
// get no error to check.
int ScriptedOpener::showModal(QDialog& window)
{
    opened << window.objectName();
    // Queued before exec() blocks, so it fires inside the window's own event loop, once the window
    // is shown.
    QTimer::singleShot(0, &window, [this, &window] {
        if (whileOpen)
            whileOpen(window);
        if (window.isVisible())
            window.close();
    });
    return window.exec();
}

TestEnvironment::TestEnvironment(bool withDatabase)
{
    // Services keeps pointers to this object's members. m_folder is declared last but is already
    // constructed when the body runs, so its path is valid.
    services = Services{m_folder.path(), &clock, &regional, &prompts, &opener, &programEnd,
        &helpViewer, &reportViewer, QString(), QString()};
    services.files = &files;
    if (withDatabase) {
        // On the test server, the book is a database there with the same rows.
        const QString book = freshBook(databasePath());
        if (book.isEmpty())
            qFatal("cannot make the test's book");
        if (book != databasePath())
            services.serverBook = book;
    }
    // The report templates, as the build puts them beside the program.
    for (const char* name : {"TotalIncome.rpt", "TotalExpenses.rpt", "TotalMileage.rpt",
             "Summary.rpt", "MonthlyIncomeExmpt.rpt", "MileageLog.rpt"})
        QFile::copy(QStringLiteral(QUILLMARK_TEMPLATES_DIR "/") + QLatin1String(name),
            services.programFile(QLatin1String(name)));
}

namespace {

template <typename Body> void withConnection(const QString& path, Body body)
{
    const QString name = QStringLiteral("test-direct");
    {
        QSqlDatabase db = straightConnection(path, name);
        if (!db.open())
            qFatal("cannot open the test database");
        body(db);
        db.close();
    }
    // Must follow the inner scope: Qt wants no QSqlDatabase or query still using the connection
    // when its name is removed.
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery run(QSqlDatabase& db, const QString& written, const QVariantList& values)
{
    const QString statement
        = db.driverName() == QLatin1String("QPSQL") ? forServer(written) : written;
    QSqlQuery query(db);
    bool done = false;
    if (values.isEmpty()) {
        done = query.exec(statement);
    } else {
        done = query.prepare(statement);
        for (const QVariant& value : values)
            query.addBindValue(value);
        // After a failed prepare, exec() is skipped, so lastError() still describes the prepare.
        done = done && query.exec();
    }
    if (!done)
        qFatal("%s: %s", qPrintable(statement), qPrintable(query.lastError().text()));
    return query;
}

} // namespace

void TestEnvironment::sql(const QString& statement, const QVariantList& values)
{
    withConnection(databasePath(), [&](QSqlDatabase& db) { run(db, statement, values); });
}

QVariantList TestEnvironment::column(const QString& select, const QVariantList& values)
{
    QVariantList result;
    withConnection(databasePath(), [&](QSqlDatabase& db) {
        QSqlQuery query = run(db, select, values);
        // Rows are copied out while the connection is open; no rows give an empty list.
        while (query.next())
            result << query.value(0);
    });
    return result;
}
