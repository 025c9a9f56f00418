// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The columns of a bank's CSV file by the names its header gives them, in
// English, German, French, Dutch and Spanish. A name is taken when it is
// one of the known names, or when one of its words is a known word: "Posting
// Date" is a date, "Update" is not.
namespace CsvColumnNames {

struct Columns {
    int date = -1;
    int description = -1;
    int amount = -1;
    int debit = -1;
    int credit = -1;
    int direction = -1;
    int id = -1;
};

Columns find(const QStringList& header);

} // namespace CsvColumnNames
