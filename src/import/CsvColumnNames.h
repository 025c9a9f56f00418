// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// The columns of a bank's CSV file by the names its header gives them, in
// English, German, French, Dutch, Spanish, Italian, Portuguese, Polish,
// Lithuanian, Hungarian, Czech, Swedish and Finnish. A name is taken when it is
// one of the known names, or when one of its words is a known word: "Posting
// Date" is a date, "Update" is not.
namespace CsvColumnNames {

struct Columns {
    int date = -1;
    int description = -1;
    int descriptionElse = -1; // another column of the description's names
    int amount = -1;
    int debit = -1;
    int credit = -1;
    int direction = -1;
    int id = -1;
    // The amount's name says charges or purchases, or a column names the
    // card's member: the file may be a card's statement, which writes its
    // charges above zero.
    bool charges = false;
};

Columns find(const QStringList& header);

// Whether one of the texts (a preamble's fields) names a card: "Credit
// Card", "Kreditkarte", "Carte bancaire".
bool namesCard(const QStringList& texts);

} // namespace CsvColumnNames
