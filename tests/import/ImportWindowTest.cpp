// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/frmExempt.h"
#include "import/frmImportCsv.h"
#include "import/frmImportReview.h"
#include "import/ImportReviewModel.h"
#include "import/StatementImport.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The folder is fixed when the test is built, so the samples are found whatever directory the test
// runs in.
QString sample(const char* name)
{
    return QStringLiteral(QUILLMARK_STATEMENTS_DIR "/") + QLatin1String(name);
}

// Imports the file through File, Import Bank Statement...
void importFile(MainWindowFixture& f, const QString& path)
{
    // The answer has to be waiting before the trigger, because the menu action asks for the file
    // while it runs. For the same reason a test sets opener.whileOpen before it calls this
    // function.
    f.env.files.answer(path);
    f.window->menu.mmuImport->trigger();
}

// A statement written for the test, in a folder of its own.
struct StatementFile {
    // The contents are raw bytes, so a test can write any code page. The QFile closes at the end
    // of the constructor, which puts everything on disk before the import reads it.
    StatementFile(const QString& name, const QByteArray& contents)
    {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
        path = file.fileName();
    }
    // The folder and the file in it are deleted with this object, so a StatementFile must live
    // until its last import is done.
    QTemporaryDir folder;
    QString path;
};

// Each ticked line gets the first category of its list; then Import.
void categorizeAndImport(QDialog& dialog)
{
    // The cast throws if another window is open. A handler that can also meet the CSV window
    // therefore deals with that one first and returns.
    auto& review = dynamic_cast<frmImportReview&>(dialog);
    ImportReviewModel* model = review.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Lines without a tick are passed over, so whatever the import or the test left out stays
        // out.
        if (model->line(row).included)
            model->setData(model->index(row, ImportReviewModel::Category),
                model->categoriesFor(row).constFirst(), Qt::EditRole);
    }
    // The click takes the same way as the user's, refusals included. A line that still lacks
    // something keeps the window open with a message.
    review.cmdImport->click();
}

// The CSV window's preview, a line a row: the cells of the columns given,
// split by a space.
QStringList previewed(const frmImportCsv& window, const QList<int>& columns)
{
    // The tests read column 0 as the date, 1 as the description, 2 as the amount and 3 as the
    // reason a row cannot be read. The cells are taken as they are displayed, so dates and amounts
    // appear in the region's form.
    QStringList rows;
    for (int row = 0; row < window.tblPreview->rowCount(); ++row) {
        QStringList cells;
        for (const int column : columns)
            cells << window.tblPreview->item(row, column)->text();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

} // namespace

// Importing bank statements through the program's windows.
class ImportWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aQifStatementIsImportedOnceAndTheTotalsFollow();
    void aCsvFileIsMappedPreviewedAndItsMappingRemembered();
    void aLineWithoutACategoryIsNamedAndNothingStored();
    void aLineLikeOneTypedByHandStartsUntickedAndNamesIt();
    void anIncomeNeedsItsTaxStatusInSalesTaxMode();
    void aCategoryIsOfferedToTheSamePayeesOtherLines();
    void anAccountOfSeveralCanBeLeftOut();
    void undoTakesBackTheLastImportWhole();
    void aCsvMappingIsRememberedByItsColumnNames();
    void theCsvWindowSaysWhenDatesOrAmountsReadTwoWays();
    void qifDatesThatReadTwoWaysAreTheUsersChoice();
    void rowsThatAreNoTransactionsAreShownLeftOutAndCounted();
    void theDateFormIsReadAsTypedOrRefusedInTheBox();
    void aHeaderOfUnknownNamesIsGuessedFromTheRows();
    void theUserSaysWhichValueMeansMoneyIn();
    void aCardsChargesAreMoneyOutAndTheChoiceRemembered();
    void aBalticFileIsReadInItsCodePage();
    void filesThatCannotBeImportedAreRefusedWithWords_data();
    void filesThatCannotBeImportedAreRefusedWithWords();
};

void ImportWindowTest::aQifStatementIsImportedOnceAndTheTotalsFollow()
{
    MainWindowFixture f;
    // The clock is set before the totals are worked out, so the amounts expected below do not
    // depend on the day the test runs.
    f.env.clock.set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    f.window->GetAmount();
    QStringList reviewed;
    // The handler runs while the window is open. It reads the descriptions before it clicks
    // Import, since they are to be seen as the user reviews them.
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& review = dynamic_cast<frmImportReview&>(dialog);
        for (int row = 0; row < review.model()->rowCount(); ++row)
            reviewed
                << review.model()->index(row, ImportReviewModel::Description).data().toString();
        categorizeAndImport(dialog);
    };
    importFile(f, sample("statement.qif"));
    QCOMPARE(reviewed.size(), 3);
    QCOMPARE(
        f.env.prompts.messages(), QStringList{"3 transactions were imported from statement.qif."});
    QCOMPARE(f.env.column("SELECT \"Desc\" || '|' || TranAmt || '|' || IncomeTran || ExpenseTran "
                          "FROM Income ORDER BY ID"),
        (QVariantList{"CITY POWER & LIGHT|-45.25|0-1", "Deposit from Main St Bakery|1250.0|-10",
            QString::fromUtf8("Rent for November, paid by transfer to the…|-1012.0|0-1")}));
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$1,250.00"));
    // The two expenses add up to 45.25 + 1012.00 = 1057.25; the parentheses stand for the minus
    // sign.
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($1,057.25)"));

    // The same file again: every line is already in the book and starts unticked.
    f.env.prompts.clear();
    // Starting at -1 tells a review that never opened apart from one that opened with nothing
    // ticked.
    int ticked = -1;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        ticked = dynamic_cast<frmImportReview&>(dialog).model()->includedCount();
        dynamic_cast<frmImportReview&>(dialog).cmdImport->click(); // refused: nothing ticked
    };
    importFile(f, sample("statement.qif"));
    QCOMPARE(ticked, 0);
    QVERIFY(f.env.prompts.messages().constFirst().contains("nothing to import"));
    // Still the three rows of the first import.
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{3});
}

void ImportWindowTest::aCsvFileIsMappedPreviewedAndItsMappingRemembered()
{
    MainWindowFixture f;
    QStringList preview;
    // One handler serves both windows, as the CSV window comes first and the review follows once
    // it is accepted. The return keeps the CSV window from reaching the cast for the review.
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            mapping->cboDateFormat->setCurrentText("dd/MM/yyyy");
            mapping->optSplit->setChecked(true);
            // The entries at 2 and 3 are the debit and credit columns of the sample. A debit comes
            // out negative, as in ($45.25), and a credit positive.
            mapping->cboDebit->setCurrentIndex(2);
            mapping->cboCredit->setCurrentIndex(3);
            // The preview is read before accept and must already follow the choices just made, day
            // first included: 3 November is shown as 11/3/2026.
            preview = previewed(*mapping, {0, 2});
            mapping->accept();
            return;
        }
        categorizeAndImport(dialog);
    };
    importFile(f, sample("day-first-debit-credit.csv"));
    QCOMPARE(preview,
        (QStringList{"11/3/2026 ($45.25)", "11/5/2026 $1,250.00", "11/7/2026 ($12.40)",
            "11/7/2026 ($12.40)"}));
    // The line repeated in the file is kept: a shop may buy paper twice a day.
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{4});

    // Next time the file's layout is known.
    bool remembered = false;
    // This time nothing is set. The window is only read and then rejected, so the choices found
    // can come only from the import before, and the book keeps its 4 rows.
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog))
            remembered = mapping->cboDateFormat->currentText() == "dd/MM/yyyy"
                && mapping->optSplit->isChecked() && mapping->cboCredit->currentIndex() == 3;
        dialog.reject();
    };
    importFile(f, sample("day-first-debit-credit.csv"));
    QVERIFY(remembered);
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{4});
}

void ImportWindowTest::aLineWithoutACategoryIsNamedAndNothingStored()
{
    MainWindowFixture f;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& review = dynamic_cast<frmImportReview&>(dialog);
        review.model()->setData(
            review.model()->index(0, ImportReviewModel::Category), "Utilities", Qt::EditRole);
        review.cmdImport->click();
        QVERIFY(review.isVisible()); // still open: a line has no category
    };
    importFile(f, sample("statement.qif"));
    QCOMPARE(f.env.prompts.messages(),
        QStringList{"Line 7 of the file has no category. Give every ticked line a category, or "
                    "untick it."});
    // The first line was ready to be stored, yet it stays out as well.
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
}

void ImportWindowTest::aLineLikeOneTypedByHandStartsUntickedAndNamesIt()
{
    MainWindowFixture f;
    f.env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
              "VALUES ('Office Supplies', 'Office Depot', -45, '2026-12-03', -1)");
    // In QIF, D is the date, T the amount, P the payee and ^ ends a transaction. 12/05 alone could
    // be read day first too; 12/31 settles the order for the whole file, so no question about it
    // comes up.
    const StatementFile statement("december.qif",
        "!Type:Bank\nD12/05/2026\nT-45.00\nPOFFICE DEPOT #1123 SPRINGFIELD\n^\n"
        "D12/05/2026\nT-45.00\nPOFFICE DEPOT #1123 SPRINGFIELD\n^\nD12/31/2026\nT-1\nPx\n^\n");
    QStringList notes;
    QList<bool> ticked;
    // The handler only collects what the review shows at the start. Rejecting the window leaves
    // the book as it was.
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        ImportReviewModel* model = dynamic_cast<frmImportReview&>(dialog).model();
        for (int row = 0; row < model->rowCount(); ++row) {
            notes << model->index(row, ImportReviewModel::Note).data().toString();
            ticked << model->line(row).included;
        }
        dialog.reject();
    };
    importFile(f, statement.path);
    // The transaction typed by hand two days before is the first line; the
    // second, the same again, is the bank's and new.
    QCOMPARE(notes,
        (QStringList{
            "matches 12/3/2026 Office Depot $45.00 in the book", "twice in this file", ""}));
    QCOMPARE(ticked, (QList<bool>{false, true, true}));
}

void ImportWindowTest::anIncomeNeedsItsTaxStatusInSalesTaxMode()
{
    // The argument starts the window in sales tax mode, in which the review shows its Status
    // column.
    MainWindowFixture f(true);
    bool stayedOpen = false;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& review = dynamic_cast<frmImportReview&>(dialog);
        ImportReviewModel* model = review.model();
        // Inside a handler a failed QVERIFY leaves only the handler, not the test function. Qt
        // still records the failure.
        QVERIFY(!review.grid->isColumnHidden(ImportReviewModel::Status));
        // All lines get a category, so the missing tax status is the only thing left that can stop
        // the import.
        for (int row = 0; row < model->rowCount(); ++row)
            model->setCategory({row}, model->categoriesFor(row).constFirst());
        // The first click has to be refused. Whether the window stayed open is noted now, because
        // the second click goes through and closes it.
        review.cmdImport->click();
        stayedOpen = review.isVisible();
        // The deposit (line 7) is exempt, by the chooser below the grid.
        review.grid->selectRow(1);
        // Entry 3 of the chooser is stored as reasons().at(2), so this entry's place is one ahead
        // of its place in the list of reasons.
        review.cboStatus->setCurrentIndex(3);
        review.cmdSetStatus->click();
        review.cmdImport->click();
    };
    importFile(f, sample("statement.qif"));
    QVERIFY(stayedOpen);
    // Only the first message is compared, as the successful second try may add one of its own.
    QCOMPARE(f.env.prompts.messages().constFirst(),
        QStringLiteral("Please select the Taxed or Exempt.\n\nLine 7 of the file is an income "
                       "without it."));
    // "0-1" is Tax 0 and Exempt -1.
    QCOMPARE(f.env.column("SELECT \"Desc\" || '|' || Tax || Exempt || '|' || Reason FROM Income "
                          "WHERE IncomeTran = -1"),
        QVariantList{"Deposit from Main St Bakery|0-1|" + frmExempt::reasons().at(2)});
}

void ImportWindowTest::aCategoryIsOfferedToTheSamePayeesOtherLines()
{
    MainWindowFixture f;
    // The two post office payees differ in case and in their number, and still have to count as
    // one. The days 15 to 17 cannot be months, so the dates read only one way.
    const StatementFile statement("post.qif",
        "!Type:Bank\nD12/15/2026\nT-1.10\nPPOST OFFICE 0455\n^\nD12/16/2026\nT-2.20\n"
        "PPost Office 0871\n^\nD12/17/2026\nT-3.30\nPStationer\n^\n");
    // This answers the question about the other line, which comes up while the review is open, so
    // it must be waiting before the import starts.
    f.env.prompts.answerYesNo(true);
    QStringList categories;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        ImportReviewModel* model = dynamic_cast<frmImportReview&>(dialog).model();
        // The category is set as an edit of the cell, the way the user types it, and that is what
        // leads to the offer.
        model->setData(model->index(0, ImportReviewModel::Category), "Postage", Qt::EditRole);
        // The offer may come only after setData has returned, so the check keeps the event loop
        // running and tries again until the category arrives or the time is up.
        QTRY_COMPARE(model->line(1).category, QStringLiteral("Postage"));
        for (int row = 0; row < model->rowCount(); ++row)
            categories << model->line(row).category;
        dialog.reject();
    };
    importFile(f, statement.path);
    // The stationer has another name and stays without a category.
    QCOMPARE(categories, (QStringList{"Postage", "Postage", ""}));
    QCOMPARE(f.env.prompts.shown().constFirst().text,
        QStringLiteral("Give \"Postage\" to the other line of \"POST OFFICE 0455\" in this file "
                       "too?"));
}

void ImportWindowTest::anAccountOfSeveralCanBeLeftOut()
{
    MainWindowFixture f;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& review = dynamic_cast<frmImportReview&>(dialog);
        QVERIFY(!review.grid->isColumnHidden(ImportReviewModel::Account));
        // The Account column is shown because the file has more than one account; the list of them
        // also fills the chooser by index.
        QCOMPARE(review.model()->accounts(), (QStringList{"546582659855", "21252344525548"}));
        // Index 0 is account 546582659855. Its lines lose their ticks, and categorizeAndImport
        // then passes over them.
        review.cboAccount->setCurrentIndex(0);
        review.cmdLeaveOut->click();
        categorizeAndImport(dialog);
    };
    importFile(
        f, QStringLiteral(QUILLMARK_WORLD_STATEMENTS_DIR "/asgrim-ofx-multiple-accounts-xml.ofx"));
    // Only the line of the other account has reached the book.
    QCOMPARE(f.env.column("SELECT \"Desc\" FROM Income"),
        QVariantList{"INTEREST PAID GROSS FOR PERIOD 4"});
}

void ImportWindowTest::undoTakesBackTheLastImportWhole()
{
    MainWindowFixture f;
    f.env.clock.set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    // No handler of its own is needed here: an OFX file goes straight to the review, and the
    // function has the form whileOpen expects.
    f.env.opener.whileOpen = categorizeAndImport;
    importFile(f, sample("statement.ofx"));
    // Each of the two transactions brings an id of its own.
    QCOMPARE(f.env.column("SELECT count(*) FROM ImportedIds"), QVariantList{2});
    QVERIFY(f.window->menu.mmuUndoEntry->isEnabled());

    // A row corrected since: nothing is taken back.
    f.env.sql("UPDATE Income SET \"Desc\" = 'corrected' WHERE TranAmt < 0");
    // The messages of the import are cleared so that the undo's question is the first one shown.
    f.env.prompts.clear();
    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuUndoEntry->trigger();
    QCOMPARE(f.env.prompts.shown().constFirst().text,
        QStringLiteral("Take back the 2 transactions imported from statement.ofx?"));
    QVERIFY(f.env.prompts.messages().constLast().startsWith(
        "Some of the 2 transactions imported from statement.ofx were changed or removed since"));
    // Only the expense was changed, but the untouched income stays too: an import is taken back
    // whole or not at all.
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{2});

    // Imported again and taken back: every row and every bank id goes.
    f.env.sql("DELETE FROM Income");
    // The ids have to go along with the rows. Left in place, they would mark both lines as
    // imported before, and the review would start with nothing ticked.
    f.env.sql("DELETE FROM ImportedIds");
    // The handler set at the top is still in place and imports both lines again.
    importFile(f, sample("statement.ofx"));
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$1,250.00"));
    // Undo asks each time, so the answer is given anew.
    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuUndoEntry->trigger();
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    // An id left behind would keep the statement from being imported again, which the last part of
    // this test goes on to do.
    QCOMPARE(f.env.column("SELECT count(*) FROM ImportedIds"), QVariantList{0});
    // With the last import taken back there is nothing left to undo.
    QVERIFY(!f.window->menu.mmuUndoEntry->isEnabled());
    // So the statement imports as new once more.
    int ticked = -1;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        ticked = dynamic_cast<frmImportReview&>(dialog).model()->includedCount();
        dialog.reject();
    };
    importFile(f, sample("statement.ofx"));
    // Both lines start ticked, so neither a row nor an id of the import taken back is still held
    // against them.
    QCOMPARE(ticked, 2);
}

void ImportWindowTest::aCsvMappingIsRememberedByItsColumnNames()
{
    MainWindowFixture f;
    // Builds a bank's export whose first line changes with each download while the header stays
    // the same. The mapping can therefore be found again only by the column names. The byte E4 is
    // "ä" in Windows-1252 and, followed by a plain letter, is not valid UTF-8.
    const auto month = [](const char* exported, const char* rows) {
        return QByteArray("Umsatzanzeige;Datei erstellt am: ") + exported
            + "\n\nIBAN;DE12 3456\n\nBuchung;Valuta;Auftraggeber/Empf\xE4nger;Verwendungszweck;"
              "Betrag;W\xE4hrung\n"
            + rows;
    };
    const StatementFile november("november.csv",
        month("01.12.2026 10:00", "03.11.2026;03.11.2026;Stadtwerke;Strom;-45,25;EUR\n"));
    const StatementFile december("december.csv",
        month("02.01.2027 09:12", "03.12.2026;03.12.2026;Stadtwerke;Strom Dez;-47,00;EUR\n"));
    QStringList preview;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            // Two lines of text and two empty ones stand above the header, so empty lines count as
            // well.
            QCOMPARE(mapping->spnSkip->value(), 4); // the lines above the header
            QCOMPARE(mapping->cboEncoding->currentData().toInt(),
                int(CsvStatement::Encoding::Windows1252));
            // The user wants the purpose, not the payee.
            mapping->cboDescription->setCurrentIndex(mapping->cboDescription->findData(3));
            // The mapping is kept when this window is accepted. The review after it is rejected,
            // and the choice is still there for the next file.
            mapping->accept();
            return;
        }
        dialog.reject();
    };
    importFile(f, november.path);
    // The second handler changes nothing. Seeing "Strom Dez" and not the payee "Stadtwerke" shows
    // that column 3, chosen for November, was taken over for December.
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            preview << mapping->tblPreview->item(0, 1)->text()
                    << mapping->tblPreview->item(0, 2)->text();
            mapping->reject();
        }
    };
    importFile(f, december.path);
    QCOMPARE(preview, (QStringList{"Strom Dez", "($47.00)"}));
}

void ImportWindowTest::theCsvWindowSaysWhenDatesOrAmountsReadTwoWays()
{
    MainWindowFixture f;
    // 05/01/2026 is 1 May or 5 January, and "1,250" is 1250 or 1.25. With a single row nothing
    // else in the file settles either.
    const StatementFile statement(
        "two-ways.csv", "Date,Description,Amount\n05/01/2026,Deposit,\"1,250\"\n");
    QString note;
    QString shown;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& mapping = dynamic_cast<frmImportCsv&>(dialog);
        // The note is read before the choices are changed, because it speaks of the forms the
        // program picked by itself.
        note = mapping.lblForms->text();
        // The user's bank means the day first and a decimal comma.
        mapping.cboDateFormat->setCurrentText("dd/MM/yyyy");
        // Entry 1 is the decimal comma.
        mapping.cboNumbers->setCurrentIndex(1);
        shown
            = mapping.tblPreview->item(0, 0)->text() + " " + mapping.tblPreview->item(0, 2)->text();
        mapping.reject();
    };
    importFile(f, statement.path);
    QVERIFY2(note.contains("The dates read both day first and month first; they are read as "
                           "M/d/yyyy."),
        qPrintable(note));
    QVERIFY2(note.contains("The amounts read with a decimal point and with a decimal comma; they "
                           "are read as 1,234.56 (decimal point)."),
        qPrintable(note));
    // Both changes show at once in the preview: 5 January in the region's form, and 1.25 where the
    // first reading gave 1,250.
    QCOMPARE(shown, QStringLiteral("1/5/2026 $1.25"));
}

void ImportWindowTest::qifDatesThatReadTwoWaysAreTheUsersChoice()
{
    MainWindowFixture f;
    // No day here is above 12, so both dates stay open. One date such as 12/31 would settle the
    // order without a question.
    const StatementFile statement(
        "two-ways.qif", "!Type:Bank\nD05/01/2026\nT-1.00\nPa\n^\nD04/02/2026\nT-2.00\nPb\n^\n");
    QStringList dates;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        ImportReviewModel* model = dynamic_cast<frmImportReview&>(dialog).model();
        for (int row = 0; row < model->rowCount(); ++row)
            dates << model->line(row).line.date.toString(Qt::ISODate);
        dialog.reject();
    };
    // The question comes before the review opens, and one answer holds for the whole file.
    f.env.prompts.answerYesNo(true); // read them day first
    importFile(f, statement.path);
    QCOMPARE(f.env.prompts.shown().constFirst().text,
        QStringLiteral("The dates of two-ways.qif read both month first and day first. They are "
                       "read month first, as your region writes them.\n\nRead them day first "
                       "instead?"));
    // 05/01 has become 5 January and 04/02 has become 4 February.
    QCOMPARE(dates, (QStringList{"2026-01-05", "2026-02-04"}));
}

void ImportWindowTest::rowsThatAreNoTransactionsAreShownLeftOutAndCounted()
{
    MainWindowFixture f;
    // The four rows are a balance, a plain transaction, one whose amount is a word, and another
    // plain transaction.
    const StatementFile statement("march.csv",
        "Date,Description,Amount\n03/01/2026,Opening balance,100.00\n03/02/2026,Coffee,-4.50\n"
        "03/03/2026,Lunch,twelve\n03/04/2026,Paper,-12.40\n");
    QList<bool> ticked;
    QList<bool> tickable;
    QStringList notes;
    QString counts;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            // A row that cannot be read keeps its place in the preview with the reason in column
            // 3, and it does not stop the window from being accepted.
            QCOMPARE(mapping->tblPreview->rowCount(), 4);
            QCOMPARE(mapping->tblPreview->item(2, 3)->text(), "\"twelve\" is not an amount.");
            mapping->accept();
            return;
        }
        auto& review = dynamic_cast<frmImportReview&>(dialog);
        ImportReviewModel* model = review.model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // The tick itself and whether the user may change it are two things: the balance
            // starts without a tick but has a box that can be ticked.
            const QModelIndex include = model->index(row, ImportReviewModel::Include);
            ticked << model->line(row).included;
            tickable << bool(model->flags(include) & Qt::ItemIsUserCheckable);
            notes << model->index(row, ImportReviewModel::Note).data().toString();
        }
        // The counts are read before the categories are given, as they also tell how many lines
        // lack one.
        counts = review.lblCounts->text();
        categorizeAndImport(dialog);
    };
    importFile(f, statement.path);
    QCOMPARE(ticked, (QList<bool>{false, true, false, true}));
    // The balance may be ticked back; the line that cannot be read never.
    QCOMPARE(tickable, (QList<bool>{true, true, false, true}));
    QCOMPARE(notes,
        (QStringList{
            "a balance or total, not a transaction", "", "\"twelve\" is not an amount", ""}));
    // Of the four lines, two are ticked and two left out, one unreadable and one a balance. The
    // lines without a category are the two ticked ones; the others are not counted among them.
    QCOMPARE(counts,
        QStringLiteral("2 of 4 lines will be imported. 2 lines are left out. 1 cannot be read. 1 "
                       "is a balance or total, not a transaction. 2 lines have no category."));
    QCOMPARE(f.env.column("SELECT \"Desc\" FROM Income ORDER BY \"ID\""),
        (QVariantList{"Coffee", "Paper"}));
}

void ImportWindowTest::theDateFormIsReadAsTypedOrRefusedInTheBox()
{
    MainWindowFixture f;
    // Colons are an unusual separator for dates, but with the year first the order is plain.
    const StatementFile statement(
        "colons.csv", "Date,Description,Amount\n2012:03:01,Rent,-1250.00\n");
    QString guessed;
    QString shown;
    QString refused;
    int rowsRefused = -1;
    QString otherOrder;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& mapping = dynamic_cast<frmImportCsv&>(dialog);
        guessed = mapping.cboDateFormat->currentText();
        // The preview shows the date in the region's form, not in the file's, so 2012:03:01
        // appears as 3/1/2012.
        shown = mapping.tblPreview->item(0, 0)->text();
        // The D between the parts is a letter, not a separator, so this is not a form at all. The
        // window says so and empties the preview instead of leaving the old rows.
        mapping.cboDateFormat->setCurrentText("ddDMMDyyyy");
        refused = mapping.lblProblem->text();
        rowsRefused = mapping.tblPreview->rowCount();
        // Accepting shows the text of lblProblem as a message and keeps the window open, so the
        // handler can go on with it.
        mapping.accept(); // refused: the window stays
        // This is a proper form, but it does not fit the file, since 2012 cannot be a day. The
        // problem now lies with the date and not with the form.
        mapping.cboDateFormat->setCurrentText("dd:MM:yyyy");
        otherOrder = mapping.lblProblem->text();
        mapping.reject();
    };
    importFile(f, statement.path);
    QCOMPARE(guessed, QStringLiteral("yyyy:MM:dd"));
    QCOMPARE(shown, QStringLiteral("3/1/2012"));
    QVERIFY2(refused.startsWith("\"ddDMMDyyyy\" is not a form dates can be read in."),
        qPrintable(refused));
    QCOMPARE(rowsRefused, 0);
    // Only the refused accept brings up a message. Choosing a form that does not work is reported
    // in the window alone.
    QCOMPARE(f.env.prompts.messages(), QStringList{refused});
    // A refusal names the form the user chose.
    QVERIFY2(otherOrder.endsWith("\"2012:03:01\" is not a date written as dd:MM:yyyy."),
        qPrintable(otherOrder));
    QCOMPARE(f.env.opener.opened.size(), 1); // no review
}

void ImportWindowTest::aHeaderOfUnknownNamesIsGuessedFromTheRows()
{
    MainWindowFixture f;
    // None of the names is English, so the columns have to be told by their contents: dates,
    // words, and amounts with a decimal comma. Day 13 rules out reading the month first.
    const StatementFile statement("konto.csv",
        "Dato;Forklaring;Bel\xC3\xB8p\n13.03.2026;Husleie;-1250,00\n14.03.2026;Renter;0,42\n");
    QStringList seen;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& mapping = dynamic_cast<frmImportCsv&>(dialog);
        seen << QLatin1String(mapping.chkHeader->isChecked() ? "header" : "no header")
             << mapping.cboDateFormat->currentText() << mapping.cboDate->currentText()
             << mapping.cboDescription->currentText() << mapping.cboAmount->currentText();
        // Column 0 is left out here; the text of the date form box already shows how the dates
        // were understood.
        seen << previewed(mapping, {1, 2});
        // The guess has to read every row without a problem before the user touches anything.
        QVERIFY(mapping.lblProblem->text().isEmpty());
        mapping.reject();
    };
    importFile(f, statement.path);
    QCOMPARE(seen,
        (QStringList{"header", "dd.MM.yyyy", "Column 1: Dato", "Column 2: Forklaring",
            QString::fromUtf8("Column 3: Beløp"), "Husleie ($1,250.00)", "Renter $0.42"}));
}

void ImportWindowTest::theUserSaysWhichValueMeansMoneyIn()
{
    MainWindowFixture f;
    // The text is split after \xB8 because the b that follows is a hexadecimal digit and would be
    // taken into the escape. The amounts have no sign; only the column Retning tells in from out.
    const StatementFile statement("retning.csv",
        "Dato;Tekst;Retning;Bel\xC3\xB8"
        "b\n13.03.2026;Salg;Ind;10,00\n14.03.2026;Husleje;Ud;50,00\n");
    QStringList offered;
    QStringList preview;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            QVERIFY(!mapping->cboMoneyIn->isEnabled()); // no direction column yet
            // The entry is looked up by the column's index in the file, 2 for Retning, because the
            // box may have other entries ahead of the columns.
            mapping->cboDirection->setCurrentIndex(mapping->cboDirection->findData(2));
            QVERIFY(mapping->cboMoneyIn->isEnabled());
            // After the entry that leaves it to the bank's words, the box offers each value found
            // in the direction column.
            for (int i = 0; i < mapping->cboMoneyIn->count(); ++i)
                offered << mapping->cboMoneyIn->itemText(i);
            // Once "Ind" means money in, the other value "Ud" means money out, so 50,00 turns into
            // -50.
            mapping->cboMoneyIn->setCurrentIndex(mapping->cboMoneyIn->findData("Ind"));
            preview = previewed(*mapping, {2});
            mapping->accept();
            return;
        }
        categorizeAndImport(dialog);
    };
    importFile(f, statement.path);
    QCOMPARE(offered, (QStringList{"(as the bank's words say)", "Ind", "Ud"}));
    QCOMPARE(preview, (QStringList{"$10.00", "($50.00)"}));
    QCOMPARE(
        f.env.column("SELECT TranAmt FROM Income ORDER BY \"ID\""), (QVariantList{10.0, -50.0}));

    // The choice is kept with the mapping.
    QString remembered;
    // The window is read without touching it. Showing "Ind" means that the direction column was
    // remembered too, as the box has this value only with a column chosen.
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        remembered = dynamic_cast<frmImportCsv&>(dialog).cboMoneyIn->currentText();
        dialog.reject();
    };
    importFile(f, statement.path);
    QCOMPARE(remembered, QStringLiteral("Ind"));
}

void ImportWindowTest::aCardsChargesAreMoneyOutAndTheChoiceRemembered()
{
    MainWindowFixture f;
    // This statement lists what was bought as positive and the payment to the card as negative,
    // the reverse of a bank account.
    const StatementFile statement("card.csv",
        "Trans. Date,Description,Amount\n03/01/2026,Hardware store,36.33\n"
        "03/02/2026,Payment,-50.00\n03/04/2026,Office supplies,13.98\n");
    QStringList preview;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            QVERIFY(!mapping->chkCharges->isChecked()); // nothing names a card
            // The tick turns every sign round, not only those of the charges: 36.33 becomes -36.33
            // and the payment of -50.00 becomes 50.00.
            mapping->chkCharges->setChecked(true);
            preview = previewed(*mapping, {2});
            mapping->accept();
            return;
        }
        categorizeAndImport(dialog);
    };
    importFile(f, statement.path);
    QCOMPARE(preview, (QStringList{"($36.33)", "$50.00", "($13.98)"}));
    QCOMPARE(f.env.column("SELECT TranAmt FROM Income ORDER BY \"ID\""),
        (QVariantList{-36.33, 50.0, -13.98}));
    // The file is opened once more and the window only looked at, so a tick found there was
    // remembered from the accepted import.
    bool remembered = false;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        remembered = dynamic_cast<frmImportCsv&>(dialog).chkCharges->isChecked();
        dialog.reject();
    };
    importFile(f, statement.path);
    QVERIFY(remembered);
}

void ImportWindowTest::aBalticFileIsReadInItsCodePage()
{
    MainWindowFixture f;
    // The byte DE is "Ž" in Windows-1257 but "Þ" in Windows-1252, so a wrong guess would show in
    // the names. The text is split after it because the next letter, a, is a hexadecimal digit and
    // would join the escape.
    const StatementFile statement("baltic.csv",
        "Data;Gav\xEBjas;Suma;D/K\n2012-01-02;\xDE"
        "algirio parduotuv\xEB;14.34;D\n"
        "2012-01-10;\xD0ildymas \xE0\xE8\xE6;20.00;K\n");
    int encoding = -1;
    QStringList preview;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        auto& mapping = dynamic_cast<frmImportCsv&>(dialog);
        // The encoding is read before anything is chosen, so it is the program's own finding from
        // the bytes.
        encoding = mapping.cboEncoding->currentData().toInt();
        preview = previewed(mapping, {1, 2});
        dialog.reject();
    };
    importFile(f, statement.path);
    QCOMPARE(encoding, int(CsvStatement::Encoding::Windows1257));
    // The amounts have no sign; D in the last column makes the first one money out, and K makes
    // the second one money in.
    QCOMPARE(preview,
        (QStringList{QString::fromUtf8("Žalgirio parduotuvė ($14.34)"),
            QString::fromUtf8("Šildymas ąčę $20.00")}));
}

void ImportWindowTest::filesThatCannotBeImportedAreRefusedWithWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    // The message is a part of the text expected, so a row can give only the words that matter.
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "empty.qif" << QByteArray() << "The file empty.qif is empty.";
    // The ending of the name is of none of the known kinds, and the message lists those that are.
    QTest::newRow("another kind") << "letter.doc" << QByteArray("Dear customer")
                                  << "Quillmark imports CSV, OFX, QFX and QIF statements; "
                                     "letter.doc is none of these.";
    QTest::newRow("a line that cannot be read")
        << "broken.qif" << QByteArray("!Type:Bank\nD11/03'26\nT-45.25\n^\nD13/45/26\nT-1\n^\n")
        << "broken.qif was not imported.\n\nLine 5 of the file cannot be read: \"13/45/26\" is "
           "not a date written as M/d/yyyy.";
    // The name ends in .ofx but the contents are a web page, so the ending alone does not get a
    // file accepted.
    QTest::newRow("not OFX") << "bank.ofx" << QByteArray("<html>login</html>")
                             << "is not an OFX or QFX statement";
    // The contents are only a sign to the test below, which makes a file above the size limit
    // instead of writing this word.
    QTest::newRow("huge") << "huge.qif" << QByteArray("huge") << "larger than any bank statement";
}

void ImportWindowTest::filesThatCannotBeImportedAreRefusedWithWords()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QFETCH(QString, message);
    MainWindowFixture f;
    QTemporaryDir folder;
    QFile file(folder.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest file that must be refused for its size.
    if (contents == "huge")
        QVERIFY(file.resize(StatementImport::largestFile + 1)); // sparse: no disk taken
    else
        file.write(contents);
    // Closing writes out what is still buffered; otherwise the import could find the file shorter
    // than it should be.
    file.close();
    importFile(f, file.fileName());
    // A refusal is one message and not a series of them.
    QCOMPARE(f.env.prompts.messages().size(), 1);
    QVERIFY2(f.env.prompts.messages().constFirst().contains(message),
        qPrintable(f.env.prompts.messages().constFirst()));
    // The refusal comes before any window, so neither the CSV window nor the review was opened.
    QVERIFY(f.env.opener.opened.isEmpty());
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
}

// These tests open real windows and so need the full application with widgets, which this main
// creates.
QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
