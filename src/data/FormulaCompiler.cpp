// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormulaCompiler.h"

#include "data/Schema.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FormulaCompiler)
};

// The kinds of value an expression can have. Both sides of a comparison must be of one kind, and a
// whole formula must come out as Bool.
enum class Type { Bool, Number, Date };

// Words are stored in lower case and fields without their braces. The kind End, which is the
// default, marks the end of the list.
struct Token {
    enum Kind { End, Field, Number, Word, Symbol } kind = End;
    QString text;
    int position = 0;
};

// Splits the formula into tokens and closes the list with an End token. On failure it sets error
// and returns an empty list, so the caller must test error first.
QList<Token> tokenize(const QString& formula, QString& error)
{
    QList<Token> tokens;
    int i = 0;
    const int n = static_cast<int>(formula.size());
    while (i < n) {
        const QChar c = formula.at(i);
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token token;
        token.position = i;
        if (c == QLatin1Char('{')) {
            const int close = static_cast<int>(formula.indexOf(QLatin1Char('}'), i));
            if (close < 0) {
                error = Texts::tr("a field name is not closed with }");
                return {};
            }
            token.kind = Token::Field;
            token.text = formula.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
        } else if (c.isDigit()) {
            // Only digits belong to a number. A minus sign is a symbol of its own, and a decimal
            // point is refused as an unknown character.
            token.kind = Token::Number;
            while (i < n && formula.at(i).isDigit())
                token.text += formula.at(i++);
        } else if (c.isLetter()) {
            token.kind = Token::Word;
            while (i < n && (formula.at(i).isLetterOrNumber() || formula.at(i) == QLatin1Char('_')))
                token.text += formula.at(i++);
            // Makes the words of the language case-blind, as the parser compares them with
            // lower-case texts.
            token.text = token.text.toLower();
        } else {
            token.kind = Token::Symbol;
            // Two characters are tried before one, or "<=" would be read as "<" followed by "=".
            const QString two = formula.mid(i, 2);
            if (two == QStringLiteral("<>") || two == QStringLiteral("<=")
                || two == QStringLiteral(">=")) {
                token.text = two;
                i += 2;
            } else if (QStringLiteral("=<>()-").contains(c)) {
                token.text = c;
                ++i;
            } else {
                error = Texts::tr("\"%1\" is not part of the formula language").arg(c);
                return {};
            }
        }
        tokens.append(token);
    }
    // The parser relies on this last token: peek() always has something to look at, and an empty
    // formula is a list of exactly one token.
    Token end;
    end.position = n;
    tokens.append(end);
    return tokens;
}

// A piece of the formula already turned into SQL, with what the rules above it need to know. A
// plain field is recognised by the double quote its sql begins with.
struct Operand {
    QString sql;
    Type type = Type::Bool;
    // For the period: what this operand is, when it is simple.
    enum class Is { Other, YearOfDate, MonthOfDate, Constant } is = Is::Other;
    // Meaningful only when is says Constant. It serves the period, while the condition uses sql.
    qint64 constant = 0;
};

// A recursive descent parser that writes SQL as it reads. Each rule calls the one that binds
// tighter: or, and, not, comparison, value. Values are bound along the way, and a year or months
// fixed by the formula are noted for the heading. It keeps references to the field maps and to the
// result, which must outlive it.
class Parser {
public:
    Parser(QList<Token> tokens, const QString& table,
        const QMap<QString, FormulaCompiler::FieldKind>& fields,
        const QMap<QString, QString>& spelling, QDate today, int yearsBack,
        FormulaCompiler::Result& result)
        : m_tokens(std::move(tokens))
        , m_table(table)
        , m_fields(fields)
        , m_spelling(spelling)
        , m_today(today)
        , m_yearsBack(yearsBack)
        , m_result(result)
    {
    }

    // Success needs three things: no error, no tokens left over, and a condition as the outcome. A
    // formula such as "5" parses but selects nothing, so it is refused.
    bool parse()
    {
        const Operand condition = orExpression(true);
        if (!m_error.isEmpty())
            return fail();
        if (peek().kind != Token::End)
            return fail(Texts::tr("unexpected \"%1\"").arg(peek().text));
        if (condition.type != Type::Bool)
            return fail(Texts::tr("the formula does not say which rows to select"));
        m_result.condition.sql = asCondition(condition).sql;
        return true;
    }

private:
    const Token& peek() const { return m_tokens.at(m_index); }
    // Stays on the End token once it is reached, so reading too far gives End again and not an
    // index out of range.
    const Token& take() { return m_tokens.at(m_index < m_tokens.size() - 1 ? m_index++ : m_index); }
    bool isWord(const char* word) const
    {
        return peek().kind == Token::Word && peek().text == QLatin1String(word);
    }
    bool isSymbol(const char* symbol) const
    {
        return peek().kind == Token::Symbol && peek().text == QLatin1String(symbol);
    }
    // Ends the parse: stores the first error met in the result and returns false for parse() to
    // pass on.
    bool fail(const QString& message = QString())
    {
        if (!message.isEmpty() && m_error.isEmpty())
            m_error = message;
        m_result.error = m_error;
        return false;
    }
    // Keeps only the first error, since later ones tend to follow from it. The empty operand
    // returned is of type Bool and has no meaning, so callers go by m_error.
    Operand error(const QString& message)
    {
        if (m_error.isEmpty())
            m_error = message;
        return {};
    }
    // Values are matched to the question marks by position. Each operand must therefore appear in
    // the SQL once and in the order it was read.
    QString bind(const QVariant& value)
    {
        m_result.condition.values << value;
        return QStringLiteral("?");
    }
    Operand asCondition(Operand operand)
    {
        // A Yes/No field alone selects the rows where it is Yes, and true or
        // false alone every row or none (a server takes no number for a
        // condition).
        if (operand.type == Type::Bool
            && (operand.is == Operand::Is::Constant
                || (operand.is == Operand::Is::Other && operand.sql.startsWith(QLatin1Char('"')))))
            operand.sql = QStringLiteral("(%1 = -1)").arg(operand.sql);
        return operand;
    }

    // Deeper nesting than any real formula needs is refused, before it can
    // exhaust the stack.
    static constexpr int deepestNesting = 64;

    Operand orExpression(bool topLevel)
    {
        if (++m_depth > deepestNesting)
            return error(Texts::tr("the formula is nested too deeply"));
        // A period may be noted only if every condition at the top must hold. This has to be known
        // beforehand: in "Year({T.D}) = 2023 or {T.Paid}" the year is parsed before the "or" is
        // reached.
        Operand left = andExpression(topLevel && !hasTopLevelOr());
        --m_depth;
        while (m_error.isEmpty() && isWord("or")) {
            take();
            const Operand right = andExpression(false);
            if (left.type != Type::Bool || right.type != Type::Bool)
                return error(Texts::tr("\"or\" joins two conditions"));
            left.sql
                = QStringLiteral("(%1 OR %2)").arg(asCondition(left).sql, asCondition(right).sql);
            // The joined text is no longer a constant. If "true or {T.Paid}" kept that mark,
            // asCondition() would compare the whole of it with -1 once more.
            left.is = Operand::Is::Other;
        }
        return left;
    }

    // Binds tighter than "or", so "a or b and c" becomes (a OR (b AND c)). Both sides inherit
    // topLevel, because each of them must hold for a row to be selected.
    Operand andExpression(bool topLevel)
    {
        Operand left = notExpression(topLevel);
        while (m_error.isEmpty() && isWord("and")) {
            take();
            const Operand right = notExpression(topLevel);
            if (left.type != Type::Bool || right.type != Type::Bool)
                return error(Texts::tr("\"and\" joins two conditions"));
            left.sql
                = QStringLiteral("(%1 AND %2)").arg(asCondition(left).sql, asCondition(right).sql);
            left.is = Operand::Is::Other;
        }
        return left;
    }

    // Takes in a whole comparison: "not {T.Paid} = true" becomes (NOT ("Paid" = -1)). What stands
    // under a "not" cannot tell the period, hence the false passed down.
    Operand notExpression(bool topLevel)
    {
        if (isWord("not")) {
            take();
            if (++m_depth > deepestNesting)
                return error(Texts::tr("the formula is nested too deeply"));
            Operand operand = notExpression(false);
            --m_depth;
            if (operand.type != Type::Bool)
                return error(Texts::tr("\"not\" needs a condition"));
            operand.sql = QStringLiteral("(NOT %1)").arg(asCondition(operand).sql);
            operand.is = Operand::Is::Other;
            return operand;
        }
        return comparison(topLevel);
    }

    // Reads one value and, if an operator or "in" follows, the value or values it is compared
    // with. Without either the value is returned as it is, which lets a Yes/No field stand alone
    // and a date be the argument of year().
    Operand comparison(bool topLevel)
    {
        const Operand left = value();
        if (!m_error.isEmpty())
            return {};
        if (isWord("in")) {
            take();
            Operand low = value();
            if (!isWord("to"))
                return error(Texts::tr("\"in\" needs \"to\""));
            take();
            Operand high = value();
            if (!m_error.isEmpty())
                return {};
            if (left.type == Type::Bool || low.type != left.type || high.type != left.type)
                return error(Texts::tr("\"in ... to\" compares values of one kind"));
            // Only the SQL of the bounds is moved back. Their constants stay, so the period noted
            // below is the one written in the formula.
            if (left.is == Operand::Is::YearOfDate) {
                low.sql = yearsBack(low);
                high.sql = yearsBack(high);
            }
            if (topLevel)
                notePeriod(left, low.is == Operand::Is::Constant ? low.constant : 0,
                    high.is == Operand::Is::Constant ? high.constant : 0);
            // BETWEEN includes both bounds, so "in 1 to 3" selects the months 1, 2 and 3.
            return {QStringLiteral("(%1 BETWEEN %2 AND %3)").arg(left.sql, low.sql, high.sql),
                Type::Bool};
        }
        static const QStringList operators{QStringLiteral("="), QStringLiteral("<>"),
            QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
        if (peek().kind != Token::Symbol || !operators.contains(peek().text))
            return left;
        const QString op = take().text;
        Operand right = value();
        if (!m_error.isEmpty())
            return {};
        if (left.type != right.type)
            return error(Texts::tr("\"%1\" compares values of one kind").arg(op));
        if (left.type == Type::Bool && op != QStringLiteral("=") && op != QStringLiteral("<>"))
            return error(Texts::tr("Yes/No values are compared with = or <>"));
        // Only equality pins down a period, and the constant may stand on either side of it.
        if (topLevel && op == QStringLiteral("=")) {
            if (right.is == Operand::Is::Constant)
                notePeriod(left, right.constant, right.constant);
            else if (left.is == Operand::Is::Constant)
                notePeriod(right, left.constant, left.constant);
        }
        // The side compared with the year of a date field is moved. When both sides are such years
        // neither is, as they would move alike. With m_yearsBack 1, "Year({T.D}) = 2024" compares
        // with (? - 1) and selects 2023.
        QString leftSql = left.sql;
        if (right.is == Operand::Is::YearOfDate && left.is != Operand::Is::YearOfDate)
            leftSql = yearsBack(left);
        if (left.is == Operand::Is::YearOfDate && right.is != Operand::Is::YearOfDate)
            right.sql = yearsBack(right);
        return {QStringLiteral("(%1 %2 %3)").arg(leftSql, op, right.sql), Type::Bool};
    }

    // The year a year of a date is compared with, moved back by the years
    // asked for: the rows of a date that many years later would be selected.
    QString yearsBack(const Operand& year) const
    {
        if (m_yearsBack == 0)
            return year.sql;
        // The count is written into the text and not bound. For "in 2023 to 2024" the values are
        // already 2023, 2024, and a count bound now would come after both, out of step with (? -
        // ?) AND (? - ?).
        return QStringLiteral("(%1 - %2)").arg(year.sql).arg(m_yearsBack);
    }

    // Records what the heading can say. A range of years is noted only when both ends are equal,
    // and months only within 1 to 12. A bound that is no constant arrives as 0, and a year of 0
    // means none is known.
    void notePeriod(const Operand& measured, qint64 low, qint64 high)
    {
        if (measured.is == Operand::Is::YearOfDate && low == high)
            m_result.year = static_cast<int>(low);
        if (measured.is == Operand::Is::MonthOfDate && low >= 1 && high <= 12) {
            m_result.firstMonth = static_cast<int>(low);
            m_result.lastMonth = static_cast<int>(high);
        }
    }

    // Reads the smallest unit: a field, a number, a word, or an expression in parentheses. It
    // takes its token first, so every path moves on or reports an error.
    Operand value()
    {
        const Token token = take();
        switch (token.kind) {
        case Token::Field:
            return field(token.text);
        case Token::Number: {
            bool ok = false;
            // Too many digits for 64 bits make ok false, and such a number is refused like one
            // above the limit.
            const qint64 number = token.text.toLongLong(&ok);
            if (!ok || number > 1000000000)
                return error(Texts::tr("the number %1 is too large").arg(token.text));
            return {bind(number), Type::Number, Operand::Is::Constant, number};
        }
        case Token::Symbol:
            if (token.text == QStringLiteral("(")) {
                // Passes false, so a condition in parentheses filters rows but is not used for the
                // period.
                Operand inner = orExpression(false);
                if (!isSymbol(")"))
                    return error(Texts::tr("a ( is not closed"));
                take();
                // A field or a constant stays bare, so that it is still
                // known for one when it stands for a condition.
                if (!inner.sql.startsWith(QLatin1Char('"')) && inner.is != Operand::Is::Constant)
                    inner.sql = QStringLiteral("(%1)").arg(inner.sql);
                return inner;
            }
            // A minus is understood only directly before a number. The language has no
            // subtraction, so in "5 - 3" the minus is reported as unexpected.
            if (token.text == QStringLiteral("-") && peek().kind == Token::Number) {
                const Token digits = take();
                const qint64 number = -digits.text.toLongLong();
                return {bind(number), Type::Number, Operand::Is::Constant, number};
            }
            return error(Texts::tr("unexpected \"%1\"").arg(token.text));
        case Token::Word:
            return word(token.text);
        case Token::End:
            return error(Texts::tr("the formula ends too soon"));
        }
        return {};
    }

    Operand word(const QString& word)
    {
        // Yes and No are written into the condition itself, so that the
        // database can pick an index made for one kind of row.
        if (word == QStringLiteral("true"))
            return {QStringLiteral("-1"), Type::Bool, Operand::Is::Constant, -1};
        if (word == QStringLiteral("false"))
            return {QStringLiteral("0"), Type::Bool, Operand::Is::Constant, 0};
        // Bound as ISO text such as 2024-05-10, the form in which comparing texts also compares
        // dates.
        if (word == QStringLiteral("currentdate"))
            return {bind(m_today.toString(Qt::ISODate)), Type::Date};
        if (word == QStringLiteral("year") || word == QStringLiteral("month")) {
            if (!isSymbol("("))
                return error(Texts::tr("%1 needs ( )").arg(word));
            take();
            // Any expression may stand here, and the type check below then lets only dates
            // through.
            const Operand argument = orExpression(false);
            if (!isSymbol(")"))
                return error(Texts::tr("a ( is not closed"));
            take();
            if (!m_error.isEmpty())
                return {};
            if (argument.type != Type::Date)
                return error(Texts::tr("%1 needs a date").arg(word));
            // For 2024-05-10 the year is cut from place 1 and the month from place 6. The cast
            // turns the text "05" into 5, so that it can be compared with a number.
            const bool year = word == QStringLiteral("year");
            Operand result{// Dates are ISO texts: the year and the month stand at fixed places.
                QStringLiteral("CAST(substr(%1, %2) AS INTEGER)")
                    .arg(argument.sql, year ? QStringLiteral("1, 4") : QStringLiteral("6, 2")),
                Type::Number};
            // Year(CurrentDate) is a known year for the heading.
            if (argument.sql == QStringLiteral("?")
                && m_result.condition.values.constLast().typeId() == QMetaType::QString) {
                // The SQL still cuts the year or month out of the bound date. constant carries the
                // same number, taken from m_today, for notePeriod().
                result.is = Operand::Is::Constant;
                result.constant = year ? m_today.year() : m_today.month();
            } else if (argument.sql.startsWith(QLatin1Char('"'))) {
                result.is = year ? Operand::Is::YearOfDate : Operand::Is::MonthOfDate;
            }
            return result;
        }
        return error(Texts::tr("\"%1\" is not part of the formula language").arg(word));
    }

    // Resolves a name written as table.column. Both parts are matched without regard to case, and
    // a name with no dot or another table is refused.
    Operand field(const QString& name)
    {
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        const QString table = name.left(dot).trimmed();
        const QString column = name.mid(dot + 1).trimmed().toLower();
        if (dot < 0 || table.compare(m_table, Qt::CaseInsensitive) != 0
            || !m_fields.contains(column))
            return error(Texts::tr("{%1} is not a field this report can select on").arg(name));
        // The SQL takes the column's declared spelling and not the formula's, because a quoted
        // name is case-sensitive on PostgreSQL. The table is not written before it.
        const QString sql = Schema::quoted(m_spelling.value(column));
        switch (m_fields.value(column)) {
        case FormulaCompiler::FieldKind::Date:
            return {sql, Type::Date};
        case FormulaCompiler::FieldKind::Number:
            return {sql, Type::Number};
        case FormulaCompiler::FieldKind::YesNo:
            return {sql, Type::Bool};
        }
        return {};
    }

    // Only conjunctions at the top tell the period.
    bool hasTopLevelOr() const
    {
        // Looks only at words outside all parentheses. A "not" counts as well, so "Year({T.D}) =
        // 2023 and not {T.Paid}" gives no period.
        int depth = 0;
        for (const Token& token : m_tokens) {
            if (token.kind == Token::Symbol && token.text == QStringLiteral("("))
                ++depth;
            else if (token.kind == Token::Symbol && token.text == QStringLiteral(")"))
                --depth;
            else if (depth == 0 && token.kind == Token::Word
                && (token.text == QStringLiteral("or") || token.text == QStringLiteral("not")))
                return true;
        }
        return false;
    }

    QList<Token> m_tokens;
    int m_index = 0;
    int m_depth = 0;
    QString m_table;
    const QMap<QString, FormulaCompiler::FieldKind>& m_fields;
    const QMap<QString, QString>& m_spelling;
    QDate m_today;
    int m_yearsBack = 0;
    FormulaCompiler::Result& m_result;
    QString m_error;
};

} // namespace

// Fields are looked up by lower-case name, and m_spelling keeps the original for the SQL. Of two
// names that differ only in case, the one later in the map's order replaces the other.
FormulaCompiler::FormulaCompiler(QString table, QMap<QString, FieldKind> fields)
    : m_table(std::move(table))
{
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        m_fields.insert(it.key().toLower(), it.value());
        m_spelling.insert(it.key().toLower(), it.key());
    }
}

FormulaCompiler::Result FormulaCompiler::compile(
    const QString& formula, QDate today, int yearsBack) const
{
    Result result;
    QString error;
    QList<Token> tokens = tokenize(formula, error);
    // Tested before the size, because a failed split returns no tokens at all.
    if (!error.isEmpty()) {
        result.error = error;
        return result;
    }
    if (tokens.size() == 1) // an empty formula selects every row
        return result;
    Parser parser(std::move(tokens), m_table, m_fields, m_spelling, today, yearsBack, result);
    // Some values may have been bound before the error was met. The condition is emptied so that
    // no part of it is used, and result.error remains to say why.
    if (!parser.parse()) {
        result.condition = {};
    }
    return result;
}

// Gives the heading text for the noted period. Without a year it is empty, even when months are
// known.
QString FormulaCompiler::Result::period(const QLocale& locale) const
{
    if (year == 0)
        return QString();
    // No months, or all twelve, leave just the year: 1 to 12 of 2024 gives "2024".
    if (firstMonth == 0 || (firstMonth == 1 && lastMonth == 12))
        return QString::number(year);
    // Months 3 to 3 of 2024 give "March 2024" in an English locale, and 1 to 3 give "January to
    // March 2024" below.
    if (firstMonth == lastMonth)
        return QStringLiteral("%1 %2").arg(locale.standaloneMonthName(firstMonth)).arg(year);
    return QCoreApplication::translate("FormulaCompiler", "%1 to %2 %3")
        .arg(locale.standaloneMonthName(firstMonth), locale.standaloneMonthName(lastMonth))
        .arg(year);
}
