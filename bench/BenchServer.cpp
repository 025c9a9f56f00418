// SPDX-License-Identifier: GPL-3.0-or-later
// The same operations on a server book, near and over a slow link, and a book moved there.
#include "Bench.h"

#include "entry/GridWindows.h"

#include "DelayedLink.h"
#include "ServerFloor.h"

#include "data/BookTransfer.h"
#include "entry/TransactionRecorder.h"
#include "main/frmMain.h"

#include <QLineEdit>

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
