// SPDX-License-Identifier: GPL-3.0-or-later
// The program's peak memory with a book open.
#include "Bench.h"

#include "reports/ReportComponent.h"
#include "reports/YearReports.h"

#include "entry/GridWindows.h"
#include "main/frmMain.h"

#include <QProcess>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

// The program's peak memory with a database open: start-up, the totals, the
// first screen of the editing grid and the first page of a report.
static long peakKilobytes(const QString& folder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), folder});
    child.waitForFinished(600000);
    return child.readAllStandardOutput().trimmed().toLong();
}

int runPeak(const QString& folder)
{
    QuietServices quiet;
    quiet.useFolder(folder);
    Services& services = quiet.services;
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
