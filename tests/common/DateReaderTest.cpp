// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DateReader.h"

#include <QSet>
#include <QTest>

using Order = DateReader::Order;

// The dates other programs write, read in each order, and the order a whole
// file is read in.
class DateReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsWhatBanksWrite_data();
    void readsWhatBanksWrite();
    void refusesWhatIsNoDate_data();
    void refusesWhatIsNoDate();
    void decidesTheOrderFromTheWholeFile_data();
    void decidesTheOrderFromTheWholeFile();
    void findsTheOrderOfAPattern_data();
    void findsTheOrderOfAPattern();
    void aRefusalNamesTheFormThatWasUsed();
    void tellsTheFormsItReads_data();
    void tellsTheFormsItReads();
    void offersEveryFormItReads();
};

// Each row holds a text, the order to read it in and the date it must give. The order goes through
// an int column and is cast back with Order(order) in the test, so a row has to stream its values
// in the same sequence and types as the addColumn calls.
void DateReaderTest::readsWhatBanksWrite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("order");
    QTest::addColumn<QDate>("date");
    const int dmy = int(Order::DayMonthYear);
    const int mdy = int(Order::MonthDayYear);
    const int ymd = int(Order::YearMonthDay);
    QTest::newRow("month first") << "12/31/2026" << mdy << QDate(2026, 12, 31);
    QTest::newRow("day first") << "31/12/2026" << dmy << QDate(2026, 12, 31);
    QTest::newRow("German points") << "01.01.2014" << dmy << QDate(2014, 1, 1);
    QTest::newRow("Dutch dashes") << "17-06-2022" << dmy << QDate(2022, 6, 17);
    QTest::newRow("ISO") << "2026-11-03" << ymd << QDate(2026, 11, 3);
    QTest::newRow("Hungarian points") << "2025.12.04" << ymd << QDate(2025, 12, 4);
    QTest::newRow("eight digits") << "20200213" << ymd << QDate(2020, 2, 13);
    QTest::newRow("one-digit day and month") << "3/6/2016" << mdy << QDate(2016, 3, 6);
    // The reader stops at the date: the time that follows changes nothing in the result. The row
    // with colons and a time below asks the same of a date that itself contains colons.
    QTest::newRow("a time after it") << "28.12.2018 16:57" << dmy << QDate(2018, 12, 28);
    // The four rows for two-digit years pin the century against the 2026 that the test passes in.
    // 26 gives 2026 and 95 gives 1995; the turn lies between 45, read as 2045 and so 19 years
    // ahead, and 46, read as 1946 and so 80 years behind.
    QTest::newRow("two-digit year, this century") << "01/10/26" << mdy << QDate(2026, 1, 10);
    QTest::newRow("two-digit year, the one rule") << "01/10/95" << mdy << QDate(1995, 1, 10);
    QTest::newRow("two-digit year ahead") << "01/10/45" << mdy << QDate(2045, 1, 10);
    QTest::newRow("two-digit year behind") << "01/10/46" << mdy << QDate(1946, 1, 10);
    // An apostrophe may stand before the year in place of the second separator. After it a blank
    // may pad a single digit, so "' 0" is 2000 and "' 4" is 2004, and the day may be padded as
    // well, as in "1/ 5".
    QTest::newRow("Quicken's apostrophe") << "12/31'26" << mdy << QDate(2026, 12, 31);
    QTest::newRow("Quicken's ' 0") << "1/ 5' 0" << mdy << QDate(2000, 1, 5);
    QTest::newRow("Quicken's ' 4") << "1/ 5' 4" << mdy << QDate(2004, 1, 5);
    QTest::newRow("spaces around") << " 1-5-2026 " << mdy << QDate(2026, 1, 5);
    // Colons also separate times, so they count as date separators only beside a year of four
    // digits. The rows "10:12:30" and "01:03:12" among the refusals hold the other side of that
    // rule.
    QTest::newRow("colons, year first") << "2012:03:01" << ymd << QDate(2012, 3, 1);
    QTest::newRow("colons, day first") << "01:03:2012" << dmy << QDate(2012, 3, 1);
    QTest::newRow("colons and a time") << "2012:03:01 17:29" << ymd << QDate(2012, 3, 1);
}

void DateReaderTest::readsWhatBanksWrite()
{
    QFETCH(QString, text);
    QFETCH(int, order);
    QFETCH(QDate, date);
    // The year is passed in and not taken from the clock, so the rows for two-digit years give the
    // same century whenever the test runs.
    const DateReader::Reading reading = DateReader::read(text, Order(order), 2026);
    // Checked before the comparison so that a refused text prints the reader's own reason and not
    // just two unequal dates.
    QVERIFY2(reading.date.isValid(), qPrintable(reading.why));
    QCOMPARE(reading.date, date);
}

// Every row must be refused in the order it names, even where another order would read it:
// "30/12/2025" is a date day first, but month first it would need a month 30.
void DateReaderTest::refusesWhatIsNoDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("order");
    const int dmy = int(Order::DayMonthYear);
    const int mdy = int(Order::MonthDayYear);
    const int ymd = int(Order::YearMonthDay);
    QTest::newRow("a year of three digits, text glued on") << "03/25/099Share Withdrawal" << mdy;
    QTest::newRow("a year of three digits") << "03/25/099" << mdy;
    QTest::newRow("day first read month first") << "30/12/2025" << mdy;
    QTest::newRow("no 13th month") << "13/45/26" << mdy;
    QTest::newRow("no 30 February") << "30.02.2026" << dmy;
    // Without separators nothing tells day from month, so eight digits are taken as year, month,
    // day or not at all.
    QTest::newRow("eight digits are year first only") << "20200213" << dmy;
    QTest::newRow("ISO read day first") << "2026-11-03" << dmy;
    QTest::newRow("day first read year first") << "03-11-2026" << ymd;
    QTest::newRow("a word") << "yesterday" << mdy;
    // Read as month, day and a two-digit year this would be 12 October 2030, which is why colons
    // need the long year.
    QTest::newRow("a time is no date") << "10:12:30" << mdy;
    QTest::newRow("colons with a year of two digits") << "01:03:12" << dmy;
    QTest::newRow("nothing") << "" << mdy;
}

void DateReaderTest::refusesWhatIsNoDate()
{
    QFETCH(QString, text);
    QFETCH(int, order);
    const DateReader::Reading reading = DateReader::read(text, Order(order), 2026);
    // When a text is read after all, the failure message shows which date was made of it.
    QVERIFY2(!reading.date.isValid(), qPrintable(reading.date.toString(Qt::ISODate)));
    QVERIFY(reading.why.contains(QStringLiteral("is not a date")));
}

// The region is the order to fall back on, order the one that must come out. readsAll says whether
// that order reads every date of the list, ambiguous whether another order would have read them
// all too, but as other days.
void DateReaderTest::decidesTheOrderFromTheWholeFile_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<int>("region");
    QTest::addColumn<int>("order");
    QTest::addColumn<bool>("readsAll");
    QTest::addColumn<bool>("ambiguous");
    const int dmy = int(Order::DayMonthYear);
    const int mdy = int(Order::MonthDayYear);
    const int ymd = int(Order::YearMonthDay);
    // "05/01/2026" reads both ways, but "30/12/2025" has no month 30, so only day first reads the
    // whole list. One such date outweighs the region and leaves no doubt.
    QTest::newRow("one day past 12 decides against the region")
        << QStringList{"05/01/2026", "30/12/2025"} << mdy << dmy << true << false;
    QTest::newRow("the same the other way")
        << QStringList{"05/01/2026", "12/30/2025"} << dmy << mdy << true << false;
    // Both orders read both dates, and "05/01/2026" is 5 January or 1 May. The region settles it,
    // and ambiguous has to report that it did.
    QTest::newRow("05/01 alone: the region's, and said")
        << QStringList{"05/01/2026", "04/02/2026"} << dmy << dmy << true << true;
    // Two orders read this text, yet both give 5 May, so the choice cannot change a result and
    // must not be reported as doubtful.
    QTest::newRow("the same day both ways is no doubt")
        << QStringList{"05/05/2026"} << mdy << mdy << true << false;
    QTest::newRow("year first whatever the region")
        << QStringList{"20200213", "20191213"} << mdy << ymd << true << false;
    // The first date reads only month first, the second only day first. No order fits both, so the
    // region's is returned with readsAll false, and ambiguous stays false because there is no
    // second full reading.
    QTest::newRow("nothing reads all")
        << QStringList{"12/30/2025", "30/12/2025"} << mdy << mdy << false << false;
}

void DateReaderTest::decidesTheOrderFromTheWholeFile()
{
    QFETCH(QStringList, dates);
    QFETCH(int, region);
    QFETCH(int, order);
    QFETCH(bool, readsAll);
    QFETCH(bool, ambiguous);
    const DateReader::Decision decision = DateReader::decide(dates, Order(region), 2026);
    QCOMPARE(int(decision.order), order);
    QCOMPARE(decision.readsAll, readsAll);
    QCOMPARE(decision.ambiguous, ambiguous);
}

// Patterns are written in Qt's date letters, where a capital M is the month. The order must come
// from the sequence of the letters alone: "yyyyMMdd" has no separator to go by.
void DateReaderTest::findsTheOrderOfAPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("order");
    QTest::newRow("en_US") << "M/d/yyyy" << int(Order::MonthDayYear);
    QTest::newRow("de_DE") << "dd.MM.yyyy" << int(Order::DayMonthYear);
    QTest::newRow("en_GB") << "dd/MM/yyyy" << int(Order::DayMonthYear);
    QTest::newRow("sv_SE") << "yyyy-MM-dd" << int(Order::YearMonthDay);
    QTest::newRow("compact") << "yyyyMMdd" << int(Order::YearMonthDay);
}

void DateReaderTest::findsTheOrderOfAPattern()
{
    QFETCH(QString, pattern);
    QFETCH(int, order);
    QCOMPARE(int(DateReader::orderOf(pattern)), order);
}

// The optional fourth argument is the form quoted in the refusal. "2012:13:01" fails on its month
// 13, and the message must name the colons the caller asked for, not the usual pattern of the
// order.
void DateReaderTest::aRefusalNamesTheFormThatWasUsed()
{
    QCOMPARE(DateReader::read("2012:13:01", Order::YearMonthDay, 2026, "yyyy:MM:dd").why,
        QStringLiteral("\"2012:13:01\" is not a date written as yyyy:MM:dd."));
    // Without a form, the order's pattern.
    QCOMPARE(DateReader::read("31/12/2026", Order::MonthDayYear, 2026).why,
        QStringLiteral("\"31/12/2026\" is not a date written as M/d/yyyy."));
}

void DateReaderTest::tellsTheFormsItReads_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("reads");
    // A form is readable when day, month and year stand once each in one of the three orders with
    // the same known separator between them. That rules out "dd/MM-yyyy", "d/d/yyyy" and
    // "dd.yyyy.MM", and letters as separators. A year of two digits passes in "d/M/yy" but not
    // with colons or in first place, and a form without separators must be year first.
    const QList<std::pair<const char*, bool>> forms{{"yyyy:MM:dd", true}, {"dd:MM:yyyy", true},
        {"dd.MM.yyyy", true}, {"d/M/yy", true}, {"yyyyMMdd", true}, {"dd MM yyyy", true},
        {"M-d-yyyy", true}, {"ddDMMDyyyy", false}, {"MMSddSyyyy", false}, {"dd:MM:yy", false},
        {"yy-MM-dd", false}, {"ddMMyyyy", false}, {"dd.MM", false}, {"dd/MM-yyyy", false},
        {"MMM d yyyy", false}, {"d/d/yyyy", false}, {"dd.yyyy.MM", false}, {"", false}};
    // The empty form gets a name of its own, since an empty row name would not tell in the output
    // which row failed.
    for (const auto& [form, reads] : forms)
        QTest::newRow(*form ? form : "nothing") << QString::fromLatin1(form) << reads;
}

void DateReaderTest::tellsTheFormsItReads()
{
    QFETCH(QString, form);
    QFETCH(bool, reads);
    QCOMPARE(DateReader::readsForm(form), reads);
}

void DateReaderTest::offersEveryFormItReads()
{
    const QStringList& offered = DateReader::forms();
    for (const QString& form : offered)
        QVERIFY2(DateReader::readsForm(form), qPrintable(form));
    // A set drops duplicates, so equal sizes mean that no form is offered twice.
    QCOMPARE(offered.size(), QSet<QString>(offered.cbegin(), offered.cend()).size());
    // Each order with each separator, and a date written in it reads.
    const QDate day(2026, 3, 14);
    for (const Order order : {Order::DayMonthYear, Order::MonthDayYear, Order::YearMonthDay}) {
        // Three orders with five separators, the blank among them, make fifteen forms that must be
        // on offer.
        for (const QChar separator : QStringLiteral("/.- :")) {
            const QString form = DateReader::formOf(order, separator);
            QVERIFY2(offered.contains(form), qPrintable(form));
            // The date is written in the form and read back. Because its day is 14, which is no
            // month, mixing up day and month cannot pass unnoticed.
            QCOMPARE(DateReader::read(day.toString(form), order, 2026, form).date, day);
        }
    }
    // The compact form has no separator, so the loops above do not reach it.
    QVERIFY(offered.contains(QStringLiteral("yyyyMMdd")));
}

QTEST_GUILESS_MAIN(DateReaderTest)
#include "DateReaderTest.moc"
