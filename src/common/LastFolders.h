// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder each kind of file was last chosen in, kept for this user in
// Quillmark.ini, so that every dialog opens where the user went last.
namespace LastFolders {

enum class Kind {
    Statement, // a bank statement to import
    Receipt, // a receipt to attach or to save elsewhere
    ReportPdf,
    ReportCsv,
    ReportXlsx,
    HistoryCsv, // the change history
    Backup, // the folder a backup goes to
    Restore, // the folder a restore comes from
    YearEnd, // the folder a year-end package goes into
};

// Where a dialog for kind opens: the folder used last while it is there;
// otherwise the user's documents folder (made when missing), or the home
// folder when that cannot be made.
QString start(const QString& booksFolder, Kind kind);

// The folder used last, empty when none was kept or it is gone.
QString last(const QString& booksFolder, Kind kind);

// Keeps the folder of a chosen file, or the chosen folder itself.
void remember(const QString& booksFolder, Kind kind, const QString& chosen, bool isFolder = false);

// The user's documents folder, made when missing; the home folder when it
// cannot be made.
QString documents();

} // namespace LastFolders
