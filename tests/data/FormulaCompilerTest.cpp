// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/FormulaCompiler.h"
#include "common/Regional.h"
#include "common/YearAnswer.h"
#include "data/Database.h"
#include "reports/SalesTaxPeriod.h"
#include "reports/YearReports.h"
#include "support/TestBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Kind = FormulaCompiler::FieldKind;

// The formula language of the reports, compiled to SQL over a fixture.
class FormulaCompilerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void selectsWhatTheSameConditionSelects_data();
    void selectsWhatTheSameConditionSelects();
    void refusesWhatIsNotTheLanguage_data();
    void refusesWhatIsNotTheLanguage();
    void selectsTheYearBeforeWhenAsked_data();
    void selectsTheYearBeforeWhenAsked();
    void namesThePeriodItSelects_data();
    void namesThePeriodItSelects();
    void readsTheTypedYear_data();
    void readsTheTypedYear();

private:
    // The values fill the placeholders of a compiled condition; conditions written by hand have
    // none and leave the list empty.
    QList<qint64> ids(const QString& where, const QVariantList& values = {});

    // Members are destroyed in reverse order, so the folder must stay declared before m_db: the
    // database goes first and the folder is deleted after it.
    QTemporaryDir m_folder;
    QString m_path;
    Database m_db;
    // The table and the fields a formula may use, each with the kind that decides how it may be
    // compared. A field left out here is refused even if the table has it, as the case with Desc
    // shows.
    const FormulaCompiler m_formula{QStringLiteral("Income"),
        {{"TranDate", Kind::Date}, {"TranAmt", Kind::Number}, {"IncomeTran", Kind::YesNo},
            {"ExpenseTran", Kind::YesNo}, {"MileTran", Kind::YesNo}, {"Exempt", Kind::YesNo}}};
    // A fixed day in place of the clock: "this year" means 2008, which the expected conditions
    // below spell out.
    const QDate m_today{2008, 3, 1};
};

// Qt Test runs this once, before the other tests. They share its rows, which works because they
// only read them.
void FormulaCompilerTest::initTestCase()
{
    m_path = freshBook(m_folder.filePath("Quillmark.mdb"));
    QVERIFY(!m_path.isEmpty());
    QVERIFY(!m_db.open(m_path).isError());
    // Every kind in several years and months, some archived.
    const char* dates[] = {"2006-01-15", "2006-10-03", "2007-07-04", "2007-12-31", "2008-01-01",
        "2008-02-29", "2008-06-30", "2008-07-01", "2008-10-10", "2008-12-31", "0006-05-05"};
    // n runs on across both loops, so each of the 33 rows has its own number, 0 to 32, from which
    // its amount and flags are worked out.
    int n = 0;
    for (const char* date : dates) {
        // Kind 0 is income, 1 an expense and 2 mileage, so each date gets one row of each.
        for (int kind = 0; kind < 3; ++kind, ++n) {
            // Income gets the amount 10 + n, the others -n. Income with an odd n is exempt, and
            // each fourth row is archived. So n = 0 is archived income of 10 on 2006-01-15, n = 1
            // an expense of -1 on that day, and n = 3 exempt income of 13 on 2006-10-03.
            QVERIFY(!m_db.execute(forTestBook("INSERT INTO Income (TranDate, TranAmt, IncomeTran, "
                                              "ExpenseTran, MileTran, "
                                              "Exempt, Archive) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                             {QString::fromLatin1(date), kind == 0 ? 10 + n : -n,
                                 kind == 0 ? -1 : 0, kind == 1 ? -1 : 0, kind == 2 ? -1 : 0,
                                 kind == 0 && n % 2 ? -1 : 0, n % 4 == 0 ? -1 : 0})
                         .isError());
        }
    }
}

// Runs a condition and returns the matching IDs in ascending order, so two conditions that select
// the same rows give equal lists. A failed select is only logged and leaves the list empty; two
// failures would therefore compare equal, which is why the callers also check for rows.
QList<qint64> FormulaCompilerTest::ids(const QString& where, const QVariantList& values)
{
    QList<qint64> result;
    if (const Result read
        = m_db.select(forTestBook("SELECT ID FROM Income WHERE " + where + " ORDER BY ID"), values,
            [&result](const Database::Row& row) { result << row.value(0).toLongLong(); });
        read.isError())
        qWarning() << read.description;
    return result;
}

// Each row pairs a formula with a condition that must select the same rows of the fixture. The SQL
// texts may differ, since only the selected IDs are compared.
void FormulaCompilerTest::selectsWhatTheSameConditionSelects_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("condition"); // the same rows, written by hand
    using YearReports::Kind;
    // Dates are stored as text, year first, so the first four characters are the year and are
    // compared with a quoted year.
    const QString year = "substr(TranDate, 1, 4) = ";
    QTest::newRow("income this year") << YearReports::currentYearFormula(Kind::Income)
                                      << "IncomeTran = -1 AND " + year + "'2008'";
    QTest::newRow("expenses this year") << YearReports::currentYearFormula(Kind::Expenses)
                                        << "ExpenseTran = -1 AND " + year + "'2008'";
    QTest::newRow("mileage this year")
        << YearReports::currentYearFormula(Kind::Mileage) << "MileTran = -1 AND " + year + "'2008'";
    // The summary covers all three kinds, so its condition has no flag.
    QTest::newRow("summary this year")
        << YearReports::currentYearFormula(Kind::Summary) << year + "'2008'";
    QTest::newRow("income of 2006") << YearReports::typedYearFormula(Kind::Income, 2006)
                                    << "IncomeTran = -1 AND " + year + "'2006'";
    QTest::newRow("expenses of 2007") << YearReports::typedYearFormula(Kind::Expenses, 2007)
                                      << "ExpenseTran = -1 AND " + year + "'2007'";
    QTest::newRow("mileage of 2006") << YearReports::typedYearFormula(Kind::Mileage, 2006)
                                     << "MileTran = -1 AND " + year + "'2006'";
    QTest::newRow("summary of 2007")
        << YearReports::typedYearFormula(Kind::Summary, 2007) << year + "'2007'";
    // The year is padded to four digits in the stored text. The fixture's 0006-05-05 is there for
    // this case.
    QTest::newRow("year 6") << YearReports::typedYearFormula(Kind::Summary, 6) << year + "'0006'";
    // A negative year still compiles; it just matches no row.
    QTest::newRow("year -1 selects nothing")
        << YearReports::typedYearFormula(Kind::Summary, -1) << "1 = 0";
    // The arguments are the year, the first month and the last month. Only income counts for the
    // sales tax.
    QTest::newRow("October 2008") << SalesTaxPeriod::formula(
        2008, 10, 10) << "IncomeTran = -1 AND TranDate BETWEEN '2008-10-01' AND '2008-10-31'";
    QTest::newRow("third quarter 2008") << SalesTaxPeriod::formula(
        2008, 7, 9) << "IncomeTran = -1 AND TranDate BETWEEN '2008-07-01' AND '2008-09-30'";
    QTest::newRow("first half 2008") << SalesTaxPeriod::formula(
        2008, 1, 6) << "IncomeTran = -1 AND TranDate BETWEEN '2008-01-01' AND '2008-06-30'";
    QTest::newRow("whole 2008") << SalesTaxPeriod::formula(2008, 1, 12)
                                << "IncomeTran = -1 AND " + year + "'2008'";
    // Keywords, functions and field names are read in either case, with or without spaces. As
    // text, '2007-01-01' sorts after the shorter '2007', so >= '2007' takes in the whole of that
    // year.
    QTest::newRow("letter case and spaces")
        << "{Income.IncomeTran}=TRUE AND NOT({income.exempt}) AND YEAR ( {Income.TranDate} ) >= "
           "2007"
        << "IncomeTran = -1 AND Exempt = 0 AND TranDate >= '2007'";
    // The fixture has six January rows, and the income of 2006-01-15 is the one with the amount
    // 10. It is not mileage either, so it is the one January row left out; a mistake in how and
    // and or bind would change the list.
    QTest::newRow("or, <> and a bare flag")
        << "{Income.MileTran} or ({Income.TranAmt} <> 10 and Month({Income.TranDate}) < 2)"
        << "MileTran = -1 OR (TranAmt <> 10 AND substr(TranDate, 6, 2) < '02')";
    // '2007-99' sorts after '2007-12-31' and before '2008-01-01', so it closes the range at the
    // end of 2007 without naming a last day.
    QTest::newRow("false")
        << "{Income.IncomeTran} = false and Year({Income.TranDate}) in 2006 to 2007"
        << "IncomeTran = 0 AND TranDate BETWEEN '2006' AND '2007-99'";
    // A server takes no bare number for a condition.
    QTest::newRow("empty: every row") << ""
                                      << "1 = 1";
    QTest::newRow("true alone") << "true"
                                << "1 = 1";
    QTest::newRow("not true") << "not true"
                              << "1 = 0";
    QTest::newRow("true and a flag") << "true and {Income.MileTran}"
                                     << "MileTran = -1";
    // The condition here is only a filler: the test knows this row by its tag and expects a
    // refusal.
    QTest::newRow("the date itself")
        << "{Income.TranDate} <= CurrentDate and {Income.TranDate} > CurrentDate - 0"
        << "1 = 0";
}

// Compiles the formula, runs its SQL with the bound values and compares the IDs with those of the
// condition written by hand.
void FormulaCompilerTest::selectsWhatTheSameConditionSelects()
{
    QFETCH(QString, formula);
    QFETCH(QString, condition);
    if (QLatin1String(QTest::currentDataTag()) == QLatin1String("the date itself")) {
        // A date minus a number is not in the language.
        QVERIFY(!m_formula.compile(formula, m_today).ok());
        return;
    }
    const FormulaCompiler::Result result = m_formula.compile(formula, m_today);
    QVERIFY2(result.ok(), qPrintable(result.error));
    // The text holds placeholders and the values travel beside it, in the same order, so both must
    // go to the select.
    const QList<qint64> selected = ids(result.condition.text(), result.condition.values);
    QCOMPARE(selected, ids(condition));
    // Archived rows are selected like any other.
    if (condition != "1 = 0")
        QVERIFY(!selected.isEmpty());
}

// Each formula here must fail to compile. They cover unknown names, SQL slipped in, wrong kinds,
// broken syntax and extreme nesting.
void FormulaCompilerTest::refusesWhatIsNotTheLanguage_data()
{
    QTest::addColumn<QString>("formula");
    QTest::newRow("a field not offered") << "{Income.Desc} = 1";
    QTest::newRow("another table") << "{Type.With} = true";
    QTest::newRow("SQL after a field") << "{Income.TranAmt} = 1; DROP TABLE Income";
    QTest::newRow("SQL in the braces") << "{Income.TranAmt) OR 1=1 OR (1} = 1";
    QTest::newRow("a text") << "{Income.TranAmt} = 'x'";
    QTest::newRow("an unknown function") << "Day({Income.TranDate}) = 1";
    QTest::newRow("an open parenthesis") << "(Year({Income.TranDate}) = 2008";
    // A date and a number are different kinds. Comparing with 2008 needs Year() around the field.
    QTest::newRow("a date compared with a number") << "{Income.TranDate} = 2008";
    QTest::newRow("a number as a condition") << "2008";
    QTest::newRow("and between numbers") << "1 and 2";
    // The first part is a complete condition, so the compiler must also check that nothing is left
    // over after it.
    QTest::newRow("trailing words") << "{Income.MileTran} = true true";
    QTest::newRow("a comment") << "{Income.MileTran} = true -- and more";
    QTest::newRow("an unclosed field") << "{Income.MileTran = true";
    // The parentheses balance, so depth is the only thing wrong here. A parser that calls itself
    // for each level would run out of stack on such input, so it has to stop at a depth of its own
    // and report an error.
    QTest::newRow("parentheses nested past reason")
        << QString(5000, '(') + "{Income.MileTran}" + QString(5000, ')');
    // Nesting can grow without parentheses too, so a chain of not needs the same limit.
    QTest::newRow("not upon not") << QString("not ").repeated(5000) + "{Income.MileTran}";
    // Function arguments are a third way to go deep.
    QTest::newRow("years within years")
        << QString("Year(").repeated(3000) + "CurrentDate" + QString(3000, ')') + " = 1";
}

void FormulaCompilerTest::refusesWhatIsNotTheLanguage()
{
    QFETCH(QString, formula);
    const FormulaCompiler::Result result = m_formula.compile(formula, m_today);
    QVERIFY(!result.ok());
    // A refused formula must leave no half-built SQL that a caller could run.
    QVERIFY(result.condition.sql.isEmpty());
    QVERIFY(!ids("1 = 1").isEmpty()); // the table is still there
}

// The Summary's comparison: the same formula, one year earlier.
void FormulaCompilerTest::selectsTheYearBeforeWhenAsked_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("condition"); // the rows of the year before, written by hand
    using YearReports::Kind;
    const QString year = "substr(TranDate, 1, 4) = ";
    // The day is in 2008, so the year before is 2007.
    QTest::newRow("this year") << YearReports::currentYearFormula(Kind::Summary) << year + "'2007'";
    QTest::newRow("a typed year") << YearReports::typedYearFormula(Kind::Income, 2008)
                                  << "IncomeTran = -1 AND " + year + "'2007'";
    // The shift must find the year on whichever side of the comparison it stands.
    QTest::newRow("the year on the right") << "2008 = Year({Income.TranDate})" << year + "'2007'";
    // Both ends move: 2007 to 2008 becomes 2006 to 2007.
    QTest::newRow("a range of years") << "Year({Income.TranDate}) in 2007 to 2008"
                                      << "TranDate BETWEEN '2006' AND '2007-99'";
    // Only the year moves; July to September stays as it is.
    QTest::newRow("a quarter keeps its months") << SalesTaxPeriod::formula(
        2008, 7, 9) << "IncomeTran = -1 AND TranDate BETWEEN '2007-07-01' AND '2007-09-30'";
    // Later than 2007 becomes later than 2006, which is everything from the start of 2007.
    QTest::newRow("later than a year") << "Year({Income.TranDate}) > 2007"
                                       << "TranDate >= '2007'";
}

void FormulaCompilerTest::selectsTheYearBeforeWhenAsked()
{
    QFETCH(QString, formula);
    QFETCH(QString, condition);
    // The last argument is the number of years to go back.
    const FormulaCompiler::Result compiled = m_formula.compile(formula, m_today, 1);
    QVERIFY2(compiled.ok(), qPrintable(compiled.error));
    const QList<qint64> expected = ids(condition);
    // Without rows to find, an empty result would pass for a right one.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(ids(compiled.condition.text(), compiled.condition.values), expected);
}

void FormulaCompilerTest::namesThePeriodItSelects_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("period");
    QTest::newRow("this year") << YearReports::currentYearFormula(YearReports::Kind::Income)
                               << "2008";
    QTest::newRow("a typed year") << YearReports::typedYearFormula(YearReports::Kind::Summary, 2006)
                                  << "2006";
    // A single month is named alone, while a longer span inside a year is named by its first and
    // last month.
    QTest::newRow("a month") << SalesTaxPeriod::formula(2006, 10, 10) << "October 2006";
    QTest::newRow("a quarter") << SalesTaxPeriod::formula(2006, 7, 9) << "July to September 2006";
    // A formula that sets no dates still compiles, and its period is an empty text.
    QTest::newRow("not known") << "{Income.MileTran} = true"
                               << "";
}

void FormulaCompilerTest::namesThePeriodItSelects()
{
    QFETCH(QString, formula);
    QFETCH(QString, period);
    // The locale is fixed so that the month names are English on whatever machine runs the test.
    QCOMPARE(m_formula.compile(formula, m_today)
                 .period(QLocale(QLocale::English, QLocale::UnitedStates)),
        period);
}

// Pairs what a user may type with the year it is read as.
void FormulaCompilerTest::readsTheTypedYear_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("year"); // 0: no year
    QTest::newRow("2006") << "2006" << 2006;
    QTest::newRow("spaces") << "  2005 " << 2005;
    // A half goes to the even neighbour: 2006.5 gives 2006 and 2007.5 gives 2008. Rounding halves
    // upward would give 2007 for the first.
    QTest::newRow("half down to even") << "2006.5" << 2006;
    QTest::newRow("half up to even") << "2007.5" << 2008;
    // No century is added to a short year.
    QTest::newRow("06 is year 6") << "06" << 6;
    // A negative year counts as read; the formula made from it then selects nothing.
    QTest::newRow("negative") << "-1" << -1;
    // The year is a qint16, which ends at 32767, so 40000 does not fit.
    QTest::newRow("too large") << "40000" << 0;
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("empty or Cancel") << "" << 0;
    QTest::newRow("a word") << "last year" << 0;
}

void FormulaCompilerTest::readsTheTypedYear()
{
    QFETCH(QString, answer);
    QFETCH(int, year);
    const Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    // An answer that gives no year comes back as an empty optional, which value_or turns into the
    // 0 of the table.
    const std::optional<qint16> read = YearAnswer::read(regional, answer);
    QCOMPARE(read.value_or(0), year);
}

QTEST_GUILESS_MAIN(FormulaCompilerTest)
#include "FormulaCompilerTest.moc"
