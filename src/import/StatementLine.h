#pragma once

#include <QDate>
#include <QString>

// One line of a bank statement as a reader gives it, before it is checked
// against the book: income when the amount is above zero, an expense below.
struct StatementLine {
    int lineNumber = 0; // in the file, for messages
    QDate date;
    double amount = 0;
    QString description;
    QString bankId; // the bank's own id of the line (OFX), empty when none
};
