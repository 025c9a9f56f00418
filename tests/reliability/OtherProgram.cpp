// SPDX-License-Identifier: GPL-3.0-or-later
// A second program on the same book, doing one thing through the program's
// own code and then ending. Prints "done" when it succeeded.
// Usage: quillmark-other-program <database path> <command> <arguments>
//   delete-newest                      the newest transaction, as a grid deletes it
//   record-expense <category> <amount> <ISO date> <description>
//   record-many <count> <description>  that many expenses of 1.25, one a day
//                                      from 2026-01-01, each on its own
//   purge <year>
//   rename-expense <old name> <new name>
//   restore <backup file>
//   write-and-hang                     changes every row, then waits to be killed
//                                      before it commits (prints "writing")
//   import-statement <file> <go file>  reads an OFX or QIF statement and checks it
//                                      against the book (prints "read"), waits for
//                                      the go file, stores every line and prints
//                                      "stored <n> there <m>"
//   import-many <rounds> <lines>       that many imports of that many lines, each
//                                      line "line <round>-<i>" with the bank id
//                                      "snap:<round>-<i>", one import after another
//   read-ofx-many <file> <rounds> <lines>
//                                      reads an OFX statement that many times, each
//                                      time finding that many lines (the book's
//                                      path is not used)

#include "data/Database.h"
#include "entry/Recording.h"
#include "import/ImportBook.h"
#include "import/OfxReader.h"
#include "import/QifReader.h"
#include "maintenance/BookCopy.h"
#include "maintenance/YearMaintenance.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QStringList>

#include <QThread>

#include <cstdio>

namespace {

Result run(const QString& path, const QStringList& command)
{
    const QString& what = command.at(0);
    Database database;
    if (what == "read-ofx-many") {
        for (int round = 0; round < command.at(2).toInt(); ++round) {
            QList<StatementLine> lines;
            if (const Result read = OfxReader::read(command.at(1), lines); read.isError())
                return read;
            if (lines.size() != command.at(3).toInt())
                return {Result::Other,
                    QStringLiteral("round %1 found %2 lines").arg(round).arg(lines.size())};
        }
        return Result::success();
    }
    if (what == "purge")
        return YearMaintenance::apply(
            path, YearMaintenance::Action::Purge, qint16(command.at(1).toInt()));
    if (const Result opened = database.open(path); opened.isError())
        return opened;
    if (what == "delete-newest") {
        return database.execute("DELETE FROM Income WHERE ID = (SELECT ID FROM Income "
                                "ORDER BY TranDate DESC, ID DESC LIMIT 1)");
    }
    if (what == "record-expense")
        return Recording::storeExpense(database,
            {command.at(1), command.at(2).toDouble(), QDate::fromString(command.at(3), Qt::ISODate),
                command.at(4), {}});
    if (what == "record-many") {
        for (int i = 0; i < command.at(1).toInt(); ++i) {
            const Recording::Entry entry{QStringLiteral("Postage"), 1.25,
                QDate(2026, 1, 1).addDays(i % 365), command.at(2), {}};
            if (const Result stored = Recording::storeExpense(database, entry); stored.isError())
                return stored;
        }
        return Result::success();
    }
    if (what == "restore") {
        return BookCopy::restore(command.at(1), path);
    }
    if (what == "write-and-hang") {
        // A cache of one page sends every changed page to the file at once,
        // its old content first to the journal: killed now, the writer leaves
        // a journal that must be played back.
        for (const char* statement : {"PRAGMA cache_size=1", "BEGIN IMMEDIATE",
                 "UPDATE Income SET \"Desc\" = 'half written'"}) {
            if (const Result done = database.execute(QString::fromLatin1(statement));
                done.isError())
                return done;
        }
        std::printf("writing\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    }
    if (what == "import-statement") {
        QList<StatementLine> statement;
        if (command.at(1).endsWith(".ofx")) {
            if (const Result read = OfxReader::read(command.at(1), statement); read.isError())
                return read;
        } else {
            QFile file(command.at(1));
            file.open(QIODevice::ReadOnly);
            const StatementRegion region{
                2026, DateReader::Order::MonthDayYear, AmountReader::Mark::Point};
            if (const Result read = QifReader::read(file.readAll(), region,
                    DateReader::Order::MonthDayYear, AmountReader::Mark::Point, statement);
                read.isError())
                return read;
        }
        QList<ImportLine> lines;
        if (const Result prepared = ImportBook::prepare(database, statement, lines);
            prepared.isError())
            return prepared;
        for (ImportLine& line : lines)
            line.category = line.isIncome() ? QStringLiteral("Sales") : QStringLiteral("Rent");
        std::printf("read\n");
        std::fflush(stdout);
        for (int wait = 0; wait < 3000 && !QFile::exists(command.at(2)); ++wait)
            QThread::msleep(10);
        ImportResult stored;
        if (const Result done = ImportBook::store(database, lines, false, &stored); done.isError())
            return done;
        std::printf("stored %d there %d\n", stored.stored, stored.alreadyThere);
        return Result::success();
    }
    if (what == "import-many") {
        for (int round = 0; round < command.at(1).toInt(); ++round) {
            QList<StatementLine> statement;
            for (int i = 0; i < command.at(2).toInt(); ++i) {
                StatementLine line;
                line.lineNumber = i + 1;
                line.date = QDate(2026, 3, 1).addDays(i % 28);
                line.amount = -(i + 1);
                const QString name = QStringLiteral("%1-%2").arg(round).arg(i);
                line.description = QStringLiteral("line ") + name;
                line.bankId = QStringLiteral("snap:") + name;
                statement << line;
            }
            QList<ImportLine> lines;
            if (const Result prepared = ImportBook::prepare(database, statement, lines);
                prepared.isError())
                return prepared;
            for (ImportLine& line : lines)
                line.category = QStringLiteral("Rent");
            if (const Result done = ImportBook::store(database, lines, false); done.isError())
                return done;
        }
        return Result::success();
    }
    if (what == "rename-expense") {
        return database.execute(
            "UPDATE ExpenseTran SET ExpTran = ? WHERE ExpTran = ?", {command.at(2), command.at(1)});
    }
    return {Result::Other, QStringLiteral("unknown command %1").arg(what)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2)
        return 2;
    const Result error = run(arguments.at(0), arguments.mid(1));
    if (error.isError()) {
        std::printf("failed: %s\n", qPrintable(error.description));
        return 1;
    }
    std::printf("done\n");
    return 0;
}
