// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Regional.h"

#include <QTest>

// Checks how amounts are read from typed text, written as currency and shown as zero in several
// regions, and which region the program takes for its own. The _data methods fill rows that Qt
// Test hands one by one to the test of the same name, which builds a Regional for the row's locale
// and so does not depend on the machine. Writing and reading are first held against fixed texts,
// then against each other by sending the result of currency() through toNumber(). Only the last
// test asks the system for its region.
class RegionalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsTypedAmounts_data();
    void readsTypedAmounts();
    void formatsCurrency_data();
    void formatsCurrency();
    void readsBackItsOwnCurrencyText_data();
    void readsBackItsOwnCurrencyText();
    void treatsTheCLocaleAsUnitedStates();
    void zeroIsShownInTheRegionsCurrency_data();
    void zeroIsShownInTheRegionsCurrency();
    void datePickerFormatHasAFourDigitYear();
    void theRegionIsTheSystems();
};

void RegionalTest::readsTypedAmounts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    // The locale is part of the row's name because "12.5" occurs twice, as a number in the United
    // States and as none in Germany. The text is decoded as UTF-8 for the sake of the euro sign.
    const auto row = [](const char* locale, const char* text, bool numeric, double value) {
        QTest::addRow("%s %s", locale, text)
            << QString::fromLatin1(locale) << QString::fromUtf8(text) << numeric << value;
    };
    row("en_US", "12", true, 12);
    row("en_US", "12.5", true, 12.5);
    row("en_US", "$1,234.50", true, 1234.5);
    row("en_US", "-5", true, -5);
    // Parentheses and a leading minus both make an amount negative, but one sign is the limit:
    // "(-5)" and "--5" further down are refused.
    row("en_US", "($20.00)", true, -20);
    row("en_US", "-$20.00", true, -20);
    row("en_US", " 7 ", true, 7);
    row("en_US", ".5", true, 0.5);
    row("en_US", "abc", false, 0);
    row("en_US", "12a", false, 0);
    // Common text-to-number conversions accept "inf" and "nan", and 1e400 lies beyond the largest
    // double of about 1.8e308. An amount has to be finite, so all three are refused.
    row("en_US", "inf", false, 0);
    row("en_US", "nan", false, 0);
    row("en_US", "1e400", false, 0);
    row("en_US", "", false, 0);
    row("en_US", "$", false, 0);
    row("en_US", "()", false, 0);
    row("en_US", "(-5)", false, 0);
    row("en_US", "--5", false, 0);
    // Group separators must stand in their proper places: "$1,234.50" passes, while this is not
    // quietly read as 123.
    row("en_US", "1,2,3", false, 0);
    row("de_DE", "1.234,50 €", true, 1234.5);
    row("de_DE", "12,5", true, 12.5);
    row("de_DE", "-20,00 €", true, -20);
    // In Germany the point separates thousands, and "5" is no group of three digits. Refusing the
    // text keeps a mistyped 12.5 from becoming 125.
    row("de_DE", "12.5", false, 0);
}

void RegionalTest::readsTypedAmounts()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    const Regional regional{QLocale(locale)};
    // The yes/no check and the conversion must agree on every text, since a caller may ask one and
    // then rely on the other.
    QCOMPARE(regional.isNumeric(text), numeric);
    const std::optional<double> number = regional.toNumber(text);
    QCOMPARE(number.has_value(), numeric);
    // For refused texts there is no number to look at, and the 0 in those rows is only a filler.
    if (numeric)
        QCOMPARE(*number, value);
}

void RegionalTest::formatsCurrency_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 1234.0 << QStringLiteral("$1,234.00");
    QTest::newRow("cents") << 1234.5 << QStringLiteral("$1,234.50");
    QTest::newRow("negative in parentheses") << -20.0 << QStringLiteral("($20.00)");
    // The text has two decimals, so 12.345678 becomes 12.35; the amount itself is not changed by
    // being shown.
    QTest::newRow("rounded to cents") << 12.345678 << QStringLiteral("$12.35");
    QTest::newRow("zero") << 0.0 << QStringLiteral("$0.00");
}

void RegionalTest::formatsCurrency()
{
    QFETCH(double, amount);
    QFETCH(QString, text);
    const Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    QCOMPARE(regional.currency(amount), text);
}

void RegionalTest::readsBackItsOwnCurrencyText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("amount");
    for (const char* locale : {"en_US", "en_GB", "de_DE", "fr_FR", "de_CH"}) {
        // No amount has more than two decimals, so rounding to cents loses nothing and the value
        // must come back exactly. Among them are zero, a negative amount and one long enough for
        // two group separators.
        for (double amount : {0.0, 12.5, -350.0, 1234567.89}) {
            const QString tag = QStringLiteral("%1 %2").arg(QLatin1String(locale)).arg(amount);
            QTest::newRow(qPrintable(tag)) << QString::fromLatin1(locale) << amount;
        }
    }
}

void RegionalTest::readsBackItsOwnCurrencyText()
{
    QFETCH(QString, locale);
    QFETCH(double, amount);
    const Regional regional{QLocale(locale)};
    const QString text = regional.currency(amount);
    const std::optional<double> back = regional.toNumber(text);
    // If the text is not read back, the message shows it, since the separators and the place of
    // the currency sign differ between the locales.
    QVERIFY2(back.has_value(), qPrintable(text));
    QCOMPARE(*back, amount);
}

void RegionalTest::treatsTheCLocaleAsUnitedStates()
{
    // The C locale belongs to no country, so it has no currency habits of its own; amounts must
    // still be written and read in one definite way.
    const Regional regional{QLocale::c()};
    QCOMPARE(regional.currency(-20), QStringLiteral("($20.00)"));
    QCOMPARE(regional.toNumber(QStringLiteral("$1,234.50")), std::optional<double>(1234.5));
}

// Two texts are expected for each region: an empty amount with two decimals and an empty sum with
// one. Separator, sign and the place of the sign follow the region, as in "0,0 €" against "£0.0".
void RegionalTest::zeroIsShownInTheRegionsCurrency_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("emptyAmount");
    QTest::addColumn<QString>("emptySum");
    QTest::newRow("United States") << "en_US"
                                   << "$0.00"
                                   << "$0.0";
    QTest::newRow("no region") << "C"
                               << "$0.00"
                               << "$0.0";
    QTest::newRow("Germany") << "de_DE"
                             << "0,00 €"
                             << "0,0 €";
    QTest::newRow("United Kingdom") << "en_GB"
                                    << "£0.00"
                                    << "£0.0";
    QTest::newRow("Switzerland") << "de_CH"
                                 << "0.00 CHF"
                                 << "0.0 CHF";
}

void RegionalTest::zeroIsShownInTheRegionsCurrency()
{
    QFETCH(QString, locale);
    QFETCH(QString, emptyAmount);
    QFETCH(QString, emptySum);
    const Regional regional{QLocale(locale)};
    // Locale data may put a no-break space between number and sign. It is swapped for a plain one
    // here so that the rows can be typed and read normally; the text itself keeps it.
    QCOMPARE(regional.zeroAmountText().replace(QChar(0x00A0), QLatin1Char(' ')), emptyAmount);
    QCOMPARE(regional.emptySumText().replace(QChar(0x00A0), QLatin1Char(' ')), emptySum);
    // Both read back as zero, and so do the dollar's (a box may still show
    // them when the region changed).
    for (const QString& zero : {regional.zeroAmountText(), regional.emptySumText(),
             QStringLiteral("$0.00"), QStringLiteral("$0.0")})
        QCOMPARE(regional.toNumber(zero), std::optional<double>(0.0));
}

void RegionalTest::datePickerFormatHasAFourDigitYear()
{
    for (const char* locale : {"en_US", "en_GB", "de_DE"}) {
        const QString format = Regional(QLocale(QString::fromLatin1(locale))).shortDateFormat();
        QVERIFY2(format.contains(QStringLiteral("yyyy")), qPrintable(format));
        // Widening a two-digit "yy" must not touch a year that is already long: replacing it
        // blindly would turn "yyyy" into eight letters.
        QVERIFY2(!format.contains(QStringLiteral("yyyyyy")), qPrintable(format));
    }
}

// The region is the system's: Windows' regional settings (under Wine taken
// from LANG), LANG elsewhere. Run once in the United States and once in
// Germany (QUILLMARK_EXPECTED_REGION).
void RegionalTest::theRegionIsTheSystems()
{
    // Without the variable the test expects the United States, so a machine with another region
    // has to set it.
    const QString expected = qEnvironmentVariable("QUILLMARK_EXPECTED_REGION", "en_US");
    QCOMPARE(Regional::systemLocale().name(), expected);
    const Regional regional(Regional::systemLocale());
    // Only two outcomes are known here: de_DE expects the euro text and any other value the
    // dollar's. Running in a third region needs a text added for it.
    QCOMPARE(regional.zeroAmountText().replace(QChar(0x00A0), QLatin1Char(' ')),
        expected == QStringLiteral("de_DE") ? QStringLiteral("0,00 €") : QStringLiteral("$0.00"));
}

QTEST_GUILESS_MAIN(RegionalTest)
#include "RegionalTest.moc"
