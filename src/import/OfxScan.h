// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// A first look through an OFX file before libofx reads it: the shape of the
// file within bounds (nesting, number of transactions, length of a value),
// whether it holds a bank's or an investment account's statement, and each
// bank transaction's line and posting day as the bank wrote it (the day
// part of DTPOSTED, in the statement's own time). libofx reads the text in
// the character set the header names.
namespace OfxScan {

struct Transaction {
    int lineNumber = 0;
    QString posted; // DTPOSTED as written
    QDate day; // its calendar day; invalid when it has none
    QString fitId;
};

struct Scan {
    QList<Transaction> transactions; // of bank and credit card statements, in the file's order
    bool bankStatement = false; // STMTRS or CCSTMTRS
    bool investmentStatement = false; // INVSTMTRS
};

Result scan(const QByteArray& contents, Scan& scan);

} // namespace OfxScan
