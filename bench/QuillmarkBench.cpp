// SPDX-License-Identifier: GPL-3.0-or-later
// Times the program's database work against the same SQL run straight
// through SQLite, or through libpq on a server book, at growing numbers of
// rows, and prints the ratios.
//
// Usage: quillmark-bench [largest number of rows, 1000000 by default]

#include "DataGenerator.h"
#include "DelayedLink.h"
#include "ServerFloor.h"
#include "SqlFloor.h"

#include "common/Clock.h"
#include "common/ProgramEnd.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowOpener.h"
#include "data/Book.h"
#include "data/BookTransfer.h"
#include "data/Database.h"
#include "data/OptionsRecord.h"
#include "entry/CategoryNames.h"
#include "entry/frmChangeHistory.h"
#include "entry/GridModel.h"
#include "entry/GridWindows.h"
#include "entry/TransactionRecorder.h"
#include "import/ImportBook.h"
#include "main/frmMain.h"
#include "main/YearTotals.h"
#include "maintenance/BookCopy.h"
#include "maintenance/SafeCopy.h"
#include "maintenance/YearEndPackage.h"
#include "maintenance/YearMaintenance.h"
#include "reports/ReportComponent.h"
#include "reports/ReportDocument.h"
#include "reports/ReportViewer.h"
#include "reports/YearReports.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif
#include <functional>

namespace {

class SilentPrompts final : public Prompts {
public:
    void message(const QString&, const QString&, Icon) override { }
    bool askYesNo(const QString&, const QString&, Answer) override { return true; }
    QString askText(const QString&, const QString&) override { return answer; }
    QString askSecret(const QString&, const QString&) override { return answer; }
    QString answer;
};

class NoEnd final : public ProgramEnd {
public:
    void end() override { }
};

// Keeps the last report that ran, for the timings to page through.
class KeepReport final : public ReportViewer {
public:
    void show(std::unique_ptr<ReportDocument> report) override { last = std::move(report); }
    std::unique_ptr<ReportDocument> last;
};

struct Pair {
    double ours;
    double floor;
};

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double micros(const std::function<void()>& body)
{
    QElapsedTimer timer;
    timer.start();
    body();
    return timer.nsecsElapsed() / 1000.0;
}

// The medians of several runs of ours and of the floor, in microseconds,
// the two taken in turns so that both meet the same state of the disk.
Pair measure(int runs, const std::function<void()>& prepare, const std::function<void()>& ours,
    const std::function<void()>& floor)
{
    std::vector<double> oursTimes;
    std::vector<double> floorTimes;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        oursTimes.push_back(micros(ours));
        floorTimes.push_back(micros(floor));
    }
    return {median(oursTimes), median(floorTimes)};
}

// The database work of the main window's start-up, through the same calls:
// the options and both halves of the totals on one opening, then the lists.
void startUpDatabaseWork(const Services& services)
{
    const QDate today = services.clock->today();
    const Book book(services.databasePath());
    static_cast<void>(book.use([today](Database& database) {
        OptionsRecord options;
        static_cast<void>(OptionsRecord::read(database, options));
        YearTotals::query(
            database, {YearTotals::currentYear(today), YearTotals::previousYearToDate(today)});
        return Result::success();
    }));
    static_cast<void>(book.use([](Database& database) {
        CategoryNames::read(database);
        return Result::success();
    }));
}

// One expense recorded in the main window, as the user records it.
void recordExpense(frmMain& window)
{
    window.txtAmt->setText(QStringLiteral("$12.50"));
    window.txtDesc->setText(QStringLiteral("bench"));
    window.findChild<TransactionRecorder*>()->recordExpense(QStringLiteral("Rent"));
}

struct Bench {
    QTemporaryDir folder;
    FixedClock clock{QDate(2026, 6, 15)};
    Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    SilentPrompts prompts;
    WindowOpener opener;
    NoEnd end;
    Services services;
    QTextStream out{stdout};

    KeepReport reports;

    Bench()
    {
        services = Services{folder.path(), &clock, &regional, &prompts, &opener, &end, nullptr,
            &reports, QString(), QString()};
        for (const char* name : {"TotalIncome.rpt", "TotalExpenses.rpt", "TotalMileage.rpt",
                 "Summary.rpt", "MonthlyIncomeExmpt.rpt", "MileageLog.rpt"})
            QFile::copy(QStringLiteral(QUILLMARK_PROGRAM_DIR "/") + QLatin1String(name),
                services.programFile(QLatin1String(name)));
    }

    bool freshDatabase() { return freshDatabase(services.databasePath()); }

    static bool freshDatabase(const QString& path)
    {
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral(QUILLMARK_DELIVERED_DB), path))
            return false;
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // The options window stays closed at start-up.
        return DataGenerator::run(path, "UPDATE Type SET Show = -1").isEmpty();
    }

    void line(const QString& what, const QString& rows, Pair pair, const QString& target)
    {
        const double ours = pair.ours;
        const double floor = pair.floor;
        const double ratio = ours / floor;
        out << qSetFieldWidth(34) << Qt::left << what << qSetFieldWidth(11) << Qt::right << rows
            << qSetFieldWidth(12) << QString::number(ours, 'f', 0) << qSetFieldWidth(12)
            << QString::number(floor, 'f', 0) << qSetFieldWidth(8) << QString::number(ratio, 'f', 2)
            << qSetFieldWidth(0) << "   " << target << '\n';
        out.flush();
    }

    void header()
    {
        out << qSetFieldWidth(34) << Qt::left << "operation" << qSetFieldWidth(11) << Qt::right
            << "rows" << qSetFieldWidth(12) << "ours (us)" << qSetFieldWidth(12) << "SQL (us)"
            << qSetFieldWidth(8) << "ratio" << qSetFieldWidth(0) << "   target\n";
    }

    // A fresh book file of the given number of rows.
    void fillBook(qint64 rows)
    {
        freshDatabase();
        DataGenerator::Plan plan;
        plan.rows = rows;
        DataGenerator::fill(services.databasePath(), plan);
    }

    // The same work straight through the engine, for the three operations.
    struct Floor {
        std::function<void()> startUp;
        std::function<void()> yearSums;
        std::function<void()> record;
        QString recordNote;
    };

    // Start-up, GetAmount and recording one expense on the book of where.
    void measureOperations(
        Services& where, const QString& rows, const QString& suffix, const Floor& floor)
    {
        const Pair startUp = measure(
            21, nullptr, [&] { startUpDatabaseWork(where); }, floor.startUp);
        line(QStringLiteral("start-up database work") + suffix, rows, startUp,
            QStringLiteral("ratio <= 2"));

        frmMain window(where);
        window.startUp();
        const Pair getAmount = measure(
            21, nullptr, [&] { window.GetAmount(); }, floor.yearSums);
        line(QStringLiteral("GetAmount") + suffix, rows, getAmount, QStringLiteral("ratio <= 2"));

        auto* recorder = window.findChild<TransactionRecorder*>();
        const Pair record = measure(
            15,
            [&] {
                window.txtAmt->setText(QStringLiteral("$12.50"));
                window.txtDesc->setText(QStringLiteral("bench"));
            },
            [&] { recorder->recordExpense(QStringLiteral("Rent")); }, floor.record);
        line(QStringLiteral("recording one expense") + suffix, rows, record,
            QStringLiteral("ratio <= 2 (floor: %1)").arg(floor.recordNote));
    }

    void measureAt(qint64 rows)
    {
        fillBook(rows);
        const QString path = services.databasePath();
        const QDate today = clock.today();
        measureOperations(services, QString::number(rows), QString(),
            {[&] { SqlFloor::startUp(path, today); }, [&] { SqlFloor::yearSums(path, today); },
                [&] { SqlFloor::insertOneRow(path, today); }, QStringLiteral("one synced insert")});
    }

    void measureServer(qint64 largest);
    void measureDelayedLink(const QString& book, const QString& rows);

    // GetAmount over a year of fixed rows, alone and beside many rows of other years.
    void measureEditWindow(qint64 manyRows);
    void measureReports(qint64 manyRows);

    // This year's Total Income report run on the book of where, its first page drawn.
    void firstIncomePage(const Services& where)
    {
        ReportComponent component(where);
        runReport(component, services.programFile(QStringLiteral("TotalIncome.rpt")),
            YearReports::currentYearFormula(YearReports::Kind::Income));
        QImage page(612, 792, QImage::Format_RGB32);
        QPainter painter(&page);
        reports.last->paint(painter, 0);
    }
    void measureMaintenance(qint64 rows);
    void measureMemory(qint64 manyRows);
    void measureImport(qint64 bookRows, int statementLines);
    void measureTrail(qint64 rows);
    void measureYearEnd(qint64 rows);
    void measureReceipts(qint64 rows, int receipts);

    void measureYearIndex(qint64 otherRows)
    {
        DataGenerator::Plan thisYear;
        thisYear.rows = 5000;
        thisYear.firstYear = thisYear.lastYear = clock.today().year();
        thisYear.seed = 7;

        // Two program folders, the same rows of this year in both.
        QTemporaryDir besideFolder;
        Services beside = services;
        beside.programFolder = besideFolder.path();
        for (const Services* each : {&services, &beside}) {
            freshDatabase(each->databasePath());
            DataGenerator::fill(each->databasePath(), thisYear);
        }
        DataGenerator::Plan rest;
        rest.rows = otherRows;
        rest.lastYear = clock.today().year() - 1;
        DataGenerator::fill(beside.databasePath(), rest);

        frmMain aloneWindow(services);
        aloneWindow.startUp();
        frmMain besideWindow(beside);
        besideWindow.startUp();
        const Pair times = measure(
            31, nullptr, [&] { besideWindow.GetAmount(); }, [&] { aloneWindow.GetAmount(); });
        line(QStringLiteral("GetAmount, 5000 rows this year"), QStringLiteral("+%1").arg(otherRows),
            times, QStringLiteral("ratio <= 2 (floor: no other years)"));
    }
};

} // namespace

// Two program folders with the same kind of rows, few in one, many in the other.
struct TwoFolders {
    TwoFolders(const Bench& bench, qint64 fewRows, qint64 manyRows, DataGenerator::Plan plan)
    {
        few = many = bench.services;
        few.programFolder = fewFolder.path();
        many.programFolder = manyFolder.path();
        for (const auto& [each, rows] : {std::pair{&few, fewRows}, std::pair{&many, manyRows}}) {
            Bench::freshDatabase(each->databasePath());
            plan.rows = rows;
            DataGenerator::fill(each->databasePath(), plan);
        }
    }
    QTemporaryDir fewFolder;
    QTemporaryDir manyFolder;
    Services few;
    Services many;
};

// The round trips each operation makes to a server book, and its time over a
// link with 30 ms of delay a round trip: what a workstation away from the
// server waits for.
void Bench::measureDelayedLink(const QString& book, const QString& rows)
{
    DelayedLink link(book, 30);
    if (link.location().isEmpty()) {
        out << "the delayed link did not start\n";
        return;
    }
    Services delayed = services;
    delayed.serverBook = link.location();
    // Of several runs the last: the first run of an operation also prepares
    // its statements on the kept connection, as a program does once.
    const auto report = [&](const QString& what, int most, int targetMs,
                            const std::function<void()>& operation, int runs) {
        qint64 ms = 0;
        int trips = 0;
        for (int run = 0; run < runs; ++run) {
            link.resetCount();
            QElapsedTimer timer;
            timer.start();
            operation();
            ms = timer.elapsed();
            trips = link.roundTrips();
        }
        out << qSetFieldWidth(34) << Qt::left << what << qSetFieldWidth(11) << Qt::right << rows
            << qSetFieldWidth(12) << trips << qSetFieldWidth(12) << ms << qSetFieldWidth(0)
            << "   round trips <= " << most
            << (targetMs ? QStringLiteral(", ms < %1").arg(targetMs) : QString())
            << (trips <= most && (!targetMs || ms < targetMs) ? "" : "   MISSED") << '\n';
        out.flush();
    };
    out << qSetFieldWidth(34) << Qt::left << "over a link of 30 ms" << qSetFieldWidth(11)
        << Qt::right << "rows" << qSetFieldWidth(12) << "trips" << qSetFieldWidth(12) << "ms"
        << qSetFieldWidth(0) << "   target\n";
    // The program's start: no connection to the book yet.
    auto window = std::make_unique<frmMain>(delayed);
    report(
        QStringLiteral("start-up"), 6, 400, [&] { window->startUp(); }, 1);
    auto* recorder = window->findChild<TransactionRecorder*>();
    report(
        QStringLiteral("recording one expense"), 4, 200,
        [&] {
            window->txtAmt->setText(QStringLiteral("$12.50"));
            window->txtDesc->setText(QStringLiteral("bench"));
            recorder->recordExpense(QStringLiteral("Rent"));
        },
        3);
    report(
        QStringLiteral("Edit Transactions, first screen"), 2, 0,
        [&] {
            frmEdit grid(delayed);
            static_cast<void>(grid.model()->summary());
        },
        3);
    report(
        QStringLiteral("Total Income, first page"), 2, 0, [&] { firstIncomePage(delayed); }, 3);
    window.reset();
}

// The same operations at growing numbers of rows on a server book, against
// the same SQL straight through libpq on one connection kept open.
void Bench::measureServer(qint64 largest)
{
    BenchServer server;
    Services onServer = services;
    const QDate today = clock.today();
    for (qint64 rows = 10000; server.failure().isEmpty() && rows <= largest; rows *= 10) {
        fillBook(rows);
        onServer.serverBook
            = server.newBook(QStringLiteral("bench%1").arg(rows), services.databasePath());
        if (onServer.serverBook.isEmpty())
            break;
        ServerFloor floor(onServer.serverBook);
        measureOperations(onServer, QString::number(rows), QStringLiteral(", server"),
            {[&] { floor.startUp(today); }, [&] { floor.yearSums(today); },
                [&] { floor.record(today); },
                QStringLiteral("the insert, the lists and the sums")});
        measureDelayedLink(onServer.serverBook, QString::number(rows));
    }
    // A book moved to the server (Book Location's copy, or a restore onto a
    // server book), against COPY of the same rows into an empty book.
    const qint64 moved = std::min<qint64>(largest, 100000);
    fillBook(moved);
    const QString target = server.newBook(QStringLiteral("moved"), QString());
    const QString copied = server.newBook(QStringLiteral("copied"), QString());
    if (!target.isEmpty() && !copied.isEmpty()) {
        const Pair move = measure(
            3, nullptr,
            [&] { static_cast<void>(BookTransfer::replace(services.databasePath(), target)); },
            [&] { server.refill(copied, services.databasePath()); });
        line(QStringLiteral("moving the book to a server"), QString::number(moved), move,
            QStringLiteral("no target (floor: COPY)"));
    }
    if (!server.failure().isEmpty())
        out << "server book: " << server.failure() << '\n';
}

// The first screen of the transactions editing window at a thousand rows
// and at many: the grid reads a page, not the table.
void Bench::measureEditWindow(qint64 manyRows)
{
    TwoFolders folders(*this, 1000, manyRows, DataGenerator::Plan{});
    Services& few = folders.few;
    Services& many = folders.many;
    const Pair times = measure(
        15, nullptr, [&] { frmEdit window(many); }, [&] { frmEdit window(few); });
    line(QStringLiteral("Edit Transactions, first screen"), QString::number(manyRows), times,
        QStringLiteral("ratio <= 2 (floor: 1000 rows)"));

    // Found and sorted at many rows: the page the grid shows, and the count
    // and total of the rows it lets through, each against the same query
    // straight through SQLite.
    frmEdit window(many);
    GridModel& model = *window.model();
    const QString where
        = QStringLiteral("(\"TranAmt\" <> 0 AND \"Archive\" = 0 AND \"MileTran\" = 0)");
    const QString fields = QStringLiteral(
        "\"ID\", %1 AS SortKey, \"IncomeTran\", \"Transaction\", \"Desc\", \"TranAmt\", "
        "\"TranDate\" FROM \"Income\" WHERE ");
    const QString found
        = QStringLiteral(" AND (\"Transaction\" LIKE ? ESCAPE '\\' OR \"Desc\" LIKE ? ESCAPE '\\') "
                         "AND \"TranDate\" >= ?");
    const QString from = QDate(clock.today().year() - 1, 1, 1).toString(Qt::ISODate);
    const QStringList foundValues{QStringLiteral("%rent%"), QStringLiteral("%rent%"), from};
    const GridModel::Filter filter{
        QStringLiteral("rent"), QDate::fromString(from, Qt::ISODate), {}, {}, {}};
    const QString path = many.databasePath();

    const Pair filtered = measure(
        15, nullptr, [&] { model.setFilter(filter); },
        [&] {
            SqlFloor::query(path,
                QStringLiteral("SELECT ") + fields.arg(QStringLiteral("\"TranDate\"")) + where
                    + found + QStringLiteral(" ORDER BY \"TranDate\" DESC, \"ID\" DESC LIMIT 200"),
                foundValues);
        });
    line(QStringLiteral("Edit Transactions, found page"), QString::number(manyRows), filtered,
        QStringLiteral("ratio <= 2 (floor: the same query)"));
    const Pair counted = measure(
        9, [&] { model.setFilter(filter); }, [&] { model.summary(); },
        [&] {
            SqlFloor::query(path,
                QStringLiteral("SELECT count(*), total(\"TranAmt\") FROM \"Income\" WHERE ") + where
                    + found,
                foundValues);
        });
    line(QStringLiteral("Edit Transactions, found rows"), QString::number(manyRows), counted,
        QStringLiteral("ratio <= 2 (floor: the same query)"));

    model.setFilter({});
    model.sort(2, Qt::AscendingOrder);
    const Pair sorted = measure(
        15, nullptr, [&] { model.setFilter({}); },
        [&] {
            SqlFloor::query(path,
                QStringLiteral("SELECT ") + fields.arg(QStringLiteral("\"TranAmt\"")) + where
                    + QStringLiteral(" ORDER BY \"TranAmt\" ASC, \"ID\" ASC LIMIT 200"));
        });
    line(QStringLiteral("Edit Transactions, by amount"), QString::number(manyRows), sorted,
        QStringLiteral("ratio <= 2 (floor: the same query)"));
}

// The same book without the trail of changes: its triggers dropped.
static QString withoutTrail(const QString& path)
{
    return DataGenerator::run(path,
        "DROP TRIGGER TrailIncomeInsert; DROP TRIGGER TrailIncomeUpdate; "
        "DROP TRIGGER TrailIncomeDelete; DROP TRIGGER ClosedInsert; DROP TRIGGER ClosedUpdate; "
        "DROP TRIGGER ClosedDelete;");
}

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
        line.date = first.addDays(i % 365);
        line.amount = amount;
        line.description = payee;
        statement.append(line);
    }
    QList<ImportLine> proposed;
    {
        Database database;
        database.open(services.databasePath());
        static_cast<void>(ImportBook::prepare(database, statement, proposed));
    }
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
                QFile::remove(copy);
                QFile::copy(services.databasePath(), copy);
            }
            // The floor pays neither the trail nor the closing date.
            static_cast<void>(withoutTrail(floor));
        },
        [&] {
            Database database;
            database.open(ours);
            QList<ImportLine> lines;
            static_cast<void>(ImportBook::prepare(database, statement, lines));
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

// The same book with and without receipts (of 200 KB each, on the newest
// transactions, so the grid's first screen shows them): what the user waits
// for must not grow with them, and a backup costs no more than copying the
// file does.
void Bench::measureReceipts(qint64 rows, int receipts)
{
    fillBook(rows);
    QTemporaryDir bare;
    Services without = services;
    without.programFolder = bare.path();
    QFile::copy(services.databasePath(), without.databasePath());
    const QByteArray attach = QStringLiteral(
        "INSERT INTO Receipts (TranID, Name, Type, Size, SHA256, Bytes) "
        "SELECT ID, 'receipt ' || ID || '.pdf', 'application/pdf', 204800, "
        "lower(hex(randomblob(32))), randomblob(204800) FROM Income "
        "WHERE Archive = 0 AND MileTran = 0 AND TranAmt <> 0 ORDER BY TranDate DESC, ID DESC "
        "LIMIT %1")
                                  .arg(receipts)
                                  .toUtf8();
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
    frmMain with(services);
    with.startUp();
    frmMain plain(without);
    plain.startUp();
    const Pair totals = measure(
        21, nullptr, [&] { with.GetAmount(); }, [&] { plain.GetAmount(); });
    line(QStringLiteral("GetAmount, with receipts"), withRows, totals,
        QStringLiteral("ratio <= 1.10 (floor: the book without them)"));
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

// The first page of the year's income report over a year of few rows and
// of many, and the whole report written as PDF.
void Bench::measureReports(qint64 manyRows)
{
    DataGenerator::Plan thisYear;
    thisYear.firstYear = thisYear.lastYear = clock.today().year();
    TwoFolders folders(*this, 1000, manyRows, thisYear);
    Services& few = folders.few;
    Services& many = folders.many;
    const Pair times = measure(
        9, nullptr, [&] { firstIncomePage(many); }, [&] { firstIncomePage(few); });
    line(QStringLiteral("Total Income, first page"), QString::number(manyRows), times,
        QStringLiteral("ratio <= 2 (floor: 1000 rows)"));

    firstIncomePage(many);
    QTemporaryDir pdfFolder;
    QElapsedTimer timer;
    timer.start();
    static_cast<void>(reports.last->writePdf(pdfFolder.filePath(QStringLiteral("report.pdf"))));
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 incomeRows = manyRows * 45 / 100;
    out << "Total Income as PDF: " << reports.last->pageCount() << " pages, about " << incomeRows
        << " rows in " << QString::number(seconds, 'f', 2) << " s, "
        << QString::number(incomeRows / seconds, 'f', 0) << " rows per second\n";
    out.flush();
    reports.last.reset();
}

// The year-end package of a year of many transactions, in one run, beside
// writing the same reports one at a time from the book as the Reports menu's
// preview saves them.
void Bench::measureYearEnd(qint64 rows)
{
    DataGenerator::Plan oneYear;
    oneYear.rows = rows;
    oneYear.firstYear = oneYear.lastYear = clock.today().year() - 1;
    freshDatabase();
    DataGenerator::fill(services.databasePath(), oneYear);
    const int year = oneYear.firstYear;
    QTemporaryDir packageFolder;
    QElapsedTimer timer;
    timer.start();
    const Result made = YearEndPackage::make(services, year, packageFolder.path(), {});
    const double package = timer.nsecsElapsed() / 1e6;
    if (made.isError()) {
        out << "year-end package: " << made.description << '\n';
        return;
    }
    // The same reports one at a time: each as PDF and CSV, from the book.
    QTemporaryDir single;
    timer.restart();
    using YearReports::Kind;
    for (const auto& [kind, name] : {std::pair{Kind::Income, "TotalIncome.rpt"},
             {Kind::Expenses, "TotalExpenses.rpt"}, {Kind::Mileage, "TotalMileage.rpt"},
             {Kind::Summary, "Summary.rpt"}, {Kind::Mileage, "MileageLog.rpt"}}) {
        ReportTemplate loaded;
        static_cast<void>(ReportTemplate::load(services.programFile(QLatin1String(name)), loaded));
        ReportDocument document(loaded, YearReports::typedYearFormula(kind, qint16(year)),
            services.databasePath(), regional, clock.today());
        static_cast<void>(document.open());
        const QString base = single.filePath(QLatin1String(name));
        static_cast<void>(document.writePdf(base + QStringLiteral(".pdf")));
        static_cast<void>(document.writeCsv(base + QStringLiteral(".csv")));
    }
    const double oneAtATime = timer.nsecsElapsed() / 1e6;
    line(QStringLiteral("year-end package"), QString::number(rows),
        {package * 1000, oneAtATime * 1000},
        QStringLiteral("under 60 s (floor: the same reports one at a time)"));
}

// Archiving a year and backing up the file, at many rows.
void Bench::measureMaintenance(qint64 rows)
{
    freshDatabase();
    DataGenerator::Plan plan;
    plan.rows = rows;
    DataGenerator::fill(services.databasePath(), plan);
    const QString path = services.databasePath();
    prompts.answer = QStringLiteral("2015");
    const Pair archive = measure(
        5, nullptr, [&] { YearMaintenance::run(services, YearMaintenance::Action::Archive); },
        [&] {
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
            QFile::remove(plain);
            QFile::copy(path, plain);
        });
    line(QStringLiteral("backing up the file"), QString::number(rows), backup,
        QStringLiteral("ratio <= 2 (floor: a plain file copy)"));
}

// The program's peak memory with a database open: start-up, the totals, the
// first screen of the editing grid and the first page of a report.
static long peakKilobytes(const QString& folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), folder});
    child.waitForFinished(600000);
    return child.readAllStandardOutput().trimmed().toLong();
}

static int runPeak(const QString& folder)
{
    FixedClock clock{QDate(2026, 6, 15)};
    Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    SilentPrompts prompts;
    WindowOpener opener;
    NoEnd end;
    KeepReport reports;
    Services services{folder, &clock, &regional, &prompts, &opener, &end, nullptr, &reports,
        QString(), QString()};
    frmMain window(services);
    window.startUp();
    window.GetAmount();
    {
        frmEdit edit(services);
    }
    YearReports::runCurrentYear(*window.CryRep, services, YearReports::Kind::Income);
    // The high-water mark of this program's own memory: VmHWM starts anew
    // with the program, where the rusage figure keeps the forking parent's.
    long peak = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& statusLine : status.readAll().split('\n')) {
            if (statusLine.startsWith("VmHWM:"))
                peak = statusLine.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
#ifdef Q_OS_UNIX
    if (peak == 0) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        peak = usage.ru_maxrss;
    }
#endif
    QTextStream(stdout) << peak << '\n';
    return 0;
}

void Bench::measureMemory(qint64 manyRows)
{
    QTemporaryDir fewFolder;
    QTemporaryDir manyFolder;
    for (const auto& [folder, rows] :
        {std::pair{&fewFolder, qint64(1000)}, std::pair{&manyFolder, manyRows}}) {
        const QString path = folder->filePath(QStringLiteral("Quillmark.mdb"));
        freshDatabase(path);
        DataGenerator::Plan plan;
        plan.rows = rows;
        DataGenerator::fill(path, plan);
        for (const char* name : {"TotalIncome.rpt"})
            QFile::copy(
                services.programFile(QLatin1String(name)), folder->filePath(QLatin1String(name)));
    }
    const long few = peakKilobytes(fewFolder.path());
    const long many = peakKilobytes(manyFolder.path());
    line(QStringLiteral("peak memory (KB)"), QString::number(manyRows), {double(many), double(few)},
        QStringLiteral("ratio <= 1.5 (floor: 1000 rows)"));
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--peak")
        return runPeak(QString::fromLocal8Bit(argv[2]));
    const qint64 largest = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    // "quillmark-bench 1000000 import" measures that part alone.
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    const auto part = [&](const char* name) { return only.isEmpty() || only == name; };

    Bench bench;
    bench.header();
    for (qint64 rows = 10000; part("recording") && rows <= largest; rows *= 10)
        bench.measureAt(rows);
    if (part("server"))
        bench.measureServer(largest);
    if (part("totals"))
        bench.measureYearIndex(largest);
    if (part("grid"))
        bench.measureEditWindow(largest);
    if (part("reports"))
        bench.measureReports(std::min<qint64>(largest, 100000));
    if (part("maintenance"))
        bench.measureMaintenance(largest);
    if (part("import"))
        bench.measureImport(largest, 100000);
    if (part("memory"))
        bench.measureMemory(largest);
    if (part("yearend"))
        bench.measureYearEnd(50000);
    if (part("trail"))
        bench.measureTrail(std::min<qint64>(largest, 100000));
    if (part("receipts"))
        bench.measureReceipts(largest, 10000);
    return 0;
}
