// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "import/StatementLine.h"

#include <QList>
#include <QString>

// OFX and QFX statements, read by libofx. Each line keeps the bank's own
// id (FITID) with the account's, so a statement imported twice is known.
namespace OfxReader {

Result read(const QString& path, QList<StatementLine>& lines);

// A text of the statement as libofx gives it: UTF-8 where libofx turns the
// file's code page into it (built with iconv, as on Linux), else the file's
// own bytes, which an OFX 1 file writes in Windows-1252 (or Latin-1, its
// subset) unless its header says UTF-8.
QString text(const char* value);

} // namespace OfxReader
