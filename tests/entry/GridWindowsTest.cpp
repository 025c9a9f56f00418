// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/GridWindows.h"
#include "common/Twips.h"
#include "data/BookChanges.h"
#include "entry/GridModel.h"
#include "entry/GridView.h"
#include "support/MainWindowFixture.h"
#include "support/TestBook.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Reads only the rows the model has fetched so far. A test with more rows than a page must fetch
// the rest first.
QStringList column(const QAbstractItemModel* model, int column)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// A fixture of transactions: kinds, archived rows, a zero amount.
void addTransactions(TestEnvironment& env)
{
    // Six rows: the transactions window shows two of them and the mileage window one. The others
    // are left out for being archived or for an amount of zero. Several tests rely on February
    // rent being the newest shown, and so in row 0.
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, IncomeTran, "
            "ExpenseTran, MileTran, Miles, Rate, Archive) VALUES "
            "('Sales', 'older sale', 100, '2008-01-05', -1, 0, 0, NULL, NULL, 0),"
            "('Rent', 'February rent', -12.5, '2008-02-01', 0, -1, 0, NULL, NULL, 0),"
            "('Sales', 'archived sale', 40, '2006-06-01', -1, 0, 0, NULL, NULL, -1),"
            "('Sales', 'nothing', 0, '2008-02-10', -1, 0, 0, NULL, NULL, 0),"
            "('Mileage', 'supplier trip', -50, '2008-02-20', 0, 0, -1, 100, 0.5, 0),"
            "('Mileage', 'old trip', -5, '2006-02-20', 0, 0, -1, 10, 0.5, -1)");
}

} // namespace

// The grid windows: list maintenance and the two editing windows.
class GridWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void editWindowShowsIncomeAndExpensesNewestFirst();
    void mileageWindowShowsOnlyMileage();
    void anEditIsStoredAndStaysVisibleThoughItLeavesTheQuery();
    void milesOrRateChangeLeavesTheAmount();
    // The slot ending in _data fills a table, and Qt Test runs its partner once for each row of
    // it.
    void aTwoDigitYearIsReadByTheOneRule_data();
    void aTwoDigitYearIsReadByTheOneRule();
    void badCellInputIsRefusedAndTheRowKept_data();
    void badCellInputIsRefusedAndTheRowKept();
    void aPendingEditIsWrittenWhenTheWindowCloses();
    void deletingARowAsksFirst();
    void pagesFollowTheOrderOfTheQuery();
    void doneReloadsBothListsWithTheEditedNames();
    void categoriesAreAddedOnTheEmptyLastRow();
    void totalsFollowAnEditWhenTheWindowCloses();
    void theModelKeepsQtsRulesWhileItPagesEditsAddsAndRemoves();
    void anotherWorkstationsChangeShowsByItself();
};

void GridWindowsTest::editWindowShowsIncomeAndExpensesNewestFirst()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    QCOMPARE(window.windowTitle(), QStringLiteral("Edit Transactions"));
    QCOMPARE(window.grid()->objectName(), QStringLiteral("dgEdit"));
    const QAbstractItemModel* model = window.grid()->model();
    QCOMPARE(column(model, 1), (QStringList{"February rent", "older sale"}));
    // This window writes an expense with a minus sign, while the mileage window puts its amounts
    // in parentheses.
    QCOMPARE(column(model, 2), (QStringList{"-$12.50", "$100.00"}));
    QCOMPARE(column(model, 3), (QStringList{"2/1/2008", "1/5/2008"}));
    QStringList captions;
    for (int i = 0; i < model->columnCount(); ++i)
        captions << model->headerData(i, Qt::Horizontal).toString();
    // The receipts come after the description's own columns.
    QCOMPARE(captions, (QStringList{"Transaction", "Description", "Amount", "Date", "Receipts"}));
    // The width is given in twips, 1440 to the inch. Both sides go through the same conversion, so
    // the check does not depend on the screen's resolution.
    QCOMPARE(window.grid()->columnWidth(0), Twips::toPixels(2505));
}

void GridWindowsTest::mileageWindowShowsOnlyMileage()
{
    TestEnvironment env;
    addTransactions(env);
    frmEditMiles window(env.services);
    QCOMPARE(window.windowTitle(), QStringLiteral("Edit Mileage"));
    const QAbstractItemModel* model = window.grid()->model();
    // Of the two trips in the fixture the archived one stays out.
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(column(model, 0), QStringList{"supplier trip"});
    QCOMPARE(column(model, 1), QStringList{"100"});
    // The rate is shown with three decimals, as rates such as 0.485 need them.
    QCOMPARE(column(model, 2), QStringList{"0.500"});
    QCOMPARE(column(model, 3), QStringList{"($50.00)"});
}

void GridWindowsTest::aTwoDigitYearIsReadByTheOneRule_data()
{
    // Today is 1 March 2008: two digits reach from 1928 to 2027.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("26") << "1/5/26"
                        << "2026-01-05";
    // The last year of the span: 2008 + 19 = 2027. One year further, "28" falls back a whole
    // century to 1928.
    QTest::newRow("27") << "1/5/27"
                        << "2027-01-05";
    QTest::newRow("28") << "1/5/28"
                        << "1928-01-05";
    QTest::newRow("07") << "1/5/07"
                        << "2007-01-05";
    // A year typed in full is taken as it stands, even outside the span that two digits can reach.
    QTest::newRow("four digits") << "1/5/1926"
                                 << "1926-01-05";
}

void GridWindowsTest::aTwoDigitYearIsReadByTheOneRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    QAbstractItemModel* model = window.grid()->model();
    QVERIFY(model->setData(model->index(0, 3), typed, Qt::EditRole));
    // The row is found by its description, since its date is what the edit has just changed. Dates
    // are stored as year-month-day text, whatever form was typed.
    QCOMPARE(env.column("SELECT TranDate FROM Income WHERE \"Desc\" = 'February rent'"),
        QVariantList{stored});
}

void GridWindowsTest::anEditIsStoredAndStaysVisibleThoughItLeavesTheQuery()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    QAbstractItemModel* model = window.grid()->model();
    // Zero is an amount like any other to the model, although the window's query leaves such rows
    // out.
    QVERIFY(model->setData(model->index(0, 2), "0", Qt::EditRole));
    QCOMPARE(env.column("SELECT TranAmt FROM Income WHERE \"Desc\" = 'February rent'"),
        QVariantList{0.0});
    QCOMPARE(model->rowCount(), 2); // still shown until the window opens again
    QCOMPARE(model->index(0, 2).data().toString(), QStringLiteral("$0.00"));
    // A second window runs the query afresh and finds only the older sale, while the first keeps
    // the row its user is working on.
    frmEdit again(env.services);
    QCOMPARE(again.grid()->model()->rowCount(), 1);
}

void GridWindowsTest::milesOrRateChangeLeavesTheAmount()
{
    TestEnvironment env;
    addTransactions(env);
    frmEditMiles window(env.services);
    QAbstractItemModel* model = window.grid()->model();
    // 120 miles at 0.485 would come to 58.20, yet the amount must stay at -50: neither edit works
    // it out again.
    QVERIFY(model->setData(model->index(0, 1), "120", Qt::EditRole));
    QVERIFY(model->setData(model->index(0, 2), "0.485", Qt::EditRole));
    // Joining the three values into one text checks them together. Miles and amount come out as
    // "120.0" and "-50.0" because they are stored as real numbers.
    QCOMPARE(env.column("SELECT Miles || '|' || Rate || '|' || TranAmt FROM Income WHERE \"Desc\" "
                        "= 'supplier trip'"),
        QVariantList{QStringLiteral("120.0|0.485|-50.0")});
}

void GridWindowsTest::badCellInputIsRefusedAndTheRowKept_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("explanation");
    // Each case gives a column, the text typed there and a part of the message expected, so the
    // reason is checked and not only the refusal.
    QTest::newRow("text in the amount") << 2 << "twelve"
                                        << "must be a number";
    QTest::newRow("an impossible date") << 3 << "2/30/2008"
                                        << "must be a real date";
    QTest::newRow("not a date") << 3 << "soon"
                                << "must be a real date";
    // One character over the limit of 50. The same limit holds for the category in the next case.
    QTest::newRow("a description of 51") << 1 << QString(51, 'x') << "at most 50 characters";
    QTest::newRow("a category of 51") << 0 << QString(51, 'x') << "at most 50 characters";
}

void GridWindowsTest::badCellInputIsRefusedAndTheRowKept()
{
    // Within this test the name hides the helper function column(), so cells are read through the
    // model directly.
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, explanation);
    TestEnvironment env;
    addTransactions(env);
    // A picture of all six rows, to show that a refusal touches no other row either. Joining with
    // || gives NULL as soon as one part is NULL, so this works only because the fixture fills
    // these four columns in every row.
    const QVariantList before = env.column(
        "SELECT \"Transaction\" || \"Desc\" || TranAmt || TranDate FROM Income ORDER BY ID");
    frmEdit window(env.services);
    QAbstractItemModel* model = window.grid()->model();
    // Taken before the attempt, so that the cell can be compared with what it showed and not with
    // the rejected text.
    const QString shown = model->index(0, column).data().toString();
    QVERIFY(!model->setData(model->index(0, column), typed, Qt::EditRole));
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY2(env.prompts.messages().constFirst().contains(explanation),
        qPrintable(env.prompts.messages().constFirst()));
    // The cell must go back to the old text as well; a model that kept the typed value would
    // differ from the database.
    QCOMPARE(model->index(0, column).data().toString(), shown);
    QCOMPARE(
        env.column(
            "SELECT \"Transaction\" || \"Desc\" || TranAmt || TranDate FROM Income ORDER BY ID"),
        before);
}

void GridWindowsTest::aPendingEditIsWrittenWhenTheWindowCloses()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    window.show();
    // The editor is found through the keyboard focus, which a window can only have once it is
    // really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GridView* grid = window.grid();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->edit(grid->currentIndex());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    // Selects the old description so that the typing replaces it and is not added to it.
    editor->selectAll();
    QTest::keyClicks(editor, "rent for March");
    // No Enter is pressed, so the editor is still open here and closing the window has to store
    // its text.
    window.close();
    // The description has changed, so the row is looked up by its amount, which is the only -12.5
    // in the fixture.
    QCOMPARE(env.column("SELECT \"Desc\" FROM Income WHERE TranAmt = -12.5"),
        QVariantList{"rent for March"});
}

void GridWindowsTest::deletingARowAsksFirst()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    window.show();
    GridView* grid = window.grid();
    // The Delete key is sent to the grid itself, with a current row set so that there is something
    // to delete.
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QTest::keyClick(grid, Qt::Key_Delete); // answered No
    // The count is over the whole table, so it also shows that hidden rows survive: six before the
    // Yes and five after it.
    QCOMPARE(env.column("SELECT count(*) FROM Income").constFirst().toInt(), 6);
    env.prompts.answerYesNo(true);
    QTest::keyClick(grid, Qt::Key_Delete);
    QCOMPARE(env.column("SELECT count(*) FROM Income").constFirst().toInt(), 5);
    QCOMPARE(grid->model()->rowCount(), 1);
    // Both key presses must have asked, the one answered No and the one answered Yes.
    QCOMPARE(env.prompts.shown().size(), 2);
}

void GridWindowsTest::pagesFollowTheOrderOfTheQuery()
{
    TestEnvironment env;
    // More rows than a page, many on one day and some without a date.
    env.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 650) "
            "INSERT INTO Income (\"Desc\", TranAmt, TranDate, ExpenseTran) "
            "SELECT 'row ' || i, -i, CASE WHEN i % 50 = 0 THEN NULL "
            "WHEN i % 3 = 0 THEN '2008-01-01' ELSE date('2007-01-01', '+' || (i % 200) || ' days') "
            "END, -1 FROM n");
    frmEdit window(env.services);
    auto* model = qobject_cast<GridModel*>(window.grid()->model());
    // Only the first page may be there when the window opens; the loop below asks for the others
    // as a view does on scrolling.
    QCOMPARE(model->rowCount(), GridModel::pageSize);
    while (model->canFetchMore({}))
        model->fetchMore({});
    // The order the pages must add up to, read in one go. The 13 rows without a date come last,
    // and the higher ID comes first among rows of one day. Without the ID, rows of the same day
    // could change places between two pages.
    const QVariantList expected = env.column(
        "SELECT \"Desc\" FROM Income WHERE TranAmt <> 0 AND Archive = 0 AND MileTran = 0 "
        "ORDER BY TranDate DESC NULLS LAST, ID DESC");
    QStringList shown = column(model, 1);
    QStringList wanted;
    for (const QVariant& value : expected)
        wanted << value.toString();
    // Every description is different, so a row lost, repeated or moved at the edge of a page shows
    // up here.
    QCOMPARE(shown, wanted);
}

void GridWindowsTest::doneReloadsBothListsWithTheEditedNames()
{
    MainWindowFixture f;
    f.env.sql("INSERT INTO Income (\"Transaction\", TranAmt, TranDate, IncomeTran) VALUES "
              "('Sales', 5, '2008-01-01', -1)");
    // Set before the menu is triggered, since it runs while the window is open. A QCOMPARE or
    // QVERIFY that fails inside it leaves only this function, and the test goes on after
    // trigger().
    f.env.opener.whileOpen = [](QDialog& window) {
        auto& list = static_cast<frmIncome&>(window);
        QCOMPARE(list.windowTitle(), QStringLiteral("Income List"));
        // With no close button and with Escape ignored, the user can leave only through Done.
        QVERIFY(!(list.windowFlags() & Qt::WindowCloseButtonHint));
        QAbstractItemModel* model = list.grid()->model();
        const int sales = static_cast<int>(column(model, 0).indexOf("Sales"));
        QVERIFY(model->setData(model->index(sales, 0), "Shop Sales", Qt::EditRole));
        QTest::keyClick(&list, Qt::Key_Escape);
        QVERIFY(list.isVisible()); // only Done closes it
        list.cmdDone->click();
    };
    // Counted beforehand, because the expense list is reloaded too although only an income name is
    // changed.
    const int expenses = f.window->lstExpenses->count();
    f.window->menu.mmuEdtInc->trigger();
    QCOMPARE(f.window->lstIncome->findItems("Shop Sales", Qt::MatchExactly).size(), 1);
    // The old name has to be gone: a list that was added to without being emptied would show both.
    QCOMPARE(f.window->lstIncome->findItems("Sales", Qt::MatchExactly).size(), 0);
    QCOMPARE(f.window->lstExpenses->count(), expenses); // reloaded, not doubled
    // Transactions keep the name they were recorded with.
    QCOMPARE(f.env.column("SELECT \"Transaction\" FROM Income"), QVariantList{"Sales"});
}

void GridWindowsTest::categoriesAreAddedOnTheEmptyLastRow()
{
    TestEnvironment env;
    frmExpense window(env.services);
    QCOMPARE(window.windowTitle(), QStringLiteral("Expense List"));
    QAbstractItemModel* model = window.grid()->model();
    const int rows = model->rowCount();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Expenses"));
    // The last row is always an empty one for a new name, so rows - 1 is that row and not an
    // existing category.
    QVERIFY(model->setData(model->index(rows - 1, 0), "Freight", Qt::EditRole));
    // Filling the empty row turns it into a category and puts a new empty row after it, hence one
    // more.
    QCOMPARE(model->rowCount(), rows + 1);
    QCOMPARE(
        env.column("SELECT count(*) FROM ExpenseTran WHERE ExpTran = 'Freight'"), QVariantList{1});
}

void GridWindowsTest::totalsFollowAnEditWhenTheWindowCloses()
{
    MainWindowFixture f;
    addTransactions(f.env);
    // The fixture was added after the main window was made, so its totals must be worked out again
    // before they are compared.
    f.window->GetAmount();
    // February rent and the trip that is not archived: 12.50 + 50 = 62.50. Mileage counts as an
    // expense here, and the archived trip of 5 does not.
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($62.50)"));
    f.env.opener.whileOpen = [](QDialog& window) {
        QAbstractItemModel* model = static_cast<frmEdit&>(window).grid()->model();
        QVERIFY(model->setData(model->index(0, 2), "-20", Qt::EditRole));
    };
    f.window->menu.mmuEditTran->trigger();
    QCOMPARE(f.env.opener.opened, QStringList{"frmEdit"});
    // GetAmount() is not called again by the test; the main window has to do it once the editing
    // window is closed. With the rent at -20 the sum is 20 + 50 = 70.
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($70.00)"));
}

void GridWindowsTest::theModelKeepsQtsRulesWhileItPagesEditsAddsAndRemoves()
{
    TestEnvironment env;
    env.sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
            "INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
            "SELECT 'Rent', 'rent ' || i, -i, date('2008-01-01', '+' || (i % 60) || ' days'), -1 "
            "FROM n");
    frmEdit edit(env.services);
    QAbstractItemModel* model = edit.grid()->model();
    // The tester watches the model's signals and checks them against its contents. It is attached
    // before the other pages are fetched so that it sees those rows being inserted, and in this
    // mode a broken rule fails the test.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    while (model->canFetchMore({}))
        model->fetchMore({});
    QCOMPARE(model->rowCount(), 450);
    QVERIFY(model->setData(model->index(10, 1), "changed", Qt::EditRole));
    // Called on the model, the removal goes ahead although no Yes was set up for a question,
    // unlike the Delete key in the grid.
    QVERIFY(model->removeRow(20));
    QCOMPARE(model->rowCount(), 449);
    // (Reading the rows again after a change elsewhere is a reset; Qt 6.4's
    // tester fetches more inside its own reset handler and then blames the
    // model, so that case is left to TwoProgramsTest.)

    frmIncome list(env.services);
    QAbstractItemModel* names = list.grid()->model();
    QAbstractItemModelTester listTester(
        names, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const int before = names->rowCount();
    // One call does two things to the model: it changes the empty last row and inserts another
    // after it. The tester checks that the insertion is announced properly.
    QVERIFY(names->setData(names->index(before - 1, 0), "Tips", Qt::EditRole));
    QCOMPARE(names->rowCount(), before + 1);
    QVERIFY(names->removeRow(0));
    // One row added and one removed bring the count back to where it began.
    QCOMPARE(names->rowCount(), before);
}

void GridWindowsTest::anotherWorkstationsChangeShowsByItself()
{
    if (!testsOnServer())
        QSKIP("a server book tells of its changes; a file's grid is read when it opens");
    TestEnvironment env;
    addTransactions(env);
    BookChanges changes;
    // Listening starts before the window opens and before the row is added, so the news of that
    // row cannot be missed.
    QVERIFY(!changes.listen(env.databasePath()).isError());
    QTRY_VERIFY_WITH_TIMEOUT(changes.isListening(), 5000);
    // The window gets the listener through the services, so it is set before the window is made.
    // The listener is declared first and therefore outlives the window that uses it.
    env.services.bookChanges = &changes;
    frmEdit window(env.services);
    const QAbstractItemModel* model = window.grid()->model();
    QCOMPARE(column(model, 1), (QStringList{"February rent", "older sale"}));
    // Written straight to the database and not through the model, as a change from another program
    // would be.
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
            "VALUES ('Rent', 'March rent', -12.5, '2008-03-01', -1)");
    // It shows by itself; how soon depends on how busy the machine is.
    QTRY_COMPARE_WITH_TIMEOUT(
        column(model, 1), (QStringList{"March rent", "February rent", "older sale"}), 10000);
}

// Makes a main() that starts a QApplication and runs the slots in the order they are declared. The
// generated moc file follows because the test class lives in this source file.
QTEST_MAIN(GridWindowsTest)
#include "GridWindowsTest.moc"
