// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's harness: the program's services without windows that
// wait for a user, the timing of ours against a floor, the printed lines,
// and the books each area fills. Each area's measurements are in a file of
// their own (Bench<Area>.cpp).
#pragma once

#include "DataGenerator.h"

#include "common/Clock.h"
#include "common/ProgramEnd.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowOpener.h"
#include "reports/ReportDocument.h"
#include "reports/ReportViewer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>

class frmMain;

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

// The medians of several runs of ours and of the floor, in microseconds,
// the two taken in turns so that both meet the same state of the disk.
Pair measure(int runs, const std::function<void()>& prepare, const std::function<void()>& ours,
    const std::function<void()>& floor);

// The database work of the main window's start-up, through the same calls:
// the options and both halves of the totals on one opening, then the lists.
void startUpDatabaseWork(const Services& services);
// One expense recorded in the main window, as the user records it.
void recordExpense(frmMain& window);
// The same book without the trail of changes: its triggers dropped.
QString withoutTrail(const QString& path);
// The program's peak memory over the book in folder, in a process of its own.
int runPeak(const QString& folder);

// The program's services on a fixed day in the United States, with no
// prompt that waits and the last report kept, for a program folder.
struct QuietServices {
    FixedClock clock{QDate(2026, 6, 15)};
    Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    SilentPrompts prompts;
    WindowOpener opener;
    NoEnd end;
    KeepReport reports;
    Services services;

    void useFolder(const QString& folder)
    {
        services = Services{folder, &clock, &regional, &prompts, &opener, &end, nullptr, &reports,
            QString(), QString()};
    }
};

struct Bench : QuietServices {
    QTemporaryDir folder;
    QTextStream out{stdout};

    Bench()
    {
        useFolder(folder.path());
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
        Services& where, const QString& rows, const QString& suffix, const Floor& floor);

    void measureAt(qint64 rows);

    void measureServer(qint64 largest);
    void measureDelayedLink(const QString& book, const QString& rows);

    void measureEditWindow(qint64 manyRows);
    void measureReports(qint64 manyRows);

    // This year's Total Income report run on the book of where, its first page drawn.
    void firstIncomePage(const Services& where);
    void measureMaintenance(qint64 rows);
    void measureMemory(qint64 manyRows);
    void measureImport(qint64 bookRows, int statementLines);
    void measureTrail(qint64 rows);
    void measureYearEnd(qint64 rows);
    void measureReceipts(qint64 rows, int receipts);

    // GetAmount over a year of fixed rows, alone and beside many rows of other years.
    void measureYearIndex(qint64 otherRows);
};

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
