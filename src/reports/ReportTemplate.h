// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"
#include "data/FormulaCompiler.h"
#include "reports/ColumnFormat.h"

#include <QList>
#include <QString>

// A report template: a text file of our own format (see docs/TEMPLATES.md)
// naming the report's table, the fields a selection formula may name, and
// its sections: rows grouped with subtotals, sums per group, single totals
// and a monthly chart.
struct ReportTemplate {
    struct Column {
        QString field;
        QString caption;
        ColumnFormat format;
        int widthTwips = 1440;
        bool summed = false;
        bool lastYear = false; // summed over the year before the selection
    };
    struct Section {
        enum class Kind { Detail, Summary, Total, Chart };
        // What a chart shows: income and expenses by month, this year's
        // income beside last year's by month, or expenses by category.
        enum class Chart { Months, Years, Categories };
        Kind kind = Kind::Detail;
        Chart chart = Chart::Months;
        bool newPage = false; // starts on a page of its own
        QString heading;
        QString where; // in the formula language, joined to the selection with "and"
        QString group; // Detail and Summary: the field the rows are grouped by
        bool groupByMonth = false; // a date field's month ("group: TranDate month")
        QString groupCaption; // its name in a CSV file
        QString order; // Detail: the order within a group
        QString totalLabel;
        QList<Column> columns;
    };

    QString title;
    QString table;
    QMap<QString, FormulaCompiler::FieldKind> selectable;
    QList<Section> sections;

    // A template file read and checked into loaded.
    static Result load(const QString& path, ReportTemplate& loaded);
    // A template's text checked and read into parsed.
    static Result parse(const QString& text, ReportTemplate& parsed);
};
