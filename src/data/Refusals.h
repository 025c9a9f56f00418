// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

// How the book's own rules refuse a change: each rule's trigger raises a
// mark, and the engine's message carrying it is told in the user's words.
// Below the trail, the receipts and the guards, which all raise them.
namespace Refusals {

// A file trigger's body that refuses with a mark, and a server function's
// statement that does, with the state Engine::translate reads.
QString file(const QString& mark);
QString server(const QString& mark, const char* state);

// The closing date's refusals (the trail's too).
QString closedMark();
QString reopenMark();
QString keptMark();
// A receipt's: too large, its transaction gone, a receipt changed.
QString receiptTooLargeMark();
QString receiptWithoutTransactionMark();
QString receiptKeptMark();

// An engine's message carrying one of the marks in the user's words;
// success when it carries none.
Result inWords(const QString& message);

} // namespace Refusals
