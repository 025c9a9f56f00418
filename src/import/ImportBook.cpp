#include "ImportBook.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "data/Schema.h"
#include "entry/Recording.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportBook)
};

// A line's identity in the book: date, amount in cents, description.
QString identity(const QDate& date, double amount, const QString& description)
{
    return date.toString(Qt::ISODate) + QLatin1Char('|')
        + QString::number(std::llround(amount * 100)) + QLatin1Char('|') + description;
}

QString kindKey(const QString& pattern, bool income)
{
    return pattern + (income ? QStringLiteral("|i") : QStringLiteral("|e"));
}

} // namespace

QString ImportBook::pattern(const QString& description)
{
    static const QRegularExpression notWords(QStringLiteral("[^\\p{L}]+"));
    return description.toLower().replace(notWords, QStringLiteral(" ")).simplified();
}

QString ImportBook::fitted(const QString& description, bool* cut)
{
    const QList<uint> characters = description.toUcs4();
    if (cut)
        *cut = characters.size() > Schema::descriptionSize;
    if (characters.size() <= Schema::descriptionSize)
        return description;
    // Room for the mark; the cut goes before the last word that does not fit.
    QString kept = QString::fromUcs4(
        reinterpret_cast<const char32_t*>(characters.constData()), Schema::descriptionSize - 1);
    const qsizetype space = kept.lastIndexOf(QLatin1Char(' '));
    if (space > Schema::descriptionSize / 2)
        kept.truncate(space);
    return kept.trimmed() + QChar(0x2026);
}

Result ImportBook::prepare(
    Database& database, const QList<StatementLine>& statement, QList<ImportLine>& lines)
{
    lines.clear();
    if (!database.isOpen())
        return database.lastError();
    QDate first;
    QDate last;
    for (const StatementLine& line : statement) {
        first = first.isValid() ? std::min(first, line.date) : line.date;
        last = last.isValid() ? std::max(last, line.date) : line.date;
    }

    // What the book holds over the statement's dates, and the ids imported before.
    QSet<QString> inBook;
    Recordset held = database.openQuery(
        QStringLiteral("SELECT \"TranDate\", \"TranAmt\", \"Desc\" FROM \"Income\" "
                       "WHERE \"TranDate\" BETWEEN ? AND ?"),
        {first.toString(Qt::ISODate), last.toString(Qt::ISODate)});
    for (; !held.lastError().isError() && !held.eof(); held.moveNext())
        inBook.insert(identity(
            QDate::fromString(held.value(QStringLiteral("TranDate")).toString(), Qt::ISODate),
            held.value(QStringLiteral("TranAmt")).toDouble(),
            held.value(QStringLiteral("Desc")).toString()));
    if (held.lastError().isError())
        return held.lastError();
    QSet<QString> imported;
    Recordset ids = database.openQuery(QStringLiteral("SELECT \"BankId\" FROM \"ImportedIds\""));
    for (; !ids.lastError().isError() && !ids.eof(); ids.moveNext())
        imported.insert(ids.value(QStringLiteral("BankId")).toString());
    QHash<QString, QString> rules;
    Recordset learnt = database.openQuery(
        QStringLiteral("SELECT \"Pattern\", \"IncomeRule\", \"Category\" FROM \"ImportRules\""));
    for (; !learnt.lastError().isError() && !learnt.eof(); learnt.moveNext())
        rules.insert(kindKey(learnt.value(QStringLiteral("Pattern")).toString(),
                         learnt.value(QStringLiteral("IncomeRule")).toInt() == -1),
            learnt.value(QStringLiteral("Category")).toString());

    QSet<QString> inFile;
    QHash<QString, QString> earlier; // description and kind -> category of the newest such row
    lines.reserve(statement.size());
    for (const StatementLine& statementLine : statement) {
        ImportLine line;
        line.line = statementLine;
        line.description = fitted(statementLine.description, &line.cut);
        const QString key = identity(statementLine.date, statementLine.amount, line.description);
        if (!statementLine.bankId.isEmpty() && imported.contains(statementLine.bankId))
            line.duplicate = ImportLine::Duplicate::ImportedBefore;
        else if (inBook.contains(key))
            line.duplicate = ImportLine::Duplicate::InBook;
        else if (inFile.contains(key))
            line.duplicate = ImportLine::Duplicate::InFile;
        inFile.insert(key);
        line.included = line.duplicate == ImportLine::Duplicate::None && statementLine.amount != 0;

        const bool income = line.isIncome();
        line.category = rules.value(kindKey(pattern(line.description), income));
        if (line.category.isEmpty()) {
            const QString asked = kindKey(line.description, income);
            if (!earlier.contains(asked)) {
                Recordset same = database.openQuery(
                    QStringLiteral("SELECT \"Transaction\" FROM \"Income\" WHERE \"Desc\" = ? "
                                   "COLLATE NOCASE AND \"Archive\" = 0 AND %1 = -1 "
                                   "ORDER BY \"ID\" DESC LIMIT 1")
                        .arg(income ? QStringLiteral("\"IncomeTran\"")
                                    : QStringLiteral("\"ExpenseTran\"")),
                    {line.description});
                earlier.insert(asked,
                    same.eof() ? QString() : same.value(QStringLiteral("Transaction")).toString());
            }
            line.category = earlier.value(asked);
        }
        lines.append(line);
    }
    return Result::success();
}

Result ImportBook::store(
    Database& database, const QList<ImportLine>& lines, bool salesTax, int* stored)
{
    if (stored)
        *stored = 0;
    if (!database.isOpen())
        return database.lastError();
    QSqlDatabase connection = database.connection();
    QSqlQuery query(connection);
    const auto failed = [&](const QSqlQuery& at, int line) {
        const Result cause = Database::translate(at.lastError(), database.path());
        query.exec(QStringLiteral("ROLLBACK"));
        return Result::failure(line > 0
                ? Texts::tr("Nothing was imported: line %1 of the file could not be stored (%2).")
                      .arg(line)
                      .arg(cause.description)
                : Texts::tr("Nothing was imported: %1").arg(cause.description),
            cause.number);
    };
    if (!Dialect::beginWrite(database))
        return Result::failure(
            Texts::tr("Nothing was imported: %1").arg(database.lastError().description),
            database.lastError().number);

    QSqlQuery insert(connection);
    QSqlQuery rule(connection);
    QSqlQuery id(connection);
    if (!insert.prepare(QStringLiteral(
            "INSERT INTO \"Income\" (\"Transaction\", \"Desc\", \"TranAmt\", \"TranDate\", "
            "\"IncomeTran\", \"ExpenseTran\", \"Tax\", \"Reason\") VALUES (?, ?, ?, ?, ?, ?, ?, "
            "?)"))
        || !rule.prepare(QStringLiteral("INSERT INTO \"ImportRules\" (\"Pattern\", \"IncomeRule\", "
                                        "\"Category\") VALUES (?, ?, ?) "
                                        "ON CONFLICT (\"Pattern\", \"IncomeRule\") DO UPDATE SET "
                                        "\"Category\" = excluded.\"Category\""))
        || !id.prepare(QStringLiteral(
            "INSERT INTO \"ImportedIds\" (\"BankId\") VALUES (?) ON CONFLICT DO NOTHING")))
        return failed(insert.lastError().isValid() ? insert
                : rule.lastError().isValid()       ? rule
                                                   : id,
            0);

    int count = 0;
    for (const ImportLine& line : lines) {
        if (!line.included)
            continue;
        const bool income = line.isIncome();
        if (line.category.isEmpty()) {
            query.exec(QStringLiteral("ROLLBACK"));
            return Result::failure(
                Texts::tr("Nothing was imported: line %1 of the file has no category.")
                    .arg(line.line.lineNumber));
        }
        insert.addBindValue(line.category);
        insert.addBindValue(line.description);
        insert.addBindValue(line.line.amount);
        insert.addBindValue(line.line.date.toString(Qt::ISODate));
        insert.addBindValue(income ? -1 : 0);
        insert.addBindValue(income ? 0 : -1);
        insert.addBindValue(income && salesTax ? -1 : 0);
        insert.addBindValue(income ? QVariant(Recording::taxableSales()) : QVariant());
        if (!insert.exec())
            return failed(insert, line.line.lineNumber);
        rule.addBindValue(pattern(line.description));
        rule.addBindValue(income ? -1 : 0);
        rule.addBindValue(line.category);
        if (!rule.exec())
            return failed(rule, line.line.lineNumber);
        if (!line.line.bankId.isEmpty()) {
            id.addBindValue(line.line.bankId);
            if (!id.exec())
                return failed(id, line.line.lineNumber);
        }
        ++count;
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return failed(query, 0);
    if (stored)
        *stored = count;
    return Result::success();
}
