// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The default rate per mile, kept in "mildef.txt" beside the books:
// one line of exactly seven characters (padded with spaces or cut) and CR LF.
namespace DefaultRateFile {

QString path(const QString& folder);

// The first seven characters of the first line, trimmed; empty without a file.
QString read(const QString& folder);

// Writes the rate as the file's one line. False when it could not be written.
bool write(const QString& folder, const QString& rate);

// The line as written: seven characters and CR LF, in the system's 8-bit code page.
QByteArray line(const QString& rate);

} // namespace DefaultRateFile
