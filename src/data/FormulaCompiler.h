// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/RowCondition.h"

#include <QDate>
#include <QLocale>
#include <QMap>
#include <QString>
#include <QVariantList>

// The record-selection formula language of the reports, compiled to a
// parameterized SQL condition that both engines read:
//   {Income.TranDate}   a field of the report's table, in braces
//   true  false  2006   Yes/No values and whole numbers
//   Year(d)  Month(d)  CurrentDate
//   =  <>  <  <=  >  >=  and  or  not  x in a to b  ( )
// Keywords and function names in any letter case, spaces anywhere. Only the
// fields the template allows can be named; anything else is refused.
class FormulaCompiler {
public:
    enum class FieldKind { Date, Number, YesNo };

    struct Result {
        RowCondition condition; // every row when the formula is empty
        QString error; // why the formula was refused; empty when compiled
        int year = 0; // the year the formula selects, when it names one
        int firstMonth = 0; // and the months, when it names them
        int lastMonth = 0;
        bool ok() const { return error.isEmpty(); }
        // "2006", "October 2006", "July to September 2006" with the locale's
        // month names; empty when unknown.
        QString period(const QLocale& locale) const;
    };

    // table: the report's table, as named in braces; fields: its fields
    // that a formula may name, by kind.
    FormulaCompiler(QString table, QMap<QString, FieldKind> fields);

    // yearsBack > 0 selects the rows that many years before those the
    // formula names: every year of a date is compared with a year that much
    // smaller, so "Year({Income.TranDate}) = 2006" selects 2005.
    Result compile(const QString& formula, QDate today, int yearsBack = 0) const;

private:
    QString m_table;
    QMap<QString, FieldKind> m_fields; // keys in lower case
    QMap<QString, QString> m_spelling; // lower case -> column name
};
