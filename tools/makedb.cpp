// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the database file delivered with the program.
// Usage: quillmark-makedb <path of the new Quillmark.mdb>

#include "data/DeliveredDatabase.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: quillmark-makedb <path of the new database>\n";
        return 2;
    }
    QFile::remove(args.at(1));
    const Result made = DeliveredDatabase::create(args.at(1));
    if (made.isError()) {
        err << "quillmark-makedb: " << made.description << '\n';
        return 1;
    }
    return 0;
}
