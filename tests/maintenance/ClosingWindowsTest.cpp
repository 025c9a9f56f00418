// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "entry/ChangeHistory.h"
#include "entry/frmChangeHistory.h"
#include "entry/GridFilterBar.h"
#include "entry/GridView.h"
#include "entry/GridWindows.h"
#include "entry/ReceiptAttaching.h"
#include "import/ImportBook.h"
#include "main/LastEntry.h"
#include "maintenance/BookCopy.h"
#include "maintenance/frmBackup.h"
#include "maintenance/frmClosePeriod.h"
#include "maintenance/YearMaintenance.h"
#include "mileage/DefaultRateFile.h"
#include "mileage/frmMilage.h"
#include "support/MainWindowFixture.h"
#include "support/ReceiptSamples.h"
#include "support/TestBook.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

// Closes a test book up to a date, then drives the program's windows against it and checks the
// words they show, the rows that remain and the closing date stored. Rows and closings are written
// straight to the book, and answers are queued in the prompts before the click that asks for them.
// Most refusals are compared with this one sentence, so those tests close up to 31 March 2026.
// Later tests read the change history that the same actions leave behind, on screen and as CSV,
// and restore copies whose closing date or identity differs from the book's.
const QString lockedMarch = QStringLiteral(
    "Transactions dated up to 3/31/2026 can no longer be recorded, changed or deleted.");

// Writes the closing through the store without any window, so no prompt is used up. If it fails,
// the check marks the test as failed but returns only from this helper.
void closeThrough(
    TestEnvironment& env, const std::optional<QDate>& through, const QString& reason = QString())
{
    const Result closed = Book(env.databasePath()).use([&](Database& database) {
        return ClosingStore::close(database, through, reason);
    });
    QVERIFY2(!closed.isError(), qPrintable(closed.description));
}

// An empty result stands for a book with no closing date. A failed read can give the same, so it
// also leaves a warning in the test's output.
std::optional<QDate> closedThrough(TestEnvironment& env)
{
    std::optional<QDate> through;
    const Result read = Book(env.databasePath()).read([&](Database& database) {
        return ClosingStore::closedThrough(database, through);
    });
    if (read.isError())
        qWarning("%s", qPrintable(read.description));
    return through;
}

// Inserts the row directly, with the sign the caller gives: expenses are passed as negative
// amounts. Tests that also close a period add their rows first, while the dates are still open.
void addRow(TestEnvironment& env, const char* date, double amount, const char* description)
{
    env.sql(QStringLiteral("INSERT INTO Income (\"Transaction\", TranAmt, TranDate, \"Desc\", "
                           "ExpenseTran) VALUES ('Postage', ?, ?, ?, -1)"),
        {amount, QLatin1String(date), QLatin1String(description)});
}

} // namespace

// Each window of the program meets the closing date in words, with the
// date, before the book is tried; Close Period moves the date; Change
// History shows and exports what changed.
class ClosingWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void recordingInAClosedPeriodSaysSoAndKeepsTheEntry();
    void theMileageWindowSaysSoToo();
    void aGridRefusesAClosedRow();
    void undoKeepsAClosedEntry();
    void aYearClosedInPartIsNeitherPurgedNorUnarchived();
    void importLeavesTheClosedLinesOut();
    void closePeriodOffersTheEndsAndSaysWhatItLocks();
    void reopeningAsksWhyAndAgain();
    void theHistoryShowsFindsAndExportsTheChanges();
    void theHistoryNamesAReceiptsTransactionAndWrapsLongLines();
    void theHistorysCsvIsWrittenAsTheReportCsvs_data();
    void theHistorysCsvIsWrittenAsTheReportCsvs();
    void theRestoreWindowSaysEachCopysClosingDate();
    void aRestoreThatReopensAPeriodAsksWhyAndAgain();
    void aCopyOfAnotherBookIsRestoredOnlyWhenAskedAgain();
};

// Qt Test calls this before each test and each data row. It clears the active window a previous
// test may have left, so that focus and activation start the same way every time.
void ClosingWindowsTest::init()
{
    QApplication::setActiveWindow(nullptr);
}

void ClosingWindowsTest::recordingInAClosedPeriodSaysSoAndKeepsTheEntry()
{
    MainWindowFixture f;
    f.env.clock.set(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    closeThrough(f.env, QDate(2026, 3, 31));
    // The closing date itself, not a day before it: the last closed day must be refused as well.
    f.window->dtpDate->setDate(QDate(2026, 3, 31));
    f.typeEntry("12.50", "Printer paper");
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    QCOMPARE(f.env.prompts.messages(),
        QStringList{QStringLiteral("The transaction was not stored.\n\n") + lockedMarch});
    // The refusal must leave nothing half recorded.
    QCOMPARE(f.rowCount(), 0);
    // What was typed stays for another date.
    QCOMPARE(f.window->txtDesc->text(), QStringLiteral("Printer paper"));
    // The first open day. Nothing is typed again before the second click, so the row that appears
    // proves that the kept amount and description can still be recorded.
    f.window->dtpDate->setDate(QDate(2026, 4, 1));
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    QCOMPARE(f.rowCount(), 1);
}

void ClosingWindowsTest::theMileageWindowSaysSoToo()
{
    TestEnvironment env;
    QVERIFY_DONE(DefaultRateFile::write(env.folder(), "0.5"));
    closeThrough(env, QDate(2026, 3, 31));
    frmMilage window(env.services);
    window.show();
    QApplication::setActiveWindow(&window);
    // A field gets real keyboard focus only in an active window, so the test waits for that before
    // it moves between the fields.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.txtMiles->setFocus();
    QTest::keyClicks(window.txtMiles, "100");
    QTest::keyClick(window.txtMiles, Qt::Key_Return);
    // Set before the description is finished, because Return in that field is what tries to store
    // the entry. 2 March lies inside the closed period.
    window.dtpDate->setDate(QDate(2026, 3, 2));
    window.txtDesc->setFocus();
    QTest::keyClicks(window.txtDesc, "Supplier visit");
    QTest::keyClick(window.txtDesc, Qt::Key_Return);
    QCOMPARE(env.prompts.messages(),
        QStringList{QStringLiteral("The mileage entry was not stored.\n\n") + lockedMarch});
    QCOMPARE(env.column("SELECT count(*) FROM Income"), QVariantList{0});
}

void ClosingWindowsTest::aGridRefusesAClosedRow()
{
    TestEnvironment env;
    // One row on each side of the closing date, so the same grid holds a row that is locked and
    // one that is not.
    addRow(env, "2026-03-15", -10, "March paper");
    addRow(env, "2026-04-15", -20, "April paper");
    closeThrough(env, QDate(2026, 3, 31));
    frmEdit window(env.services);
    GridModel* model = window.model();
    // Newest first: April, then March.
    QCOMPARE(model->data(model->index(1, 1), Qt::DisplayRole).toString(), "March paper");
    // Columns 1, 2 and 3 are the description, the amount and the date. Row 1 is the March row.
    QVERIFY(!model->setData(model->index(1, 2), "-11", Qt::EditRole));
    // The April row is open, but its new date is not: moving a row into a closed period is refused
    // just like changing one that is already there.
    QVERIFY(!model->setData(model->index(0, 3), "3/1/2026", Qt::EditRole));
    // Deleting has a sentence of its own, so the third message differs from the first two.
    QVERIFY(!model->removeRows(1, 1));
    const QString changed = QStringLiteral("The change was not stored.\n\n") + lockedMarch;
    QCOMPARE(env.prompts.messages(),
        (QStringList{
            changed, changed, QStringLiteral("The row was not deleted.\n\n") + lockedMarch}));
    // April itself may still change.
    QVERIFY(model->setData(model->index(0, 2), "-21", Qt::EditRole));
    // Sorted by date, March comes first with its old -10, and April follows with the -21 that was
    // accepted.
    QCOMPARE(
        env.column("SELECT TranAmt FROM Income ORDER BY TranDate"), (QVariantList{-10.0, -21.0}));
}

void ClosingWindowsTest::undoKeepsAClosedEntry()
{
    MainWindowFixture f;
    // Recorded while March is still open; the closing comes afterwards, so it is the undo alone
    // that meets the lock.
    f.window->dtpDate->setDate(QDate(2026, 3, 20));
    f.typeEntry("7", "Stamps");
    f.clickItem(f.window->lstExpenses, "Postage");
    QCOMPARE(f.rowCount(), 1);
    closeThrough(f.env, QDate(2026, 3, 31));
    // The undo asks before it removes anything. The yes is given, so what keeps the entry is the
    // closing date and not the answer.
    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuUndoEntry->trigger();
    QCOMPARE(f.env.prompts.messages(),
        QStringList{QStringLiteral("The expense Postage, $7.00, 3/20/2026 could not be "
                                   "removed.\n\n")
            + lockedMarch});
    // The row is still in the book, so the undo must keep its entry too, or it could not be tried
    // again.
    QCOMPARE(f.rowCount(), 1);
    // Kept for a reopening.
    QVERIFY(f.window->menu.mmuUndoEntry->isEnabled());
}

void ClosingWindowsTest::aYearClosedInPartIsNeitherPurgedNorUnarchived()
{
    using Action = YearMaintenance::Action;
    TestEnvironment env;
    // One row in the closed part of 2026 and one in the open part. A command on a year takes both,
    // so the closed half decides for the whole.
    addRow(env, "2026-03-15", -10, "March");
    addRow(env, "2026-06-15", -20, "June");
    closeThrough(env, QDate(2026, 3, 31));
    // Archiving changes no figure and is done.
    env.prompts.answerText("2026");
    env.prompts.answerYesNo(true);
    YearMaintenance::run(env.services, Action::Archive);
    QCOMPARE(env.prompts.messages(), QStringList());
    // Both rows are archived, the closed one of March included.
    QCOMPARE(env.column("SELECT count(*) FROM Income WHERE Archive = -1"), QVariantList{2});
    const QString refused = QStringLiteral("The year 2026 was not changed.\n\n") + lockedMarch;
    // Both commands get the same answers that let the archiving through, so only the kind of
    // command can account for the refusal.
    for (const Action action : {Action::Unarchive, Action::Purge}) {
        env.prompts.clear();
        env.prompts.answerText("2026");
        env.prompts.answerYesNo(true);
        YearMaintenance::run(env.services, action);
        QCOMPARE(env.prompts.messages(), QStringList{refused});
    }
    // Still both rows: unarchiving would have left none marked, and a purge would have removed
    // them. The June row stays as well, though its date is open.
    QCOMPARE(env.column("SELECT count(*) FROM Income WHERE Archive = -1"), QVariantList{2});
    // Said before the safety copy: none was made for nothing.
    QCOMPARE(QDir(BookCopy::safetyFolder(env.databasePath())).entryList(QDir::Files).size(), 1);
}

void ClosingWindowsTest::importLeavesTheClosedLinesOut()
{
    TestEnvironment env;
    closeThrough(env, QDate(2026, 3, 31));
    QList<StatementLine> statement(2);
    // The line is dated on the closing date itself and the next one a day later, which puts the
    // limit exactly between them.
    statement[0].date = QDate(2026, 3, 31);
    statement[0].amount = -5;
    statement[0].description = QStringLiteral("Closed fee");
    statement[1].date = QDate(2026, 4, 1);
    statement[1].amount = -6;
    statement[1].description = QStringLiteral("Open fee");
    QList<ImportLine> lines;
    QVERIFY(!Book(env.databasePath())
                 .use([&](Database& database) {
                     return ImportBook::prepare(database, statement, lines);
                 })
                 .isError());
    QCOMPARE(lines.size(), 2);
    // The line carries the closing date that locks it, and on an open line the field stays empty.
    QCOMPARE(lines.at(0).closedThrough, std::optional<QDate>(QDate(2026, 3, 31)));
    QVERIFY(!lines.at(0).included);
    // Being left out is not just a default choice here: the line could not be stored even if it
    // were picked.
    QVERIFY(!lines.at(0).canBeStored());
    QVERIFY(!lines.at(1).closedThrough);
    QVERIFY(lines.at(1).included);
}

void ClosingWindowsTest::closePeriodOffersTheEndsAndSaysWhatItLocks()
{
    TestEnvironment env;
    // The three offered ends are worked out from today. From 4 May 2026 the last finished year
    // ends on 12/31/2025, the last quarter on 3/31/2026 and the last month on 4/30/2026.
    env.clock.set(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    {
        // The braces end this window's life before the second one is built, which has to start
        // from the closing date stored here.
        frmClosePeriod window(env.services, nullptr);
        QCOMPARE(window.lblNow->text(), QStringLiteral("No period is closed yet."));
        // With nothing closed yet, the end of last year is the first choice. The & in the texts
        // below marks the shortcut letter.
        QVERIFY(window.optYear->isChecked());
        QCOMPARE(window.optYear->text(), QStringLiteral("the end of last &year, 12/31/2025"));
        QCOMPARE(window.optQuarter->text(), QStringLiteral("the end of last &quarter, 3/31/2026"));
        QCOMPARE(window.optMonth->text(), QStringLiteral("the end of last &month, 4/30/2026"));
        window.optQuarter->setChecked(true);
        // The sentence follows the chosen option before anything is stored, and it is the same one
        // that later refuses an entry.
        QCOMPARE(window.lblLocks->text(), lockedMarch);
        window.cmdClose->click();
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }
    QCOMPARE(closedThrough(env), std::optional<QDate>(QDate(2026, 3, 31)));
    // Closing more than before asks nothing; questions come only when a period is reopened.
    QCOMPARE(env.prompts.shown().size(), 0);
    // Once the quarter is closed, the month is offered first.
    frmClosePeriod window(env.services, nullptr);
    QCOMPARE(window.lblNow->text(), QStringLiteral("The books are closed up to 3/31/2026."));
    // The ends of last year and last quarter are no longer later than the closing date, so
    // 4/30/2026 is the first offer that would still close something.
    QVERIFY(window.optMonth->isChecked());
    // Picking a date of one's own also selects its option, so the date shown is the date that
    // chosen() returns.
    window.dtpThrough->setDate(QDate(2026, 4, 15));
    QVERIFY(window.optOther->isChecked());
    QCOMPARE(window.chosen(), std::optional<QDate>(QDate(2026, 4, 15)));
}

void ClosingWindowsTest::reopeningAsksWhyAndAgain()
{
    TestEnvironment env;
    env.clock.set(QDateTime(QDate(2026, 5, 4), QTime(10, 0)));
    closeThrough(env, QDate(2026, 3, 31));
    // Chooses the end of 2025 in a book closed up to 3/31/2026. An earlier closing date than the
    // stored one is what counts as reopening.
    const auto reopen = [&](const QString& why, bool yes) {
        env.prompts.clear();
        env.prompts.answerText(why);
        // Without a reason the window stops before its second question, so a yes queued then would
        // be left over.
        if (!why.isEmpty())
            env.prompts.answerYesNo(yes);
        frmClosePeriod window(env.services, nullptr);
        window.optYear->setChecked(true);
        window.cmdClose->click();
    };
    // Without a reason nothing changes.
    reopen(QString(), true);
    QCOMPARE(env.prompts.messages(),
        QStringList{"A closed period is reopened only with a reason. Nothing was changed."});
    QCOMPARE(closedThrough(env), std::optional<QDate>(QDate(2026, 3, 31)));
    // No at the second question keeps it closed too.
    reopen(QStringLiteral("A late invoice"), false);
    QCOMPARE(closedThrough(env), std::optional<QDate>(QDate(2026, 3, 31)));
    // Prompt 0 asks for the reason and prompt 1 is this question. The range starts the day after
    // the new closing date, 12/31/2025, and ends with the old one, 3/31/2026.
    QCOMPARE(env.prompts.shown().at(1).text,
        QStringLiteral("Reopen the period? Transactions dated from 1/1/2026 to 3/31/2026 can "
                       "then be recorded, changed and deleted again."));
    reopen(QStringLiteral("A late invoice"), true);
    QCOMPARE(closedThrough(env), std::optional<QDate>(QDate(2025, 12, 31)));
    // The reason is kept with the closing date, and one value means that the table holds a single
    // row after the reopening.
    QCOMPARE(env.column("SELECT Reason FROM Closing"), QVariantList{"A late invoice"});
}

void ClosingWindowsTest::theHistoryShowsFindsAndExportsTheChanges()
{
    MainWindowFixture f;
    f.window->dtpDate->setDate(QDate(2026, 5, 4));
    f.typeEntry("12.50", "Printer paper");
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    {
        // The change is made through a grid that is gone again before the history opens, and it
        // becomes a line of its own beside the recording.
        frmEdit grid(f.env.services);
        QVERIFY(grid.model()->setData(grid.model()->index(0, 2), "-15", Qt::EditRole));
    }
    closeThrough(f.env, QDate(2026, 3, 31));
    // Runs while the history window is open, so it has to be set before the menu entry is
    // triggered. A failed check inside it leaves only this function, and the test is still marked
    // as failed.
    f.env.opener.whileOpen = [&](QDialog& shown) {
        auto& window = dynamic_cast<frmChangeHistory&>(shown);
        GridModel* model = window.model();
        // The options window at start-up stored its period first.
        QCOMPARE(model->rowCount(), 4);
        QCOMPARE(model->data(model->index(3, 3), Qt::DisplayRole).toString(), "options");
        // Columns 0 to 7 are When, Who, How, Of, Change, Amount, Before and After, in the order of
        // the CSV headings checked further down.
        const auto cell = [&](int row, int column) {
            return model->data(model->index(row, column), Qt::DisplayRole).toString();
        };
        // Newest first, in words.
        QCOMPARE(cell(0, 2), QStringLiteral("close period"));
        QCOMPARE(cell(0, 3), QStringLiteral("closing date"));
        QCOMPARE(cell(0, 7), QStringLiteral("Closed up to: 3/31/2026"));
        QCOMPARE(cell(1, 2), QStringLiteral("editing grid"));
        QCOMPARE(cell(1, 4), QStringLiteral("changed"));
        // The amount column shows the figure after the change, while Before and After name only
        // the field that changed.
        QCOMPARE(cell(1, 5), QStringLiteral("($15.00)"));
        QCOMPARE(cell(1, 6), QStringLiteral("Amount: ($12.50)"));
        QCOMPARE(cell(1, 7), QStringLiteral("Amount: ($15.00)"));
        QCOMPARE(cell(2, 2), QStringLiteral("recording"));
        QVERIFY2(cell(2, 7).startsWith(QStringLiteral("Category: Office Supplies; Amount: "
                                                      "($12.50); Date: 5/4/2026; Description: "
                                                      "Printer paper; Expense: yes")),
            qPrintable(cell(2, 7)));
        QVERIFY(!model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
        // The model itself turns the edit down, so the history stays as it is even where no view
        // is there to prevent editing.
        QVERIFY(!model->setData(model->index(1, 5), "1", Qt::EditRole));
        // The same line finds as in Edit Transactions.
        window.filterBar->txtFind->setText(QStringLiteral("grid"));
        window.filterBar->apply();
        QCOMPARE(model->rowCount(), 1);
        // The summary may follow the filter a moment later, so this waits for the text where the
        // row count above is checked at once.
        QTRY_COMPARE(window.lblSummary->text(), QStringLiteral("1 change"));
        window.filterBar->cmdClear->click();
        QCOMPARE(model->rowCount(), 4);
        const QString csv = f.env.folder() + QStringLiteral("/history.csv");
        QVERIFY(!window.exportCsv(csv).isError());
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines
            = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // One line of headings and four changes. The empty piece after the last line break is
        // skipped.
        QCOMPARE(lines.size(), 5);
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("When,Who,How,Of,Change,Amount,Before,After")),
            qPrintable(lines.at(0)));
        QVERIFY2(lines.at(2).contains(QStringLiteral(",editing grid,transaction,changed,")),
            qPrintable(lines.at(2)));
    };
    f.window->menu.mmuChangeHistory->trigger();
    QCOMPARE(f.env.opener.opened, QStringList{"frmChangeHistory"});
}

void ClosingWindowsTest::theHistoryNamesAReceiptsTransactionAndWrapsLongLines()
{
    TestEnvironment env;
    addRow(env, "2026-02-01", -1000, "Office rent");
    const qint64 rent = env.column("SELECT ID FROM Income").constFirst().toLongLong();
    const QString slip = env.folder() + QStringLiteral("/rent.png");
    QVERIFY(writeSample(slip, samplePicture()));
    // The result is the number of files attached, here the one slip.
    QCOMPARE(ReceiptAttaching::attach(env.services, rent, {slip}, ChangeTrail::Road::Grid), 1);
    const QString named = QStringLiteral("Transaction: 2/1/2026, ($1,000.00), Office rent");
    // Builds a new window on each call, so it shows the trail as it stands then. If no line fits
    // it returns an empty text, which fails the checks below.
    const auto receiptLine = [&] {
        frmChangeHistory window(env.services);
        GridModel* model = window.model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The line that added it, older than the one that deleted it.
            const QString added = model->index(row, ChangeHistory::After).data().toString();
            // The line of a deletion has nothing in After, so it is passed over and the search
            // goes on to the older line that added the receipt.
            if (model->index(row, ChangeHistory::Table).data().toString() == "receipt"
                && !added.isEmpty())
                return added;
        }
        return QString();
    };
    QVERIFY2(receiptLine().startsWith(named), qPrintable(receiptLine()));
    // Once the transaction is gone, by the values the trail kept of it.
    env.sql("DELETE FROM Income");
    // The transaction can no longer be looked up in its table, yet the line must name it in the
    // same words as before.
    QVERIFY2(receiptLine().startsWith(named), qPrintable(receiptLine()));

    // A long line shows whole: wrapped in a row as high as it needs, and
    // the moment with a four-digit year.
    frmChangeHistory window(env.services);
    // Column widths and row heights are settled only once the window is really on screen, so the
    // measuring below waits for that.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    GridView* grid = window.grid();
    QVERIFY(grid->wordWrap());
    // Every column inside the grid: nothing hides to the right.
    QVERIFY2(grid->horizontalHeader()->length() <= grid->viewport()->width(),
        qPrintable(QStringLiteral("%1 px of columns in %2")
                       .arg(grid->horizontalHeader()->length())
                       .arg(grid->viewport()->width())));
    int row = 0;
    // Looks for the first line whose Before text has at least 60 characters, enough to test the
    // wrapping. The check after the loop fails if there is none, so the rest never measures a
    // missing row.
    while (row < window.model()->rowCount()
        && window.model()->index(row, ChangeHistory::Before).data().toString().size() < 60)
        ++row;
    QVERIFY(row < window.model()->rowCount());
    const QString before = window.model()->index(row, ChangeHistory::Before).data().toString();
    // Whole lines that fit into the row's height: a row of 50 px with a line spacing of 16 px
    // gives 3. With a column of 200 px, the text may then be up to 600 px long.
    const int lines = grid->rowHeight(row) / grid->fontMetrics().lineSpacing();
    const int width = grid->columnWidth(ChangeHistory::Before);
    QVERIFY2(grid->fontMetrics().horizontalAdvance(before) <= lines * width,
        qPrintable(QStringLiteral("%1 lines of %2 px for %3").arg(lines).arg(width).arg(before)));
    const QString when = window.model()->index(0, ChangeHistory::When).data().toString();
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4} "));
    QVERIFY2(fourDigits.match(when).hasMatch(), qPrintable(when));
}

void ClosingWindowsTest::theHistorysCsvIsWrittenAsTheReportCsvs_data()
{
    QTest::addColumn<QString>("locale");
    // The same change in both rows: the regional settings choose the separator between fields and
    // the decimal sign, so -12.50 between commas becomes -12,50 between semicolons. The labels
    // stay as they are.
    QTest::addColumn<QString>("line"); // the grid's change, after When and Who
    QTest::newRow("en_US") << "en_US"
                           << ",editing grid,transaction,changed,-15.00,Amount: -12.50,"
                              "Amount: -15.00";
    QTest::newRow("de_DE") << "de_DE"
                           << ";editing grid;transaction;changed;-15,00;Amount: -12,50;"
                              "Amount: -15,00";
}

void ClosingWindowsTest::theHistorysCsvIsWrittenAsTheReportCsvs()
{
    QFETCH(QString, locale);
    QFETCH(QString, line);
    TestEnvironment env;
    // Set before any window is built, so the grid and the history both work with these settings.
    env.regional = Regional{QLocale(locale)};
    addRow(env, "2026-05-04", -12.5, "Printer paper");
    {
        frmEdit grid(env.services);
        // Typed without a sign and without decimals: it reads the same in both locales, and the
        // row is an expense, so it is expected back as -15.
        QVERIFY(grid.model()->setData(grid.model()->index(0, 2), "15", Qt::EditRole));
    }
    frmChangeHistory window(env.services);
    const QString csv = env.folder() + QStringLiteral("/history.csv");
    QVERIFY(!window.exportCsv(csv).isError());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines
        = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Newest first: the grid's change, then the row added.
    QVERIFY2(lines.at(1).contains(line), qPrintable(lines.at(1)));
    // When: an ISO moment in the user's own time.
    static const QRegularExpression iso(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}[,;]"));
    QVERIFY2(iso.match(lines.at(1)).hasMatch(), qPrintable(lines.at(1)));
    // The row's own date is written year first in both locales, unlike the 5/4/2026 that the
    // window shows.
    QVERIFY2(lines.at(2).contains("Date: 2026-05-04"), qPrintable(lines.at(2)));
}

void ClosingWindowsTest::theRestoreWindowSaysEachCopysClosingDate()
{
    TestEnvironment env;
    // Closed before the backup, so the copy carries the date along.
    closeThrough(env, QDate(2026, 3, 31));
    const QString copies = env.folder() + QStringLiteral("/copies");
    QVERIFY(QDir().mkpath(copies));
    QVERIFY(
        !BookCopy::backup(env.databasePath(), copies + QStringLiteral("/Quillmark.mdb")).isError());
    frmBackup window(env.services, frmBackup::Direction::Restore, nullptr);
    // Typing the folder fills the list with the copies found there.
    window.cboDrives->setEditText(copies);
    QCOMPARE(window.lstCopies->count(), 1);
    QVERIFY2(window.lstCopies->item(0)->text().endsWith(
                 QStringLiteral("0 transactions, closed up to 3/31/2026")),
        qPrintable(window.lstCopies->item(0)->text()));
}

void ClosingWindowsTest::aRestoreThatReopensAPeriodAsksWhyAndAgain()
{
    TestEnvironment env;
    addRow(env, "2026-03-10", -12, "Stamps");
    const QString copies = env.folder() + QStringLiteral("/copies");
    QVERIFY(QDir().mkpath(copies));
    // The copy is made before the books were closed.
    QVERIFY_DONE(BookCopy::backup(env.databasePath(), copies + QStringLiteral("/Quillmark.mdb")));
    // Closed only after the copy was made. The copy therefore has no closing date, and restoring
    // it would reopen everything up to 3/31/2026.
    closeThrough(env, QDate(2026, 3, 31));
    frmBackup window(env.services, frmBackup::Direction::Restore, nullptr);
    window.cboDrives->setEditText(copies);

    // No reason: nothing is restored.
    env.prompts.answerYesNo(true);
    // Blanks alone do not count as a reason.
    env.prompts.answerText(QStringLiteral("  "));
    window.cmdBackup->click();
    // The question whether to restore, the request for a reason and the notice that nothing was
    // done.
    QCOMPARE(env.prompts.shown().size(), 3);
    QVERIFY2(env.prompts.shown().at(1).text.startsWith(
                 QStringLiteral("The copy has no closing date; the book in use is closed up to "
                                "3/31/2026. Restoring the copy reopens every period up to "
                                "3/31/2026.")),
        qPrintable(env.prompts.shown().at(1).text));
    QCOMPARE(env.prompts.shown().at(2).text,
        QStringLiteral("A closed period is reopened only with a reason. Nothing was restored."));
    QCOMPARE(closedThrough(env), std::optional<QDate>(QDate(2026, 3, 31)));

    // A reason, and No to the second question: nothing either.
    env.prompts.clear();
    env.prompts.answerYesNo(true);
    env.prompts.answerText(QStringLiteral("The wrong year was closed"));
    window.cmdBackup->click();
    QCOMPARE(env.prompts.shown().size(), 3);
    // No answer is queued for this last question, so its default applies, and the default must be
    // the one that keeps the period closed.
    QCOMPARE(env.prompts.shown().at(2).byDefault, Prompts::Answer::No);
    QCOMPARE(closedThrough(env), std::optional<QDate>(QDate(2026, 3, 31)));

    // A reason and Yes: restored, the reason in the restore's line.
    env.prompts.clear();
    // Three answers in the order of the questions: restore, the reason, and yes to the reopening.
    env.prompts.answerYesNo(true);
    env.prompts.answerText(QStringLiteral("The wrong year was closed"));
    env.prompts.answerYesNo(true);
    window.cmdBackup->click();
    QCOMPARE(env.prompts.messages().constLast(),
        QStringLiteral("Restore completed successfully.  Please exit the program to use restored "
                       "data."));
    // The book now has the copy's state, which is no closing date at all.
    QCOMPARE(closedThrough(env), std::nullopt);
    // Read from the restored book, so the line must have been written after the copy took its
    // place; otherwise the restore would have wiped it out.
    const QVariantList line = env.column(
        "SELECT \"After\" FROM ChangeTrail WHERE Road = 'restore' ORDER BY ID DESC LIMIT 1");
    QCOMPARE(line.size(), 1);
    QVERIFY2(line.constFirst().toString().contains("\"Reason\":\"The wrong year was closed\""),
        qPrintable(line.constFirst().toString()));
}

void ClosingWindowsTest::aCopyOfAnotherBookIsRestoredOnlyWhenAskedAgain()
{
    TestEnvironment env;
    addRow(env, "2026-03-10", -12, "Stamps");
    // A second environment is a second book in a folder of its own. Its two rows against the one
    // here let the counts in the question tell the books apart.
    TestEnvironment otherShop;
    addRow(otherShop, "2025-06-01", -99, "Their rent");
    addRow(otherShop, "2025-06-02", -98, "Their power");
    // The book in use takes its id when the program first opens it; the
    // other shop's was made elsewhere, with an id of its own.
    QVERIFY_DONE(Book(env.databasePath()).use([](Database&) { return Result::success(); }));
    otherShop.sql("UPDATE BookIdentity SET BookID = 'a1b2c3d4e5f60718'");
    frmBackup window(env.services, frmBackup::Direction::Restore, nullptr);
    window.cboDrives->setEditText(otherShop.folder());
    env.prompts.answerYesNo(true); // the first question; the second's default is No
    window.cmdBackup->click();
    // The restore question, the warning about the other book and the notice. The warning gets no
    // queued answer, so its default ends the restore.
    QCOMPARE(env.prompts.shown().size(), 3);
    const QString asked = env.prompts.shown().at(1).text;
    QVERIFY2(asked.startsWith(QStringLiteral("The copy is not a copy of the book in use: it is a "
                                             "copy of another book.")),
        qPrintable(asked));
    // Both books are described side by side, the copy with 2 transactions and the book in use with
    // 1, so the user can see which is which.
    QVERIFY2(asked.contains(QStringLiteral(", 2 transactions.\nThe book in use: made "))
            && asked.contains(QStringLiteral(", 1 transaction.")),
        qPrintable(asked));
    QCOMPARE(env.prompts.shown().at(1).byDefault, Prompts::Answer::No);
    QCOMPARE(env.prompts.shown().at(2).text, QStringLiteral("Nothing was restored."));
    // The book in use still has its own row and none of the other shop's.
    QCOMPARE(env.column("SELECT \"Desc\" FROM Income"), QVariantList{"Stamps"});

    env.prompts.clear();
    // One yes for the restore and one for the warning: this time the default No is overruled and
    // the other shop's two rows arrive.
    env.prompts.answerYesNo(true);
    env.prompts.answerYesNo(true);
    window.cmdBackup->click();
    QCOMPARE(
        env.column("SELECT count(*) FROM Income WHERE \"Desc\" LIKE 'Their%'"), QVariantList{2});
}

QTEST_MAIN(ClosingWindowsTest)
#include "ClosingWindowsTest.moc"
