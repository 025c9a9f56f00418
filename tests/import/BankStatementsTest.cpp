// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/frmImportCsv.h"
#include "import/frmImportReview.h"
#include "import/ImportReviewModel.h"
#include "import/StatementImport.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

QString worlds(const QString& name)
{
    return QStringLiteral(QUILLMARK_WORLD_STATEMENTS_DIR "/") + name;
}

QString expectedPath(const QString& name)
{
    return QStringLiteral(QUILLMARK_IMPORT_EXPECTED_DIR "/") + name + QStringLiteral(".txt");
}

// What the user of a bank without a header in its CSV file maps by hand,
// by the file's name.
void mapByHand(const QString& file, frmImportCsv& window)
{
    if (file.startsWith(QStringLiteral("ofxst-dutch-transactie-historie"))) {
        // ASN: the counterparty's name, and the amount (the column before
        // it is the balance).
        window.cboDescription->setCurrentIndex(window.cboDescription->findData(3));
        window.cboAmount->setCurrentIndex(window.cboAmount->findData(10));
    }
}

// The review as the user sees it, a line a line: the file's line, date,
// amount, description, whether it is ticked, and its note; and its account
// first when the file holds several.
QStringList reviewed(const ImportReviewModel& model)
{
    QStringList lines;
    const bool accounts = model.accounts().size() > 1;
    for (int row = 0; row < model.rowCount(); ++row) {
        const auto cell = [&](int column) { return model.index(row, column).data().toString(); };
        lines << (accounts ? cell(ImportReviewModel::Account) + QLatin1Char('|') : QString())
                + QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(model.line(row).line.lineNumber)
                      .arg(model.line(row).line.date.toString(Qt::ISODate))
                      .arg(model.line(row).line.amount, 0, 'f', 2)
                      .arg(cell(ImportReviewModel::Description),
                          model.line(row).included ? QStringLiteral("ticked")
                                                   : QStringLiteral("left out"),
                          cell(ImportReviewModel::Note));
    }
    return lines;
}

} // namespace

// Every statement that banks and other finance projects wrote, imported
// through the program's windows as a new user would: the lines it gives,
// their signs, dates and descriptions, what starts left out and why, and
// the rows the book holds afterwards; or, for a file that is not a bank's
// statement, the words it is refused with. The expected results are kept
// in tests/import/expected, one file a statement (QUILLMARK_REWRITE_EXPECTED=1
// writes them anew, to be read by eye before they are kept).
class BankStatementsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void importsAsTheBankMeantIt_data();
    void importsAsTheBankMeantIt();
};

void BankStatementsTest::importsAsTheBankMeantIt_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(QStringLiteral(QUILLMARK_WORLD_STATEMENTS_DIR))
                                  .entryList({"*.ofx", "*.qfx", "*.qif", "*.csv"}, QDir::Files);
    QVERIFY(files.size() >= 26);
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void BankStatementsTest::importsAsTheBankMeantIt()
{
    QFETCH(QString, file);
    MainWindowFixture f(true);
    f.env.clock.set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    QStringList result;
    f.env.opener.whileOpen = [&](QDialog& dialog) {
        if (auto* mapping = qobject_cast<frmImportCsv*>(&dialog)) {
            mapByHand(file, *mapping);
            mapping->accept();
            return;
        }
        auto& review = dynamic_cast<frmImportReview&>(dialog);
        ImportReviewModel& model = *review.model();
        result << reviewed(model);
        // Every ticked line its kind's first category; every income taxed.
        for (int row = 0; row < model.rowCount(); ++row) {
            if (!model.line(row).included)
                continue;
            model.setCategory({row}, model.categoriesFor(row).constFirst());
            if (model.line(row).isIncome())
                model.setData(model.index(row, ImportReviewModel::Status),
                    ImportReviewModel::statusChoices().constFirst(), Qt::EditRole);
        }
        review.cmdImport->click();
    };
    f.env.files.answer(worlds(file));
    f.window->menu.mmuImport->trigger();
    for (const QString& message : f.env.prompts.messages())
        result << QStringLiteral("said: ")
                + QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const auto stored = [&](const char* field) {
        return f.env.column(QStringLiteral("SELECT \"%1\" FROM \"Income\" ORDER BY \"ID\"")
                                .arg(QLatin1String(field)));
    };
    const QVariantList dates = stored("TranDate");
    const QVariantList amounts = stored("TranAmt");
    const QVariantList descriptions = stored("Desc");
    const QVariantList incomes = stored("IncomeTran");
    const QVariantList taxed = stored("Tax");
    for (qsizetype i = 0; i < dates.size(); ++i)
        result << QStringLiteral("stored: %1|%2|%3|%4")
                      .arg(dates.at(i).toString())
                      .arg(amounts.at(i).toDouble(), 0, 'f', 2)
                      .arg(descriptions.at(i).toString(),
                          incomes.at(i).toInt() == -1 ? QStringLiteral("income")
                                                      : QStringLiteral("expense"))
                      .arg(taxed.at(i).toInt() == -1 ? QStringLiteral("|taxed") : QString());

    if (qEnvironmentVariableIsSet("QUILLMARK_REWRITE_EXPECTED")) {
        QFile out(expectedPath(file));
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((result.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile in(expectedPath(file));
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(expectedPath(file)));
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < qMin(result.size(), expected.size()); ++i)
        QCOMPARE(result.at(i), expected.at(i));
    QCOMPARE(result.size() + 1, expected.size());
}

QTEST_MAIN(BankStatementsTest)
#include "BankStatementsTest.moc"
