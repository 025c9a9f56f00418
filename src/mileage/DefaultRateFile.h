// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

class QLocale;

// The default rate per mile, kept in "mildef.txt" beside the books:
// one line of exactly seven characters (padded with spaces or cut) and CR LF.
namespace DefaultRateFile {

QString path(const QString& folder);

// The first seven characters of the first line, trimmed; empty without a file.
QString read(const QString& folder);

// Writes the rate as the file's one line; the failure says why it could not
// be written.
Result write(const QString& folder, const QString& rate);

// The file keeps a rate with a decimal point, whatever the region, so that
// it reads the same under every region: a rate shown in a region that
// writes a decimal comma ("0,70") is kept as 0.70 and shown again as 0,70.
QString shown(const QString& kept, const QLocale& locale);
QString kept(const QString& shown, const QLocale& locale);

// The line as written: seven characters and CR LF, in the system's 8-bit code page.
QByteArray line(const QString& rate);

} // namespace DefaultRateFile
