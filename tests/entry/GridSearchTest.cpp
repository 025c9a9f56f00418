// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/GridFilterBar.h"
#include "entry/GridModel.h"
#include "entry/GridView.h"
#include "entry/GridWindows.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fetches until the model has no more pages, because rowCount() counts only the rows read so far.
// The position of a text in the list is also its row in the model, which the category tests use to
// find a row by its description.
QStringList descriptions(GridModel* model)
{
    while (model->canFetchMore({}))
        model->fetchMore({});
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 1).data().toString();
    return texts;
}

// Null if the grid carries a model of another class; the tests use the result without checking it.
GridModel* modelOf(GridWindow& window)
{
    return qobject_cast<GridModel*>(window.grid()->model());
}

// Incomes and expenses over two years; one archived, one of nothing.
void addTransactions(TestEnvironment& env)
{
    // Seven rows, of which the grid shows five: the archived one and the one of zero stay out.
    // March rent and the deposit have the same size and opposite signs, so a test can tell a
    // comparison by size from one by sign.
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
            "ExpenseTran, Archive) VALUES "
            "('Sales', 'Counter sale', 100, '2008-01-05', -1, 0, 0),"
            "('Rent', 'February rent', -12.5, '2008-02-01', 0, -1, 0),"
            "('Rent', 'March rent', -15, '2008-03-01', 0, -1, 0),"
            "('Refunds Received', 'rent deposit back', 15, '2007-12-20', -1, 0, 0),"
            "('Office Supplies', '50% off paper', -7.25, '2007-11-02', 0, -1, 0),"
            "('Sales', 'archived rent sale', 40, '2006-06-01', -1, 0, -1),"
            "('Sales', 'nothing', 0, '2008-02-10', -1, 0, 0)");
}

} // namespace

// Finding and correcting a row in the grids of transactions: the filter,
// the sorting headings, the rows shown and their total, the categories.
class GridSearchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it made.
    void filtersByTextDatesAndAmount_data();
    void filtersByTextDatesAndAmount();
    void everyColumnSortsBothWaysAcrossPages_data();
    void everyColumnSortsBothWaysAcrossPages();
    void namesSortWhateverTheirLetterCase();
    void aCategoryComesFromTheRowsOwnList();
    void theCategoryEditorOffersTheRowsList();
    void typingInTheFindBoxFiltersAndTheSummaryFollows();
    void aFilterThatCannotBeReadIsNamedAndChangesNothing();
    void theDeleteButtonAsksFirst();
};

// The texts in "shown" stand in the grid's opening order, newest date first, so a case checks the
// order as well as the choice of rows.
void GridSearchTest::filtersByTextDatesAndAmount_data()
{
    QTest::addColumn<GridModel::Filter>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<double>("total");
    using Filter = GridModel::Filter;
    // An empty filter still leaves out the archived row and the zero: 100 - 12.5 - 15 + 15 - 7.25
    // = 80.25.
    QTest::newRow("everything") << Filter{}
                                << QStringList{"March rent", "February rent", "Counter sale",
                                       "rent deposit back", "50% off paper"}
                                << 80.25;
    // The archived sale has "rent" in its description too, yet must not come back through a
    // search. The total is -15 - 12.5 + 15 = -12.5.
    QTest::newRow("a word in the description, any case")
        << Filter{"RENT", {}, {}, {}, {}}
        << QStringList{"March rent", "February rent", "rent deposit back"} << -12.5;
    // No description contains "office", only the category Office Supplies does, so the one text is
    // looked for in both columns.
    QTest::newRow("a category") << Filter{"office", {}, {}, {}, {}} << QStringList{"50% off paper"}
                                << -7.25;
    QTest::newRow("a percent sign is only a percent sign")
        << Filter{"50%", {}, {}, {}, {}} << QStringList{"50% off paper"} << -7.25;
    // In an SQL LIKE pattern a bare underscore stands for any one character and would match all
    // five rows. Taken literally it matches none, and the total of no rows has to be 0, not a
    // missing value.
    QTest::newRow("an underscore matches no other letter")
        << Filter{"_", {}, {}, {}, {}} << QStringList{} << 0.0;
    // The first day counts: February rent is dated exactly 2008-02-01. With no end date the range
    // stays open, giving -12.5 - 15 = -27.5.
    QTest::newRow("from a date") << Filter{{}, QDate(2008, 2, 1), {}, {}, {}}
                                 << QStringList{"March rent", "February rent"} << -27.5;
    // The deposit lies on the first day and February rent on the last, and both are in: -12.5 +
    // 100 + 15 = 102.5.
    QTest::newRow("a date range, both ends in")
        << Filter{{}, QDate(2007, 12, 20), QDate(2008, 2, 1), {}, {}}
        << QStringList{"February rent", "Counter sale", "rent deposit back"} << 102.5;
    // The limits apply to the amount without its sign, so -15, -12.5 and 15 all lie within 12.5 to
    // 15, ends included. The total still adds them with their signs.
    QTest::newRow("amounts of a size, income and expense alike")
        << Filter{{}, {}, {}, 12.5, 15.0}
        << QStringList{"March rent", "February rent", "rent deposit back"} << -12.5;
    QTest::newRow("at least an amount")
        << Filter{{}, {}, {}, 50.0, {}} << QStringList{"Counter sale"} << 100.0;
    // The row of zero would fit under 10 as well; it is missing because the grid never shows it.
    QTest::newRow("at most an amount")
        << Filter{{}, {}, {}, {}, 10.0} << QStringList{"50% off paper"} << -7.25;
    // Each condition removes something the others let through: February rent is too small at 12.5,
    // and the deposit of 15 is dated before 2008.
    QTest::newRow("all at once") << Filter{"rent", QDate(2008, 1, 1), {}, 14.0, {}}
                                 << QStringList{"March rent"} << -15.0;
}

void GridSearchTest::filtersByTextDatesAndAmount()
{
    QFETCH(GridModel::Filter, filter);
    QFETCH(QStringList, shown);
    QFETCH(double, total);
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    GridModel* model = modelOf(window);
    // setFilter() answers whether the filter was taken, so a refusal fails here and not later as a
    // puzzling list of rows.
    QVERIFY(model->setFilter(filter));
    QCOMPARE(descriptions(model), shown);
    // The summary covers the whole result of the filter and must agree with the rows counted by
    // paging through the model.
    QCOMPARE(model->summary().rows, shown.size());
    QCOMPARE(model->summary().total, total);
}

void GridSearchTest::everyColumnSortsBothWaysAcrossPages_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");
    // Each key is the SQL expression the test sorts by itself, to compare with the model's order.
    // The two text columns need NOCASE because the model ignores letter case there.
    for (const auto& [column, key] :
        {std::pair{0, "\"Transaction\" COLLATE NOCASE"}, std::pair{1, "\"Desc\" COLLATE NOCASE"},
            std::pair{2, "TranAmt"}, std::pair{3, "TranDate"}}) {
        QTest::addRow("column %d ascending", column) << column << QString::fromLatin1(key);
        // A descending case is packed into the column number as -column - 1. Plain negation would
        // not do, since column 0 has no negative: 0 becomes -1 and 3 becomes -4.
        QTest::addRow("column %d descending", column) << -column - 1 << QString::fromLatin1(key);
    }
}

// The amounts run from -1 to -9 and are never zero, so the grid leaves no row out and the query
// for the wanted order needs no WHERE.
void GridSearchTest::everyColumnSortsBothWaysAcrossPages()
{
    QFETCH(int, column);
    QFETCH(QString, key);
    const bool descending = column < 0;
    // Undoes the packing of the data slot: -4 gives -(-4) - 1 = 3. The direction has to be read
    // before this line, as the sign is lost here.
    column = descending ? -column - 1 : column;
    TestEnvironment env;
    // More rows than three pages: many alike in every column, some without
    // a date or a description, names in both letter cases.
    env.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 650) "
            "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
            "SELECT CASE i % 3 WHEN 0 THEN 'rent' WHEN 1 THEN 'Rent' ELSE 'Postage' END, "
            "CASE WHEN i % 40 = 0 THEN NULL ELSE 'row ' || (i % 70) END, -(i % 9) - 1, "
            "CASE WHEN i % 50 = 0 THEN NULL ELSE date('2007-01-01', '+' || (i % 200) || ' days') "
            "END, -1 FROM n");
    frmEdit window(env.services);
    GridModel* model = modelOf(window);
    model->sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    // Sorting starts again with one page; the remaining pages are fetched later by descriptions()
    // and have to continue the same order.
    QCOMPARE(model->rowCount(), GridModel::pageSize);
    // Rows without a key first, the file's own order, said outright.
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    const QString nulls
        = descending ? QStringLiteral(" NULLS LAST") : QStringLiteral(" NULLS FIRST");
    QStringList wanted;
    // The ID settles ties and runs the same way as the key. Without a complete order, rows alike
    // in the key could be repeated or skipped where one page ends and the next begins. A missing
    // description becomes an empty text, as the model's cell gives it.
    for (const QVariant& id : env.column("SELECT ifnull(\"Desc\", '') FROM Income ORDER BY " + key
             + direction + nulls + ", ID" + direction))
        wanted << id.toString();
    QCOMPARE(descriptions(model), wanted);
}

void GridSearchTest::namesSortWhateverTheirLetterCase()
{
    TestEnvironment env;
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
            "VALUES ('Rent', 'banana', -1, '2008-01-01', -1), ('Rent', 'Cherry', -1, "
            "'2008-01-02', -1), ('Rent', 'apple', -1, '2008-01-03', -1)");
    frmEdit window(env.services);
    // Sorts through the heading, not by calling the model, so the link from heading to model is
    // tested too. Comparing by character code would put "Cherry" first, since capitals come before
    // small letters.
    window.grid()->horizontalHeader()->setSortIndicator(1, Qt::AscendingOrder);
    QCOMPARE(descriptions(modelOf(window)), (QStringList{"apple", "banana", "Cherry"}));
}

void GridSearchTest::aCategoryComesFromTheRowsOwnList()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    GridModel* model = modelOf(window);
    // Gives -1 for a description that is not shown.
    const auto rowOf
        = [&](const QString& description) { return descriptions(model).indexOf(description); };
    const int expense = rowOf("February rent");
    const int income = rowOf("Counter sale");
    const QString categories = "SELECT \"Transaction\" FROM Income ORDER BY ID";
    const QVariantList before = env.column(categories);

    // A slip of the keyboard, and a name of the other list: refused, nothing changes.
    for (const auto& [row, name] : {std::pair{expense, "Postagee"}, std::pair{income, "Rent"}}) {
        // Emptied on each pass, so that the count of one below belongs to this refusal alone.
        env.prompts.clear();
        QVERIFY(!model->setData(model->index(row, 0), QString::fromLatin1(name), Qt::EditRole));
        QCOMPARE(env.prompts.messages().size(), 1);
        QVERIFY2(env.prompts.messages().constFirst().contains("is not in the"),
            qPrintable(env.prompts.messages().constFirst()));
        QCOMPARE(env.column(categories), before);
    }
    // The message left over is from the last pass, the income row. "Rent" is a good expense
    // category, so the refusal depends on the kind of the row.
    QVERIFY(env.prompts.messages().constFirst().contains("income list"));

    // A listed name in any letter case is stored as the list spells it.
    QVERIFY(model->setData(model->index(expense, 0), "office supplies", Qt::EditRole));
    QCOMPARE(env.column("SELECT \"Transaction\" FROM Income WHERE \"Desc\" = 'February rent'"),
        QVariantList{"Office Supplies"});
    // The cell must show the list's spelling at once, not the text as it was typed.
    QCOMPARE(model->index(expense, 0).data().toString(), QStringLiteral("Office Supplies"));

    // A list that cannot be read is not the user's mistake: the words say
    // the change was not stored, and why.
    env.sql("DROP TABLE ExpenseTran");
    env.prompts.clear();
    QVERIFY(!model->setData(model->index(expense, 0), "Rent", Qt::EditRole));
    QCOMPARE(env.prompts.messages().size(), 1);
    const QString told = env.prompts.messages().constFirst();
    QVERIFY2(told.startsWith("The change was not stored.") && !told.contains("is not in the"),
        qPrintable(told));
    // The value kept is the one stored by the step before, not the "Rent" the row began with.
    QCOMPARE(env.column("SELECT \"Transaction\" FROM Income WHERE \"Desc\" = 'February rent'"),
        QVariantList{"Office Supplies"});
}

void GridSearchTest::theCategoryEditorOffersTheRowsList()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GridModel* model = modelOf(window);
    const int expense = descriptions(model).indexOf("February rent");
    GridView* grid = window.grid();
    grid->setCurrentIndex(model->index(expense, 0));
    grid->edit(grid->currentIndex());
    // The editor exists only while the cell is being edited, so it is looked up by its object name
    // after edit().
    auto* box = grid->findChild<QComboBox*>("categoryEditor");
    QVERIFY(box);
    QStringList offered;
    for (int i = 0; i < box->count(); ++i)
        offered << box->itemText(i);
    QStringList expenses;
    for (const QVariant& name : env.column("SELECT ExpTran FROM ExpenseTran ORDER BY ExpTran"))
        expenses << name.toString();
    QCOMPARE(offered, expenses);
    QCOMPARE(box->currentText(), QStringLiteral("Rent"));
    // This changes only the box; the database still holds "Rent" until the editor's value is
    // handed to the model.
    box->setCurrentIndex(box->findText("Postage"));
    window.close(); // the pending edit is stored
    QCOMPARE(env.column("SELECT \"Transaction\" FROM Income WHERE \"Desc\" = 'February rent'"),
        QVariantList{"Postage"});
}

void GridSearchTest::typingInTheFindBoxFiltersAndTheSummaryFollows()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The summary may be written a little later than the rows change, so its text is waited for,
    // not read once.
    QTRY_COMPARE(window.lblSummary->text(), QStringLiteral("5 rows, total $80.25"));
    QTest::keyClicks(window.filterBar->txtFind, "rent");
    QTRY_COMPARE(window.model()->rowCount(), 3);
    QTRY_COMPARE(window.lblSummary->text(), QStringLiteral("3 rows, total ($12.50)"));
    // A correction that changes an amount is in the total at once.
    QVERIFY(window.model()->setData(window.model()->index(0, 2), "-20", Qt::EditRole));
    QTRY_COMPARE(window.lblSummary->text(),
        QStringLiteral("3 rows, total ($17.50); the amount -$15.00 is now -$20.00"));
    // The keys are added to the text already there, which makes it "rent deposit". The note about
    // the changed amount goes when the filter changes.
    QTest::keyClicks(window.filterBar->txtFind, " deposit");
    QTRY_COMPARE(window.lblSummary->text(), QStringLiteral("1 row, total $15.00"));
    window.filterBar->cmdClear->click();
    // Compared without waiting: the button has to take effect within the click.
    QCOMPARE(window.model()->rowCount(), 5);
}

void GridSearchTest::aFilterThatCannotBeReadIsNamedAndChangesNothing()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    window.filterBar->txtFrom->setText("2/30/2008");
    window.filterBar->apply();
    // February 2008 has 29 days, so the 30th is refused, and the example in the message is a real
    // date close to it.
    QVERIFY2(window.lblSummary->text().contains("\"2/30/2008\" is not a date; type it as 3/1/2008"),
        qPrintable(window.lblSummary->text()));
    QCOMPARE(window.model()->rowCount(), 5);
    // The date is now good and only the amount is wrong, so the message has to name the box at
    // fault.
    window.filterBar->txtFrom->setText("2/1/08");
    window.filterBar->txtLeast->setText("ten");
    window.filterBar->apply();
    QVERIFY(window.lblSummary->text().contains("\"ten\" is not an amount"));
    window.filterBar->txtLeast->clear();
    window.filterBar->apply();
    // The date left in its box now takes effect, with "08" read as 2008: February and March rent
    // remain.
    QCOMPARE(window.model()->rowCount(), 2);
    QTRY_COMPARE(window.lblSummary->text(), QStringLiteral("2 rows, total ($27.50)"));
}

void GridSearchTest::theDeleteButtonAsksFirst()
{
    TestEnvironment env;
    addTransactions(env);
    frmEditMiles miles(env.services);
    QVERIFY(miles.cmdDelete);
    frmEdit window(env.services);
    window.grid()->setCurrentIndex(window.model()->index(0, 1));
    window.cmdDelete->click(); // answered No
    // All seven rows of the table are counted, including the two the grid does not show.
    QCOMPARE(env.column("SELECT count(*) FROM Income"), QVariantList{7});
    env.prompts.answerYesNo(true);
    window.cmdDelete->click();
    // One question for each click, the refused one included.
    QCOMPARE(env.prompts.shown().size(), 2);
    QCOMPARE(
        env.column("SELECT count(*) FROM Income WHERE \"Desc\" = 'March rent'"), QVariantList{0});
    // Without March rent the total rises by 15, from 80.25 to 95.25.
    QTRY_COMPARE(window.lblSummary->text(), QStringLiteral("4 rows, total $95.25"));
}

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(GridSearchTest)
#include "GridSearchTest.moc"
