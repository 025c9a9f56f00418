#include "import/frmImportCsv.h"
#include "import/frmImportReview.h"
#include "import/ImportReviewModel.h"
#include "import/StatementImport.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString sample(const char* name)
{
    return QStringLiteral(QUILLMARK_STATEMENTS_DIR "/") + QLatin1String(name);
}

// Imports the file through File, Import Bank Statement...
void importFile(MainWindowFixture& f, const QString& path)
{
    f.window->findChild<StatementImport*>()->chooseFile = [path](QWidget*) { return path; };
    f.window->menu.mmuImport->trigger();
}

// Each ticked line gets the first category of its list; then Import.
void categorizeAndImport(QDialog& dialog)
{
    auto& review = dynamic_cast<frmImportReview&>(dialog);
    ImportReviewModel* model = review.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->line(row).included)
            model->setData(model->index(row, ImportReviewModel::Category),
                model->categoriesFor(row).constFirst(), Qt::EditRole);
    }
    review.cmdImport->click();
}

} // namespace

// Importing bank statements through the program's windows.
class ImportWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aQifStatementIsImportedOnceAndTheTotalsFollow();
    void aCsvFileIsMappedPreviewedAndItsMappingRemembered();
    void aLineWithoutACategoryIsNamedAndNothingStored();
    void filesThatCannotBeImportedAreRefusedWithWords_data();
    void filesThatCannotBeImportedAreRefusedWithWords();
};

void ImportWindowTest::aQifStatementIsImportedOnceAndTheTotalsFollow()
{
    MainWindowFixture f;
    f.env.clock.set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    f.window->GetAmount();
    QStringList reviewed;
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
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($1,057.25)"));

    // The same file again: every line is already in the book and starts unticked.
    f.env.prompts.clear();
    int ticked = -1;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        ticked = dynamic_cast<frmImportReview&>(dialog).model()->includedCount();
        dynamic_cast<frmImportReview&>(dialog).cmdImport->click(); // refused: nothing ticked
    };
    importFile(f, sample("statement.qif"));
    QCOMPARE(ticked, 0);
    QVERIFY(f.env.prompts.messages().constFirst().contains("nothing to import"));
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{3});
}

void ImportWindowTest::aCsvFileIsMappedPreviewedAndItsMappingRemembered()
{
    MainWindowFixture f;
    QStringList preview;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            mapping->cboDateFormat->setCurrentText("dd/MM/yyyy");
            mapping->optSplit->setChecked(true);
            mapping->cboDebit->setCurrentIndex(2);
            mapping->cboCredit->setCurrentIndex(3);
            for (int row = 0; row < mapping->tblPreview->rowCount(); ++row)
                preview << mapping->tblPreview->item(row, 0)->text() + " "
                        + mapping->tblPreview->item(row, 2)->text();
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
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
}

void ImportWindowTest::filesThatCannotBeImportedAreRefusedWithWords_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "empty.qif" << QByteArray() << "The file empty.qif is empty.";
    QTest::newRow("another kind") << "letter.doc" << QByteArray("Dear customer")
                                  << "Quillmark imports CSV, OFX, QFX and QIF statements; "
                                     "letter.doc is none of these.";
    QTest::newRow("a line that cannot be read")
        << "broken.qif" << QByteArray("!Type:Bank\nD11/03'26\nT-45.25\n^\nD13/45/26\nT-1\n^\n")
        << "broken.qif was not imported.\n\nLine 5 of the file cannot be read: \"13/45/26\" is "
           "not a date written as M/d/yyyy.";
    QTest::newRow("not OFX") << "bank.ofx" << QByteArray("<html>login</html>")
                             << "is not an OFX or QFX statement";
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
    if (contents == "huge")
        QVERIFY(file.resize(StatementImport::largestFile + 1)); // sparse: no disk taken
    else
        file.write(contents);
    file.close();
    importFile(f, file.fileName());
    QCOMPARE(f.env.prompts.messages().size(), 1);
    QVERIFY2(f.env.prompts.messages().constFirst().contains(message),
        qPrintable(f.env.prompts.messages().constFirst()));
    QVERIFY(f.env.opener.opened.isEmpty());
    QCOMPARE(f.env.column("SELECT count(*) FROM Income"), QVariantList{0});
}

QTEST_MAIN(ImportWindowTest)
#include "ImportWindowTest.moc"
