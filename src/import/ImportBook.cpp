// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportBook.h"

#include "common/Logging.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/ImportStore.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportBook)
};

// Rounds to the nearest cent, since a double seldom holds a decimal amount exactly: 19.99 * 100
// comes out just under 1999, and cutting off the fraction would give 1998. Amounts are compared by
// this number and not as doubles.
qint64 cents(double amount)
{
    return std::llround(amount * 100);
}

// A line's identity in the book: date, amount in cents, description.
QString identity(const QDate& date, double amount, const QString& description)
{
    // An amount of -12.50 on 5 March 2024 for Coffee gives "2024-03-05|-1250|Coffee". The sign
    // stays in, so money in and money out never share an identity.
    return date.toString(Qt::ISODate) + QLatin1Char('|') + QString::number(cents(amount))
        + QLatin1Char('|') + description;
}

// Keeps income and expense apart under one text, so a payee who both pays and is paid can have a
// category for each.
QString kindKey(const QString& pattern, bool income)
{
    return pattern + (income ? QStringLiteral("|i") : QStringLiteral("|e"));
}

// A row of the book over the statement's dates, for matching.
struct HeldRow {
    QDate date;
    qint64 cents = 0;
    QString description;
    bool taken = false; // matched to a line already
};

// What an earlier income says of a new one: its category and tax status.
struct Proposal {
    QString category;
    Recording::TaxStatus tax = Recording::TaxStatus::None;
    QString reason;
};

// Exempt is asked first and wins over taxed; only an exempt row hands on its reason. Without a row
// the category is empty and the status None.
Proposal proposalOf(const std::optional<ImportStore::Earlier>& row)
{
    if (!row)
        return {};
    if (row->exempt)
        return {row->category, Recording::TaxStatus::Exempt, row->reason};
    return {
        row->category, row->taxed ? Recording::TaxStatus::Taxed : Recording::TaxStatus::None, {}};
}

// The book's rows by their amount in cents, for matching.
using HeldRows = QHash<qint64, QList<HeldRow>>;

// Reads the book's rows between two dates, by identity and for matching.
Result readHeld(Database& database, const QDate& first, const QDate& last,
    QHash<QString, int>& identities, HeldRows& rows)
{
    QList<ImportStore::HeldRow> held;
    const Result read = ImportStore::heldRows(database, first, last, held);
    for (const ImportStore::HeldRow& each : std::as_const(held)) {
        // Counts equal rows instead of just noting them: two coffees at one price on one day give
        // 2. store() needs the number to tell how many were added since prepare().
        ++identities[identity(each.date, each.amount, each.description)];
        rows[cents(each.amount)].append(HeldRow{each.date, cents(each.amount), each.description});
    }
    // On an error the two maps may be only partly filled; both callers return at once and do not
    // use them.
    return read;
}

// The unmatched row of the book a line is: the same date, amount and
// description (exact), or else the same amount nearest in date within the
// days allowed.
HeldRow* matchOf(HeldRows& rows, const ImportLine& line, bool exact, int matchDays)
{
    HeldRow* best = nullptr;
    // One more than allowed, because the test below is strict: with matchDays 3 a row three days
    // away passes and one four days away does not. Of two rows equally near, the first in the list
    // wins.
    qint64 bestDays = matchDays + 1;
    const auto sameAmount = rows.find(cents(line.line.amount));
    if (sameAmount == rows.end())
        return nullptr;
    for (HeldRow& row : *sameAmount) {
        if (row.taken)
            continue;
        if (exact) {
            if (row.date == line.line.date && row.description == line.description)
                return &row;
            continue;
        }
        // The distance counts the same in both directions, as the book's date may be before or
        // after the bank's.
        const qint64 days = std::abs(row.date.daysTo(line.line.date));
        if (days < bestDays) {
            best = &row;
            bestDays = days;
        }
    }
    return best;
}

} // namespace

QString ImportBook::pattern(const QString& description)
{
    // Every run of characters that are not letters becomes one space, so "Card 0412 Berlin-Mitte"
    // and "CARD 0977 Berlin Mitte" both give "card berlin mitte". A text without letters gives an
    // empty pattern.
    static const QRegularExpression notWords(QStringLiteral("[^\\p{L}]+"));
    return description.toLower().replace(notWords, QStringLiteral(" ")).simplified();
}

QString ImportBook::fitted(const QString& description, bool* cut)
{
    // Counts whole code points, not UTF-16 units, so a character outside the basic plane counts
    // once and is not cut in half.
    const QList<uint> characters = description.toUcs4();
    if (cut)
        *cut = characters.size() > Schema::descriptionSize;
    if (characters.size() <= Schema::descriptionSize)
        return description;
    // Room for the mark; the cut goes before the last word that does not fit.
    QString kept = QString::fromUcs4(
        reinterpret_cast<const char32_t*>(characters.constData()), Schema::descriptionSize - 1);
    const qsizetype space = kept.lastIndexOf(QLatin1Char(' '));
    // Goes back to a space only in the second half. With a size of 40, a space at 30 cuts there,
    // while one at 12 is ignored and 39 characters stay, so one long last word does not cost most
    // of the text.
    if (space > Schema::descriptionSize / 2)
        kept.truncate(space);
    return kept.trimmed() + QChar(0x2026);
}

Result ImportBook::prepare(Database& database, const QList<StatementLine>& statement,
    QList<ImportLine>& lines, int matchDays)
{
    lines.clear();
    QDate first;
    QDate last;
    for (const StatementLine& line : statement) {
        if (!line.date.isValid())
            continue;
        first = first.isValid() ? std::min(first, line.date) : line.date;
        last = last.isValid() ? std::max(last, line.date) : line.date;
    }

    // What the book holds around the statement's dates, and the ids imported before.
    QHash<QString, int> identities;
    HeldRows held;
    if (const Result read
        = readHeld(database, first.addDays(-matchDays), last.addDays(matchDays), identities, held);
        read.isError())
        return read;
    std::optional<QDate> closed;
    if (const Result read = ClosingStore::closedThrough(database, closed); read.isError())
        return read;
    // Without the ids imported before, every line would look new; without the
    // rules, no proposal would be made: a book that cannot give them is
    // refused, not imported into.
    QSet<QString> imported;
    if (const Result read = ImportStore::importedIds(database, imported); read.isError())
        return read;
    QList<ImportStore::Rule> learnt;
    if (const Result read = ImportStore::rules(database, learnt); read.isError())
        return read;
    QHash<QString, QString> rules;
    for (const ImportStore::Rule& rule : std::as_const(learnt))
        rules.insert(kindKey(rule.pattern, rule.income), rule.category);

    QSet<QString> idsInFile;
    QSet<QString> inFile;
    lines.reserve(statement.size());
    for (const StatementLine& statementLine : statement) {
        ImportLine line;
        line.line = statementLine;
        line.description = fitted(statementLine.description, &line.cut);
        // A line that cannot be read is shown as it is, never stored.
        if (!statementLine.problem.isEmpty() && !statementLine.date.isValid()) {
            lines.append(line);
            continue;
        }
        const QString key = identity(statementLine.date, statementLine.amount, line.description);
        line.heldInBook = identities.value(key);
        if (ClosingStore::isClosed(closed, statementLine.date))
            line.closedThrough = closed;
        const QString& id = statementLine.bankId;
        if (!id.isEmpty() && imported.contains(id))
            line.duplicate = ImportLine::Duplicate::ImportedBefore;
        else if (!id.isEmpty() && idsInFile.contains(id))
            line.duplicate = ImportLine::Duplicate::InFile;
        // Lines with their own ids are never the same line as one another.
        line.repeated = id.isEmpty() && inFile.contains(key);
        idsInFile.insert(id);
        inFile.insert(key);
        lines.append(line);
    }
    // Each transaction of the book is one line at most: exact ones first.
    for (const bool exact : {true, false}) {
        for (ImportLine& line : lines) {
            if (line.duplicate != ImportLine::Duplicate::None || !line.canBeStored())
                continue;
            if (HeldRow* row = matchOf(held, line, exact, matchDays)) {
                row->taken = true;
                line.duplicate
                    = exact ? ImportLine::Duplicate::InBook : ImportLine::Duplicate::LikeInBook;
                line.match = BookMatch{row->date, row->description, double(row->cents) / 100};
            }
        }
    }

    QHash<QString, Proposal> earlier; // description and kind -> the newest such row's
    QHash<QString, Proposal> ofCategory; // an income category -> its newest row's tax status
    for (ImportLine& line : lines) {
        line.included = line.duplicate == ImportLine::Duplicate::None && line.canBeStored()
            && !line.line.openingBalance && line.line.leftOut.isEmpty();
        if (!line.line.problem.isEmpty())
            continue;
        const bool income = line.isIncome();
        const QString asked = kindKey(line.description, income);
        if (!earlier.contains(asked))
            earlier.insert(asked,
                proposalOf(ImportStore::newestWithDescription(database, line.description, income)));
        Proposal proposal = earlier.value(asked);
        const QString ruled = rules.value(kindKey(pattern(line.description), income));
        if (!ruled.isEmpty() && ruled != proposal.category)
            proposal = Proposal{ruled, Recording::TaxStatus::None, {}};
        line.category = proposal.category;
        if (!income || line.category.isEmpty())
            continue;
        if (proposal.tax == Recording::TaxStatus::None) {
            if (!ofCategory.contains(line.category))
                ofCategory.insert(line.category,
                    proposalOf(ImportStore::newestIncomeIn(database, line.category)));
            proposal.tax = ofCategory.value(line.category).tax;
            proposal.reason = ofCategory.value(line.category).reason;
        }
        line.tax = proposal.tax;
        line.reason = proposal.reason;
    }
    return Result::success();
}

Result ImportBook::store(
    Database& database, const QList<ImportLine>& lines, bool salesTax, ImportResult* result)
{
    ImportResult done;
    if (result)
        *result = done;
    ImportStore::Writer writer(database);
    const auto failed = [&](const Result& cause, const ImportLine* line) {
        logFailure(logImport(), "storing a statement", cause);
        writer.rollback();
        // The book's own words where they tell the user something (a full
        // disk, a file in use); else which line it refused.
        const bool told = cause.number != Result::Other && cause.number != Result::ValidationRule
            && cause.number != Result::FieldTooSmall;
        if (told || !line)
            return Result::failure(
                Texts::tr("Nothing was imported: %1").arg(cause.description), cause.number);
        return Result::failure(
            Texts::tr("Nothing was imported: the book did not accept line %1 of the file "
                      "(%2, \"%3\", %4).")
                .arg(line->line.lineNumber)
                .arg(line->line.date.toString(Qt::ISODate), line->description)
                .arg(line->line.amount, 0, 'f', 2),
            cause.number);
    };
    if (const Result begun = writer.begin(); begun.isError())
        return Result::failure(
            Texts::tr("Nothing was imported: %1").arg(begun.description), begun.number);

    // The rows the book holds now, inside this transaction, over the dates
    // of the lines without an id: those another program stored since the
    // statement was read are there already.
    QDate first;
    QDate last;
    for (const ImportLine& line : lines) {
        if (!line.included || !line.line.bankId.isEmpty())
            continue;
        first = first.isValid() ? std::min(first, line.line.date) : line.line.date;
        last = last.isValid() ? std::max(last, line.line.date) : line.line.date;
    }
    QHash<QString, int> storedMeanwhile;
    if (first.isValid()) {
        HeldRows held;
        QHash<QString, int> now;
        if (const Result read = readHeld(database, first, last, now, held); read.isError())
            return failed(read, nullptr);
        for (const ImportLine& line : lines) {
            const QString key = identity(line.line.date, line.line.amount, line.description);
            if (line.included && line.line.bankId.isEmpty() && !storedMeanwhile.contains(key))
                storedMeanwhile.insert(key, std::max(0, now.value(key) - line.heldInBook));
        }
    }
    for (const ImportLine& line : lines) {
        if (!line.included || !line.canBeStored())
            continue;
        const bool income = line.isIncome();
        if (line.category.isEmpty()) {
            writer.rollback();
            return Result::failure(
                Texts::tr("Nothing was imported: line %1 of the file has no category.")
                    .arg(line.line.lineNumber));
        }
        if (!line.line.bankId.isEmpty()) {
            bool isNew = true;
            if (const Result kept = writer.rememberId(line.line.bankId, isNew); kept.isError())
                return failed(kept, &line);
            if (!isNew) {
                ++done.alreadyThere;
                continue;
            }
            done.bankIds << line.line.bankId;
        } else {
            const QString key = identity(line.line.date, line.line.amount, line.description);
            if (storedMeanwhile.value(key) > 0) {
                --storedMeanwhile[key];
                ++done.alreadyThere;
                continue;
            }
        }
        const bool taxed = income && salesTax && line.tax == Recording::TaxStatus::Taxed;
        const bool exempt = income && salesTax && line.tax == Recording::TaxStatus::Exempt;
        TransactionStore::NewRow row;
        row.kind = income ? TransactionStore::NewRow::Kind::Income
                          : TransactionStore::NewRow::Kind::Expense;
        row.category = line.category;
        // A line without words is stored with an empty description, not none.
        row.description = line.description.isEmpty() ? QStringLiteral("") : line.description;
        row.amount = line.line.amount;
        row.date = line.line.date;
        row.taxed = taxed;
        row.exempt = exempt;
        if (income)
            row.reason = exempt ? QVariant(line.reason) : QVariant(Recording::taxableSales());
        qint64 id = 0;
        if (const Result inserted = writer.insert(row, id); inserted.isError())
            return failed(inserted, &line);
        done.rowIds << id;
        // A description without letters names no payee to learn.
        if (const QString payee = pattern(line.description); !payee.isEmpty()) {
            if (const Result learnt = writer.learn(payee, income, line.category); learnt.isError())
                return failed(learnt, &line);
        }
        ++done.stored;
    }
    if (const Result committed = writer.commit(); committed.isError())
        return failed(committed, nullptr);
    if (result)
        *result = done;
    return Result::success();
}
