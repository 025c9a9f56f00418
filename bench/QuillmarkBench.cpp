// SPDX-License-Identifier: GPL-3.0-or-later
// Times the program's database work against the same SQL run straight
// through SQLite, or through libpq on a server book, at growing numbers of
// rows, and prints the ratios.
//
// Usage: quillmark-bench [largest number of rows, 1000000 by default] [area]

#include "Bench.h"

#include <QApplication>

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
