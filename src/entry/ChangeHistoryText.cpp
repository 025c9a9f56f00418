// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeHistoryText.h"

#include "common/Regional.h"
#include "data/ChangeTrail.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

// Turns the keys, JSON objects and UTC times of the change trail into text, either in the region's
// style for a window or plain for a CSV file. Keys are looked up in fixed tables through
// translated(), which falls back to the key itself. values() parses both sides of a line, walks
// the table's fields in order, drops those that say nothing, and joins the rest from caption() and
// shown(). Texts supplies the translation context, whose name must match the one in the
// QT_TRANSLATE_NOOP marks.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChangeHistoryText)
};

// The word kept for key, in the user's language; the key itself when none is.
QString translated(const QHash<QString, const char*>& words, const QString& key)
{
    // A key that is not in the table yields a null pointer, which is what the next line tests. The
    // tables hold untranslated source texts and tr() runs on each call, so they can be static and
    // still follow a change of language.
    const char* text = words.value(key);
    return text ? Texts::tr(text) : key;
}

QJsonObject objectOf(const QString& json)
{
    // Empty or malformed text, or JSON that is not an object, gives an empty object instead of an
    // error; values() then treats that side as absent.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString caption(const QString& field)
{
    // These are field names, not table names, and some occur as both: "IncomeTran" is "Income"
    // here but "income list" in table(), and "Type" is "Kind" here but "options" there.
    static const QHash<QString, const char*> captions{
        {QStringLiteral("Transaction"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Category")},
        {QStringLiteral("TranAmt"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Amount")},
        {QStringLiteral("TranDate"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Date")},
        {QStringLiteral("Desc"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Description")},
        {QStringLiteral("IncomeTran"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Income")},
        {QStringLiteral("ExpenseTran"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Expense")},
        {QStringLiteral("MileTran"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Mileage")},
        {QStringLiteral("Miles"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Miles")},
        {QStringLiteral("Rate"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Rate")},
        {QStringLiteral("Tax"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Taxed")},
        {QStringLiteral("Exempt"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Exempt")},
        {QStringLiteral("Reason"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Reason")},
        {QStringLiteral("Archive"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Archived")},
        {QStringLiteral("IncTran"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Name")},
        {QStringLiteral("ExpTran"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Name")},
        {QStringLiteral("Show"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Don't show this message")},
        {QStringLiteral("With"), QT_TRANSLATE_NOOP("ChangeHistoryText", "With tax")},
        {QStringLiteral("Monthly"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Monthly")},
        {QStringLiteral("Qrtly"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Quarterly")},
        {QStringLiteral("BiAnn"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Half-yearly")},
        {QStringLiteral("Ann"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Yearly")},
        {QStringLiteral("ClosedThrough"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Closed up to")},
        {QStringLiteral("From"), QT_TRANSLATE_NOOP("ChangeHistoryText", "From")},
        {QStringLiteral("To"), QT_TRANSLATE_NOOP("ChangeHistoryText", "To")},
        {QStringLiteral("Rows"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Transactions")},
        {QStringLiteral("Total"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Total")},
        {QStringLiteral("TranID"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Transaction")},
        {QStringLiteral("Name"), QT_TRANSLATE_NOOP("ChangeHistoryText", "File")},
        {QStringLiteral("Type"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Kind")},
        {QStringLiteral("Size"), QT_TRANSLATE_NOOP("ChangeHistoryText", "Bytes")},
        {QStringLiteral("SHA256"), QT_TRANSLATE_NOOP("ChangeHistoryText", "SHA-256")},
    };
    return translated(captions, field);
}

bool isFlag(const QString& field)
{
    // Fields listed here are shown as yes or no and left out of added or deleted rows when 0. They
    // are read with toInt(), which gives 0 for anything but a whole number, so 1 and -1 both mean
    // yes.
    static const QStringList flags{QStringLiteral("IncomeTran"), QStringLiteral("ExpenseTran"),
        QStringLiteral("MileTran"), QStringLiteral("Tax"), QStringLiteral("Exempt"),
        QStringLiteral("Archive"), QStringLiteral("Show"), QStringLiteral("With"),
        QStringLiteral("Monthly"), QStringLiteral("Qrtly"), QStringLiteral("BiAnn"),
        QStringLiteral("Ann")};
    return flags.contains(field);
}

QString shown(const QString& field, const QJsonValue& value, const ChangeHistoryText::Words& words)
{
    // Has to come first: the conversions below would turn a null into 0 or an empty text, and a
    // value that was never set would look like one that was.
    if (value.isNull() || value.isUndefined())
        return Texts::tr("none");
    if (isFlag(field))
        return value.toInt() != 0 ? Texts::tr("yes") : Texts::tr("no");
    // The lookup is optional, and an empty name means it found nothing. In both cases the id goes
    // on to the number formats below, so the receipt still shows which transaction it belongs to.
    if (field == QStringLiteral("TranID") && words.transaction) {
        const QString named = words.transaction(value.toInteger());
        if (!named.isEmpty())
            return named;
    }
    // Only these two fields count as money; other numbers, such as Miles or Rate, keep the
    // decimals they have.
    const bool amount = field == QStringLiteral("TranAmt") || field == QStringLiteral("Total");
    if (words.plain && value.isDouble()) {
        // As the report CSVs write figures: the region's decimal mark alone.
        QLocale figures = words.regional.locale();
        // Set on a local copy, so the region's own locale keeps its digit grouping for the window.
        figures.setNumberOptions(QLocale::OmitGroupSeparator);
        // Money has two decimals, other figures up to 15 significant digits without padding: with
        // a point as decimal mark, 1234.5 gives "1234.50" as an amount and "1234.5" as Miles.
        return amount ? figures.toString(value.toDouble(), 'f', 2)
                      : figures.toString(value.toDouble(), 'g', 15);
    }
    if (amount)
        return words.regional.currency(value.toDouble());
    // Window style keeps the locale's digit grouping, so 1200 can read "1,200" here where the
    // plain form gives "1200".
    if (value.isDouble())
        return words.regional.locale().toString(value.toDouble(), 'g', 15);
    // A date is known by its form, not by its field: text that parses as an ISO date is put in the
    // region's short form. Plain style returns the text as stored.
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    if (date.isValid() && !words.plain)
        return words.regional.shortDate(date);
    return value.toString();
}

} // namespace

QString ChangeHistoryText::road(const QString& road)
{
    // The roads have a table of their own because a key can read differently as an action: "move"
    // is "book moved" here and "moved" in action(), "archive" is "archive" here and "archived"
    // there.
    static const QHash<QString, const char*> roads{
        {QStringLiteral("recording"), QT_TRANSLATE_NOOP("ChangeHistoryText", "recording")},
        {QStringLiteral("grid"), QT_TRANSLATE_NOOP("ChangeHistoryText", "editing grid")},
        {QStringLiteral("import"), QT_TRANSLATE_NOOP("ChangeHistoryText", "import")},
        {QStringLiteral("undo"), QT_TRANSLATE_NOOP("ChangeHistoryText", "undo")},
        {QStringLiteral("archive"), QT_TRANSLATE_NOOP("ChangeHistoryText", "archive")},
        {QStringLiteral("purge"), QT_TRANSLATE_NOOP("ChangeHistoryText", "purge")},
        {QStringLiteral("restore"), QT_TRANSLATE_NOOP("ChangeHistoryText", "restore")},
        {QStringLiteral("move"), QT_TRANSLATE_NOOP("ChangeHistoryText", "book moved")},
        {QStringLiteral("options"), QT_TRANSLATE_NOOP("ChangeHistoryText", "options")},
        {QStringLiteral("closing"), QT_TRANSLATE_NOOP("ChangeHistoryText", "close period")},
        {QStringLiteral("other"), QT_TRANSLATE_NOOP("ChangeHistoryText", "another program")},
    };
    return translated(roads, road);
}

QString ChangeHistoryText::table(const QString& table)
{
    static const QHash<QString, const char*> tables{
        {QStringLiteral("Income"), QT_TRANSLATE_NOOP("ChangeHistoryText", "transaction")},
        {QStringLiteral("IncomeTran"), QT_TRANSLATE_NOOP("ChangeHistoryText", "income list")},
        {QStringLiteral("ExpenseTran"), QT_TRANSLATE_NOOP("ChangeHistoryText", "expense list")},
        {QStringLiteral("Type"), QT_TRANSLATE_NOOP("ChangeHistoryText", "options")},
        {QStringLiteral("Closing"), QT_TRANSLATE_NOOP("ChangeHistoryText", "closing date")},
        {QStringLiteral("Receipts"), QT_TRANSLATE_NOOP("ChangeHistoryText", "receipt")},
        {QStringLiteral("Book"), QT_TRANSLATE_NOOP("ChangeHistoryText", "the whole book")},
    };
    return translated(tables, table);
}

QString ChangeHistoryText::action(const QString& action)
{
    static const QHash<QString, const char*> actions{
        {QStringLiteral("insert"), QT_TRANSLATE_NOOP("ChangeHistoryText", "added")},
        {QStringLiteral("update"), QT_TRANSLATE_NOOP("ChangeHistoryText", "changed")},
        {QStringLiteral("delete"), QT_TRANSLATE_NOOP("ChangeHistoryText", "deleted")},
        {QStringLiteral("purge"), QT_TRANSLATE_NOOP("ChangeHistoryText", "purged")},
        {QStringLiteral("archive"), QT_TRANSLATE_NOOP("ChangeHistoryText", "archived")},
        {QStringLiteral("unarchive"), QT_TRANSLATE_NOOP("ChangeHistoryText", "unarchived")},
        {QStringLiteral("restore"), QT_TRANSLATE_NOOP("ChangeHistoryText", "restored")},
        {QStringLiteral("move"), QT_TRANSLATE_NOOP("ChangeHistoryText", "moved")},
    };
    return translated(actions, action);
}

QString ChangeHistoryText::moment(const QString& kept, const Regional& regional, bool plain)
{
    // fromString() wants the whole text to match its format, so a time with milliseconds and one
    // without need an attempt each.
    QDateTime when = QDateTime::fromString(kept, QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (!when.isValid())
        when = QDateTime::fromString(kept, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A text in neither form is shown as it was kept, so the line does not lose its time.
    if (!when.isValid())
        return kept;
    // Parsing yields a local time. This relabels the same clock reading as UTC without shifting
    // it, and only then does toLocalTime() convert: a kept 14:00:00 becomes 15:00:00 for a user
    // one hour ahead of UTC. Without this step the UTC reading would be shown as local.
    when.setTimeZone(QTimeZone::utc());
    const QDateTime local = when.toLocalTime();
    if (plain)
        return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return regional.shortDateTime(local);
}

QString ChangeHistoryText::values(
    const QString& table, const QString& json, const QString& other, const Words& words)
{
    // A side that was not kept gives an empty cell, whatever the other side holds.
    if (json.isEmpty())
        return {};
    const QJsonObject object = objectOf(json);
    const QJsonObject otherSide = objectOf(other);
    // The table's fields in their order; a line of the program's own (a
    // purged year) in the order it wrote them.
    QStringList fields = ChangeTrail::trailedFields(table);
    // These keys are appended after the table's own fields, and one that is already listed is not
    // added twice. A key of the JSON that is in neither list is never shown, so a new field has to
    // be added to one of them.
    for (const QString& key : {QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Rows"),
             QStringLiteral("Total"), QStringLiteral("ClosedThrough")}) {
        if (!fields.contains(key))
            fields << key;
    }
    QStringList parts;
    for (const QString& field : std::as_const(fields)) {
        if (!object.contains(field))
            continue;
        // With 12.5 before and 15 after in TranAmt and the same Desc on both sides, the before
        // cell holds only the amount. A field the other side lacks compares as undefined, which
        // equals no stored value, so it is shown.
        const QJsonValue value = object.value(field);
        // A change names what it changed; an added or deleted row what it held.
        if (!otherSide.isEmpty() && otherSide.value(field) == value)
            continue;
        // Applies only when there is no other side to compare with. In a change, null and 0 must
        // stay, as they may be the change itself: Tax going from 1 to 0 reads "Taxed: yes" before
        // and "Taxed: no" after.
        if (otherSide.isEmpty() && (value.isNull() || (isFlag(field) && value.toInt() == 0)))
            continue;
        // Both texts go into one arg() call, so a "%1" or "%2" typed in a description is not taken
        // for a placeholder.
        parts << QStringLiteral("%1: %2").arg(caption(field), shown(field, value, words));
    }
    return parts.join(QStringLiteral("; "));
}
