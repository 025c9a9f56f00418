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

} // namespace OfxReader
