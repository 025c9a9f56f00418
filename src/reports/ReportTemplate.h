#pragma once

#include "common/Result.h"
#include "reports/FormulaCompiler.h"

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
        QString format; // display pattern; empty shows the text as it is
        int widthTwips = 1440;
        bool summed = false;
    };
    struct Section {
        enum class Kind { Detail, Summary, Total, Chart };
        Kind kind = Kind::Detail;
        QString heading;
        QString where; // in the formula language, joined to the selection with "and"
        QString group; // Detail and Summary: the field the rows are grouped by
        QString order; // Detail: the order within a group
        QString totalLabel;
        QList<Column> columns;
    };

    QString title;
    QString table;
    QMap<QString, FormulaCompiler::FieldKind> selectable;
    QList<Section> sections;

    // Reads a template file; on failure error says what is wrong and where.
    // A template file read and checked into loaded.
    static Result load(const QString& path, ReportTemplate& loaded);
    // A template's text checked and read into parsed.
    static Result parse(const QString& text, ReportTemplate& parsed);
};
