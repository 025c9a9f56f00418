// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/Recording.h"
#include "common/Regional.h"
#include "data/Book.h"
#include "data/Database.h"
#include "support/FreshDatabase.h"
#include "support/TestBook.h"

#include <QFile>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

// The rows that recording an income or an expense stores.
class RecordingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void acceptsOnlyAmountsAboveZero_data();
    void acceptsOnlyAmountsAboveZero();
    void descriptionFitsUpToFiftyCharacters();
    void storesAnExpenseNegative();
    void storesAnIncomeByTaxStatus_data();
    void storesAnIncomeByTaxStatus();
    void reportsARowThatCannotBeStored();

private:
    QVariantMap onlyRow();
    // Opens the book for this one call and closes it again, so that onlyRow can then read the file
    // through a connection of its own. A failure to open comes back the same way as a failure to
    // store.
    Result storeExpense(const Recording::Entry& entry)
    {
        return Book(m_path).use(
            [&entry](Database& db) { return Recording::storeExpense(db, entry); });
    }

    // One folder serves all tests and is deleted with this object. The book inside it is made anew
    // by init for each test and each data row.
    QTemporaryDir m_folder;
    QString m_path;
    // A leap day, to see that the date survives storing. Tests that need other values change a
    // copy.
    const Recording::Entry m_entry{
        QStringLiteral("Sales"), 100, QDate(2008, 2, 29), QStringLiteral("Counter sale"), {}};
};

void RecordingTest::init()
{
    m_path = m_folder.filePath(QStringLiteral("Quillmark.mdb"));
    QVERIFY(freshDatabase(m_path));
}

// The window count puts the number of rows beside each row, so a single query both reads the row
// and shows whether it is the only one. If the book does not open the map is empty, and a caller's
// check that n is 1 fails.
QVariantMap RecordingTest::onlyRow()
{
    Database db;
    if (db.open(m_path).isError())
        return {};
    const QList<QSqlRecord> rows
        = rowsOf(db, QStringLiteral("SELECT *, count(*) OVER () AS n FROM Income"));
    QVariantMap row;
    // With no row in the table, every field, n included, becomes an invalid QVariant.
    for (const char* field : {"Transaction", "TranAmt", "TranDate", "Desc", "IncomeTran",
             "ExpenseTran", "MileTran", "Tax", "Exempt", "Reason", "Archive", "Miles", "Rate", "n"})
        row.insert(QLatin1String(field),
            rows.isEmpty() ? QVariant() : rows.first().value(QLatin1String(field)));
    return row;
}

void RecordingTest::acceptsOnlyAmountsAboveZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("amount");
    // The currency sign and the thousands comma are dropped in reading, so $1,234.50 gives 1234.5.
    QTest::newRow("currency form") << "$1,234.50" << true << 1234.5;
    QTest::newRow("plain") << "12.5" << true << 12.5;
    QTest::newRow("a cent") << "0.01" << true << 0.01;
    QTest::newRow("the empty amount") << "$0.00" << false << 0.0;
    QTest::newRow("zero") << "0" << false << 0.0;
    // Parentheses are the accounting form of a negative amount, here -5.
    QTest::newRow("negative") << "($5.00)" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("a word") << "ten" << false << 0.0;
}

void RecordingTest::acceptsOnlyAmountsAboveZero()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, amount);
    // A fixed locale, so that the texts are read alike whatever the machine's own settings are.
    const Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    // Zero, negative and unreadable texts all give no value, so a caller cannot tell from the
    // result which of them it was.
    const std::optional<double> result = Recording::amountToRecord(regional, text);
    QCOMPARE(result.has_value(), accepted);
    if (accepted)
        QCOMPARE(*result, amount);
}

void RecordingTest::descriptionFitsUpToFiftyCharacters()
{
    QVERIFY(Recording::descriptionFits(QString(50, QLatin1Char('x'))));
    // The limit itself still fits, and one character more does not.
    QVERIFY(!Recording::descriptionFits(QString(51, QLatin1Char('x'))));
    // Each of these letters takes two bytes in UTF-8. Counted in bytes the text would be 100 long
    // and be refused.
    QVERIFY(Recording::descriptionFits(QString(50, QChar(0x00E9))));
    // Characters outside the basic plane count once, as the field counts them.
    QString emoji;
    // Each emoji takes two QChars, so size() is 100 for these 50 characters. A check on size()
    // would wrongly refuse the text.
    for (int i = 0; i < 50; ++i)
        emoji += QString::fromUcs4(U"\U0001F600");
    QVERIFY(Recording::descriptionFits(emoji));
}

void RecordingTest::storesAnExpenseNegative()
{
    Recording::Entry entry = m_entry;
    entry.category = QStringLiteral("Rent");
    // Given as a positive amount. Storing turns the sign, so the row holds -12.5.
    entry.amount = 12.5;
    QVERIFY(!storeExpense(entry).isError());
    const QVariantMap row = onlyRow();
    QCOMPARE(row["n"].toInt(), 1);
    QCOMPARE(row["Transaction"].toString(), QStringLiteral("Rent"));
    QCOMPARE(row["TranAmt"].toDouble(), -12.5);
    // Dates are kept as text with the year first, so they sort in order of time.
    QCOMPARE(row["TranDate"].toString(), QStringLiteral("2008-02-29"));
    QCOMPARE(row["Desc"].toString(), QStringLiteral("Counter sale"));
    // A set flag is -1 and not 1, so code that reads the table must not compare with 1.
    QCOMPARE(row["ExpenseTran"].toInt(), -1);
    for (const char* flag : {"IncomeTran", "MileTran", "Tax", "Exempt", "Archive"})
        QCOMPARE(row[QLatin1String(flag)].toInt(), 0);
    QVERIFY(row["Reason"].isNull());
    QVERIFY(row["Miles"].isNull());
}

void RecordingTest::storesAnIncomeByTaxStatus_data()
{
    using Status = Recording::TaxStatus;
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason"); // as chosen in the exemption window
    QTest::addColumn<int>("tax");
    QTest::addColumn<int>("exempt");
    // A QVariant, so that a row can expect NULL as well as a text.
    QTest::addColumn<QVariant>("stored");
    // The chosen reason counts only for an exempt sale. Here and in the taxed row Bad Debts is
    // passed over and Taxable Sales is stored.
    QTest::newRow("sales tax off")
        << int(Status::None) << "Bad Debts" << 0 << 0 << QVariant(QStringLiteral("Taxable Sales"));
    QTest::newRow("taxed") << int(Status::Taxed) << "Bad Debts" << -1 << 0
                           << QVariant(QStringLiteral("Taxable Sales"));
    QTest::newRow("exempt") << int(Status::Exempt) << "Bad Debts" << 0 << -1
                            << QVariant(QStringLiteral("Bad Debts"));
    // This reason has 59 characters, more than a description may have, and must be stored whole.
    QTest::newRow("exempt, longest reason")
        << int(Status::Exempt) << "38% of Gross Selling Price on new Manufactured/Mobile Homes" << 0
        << -1
        << QVariant(QStringLiteral("38% of Gross Selling Price on new Manufactured/Mobile Homes"));
    // An empty reason is stored as NULL, not as an empty text, and the sale is flagged exempt all
    // the same.
    QTest::newRow("exempt, no reason chosen yet")
        << int(Status::Exempt) << "" << 0 << -1 << QVariant();
}

void RecordingTest::storesAnIncomeByTaxStatus()
{
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(int, tax);
    QFETCH(int, exempt);
    QFETCH(QVariant, stored);
    {
        // The inner block closes this connection before onlyRow opens the file again.
        Database db;
        QVERIFY(!db.open(m_path).isError());
        QVERIFY(
            !Recording::storeIncome(db, m_entry, Recording::TaxStatus(status), reason).isError());
    }
    const QVariantMap row = onlyRow();
    QCOMPARE(row["n"].toInt(), 1);
    QCOMPARE(row["TranAmt"].toDouble(), 100.0);
    QCOMPARE(row["IncomeTran"].toInt(), -1);
    QCOMPARE(row["ExpenseTran"].toInt(), 0);
    QCOMPARE(row["Tax"].toInt(), tax);
    QCOMPARE(row["Exempt"].toInt(), exempt);
    // NULL is compared first because toString turns it into an empty text, which would hide the
    // difference between the two.
    QCOMPARE(row["Reason"].isNull(), stored.isNull());
    if (!stored.isNull())
        QCOMPARE(row["Reason"].toString(), stored.toString());
}

void RecordingTest::reportsARowThatCannotBeStored()
{
    {
        Database db;
        QVERIFY(!db.open(m_path).isError());
        // The trigger is stored in the file, so it also acts on the connection that storeExpense
        // opens later. It makes the insert fail with a text the test can look for.
        QVERIFY(!db.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Income "
                                           "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"))
                     .isError());
    }
    const Result error = storeExpense(m_entry);
    QVERIFY(error.isError());
    QVERIFY(error.description.contains(QStringLiteral("disk trouble")));
    // The count comes only with a row, so an empty table gives an invalid value here and not 0.
    // Nothing of the refused entry was kept.
    QCOMPARE(onlyRow()["n"], QVariant());

    const Result missing
        = Book(m_folder.filePath(QStringLiteral("gone.mdb"))).use([this](Database& db) {
              return Recording::storeExpense(db, m_entry);
          });
    // A missing book has a number of its own, so callers can tell it from a row that was refused.
    QCOMPARE(missing.number, int(Result::FileNotFound));
}

// These tests use no windows, so they run without a display.
QTEST_GUILESS_MAIN(RecordingTest)
#include "RecordingTest.moc"
