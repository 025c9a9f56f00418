// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DateField.h"
#include "common/Clock.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A date field between two text boxes, in tab order.
struct DateWindow {
    // The layout makes the three widgets children of window, which then deletes them, and the
    // order they are added in is the order Tab visits them.
    DateWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(date);
        layout->addWidget(after);
        // A fixed format keeps the sections in the order month, day, year whatever the machine's
        // locale, and the date gives the tests a known start of March 1, 2008.
        date->setDisplayFormat(QStringLiteral("M/d/yyyy"));
        date->setDate(QDate(2008, 3, 1));
        window.show();
        QApplication::setActiveWindow(&window);
        // Keyboard focus needs an active window. A QVERIFY here would only leave the constructor
        // and let the test run on, so a failure ends the program.
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }

    QWidget window;
    QLineEdit* before = new QLineEdit;
    // Members are initialized in the order declared, so the clock has to stand before the date
    // field that is built from it.
    FixedClock clock{QDate(2026, 12, 17)};
    DateField* date = new DateField(clock);
    QLineEdit* after = new QLineEdit;
};

} // namespace

// The date picker under the keyboard.
class DateFieldTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls the function ending in _data first, then runs the test of the same name once
    // for each row it added.
    void tabLeavesFromEverySection_data();
    void tabLeavesFromEverySection();
    void leftAndRightMoveBetweenSections();
    void digitsAndArrowsChangeTheSelectedSection();
    void aTwoDigitYearIsReadByTheOneRule_data();
    void aTwoDigitYearIsReadByTheOneRule();
    void aDateIsTypedWholeWithItsSeparators_data();
    void aDateIsTypedWholeWithItsSeparators();
};

void DateFieldTest::tabLeavesFromEverySection_data()
{
    QTest::addColumn<QDateTimeEdit::Section>("section");
    QTest::addColumn<bool>("backwards");
    const std::pair<const char*, QDateTimeEdit::Section> sections[]
        = {{"month", QDateTimeEdit::MonthSection}, {"day", QDateTimeEdit::DaySection},
            {"year", QDateTimeEdit::YearSection}};
    for (const auto& [name, section] : sections) {
        QTest::addRow("Tab in the %s", name) << section << false;
        QTest::addRow("Shift+Tab in the %s", name) << section << true;
    }
}

void DateFieldTest::tabLeavesFromEverySection()
{
    QFETCH(QDateTimeEdit::Section, section);
    QFETCH(bool, backwards);
    DateWindow w;
    w.date->setFocus(Qt::TabFocusReason);
    // Set after the focus, because arriving by Tab selects the first section itself.
    w.date->setSelectedSection(section);
    if (backwards)
        QTest::keyClick(w.date, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(w.date, Qt::Key_Tab);
    // One key press must be enough from any section; a plain QDateTimeEdit would step to its next
    // section first.
    QCOMPARE(QApplication::focusWidget(), backwards ? w.before : w.after);
    // What is typed next goes to that field, not into the date.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Stamps 2024"));
    QCOMPARE((backwards ? w.before : w.after)->text(), QStringLiteral("Stamps 2024"));
    QCOMPARE(w.date->date(), QDate(2008, 3, 1));
}

void DateFieldTest::leftAndRightMoveBetweenSections()
{
    DateWindow w;
    w.date->setFocus(Qt::TabFocusReason);
    QCOMPARE(w.date->currentSection(), QDateTimeEdit::MonthSection);
    // The steps build on each other: the third Right stays in the year and the last Left stays in
    // the month, so the ends neither wrap around nor let the focus go.
    const std::pair<Qt::Key, QDateTimeEdit::Section> steps[] = {
        {Qt::Key_Right, QDateTimeEdit::DaySection}, {Qt::Key_Right, QDateTimeEdit::YearSection},
        {Qt::Key_Right, QDateTimeEdit::YearSection}, {Qt::Key_Left, QDateTimeEdit::DaySection},
        {Qt::Key_Left, QDateTimeEdit::MonthSection}, {Qt::Key_Left, QDateTimeEdit::MonthSection}};
    for (const auto& [key, section] : steps) {
        QTest::keyClick(w.date, key);
        QCOMPARE(w.date->currentSection(), section);
        QCOMPARE(QApplication::focusWidget(), w.date);
    }
}

void DateFieldTest::digitsAndArrowsChangeTheSelectedSection()
{
    DateWindow w;
    w.date->setFocus(Qt::TabFocusReason);
    // After "1" the month could still become 10, 11 or 12, so the section waits; "2" completes it
    // and the selection moves on to the day, where Up then turns 1 into 2.
    QTest::keyClicks(w.date, QStringLiteral("12"));
    QCOMPARE(w.date->date(), QDate(2008, 12, 1));
    QCOMPARE(w.date->currentSection(), QDateTimeEdit::DaySection);
    QTest::keyClick(w.date, Qt::Key_Up);
    QCOMPARE(w.date->date(), QDate(2008, 12, 2));
    QTest::keyClick(w.date, Qt::Key_Right);
    QTest::keyClick(w.date, Qt::Key_Down);
    // Right went from the day to the year, so Down took 2008 to 2007 and left month and day alone.
    QCOMPARE(w.date->date(), QDate(2007, 12, 2));
}

void DateFieldTest::aTwoDigitYearIsReadByTheOneRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("year");
    QTest::newRow("26") << "26" << 2026;
    // 45 and 46 are the two sides of the boundary: the first is read as 2045, the next as 1946.
    QTest::newRow("45") << "45" << 2045;
    QTest::newRow("46") << "46" << 1946;
    QTest::newRow("99") << "99" << 1999;
    QTest::newRow("four digits") << "1999" << 1999;
}

void DateFieldTest::aTwoDigitYearIsReadByTheOneRule()
{
    QFETCH(QString, typed);
    QFETCH(int, year);
    DateWindow w;
    w.date->setFocus(Qt::TabFocusReason);
    w.date->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(w.date, typed);
    // Leaving the field ends the entry, so a year of only two digits is complete before it is
    // compared.
    QTest::keyClick(w.date, Qt::Key_Tab);
    QCOMPARE(w.date->date(), QDate(year, 3, 1));
}

void DateFieldTest::aDateIsTypedWholeWithItsSeparators_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::newRow("German, two digits each") << "dd.MM.yyyy"
                                             << "01.12.2026" << QDate(2026, 12, 1);
    QTest::newRow("German, one digit") << "dd.MM.yyyy"
                                       << "1.3.2026" << QDate(2026, 3, 1);
    QTest::newRow("German, a two-digit year") << "dd.MM.yyyy"
                                              << "15.02.26" << QDate(2026, 2, 15);
    // "12" already moves the selection to the day, so the slash that follows must not move it
    // again, or 31 would land in the year.
    QTest::newRow("American") << "M/d/yyyy"
                              << "12/31/2025" << QDate(2025, 12, 31);
    QTest::newRow("American, one digit") << "M/d/yyyy"
                                         << "3/1/2008" << QDate(2008, 3, 1);
    QTest::newRow("British") << "dd/MM/yyyy"
                             << "31/01/2026" << QDate(2026, 1, 31);
    // Here full sections alone carry the typing forward: 01, then 12, then 2026.
    QTest::newRow("without separators") << "dd.MM.yyyy"
                                        << "01122026" << QDate(2026, 12, 1);
}

void DateFieldTest::aDateIsTypedWholeWithItsSeparators()
{
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    DateWindow w;
    // Changed before the field gets the focus, so typing starts in the first section of the new
    // format, the day in "dd.MM.yyyy".
    w.date->setDisplayFormat(format);
    w.date->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w.date, typed);
    // Nothing of it goes elsewhere.
    QCOMPARE(QApplication::focusWidget(), w.date);
    QTest::keyClick(w.date, Qt::Key_Tab);
    QCOMPARE(w.date->date(), date);
    QCOMPARE(w.after->text(), QString());
}

QTEST_MAIN(DateFieldTest)
#include "DateFieldTest.moc"
