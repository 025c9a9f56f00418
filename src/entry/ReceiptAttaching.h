// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ChangeTrail.h"

#include <QStringList>

class QWidget;
struct Services;

// Files kept as a transaction's receipts, from the editing grid, the
// receipts window and the notice after a recording: each file is read,
// checked and stored in a transaction of its own, and whatever was refused
// is told in one message.
namespace ReceiptAttaching {

// Attaches the files at paths to the transaction; the number attached.
int attach(
    Services& services, qint64 transaction, const QStringList& paths, ChangeTrail::Road road);

// Asks for files and attaches them; the number attached.
int chooseAndAttach(
    Services& services, QWidget* parent, qint64 transaction, ChangeTrail::Road road);

} // namespace ReceiptAttaching
