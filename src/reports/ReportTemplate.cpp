// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReportTemplate)
};

// Letters and digits only, with a letter first: "TranDate" passes, "2nd" and "Tran Date" do not.
// Table and field names must all have this form.
bool isIdentifier(const QString& name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    return identifier.match(name).hasMatch();
}

using Section = ReportTemplate::Section;
using Column = ReportTemplate::Column;

// The lines of a template read into one; error tells the first fault.
ReportTemplate readTemplate(const QString& text, QString& error)
{
    // A fault is told by error alone; the template returned with it is empty and must not be used.
    ReportTemplate result;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Counted from 1 to match what an editor shows. Blank lines and comments are skipped but still
    // counted.
    for (int number = 1; number <= lines.size(); ++number) {
        const QString line = lines.at(number - 1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Only the first colon separates, so a value may contain more: "heading: Due: this month"
        // has the value "Due: this month". Keys are compared in lower case, so "Select On" works
        // too.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            error = Texts::tr("line %1 has no \"key:\"").arg(number);
            return {};
        }
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        // Returns nothing itself, so the callers join it to an empty template with a comma to
        // record the fault and leave in one statement.
        const auto bad
            = [&](const QString& why) { error = Texts::tr("line %1: %2").arg(number).arg(why); };
        // Taken anew for each line: appending a section can move the list's elements, and a key
        // always belongs to the section begun last.
        Section* section = result.sections.isEmpty() ? nullptr : &result.sections.last();
        if (key == QStringLiteral("title")) {
            result.title = value;
        } else if (key == QStringLiteral("table")) {
            if (!isIdentifier(value))
                return bad(Texts::tr("the table name is not valid")), ReportTemplate{};
            result.table = value;
        } else if (key == QStringLiteral("select on")) {
            // Example: "TranDate date, Amount number" adds two fields. The kind must be in lower
            // case, and further "select on" lines add to the same map.
            for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QStringList parts = item.simplified().split(QLatin1Char(' '));
                static const QMap<QString, FormulaCompiler::FieldKind> kinds{
                    {QStringLiteral("date"), FormulaCompiler::FieldKind::Date},
                    {QStringLiteral("number"), FormulaCompiler::FieldKind::Number},
                    {QStringLiteral("yesno"), FormulaCompiler::FieldKind::YesNo}};
                if (parts.size() != 2 || !isIdentifier(parts[0]) || !kinds.contains(parts[1]))
                    return bad(Texts::tr("\"%1\" is not \"field kind\"").arg(item.trimmed())),
                           ReportTemplate{};
                result.selectable.insert(parts[0], kinds.value(parts[1]));
            }
        } else if (key == QStringLiteral("section")) {
            static const QMap<QString, Section::Kind> kinds{
                {QStringLiteral("detail"), Section::Kind::Detail},
                {QStringLiteral("summary"), Section::Kind::Summary},
                {QStringLiteral("total"), Section::Kind::Total},
                {QStringLiteral("chart"), Section::Kind::Chart}};
            if (!kinds.contains(value.toLower()))
                return bad(Texts::tr("unknown section \"%1\"").arg(value)), ReportTemplate{};
            // Starts a section with its default settings; the lines after it fill it in until the
            // next section line.
            Section added;
            added.kind = kinds.value(value.toLower());
            result.sections.append(added);
        } else if (!section) {
            // Keys of the whole report are tested before this, so the branches below can use
            // section without a null check. New section keys belong after this test, new report
            // keys before it.
            return bad(Texts::tr("\"%1\" belongs in a section").arg(key)), ReportTemplate{};
        } else if (key == QStringLiteral("heading")) {
            section->heading = value;
        } else if (key == QStringLiteral("where")) {
            section->where = value;
        } else if (key == QStringLiteral("group") || key == QStringLiteral("order")) {
            // A group may name itself for the CSV file: "group: Transaction | Category",
            // and group a date by its month: "group: TranDate month | Month".
            QString field = value.section(QLatin1Char('|'), 0, 0).trimmed();
            // Only a group may end in " month"; with "order: TranDate month" the space remains and
            // the field name is refused.
            const bool byMonth = key == QStringLiteral("group")
                && field.endsWith(QStringLiteral(" month"), Qt::CaseInsensitive);
            // Cuts the six characters of " month", so "TranDate month" leaves "TranDate".
            if (byMonth)
                field = field.chopped(6).trimmed();
            if (!isIdentifier(field))
                return bad(Texts::tr("\"%1\" is not a field name").arg(field)), ReportTemplate{};
            if (key == QStringLiteral("group")) {
                section->group = field;
                section->groupByMonth = byMonth;
                // Everything after the first bar is the caption; without one the field name
                // serves, so the group column of a CSV file has a heading.
                section->groupCaption = value.section(QLatin1Char('|'), 1).trimmed();
                if (section->groupCaption.isEmpty())
                    section->groupCaption = field;
            } else {
                section->order = field;
            }
        } else if (key == QStringLiteral("new page")) {
            // Any value other than "yes", in either case, means no new page.
            section->newPage = value.toLower() == QStringLiteral("yes");
        } else if (key == QStringLiteral("chart")) {
            static const QMap<QString, Section::Chart> charts{
                {QStringLiteral("months"), Section::Chart::Months},
                {QStringLiteral("years"), Section::Chart::Years},
                {QStringLiteral("categories"), Section::Chart::Categories}};
            if (!charts.contains(value.toLower()))
                return bad(Texts::tr("unknown chart \"%1\"").arg(value)), ReportTemplate{};
            section->chart = charts.value(value.toLower());
        } else if (key == QStringLiteral("total")) {
            section->totalLabel = value;
        } else if (key == QStringLiteral("column")) {
            // Example: a width of 1440 is one inch, as a twip is a twentieth of a point. The fifth
            // part may be left out, and the column is then not summed.
            const QStringList parts = value.split(QLatin1Char('|'));
            if (parts.size() < 4 || !isIdentifier(parts[0].trimmed()))
                return bad(Texts::tr("a column is \"field | caption | format | width [| sum]\"")),
                       ReportTemplate{};
            Column column;
            column.field = parts[0].trimmed();
            column.caption = parts[1].trimmed();
            // Text that is not a number becomes 0 here and is refused below together with zero and
            // negative widths.
            column.widthTwips = parts[3].trimmed().toInt();
            // Runs of spaces and capitals do not matter: "Sum  of Last Year" is accepted.
            const QString sum = parts.size() > 4 ? parts[4].simplified().toLower() : QString();
            column.summed
                = sum == QStringLiteral("sum") || sum == QStringLiteral("sum of last year");
            // A column of last year is also a summed one, so code that tests summed alone covers
            // both.
            column.lastYear = sum == QStringLiteral("sum of last year");
            if (!sum.isEmpty() && !column.summed)
                return bad(Texts::tr("a column ends in \"sum\" or \"sum of last year\"")),
                       ReportTemplate{};
            if (column.widthTwips <= 0)
                return bad(Texts::tr("the column width is not a number of twips")),
                       ReportTemplate{};
            // The reason comes from the format parser, and bad puts the line number in front of
            // it.
            if (const Result usable = ColumnFormat::parse(parts[2].trimmed(), column.format);
                usable.isError())
                return bad(usable.description), ReportTemplate{};
            section->columns.append(column);
        } else {
            return bad(Texts::tr("unknown key \"%1\"").arg(key)), ReportTemplate{};
        }
    }
    // Checked after the last line because the table may be named after the sections. A missing
    // title is accepted.
    if (result.table.isEmpty() || result.sections.isEmpty()) {
        error = Texts::tr("it names no table or no section");
        return {};
    }
    // The rows of every detail section go into one table of a CSV file.
    const Section* firstDetail = nullptr;
    // Compares each later detail section with the first. Fields must be the same in the same
    // order, and the group field too, because writeTables puts all their rows under the first
    // one's header. Captions, widths and formats may differ.
    for (const Section& section : std::as_const(result.sections)) {
        if (section.kind != Section::Kind::Detail)
            continue;
        if (!firstDetail) {
            firstDetail = &section;
            continue;
        }
        QStringList fields;
        QStringList firstFields;
        for (const Column& column : section.columns)
            fields << column.field;
        for (const Column& column : firstDetail->columns)
            firstFields << column.field;
        if (fields != firstFields || section.group != firstDetail->group) {
            error = Texts::tr("its detail sections do not list the same columns");
            return {};
        }
    }
    return result;
}

// A template's own texts in the user's language, where the program's
// translation has them; a template of the user's own keeps its words.
QString translated(const QString& text)
{
    // The template's text is itself the key for the lookup, and translate gives that text back
    // when it finds no translation.
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate("Templates", source.constData());
}

// Changes only texts that are shown. Field names, formats and conditions stay as written, since
// they are read by the program.
void translateTexts(ReportTemplate& report)
{
    report.title = translated(report.title);
    for (Section& section : report.sections) {
        section.heading = translated(section.heading);
        section.groupCaption = translated(section.groupCaption);
        section.totalLabel = translated(section.totalLabel);
        for (Column& column : section.columns)
            column.caption = translated(column.caption);
    }
}

} // namespace

// Refuses what is not a template file before opening it, then parses and translates. loaded
// changes only when everything succeeded, so a caller's template survives a failed load. A missing
// file has its own error code, which sets it apart from an unreadable or faulty one.
Result ReportTemplate::load(const QString& path, ReportTemplate& loaded)
{
    // A template is a short text file; a pipe would wait for ever and a
    // huge file would hold up the program.
    constexpr qint64 largestTemplate = 1 << 20;
    const QFileInfo info(path);
    if (!info.exists())
        return Result::failure(
            Texts::tr("The report template %1 was not found.").arg(QDir::toNativeSeparators(path)),
            Result::FileNotFound);
    // The limit of 1 << 20 is 1,048,576 bytes; a file of exactly that size is still read.
    if (!info.isFile() || info.size() > largestTemplate)
        return Result::failure(Texts::tr("The report template %1 is not a template file.")
                                   .arg(QDir::toNativeSeparators(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return Result::failure(Texts::tr("The report template %1 could not be read: %2.")
                                   .arg(QDir::toNativeSeparators(path), file.errorString()));
    // The Text flag turns Windows line ends into plain newlines before the text is split into
    // lines.
    const Result parsed = parse(QString::fromUtf8(file.readAll()), loaded);
    if (parsed.isError())
        return Result::failure(Texts::tr("The report template %1 is not valid: %2.")
                                   .arg(QDir::toNativeSeparators(path), parsed.description));
    // Done after parsing, so keys and section names are matched as the file spells them. Texts
    // parsed without load stay untranslated.
    translateTexts(loaded);
    return Result::success();
}

// Works on a template of its own and moves it into parsed only when no fault was found, so parsed
// is never left half filled.
Result ReportTemplate::parse(const QString& text, ReportTemplate& parsed)
{
    QString error;
    ReportTemplate result = readTemplate(text, error);
    if (!error.isEmpty())
        return Result::failure(error);
    parsed = std::move(result);
    return Result::success();
}
