// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

struct ImportLine;

// The same work as the program's database operations, written straight
// against SQLite's C interface: the floor each figure is compared with.
namespace SqlFloor {

// Opening, the options row, both year sums, then the two category lists.
void startUp(const QString& path, QDate today);
// Opening and the current year's sums.
void yearSums(const QString& path, QDate today);
// Opening and one single-row insert with every write synced (synchronous=FULL).
void insertOneRow(const QString& path, QDate today);

// The editing grid's queries: opening, one statement with its texts bound,
// every row and column read.
void query(const QString& path, const QString& sql, const QStringList& values = {});

// Opening and inserting the lines as income or expense rows, one prepared
// statement in one transaction, every write synced at the commit.
void insertRows(const QString& path, const QList<ImportLine>& lines);

} // namespace SqlFloor
