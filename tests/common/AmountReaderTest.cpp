// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AmountReader.h"

#include <QTest>

using Mark = AmountReader::Mark;

// The amounts other programs write, read under each decimal mark, and the
// mark a whole file is read with.
class AmountReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks how AmountReader turns amount texts into numbers, which texts it refuses and why, and
    // how it settles on one decimal mark for a list of amounts. Qt Test pairs each slot with the
    // _data slot of the same name and runs it once for each row. Marks travel through the tables
    // as int and are cast back to Mark before the call. The reading tests name the mark
    // themselves; the decision test passes the region's mark and expects the reader to keep or
    // overrule it.
    void readsWhatBanksWrite_data();
    void readsWhatBanksWrite();
    void refusesEverythingElse_data();
    void refusesEverythingElse();
    void decidesTheMarkFromTheWholeFile_data();
    void decidesTheMarkFromTheWholeFile();
};

// Each row gives its values in the order of the columns added here, and the test fetches them by
// the same names.
void AmountReaderTest::readsWhatBanksWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mark");
    QTest::addColumn<double>("value");
    const int point = int(Mark::Point);
    const int comma = int(Mark::Comma);
    QTest::newRow("plain") << "12.50" << point << 12.5;
    QTest::newRow("minus") << "-12.50" << point << -12.5;
    QTest::newRow("plus") << "+150,00" << comma << 150.0;
    QTest::newRow("decimal comma") << "-12,50" << comma << -12.5;
    QTest::newRow("thousands commas") << "-1,234.56" << point << -1234.56;
    // The same point that marks decimals elsewhere groups thousands here, so the mark passed in
    // settles the value: -1001, not about -1.
    QTest::newRow("thousands points") << "-1.001,00" << comma << -1001.0;
    QTest::newRow("thousands spaces") << "1 234,56" << comma << 1234.56;
    QTest::newRow("Swiss apostrophes") << "1'234.50" << point << 1234.5;
    QTest::newRow("trailing minus") << "12.50-" << point << -12.5;
    QTest::newRow("parentheses") << "(12.50)" << point << -12.5;
    QTest::newRow("currency sign") << "$1,250.00" << point << 1250.0;
    QTest::newRow("euro after") << "12,50 €" << comma << 12.5;
    QTest::newRow("minus before the sign") << "-$45.25" << point << -45.25;
    // Letters after the figure can carry the sign: DR and S make it negative, CR and H leave it
    // positive, and the case of the letters and the space before them don't matter.
    QTest::newRow("DR is money out") << "45.25 DR" << point << -45.25;
    QTest::newRow("CR is money in") << "45.25 CR" << point << 45.25;
    QTest::newRow("Soll") << "45,25 S" << comma << -45.25;
    QTest::newRow("Haben") << "45,25 H" << comma << 45.25;
    QTest::newRow("lower case dr") << "45.25dr" << point << -45.25;
    QTest::newRow("whole number") << "100" << comma << 100.0;
    QTest::newRow("one decimal") << "-33.3" << point << -33.3;
    QTest::newRow("no leading digit") << ".5" << point << 0.5;
    // A figure of 1e12 is still accepted; the account number among the refusals is far above it.
    QTest::newRow("the largest figure") << "1000000000000" << point << 1e12;
}

void AmountReaderTest::readsWhatBanksWrite()
{
    QFETCH(QString, text);
    QFETCH(int, mark);
    QFETCH(double, value);
    const AmountReader::Reading reading = AmountReader::read(text, Mark(mark));
    // A failed QVERIFY2 returns from the test, so the optional is dereferenced only when it holds
    // a value.
    QVERIFY2(reading.value.has_value(), qPrintable(reading.why));
    // QCOMPARE allows doubles a tiny relative difference, so values such as -33.3 need not match
    // to the last bit.
    QCOMPARE(*reading.value, value);
}

void AmountReaderTest::refusesEverythingElse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QString>("why");
    const int point = int(Mark::Point);
    const int comma = int(Mark::Comma);
    // A general number parser would take the exponents and "inf"; the reader must not, since they
    // are not ways to write an amount.
    QTest::newRow("an exponent") << "-1.5E+03" << point << "is not an amount";
    QTest::newRow("a huge exponent") << "1e308" << point << "is not an amount";
    QTest::newRow("a word") << "twelve" << point << "is not an amount";
    QTest::newRow("letters after the figure") << "45.25 USD" << point << "is not an amount";
    QTest::newRow("an IBAN") << "DE12 3456 7890 1234 5678 90" << comma << "is not an amount";
    // All digits, so the form is fine and only the size is wrong; the reason has to say so.
    QTest::newRow("an account number") << "12345678901234567" << point << "larger than any amount";
    // Under a point the comma can only group thousands, and two digits are no group. Dropping the
    // comma would turn 12.50 into 1250.
    QTest::newRow("a decimal comma read with a point") << "12,50" << point << "is not an amount";
    QTest::newRow("groups of two") << "1,23,456.00" << point << "is not an amount";
    QTest::newRow("two decimal marks") << "1.2.3" << point << "is not an amount";
    QTest::newRow("two signs") << "-12.50-" << point << "is not an amount";
    QTest::newRow("DR alone") << "DR" << point << "is not an amount";
    QTest::newRow("a sign alone") << "-" << point << "is not an amount";
    // Blanks alone count as empty and get their own reason, apart from text that is malformed.
    QTest::newRow("nothing") << "  " << point << "empty";
    QTest::newRow("infinity") << "inf" << point << "is not an amount";
}

void AmountReaderTest::refusesEverythingElse()
{
    QFETCH(QString, text);
    QFETCH(int, mark);
    QFETCH(QString, why);
    const AmountReader::Reading reading = AmountReader::read(text, Mark(mark));
    QVERIFY2(!reading.value.has_value(), qPrintable(QString::number(reading.value.value_or(0))));
    // Only a part of the reason is compared, so the words around it may differ.
    QVERIFY2(reading.why.contains(why), qPrintable(reading.why));
}

void AmountReaderTest::decidesTheMarkFromTheWholeFile_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("mark");
    QTest::addColumn<bool>("readsAll");
    QTest::addColumn<bool>("ambiguous");
    const int point = int(Mark::Point);
    const int comma = int(Mark::Comma);
    // "100" reads under both marks, but "-19,78" and "1.500,00" read only with a decimal comma,
    // and that outweighs the region's point.
    QTest::newRow("commas decide against a point region")
        << QStringList{"100", "-19,78", "1.500,00"} << point << comma << true << false;
    QTest::newRow("points decide against a comma region")
        << QStringList{"-1,234.56", "8.99"} << comma << point << true << false;
    QTest::newRow("whole numbers read either way, no matter")
        << QStringList{"100", "-2500"} << comma << comma << true << false;
    // "1,250" is 1250 under a point and 1.25 under a comma. Both marks read the whole list with
    // different values, so the region decides and the result is flagged ambiguous.
    QTest::newRow("1,250 alone: the region's, and said")
        << QStringList{"1,250", "300"} << point << point << true << true;
    QTest::newRow("1,250 alone in a comma region")
        << QStringList{"1,250"} << comma << comma << true << true;
    // Empty entries count neither for nor against a mark: readsAll stays true although read()
    // gives no value for a blank text.
    QTest::newRow("empty amounts are passed over")
        << QStringList{"", "5,10", ""} << point << comma << true << false;
    // The comma reads two of the three and the point none, so the comma wins over the region, with
    // readsAll false because of "abc".
    QTest::newRow("neither reads all: the one that reads most")
        << QStringList{"12,50", "1,5", "abc"} << point << comma << false << false;
}

void AmountReaderTest::decidesTheMarkFromTheWholeFile()
{
    QFETCH(QStringList, amounts);
    QFETCH(int, region);
    QFETCH(int, mark);
    QFETCH(bool, readsAll);
    QFETCH(bool, ambiguous);
    const AmountReader::Decision decision = AmountReader::decide(amounts, Mark(region));
    QCOMPARE(int(decision.mark), mark);
    QCOMPARE(decision.readsAll, readsAll);
    QCOMPARE(decision.ambiguous, ambiguous);
}

// No widgets are used here, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(AmountReaderTest)
#include "AmountReaderTest.moc"
