// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QList>
#include <QString>

#include <functional>

struct OptionsRecord;
struct Services;

// The accountant's year in one folder ("Quillmark 2026"): every year report
// and the sales-tax report of each period the options ask for, as PDF and
// CSV, the mileage log, the change history from the year's first day, the
// year's receipts in a folder of their own, a copy of the book, a README in the user's language and
// a MANIFEST with each file's size and SHA-256. Every file is made from one copy of the book, taken
// first, so the figures agree however much another workstation records meanwhile; the folder is
// written beside its final place and takes its name only when whole, so a cancel or a failure
// leaves no half folder.
namespace YearEndPackage {

// "Quillmark 2026": the folder a year's package is written to.
QString folderName(int year);

// What the package of a year holds, one line per report or file, in the
// order it is written ("Total Income 2026 (PDF and CSV)").
QStringList contents(int year, const OptionsRecord& options);

// Told the file about to be written and how many of all are done; false
// stops the package.
using Progress = std::function<bool(const QString& name, int done, int total)>;

// The copy of the book in the package: as the book is, or closed through
// the year's last day (the book itself is closed by the caller once the
// package is whole).
enum class Copy { AsTheBookIs, ClosedThroughYearEnd };

// Writes the package of year into a new folder in parent; made: its path.
// The book itself is only read. Nothing is left behind when it fails or is
// stopped; folders a package that was killed left in parent are removed
// once they have not been written for ten minutes.
Result make(const Services& services, int year, const QString& parent, const Progress& progress,
    QString* made = nullptr, Copy copy = Copy::AsTheBookIs);

// Whether the book's figures of the year are still the package's (made
// into folder): another workstation may have recorded in the year while
// the package was written.
Result agrees(const QString& book, const QString& folder, int year, bool& same);

} // namespace YearEndPackage
