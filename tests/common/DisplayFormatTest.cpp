// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DisplayFormat.h"

#include <QLocale>
#include <QTest>

// Checks how DisplayFormat::apply turns a value and a display pattern into text. The data method
// supplies rows of pattern, value and expected text, and Qt Test runs the test method once per
// row, which fetches the columns by name. The column names and types in the two methods must
// therefore agree.
class DisplayFormatTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsValuesByPattern_data();
    void showsValuesByPattern();
};

void DisplayFormatTest::showsValuesByPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    const QString amount = QStringLiteral("\"$\"#,##0.00");
    const QString amountTwoSections = QStringLiteral("\"$\"#,##0.00;(\"$\"#,##0.00)");
    QTest::newRow("income") << amount << QVariant(1234.5) << "$1,234.50";
    QTest::newRow("expense, one section") << amount << QVariant(-12.5) << "-$12.50";
    // At two decimals -0.001 rounds to zero, and the minus sign has to go with it: $0.00, not
    // -$0.00.
    QTest::newRow("rounds to nothing") << amount << QVariant(-0.001) << "$0.00";
    QTest::newRow("expense, two sections") << amountTwoSections << QVariant(-12.5) << "($12.50)";
    QTest::newRow("mileage of millions")
        << amountTwoSections << QVariant(-1234567.891) << "($1,234,567.89)";
    QTest::newRow("miles") << "0;(0)" << QVariant(100.0) << "100";
    QTest::newRow("negative miles") << "0;(0)" << QVariant(-3.0) << "(3)";
    QTest::newRow("rate") << "0.000;(0.000)" << QVariant(0.485) << "0.485";
    QTest::newRow("rate rounded") << "0.000;(0.000)" << QVariant(0.4856) << "0.486";
    QTest::newRow("date") << "M/d/yyyy" << QVariant(QStringLiteral("2008-03-01")) << "3/1/2008";
    // An invalid QVariant has no value at all, so it shows as empty text and not as $0.00.
    QTest::newRow("empty field") << amount << QVariant() << "";
}

void DisplayFormatTest::showsValuesByPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    // The locale is passed in, so the result does not depend on the regional settings of the
    // machine running the test.
    QCOMPARE(DisplayFormat::apply(pattern, value, QLocale(QLocale::English, QLocale::UnitedStates)),
        shown);
}

QTEST_GUILESS_MAIN(DisplayFormatTest)
#include "DisplayFormatTest.moc"
