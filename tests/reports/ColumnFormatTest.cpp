// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ColumnFormat.h"
#include "common/Regional.h"

#include <QDate>
#include <QTest>

// What a report column prints in each region, and what its CSV cell holds
// in every region.
class ColumnFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row. Renaming one alone breaks the pair.
    void showsTheRegionsFormat_data();
    void showsTheRegionsFormat();
    void writesPlainValuesForASpreadsheet_data();
    void writesPlainValuesForASpreadsheet();
    void refusesAPatternThatCannotBeUsed();
};

void ColumnFormatTest::showsTheRegionsFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    // Dates go in as ISO text, not as a QDate, so the format has to read the text before it can
    // print it in the region's order.
    const QVariant date = QStringLiteral("2008-02-11");
    QTest::newRow("an amount, US") << "currency"
                                   << "en_US" << QVariant(1305.02) << "$1,305.02";
    // A negative amount is shown in parentheses with no minus sign, and padded to two decimals:
    // -8.4 gives ($8.40).
    QTest::newRow("a cost, US") << "currency"
                                << "en_US" << QVariant(-8.4) << "($8.40)";
    // The gap before the euro sign is a no-break space; an ordinary space would fail the
    // comparison.
    QTest::newRow("an amount, Germany")
        << "currency"
        << "de_DE" << QVariant(1305.02) << QString::fromUtf8("1.305,02\u00A0€");
    QTest::newRow("a cost, Britain") << "currency"
                                     << "en_GB" << QVariant(-8.4) << QString::fromUtf8("(£8.40)");
    QTest::newRow("a date, US") << "short date"
                                << "en_US" << date << "2/11/2008";
    QTest::newRow("a date, Germany") << "short date"
                                     << "de_DE" << date << "11.02.2008";
    QTest::newRow("a date, Britain") << "short date"
                                     << "en_GB" << date << "11/02/2008";
    QTest::newRow("whole miles") << "number"
                                 << "en_US" << QVariant(120.0) << "120";
    QTest::newRow("half a mile") << "number"
                                 << "en_US" << QVariant(25.5) << "25.5";
    QTest::newRow("miles of a year") << "number"
                                     << "en_US" << QVariant(1680.75) << "1,680.75";
    QTest::newRow("miles in Germany") << "number"
                                      << "de_DE" << QVariant(1680.75) << "1.680,75";
    // In binary the sum is slightly above 0.3. Rounding to two decimals and dropping the trailing
    // zero leaves 0.3.
    QTest::newRow("more decimals than two") << "number"
                                            << "en_US" << QVariant(0.1 + 0.2) << "0.3";
    // The pattern is written with a point in every region; only the printed mark changes.
    QTest::newRow("a rate in Germany") << "0.000"
                                       << "de_DE" << QVariant(0.485) << "0,485";
    // Text that looks like a number is not reformatted, so the point survives in Germany.
    QTest::newRow("text as it is") << ""
                                   << "de_DE" << QVariant("1.5") << "1.5";
    // A null value prints as an empty cell, not as $0.00.
    QTest::newRow("nothing") << "currency"
                             << "en_US" << QVariant() << "";
}

void ColumnFormatTest::showsTheRegionsFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, region);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    ColumnFormat column;
    QVERIFY(!ColumnFormat::parse(format, column).isError());
    QCOMPARE(column.display(value, Regional(QLocale(region))), shown);
}

void ColumnFormatTest::writesPlainValuesForASpreadsheet_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("plain");
    QTest::newRow("an amount") << "currency" << QVariant(1305.02) << "1305.02";
    QTest::newRow("a cost") << "currency" << QVariant(-8.4) << "-8.40";
    // The sign has to go once rounding reaches zero, or the cell would hold -0.00.
    QTest::newRow("a cost that rounds to nothing") << "currency" << QVariant(-0.001) << "0.00";
    // A large amount is written out in full, without an exponent or grouping marks.
    QTest::newRow("a large amount") << "currency" << QVariant(1e12) << "1000000000000.00";
    QTest::newRow("a date") << "short date" << QVariant("2008-02-11") << "2008-02-11";
    QTest::newRow("a date pattern") << "M/d/yyyy" << QVariant("2008-02-11") << "2008-02-11";
    QTest::newRow("miles") << "number" << QVariant(1680.75) << "1680.75";
    QTest::newRow("whole miles") << "number" << QVariant(120.0) << "120";
    QTest::newRow("a rate") << "0.000;(0.000)" << QVariant(0.485) << "0.485";
    // The comma comes back bare: quoting a cell is not part of what plain() returns.
    QTest::newRow("a text") << "" << QVariant("Wholesale, boxed") << "Wholesale, boxed";
}

void ColumnFormatTest::writesPlainValuesForASpreadsheet()
{
    QFETCH(QString, format);
    QFETCH(QVariant, value);
    QFETCH(QString, plain);
    ColumnFormat column;
    QVERIFY(!ColumnFormat::parse(format, column).isError());
    QCOMPARE(column.plain(value), plain);
}

void ColumnFormatTest::refusesAPatternThatCannotBeUsed()
{
    ColumnFormat column;
    // In turn: a quote that is never closed, a quoted literal with no place for digits, and a
    // named format that is not accepted. The pattern doubles as the failure message.
    for (const char* bad : {"\"$#,##0.00", "\"$\"", "long date"})
        QVERIFY2(ColumnFormat::parse(QString::fromLatin1(bad), column).isError(), bad);
}

QTEST_GUILESS_MAIN(ColumnFormatTest)
#include "ColumnFormatTest.moc"
