// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words banks write in their statements' rows, in the languages whose
// column names the import knows and in the Baltic and Nordic ones.
namespace BankWords {

// Money out (-1) or in (1) as a direction column says it, case-blind: D/K,
// C/D, H/S, Cr/Dr, Bij/Af, Haben/Soll, Credit/Debit, Crédit/Débit,
// Avere/Dare, Entrada/Salida...; 0 when it says neither.
int direction(const QString& text);

// Whether a row's description names a balance or a total rather than a
// transaction: "Saldo iniziale", "Closing balance", "Likutis pabaigai",
// "Apyvarta" (turnover).
bool namesBalance(const QString& description);

} // namespace BankWords
