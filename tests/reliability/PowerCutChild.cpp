// SPDX-License-Identifier: GPL-3.0-or-later
// Records expenses in a loop until it is killed, and says which were stored.
// Usage: quillmark-powercut-child <database path> <first number>

#include "data/Book.h"
#include "data/Database.h"
#include "entry/Recording.h"

#include <QCoreApplication>
#include <QDate>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    for (long number = std::atol(argv[2]);; ++number) {
        const Recording::Entry entry{QStringLiteral("Rent"), 1.25,
            QDate(2008, 1, 1).addDays(number % 700), QString::number(number), {}};
        if (!Book(path)
                 .use([&entry](
                          Database& database) { return Recording::storeExpense(database, entry); })
                 .isError()) {
            // Told only once the row is on the disk.
            std::printf("stored %ld\n", number);
            std::fflush(stdout);
        }
    }
}
