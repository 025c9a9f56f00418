// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/frmMonth.h"
#include "reports/ReportComponent.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The report commands of the main window and the sales-tax period window.
class ReportCommandsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void currentYearCommandsRunTheirReports();
    void typedYearCommandsAskFirst_data();
    void typedYearCommandsAskFirst();
    void monthlyDefaultsToJanuaryAndTakesTheLeftButton();
    void aPeriodChosenWithTheKeyboardCounts_data();
    void aPeriodChosenWithTheKeyboardCounts();
    void aMonthChosenWithSpaceCounts();
    void quartersAndHalves_data();
    void quartersAndHalves();
    void severalPeriodsOrNoOptionsRowShowEveryFrame();
    void aYearThatIsNotANumberRunsNothing();

private:
    // Reads the report that was shown last. The viewer must already hold at least one, since
    // back() on an empty container is undefined.
    static QString shownTitle(MainWindowFixture& f)
    {
        return f.env.reportViewer.shown.back()->title();
    }
    static QString shownPeriod(MainWindowFixture& f)
    {
        return f.env.reportViewer.shown.back()->period();
    }
};

void ReportCommandsTest::currentYearCommandsRunTheirReports()
{
    MainWindowFixture f;
    const std::pair<QAction*, const char*> commands[]
        = {{f.window->menu.mmuTotIncYTD, "Total Income"},
            {f.window->menu.mmuTotExpYTD, "Total Expenses"},
            {f.window->menu.mmuTotMileYTD, "Total Mileage"},
            {f.window->menu.mmuSumRep, "Summary Report"}};
    // One window serves all four commands in turn, so each check reads the report that its own
    // trigger() has just put at the back of the list.
    for (const auto& [item, title] : commands) {
        item->trigger();
        QCOMPARE(shownTitle(f), QLatin1String(title));
        QCOMPARE(shownPeriod(f), QStringLiteral("2008"));
    }
    // No year was asked for on the way, unlike mmuSummaryLY, which takes its year from a prompt.
    QVERIFY(f.env.prompts.shown().isEmpty());
    QCOMPARE(f.window->CryRep->ReportFileName, QString());
}

void ReportCommandsTest::typedYearCommandsAskFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("period"); // empty: no report
    QTest::newRow("2006") << "2006"
                          << "2006";
    // The answer is read as a number and rounded to a whole year. Rounding half up and half to
    // even both give 2008 here, so this row does not settle which of them is used.
    QTest::newRow("2007.5") << "2007.5"
                            << "2008";
    // No century is added: the text becomes the number 6, and the period reads "6".
    QTest::newRow("06") << "06"
                        << "6";
    QTest::newRow("Cancel") << ""
                            << "";
    QTest::newRow("a word") << "last"
                            << "";
    // 40000 and 0 are both numbers, but they lie outside the range of years that gives a report.
    QTest::newRow("40000") << "40000"
                           << "";
    QTest::newRow("0") << "0"
                       << "";
}

void ReportCommandsTest::typedYearCommandsAskFirst()
{
    QFETCH(QString, answer);
    QFETCH(QString, period);
    MainWindowFixture f;
    // The answer has to be queued before trigger(), because the command asks its question before
    // it returns.
    f.env.prompts.answerText(answer);
    f.window->menu.mmuSummaryLY->trigger();
    // One prompt in total, also for the refused answers: a bad year ends the command without a
    // second message.
    QCOMPARE(f.env.prompts.shown().size(), 1);
    QCOMPARE(f.env.prompts.shown().constFirst().text,
        QStringLiteral("Please enter the four digit year that you wish to see."));
    QCOMPARE(f.env.prompts.shown().constFirst().title, QStringLiteral("Quillmark"));
    QCOMPARE(f.env.reportViewer.shown.size(), period.isEmpty() ? size_t(0) : size_t(1));
    if (!period.isEmpty())
        QCOMPARE(shownPeriod(f), period);
}

void ReportCommandsTest::monthlyDefaultsToJanuaryAndTakesTheLeftButton()
{
    MainWindowFixture f(true);
    // -1 is the true value of these flag columns. With Monthly as the one flag set, the window
    // shows the month frame alone.
    f.env.sql("UPDATE Type SET Monthly = -1, Qrtly = 0, BiAnn = 0, Ann = 0");
    // The handler must be in place before the command is triggered, since it works the window
    // while the command has it open. A QCOMPARE that fails in here leaves the lambda, not the test
    // function, and the test then goes on after the trigger.
    f.env.opener.whileOpen = [&f](QDialog& window) {
        auto& month = static_cast<frmMonth&>(window);
        QCOMPARE(month.windowTitle(), QStringLiteral("Select Month"));
        // The window's own captions, exactly.
        QStringList captions{month.cmdPrint->text(), month.Frame1->title(), month.frmQrtly->title(),
            month.frmBi->title()};
        for (const auto* option : month.optMonth)
            captions << option->text();
        for (const auto* option : month.optQrtrly)
            captions << option->text();
        for (const auto* option : month.optBi)
            captions << option->text();
        QCOMPARE(captions,
            (QStringList{"Display", "Month", "Quarterly", "Bi-Annually", "January", "February",
                "March", "April", "May", "June", "July", "August", "September", "October",
                "November", "December", "1st Quarter", "2nd Quarter", "3rd Quarter", "4th Quarter",
                "Jan - June", "July - Dec"}));
        QVERIFY(!month.Frame1->isHidden());
        QVERIFY(month.frmQrtly->isHidden() && month.frmBi->isHidden());
        QCOMPARE(month.cboYr->count(), 2);
        QCOMPARE(month.cboYr->currentText(), QStringLiteral("2008"));
        month.cmdPrint->click();
        QCOMPARE(shownPeriod(f), QStringLiteral("January 2008"));
        // A right click must not move the choice, so the next Display still gives January. The
        // left click on the same button then does move it.
        QTest::mouseClick(month.optMonth[9], Qt::RightButton);
        month.cmdPrint->click();
        QCOMPARE(shownPeriod(f), QStringLiteral("January 2008"));
        // The buttons count from 0, so index 9 is October.
        QTest::mouseClick(month.optMonth[9], Qt::LeftButton);
        month.cboYr->setEditText("2006");
        month.cmdPrint->click();
        QCOMPARE(shownPeriod(f), QStringLiteral("October 2006"));
        QVERIFY(month.isVisible()); // Display leaves the window open
    };
    f.window->menu.mmuMonExRep->trigger();
    // Three clicks on Display gave three reports: January, January again and October. The count
    // also catches a handler that stopped early.
    QCOMPARE(f.env.reportViewer.shown.size(), size_t(3));
    QCOMPARE(shownTitle(f), QStringLiteral("Sales Tax Report"));
}

void ReportCommandsTest::aPeriodChosenWithTheKeyboardCounts_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("period");
    const int down = Qt::Key_Down;
    // The keys start from the first button, January: three steps down reach index 3, April. In the
    // next row two down and one up end at index 1, February.
    QTest::newRow("April by the arrows")
        << "Monthly" << QList<int>{down, down, down} << "April 2008";
    QTest::newRow("back up to February")
        << "Monthly" << QList<int>{down, down, int(Qt::Key_Up)} << "February 2008";
    QTest::newRow("2nd quarter by the arrow")
        << "Qrtly" << QList<int>{down} << "April to June 2008";
    QTest::newRow("July - Dec by the arrow")
        << "BiAnn" << QList<int>{down} << "July to December 2008";
}

void ReportCommandsTest::aPeriodChosenWithTheKeyboardCounts()
{
    QFETCH(QString, field);
    QFETCH(QList<int>, keys);
    QFETCH(QString, period);
    MainWindowFixture f(true);
    // All flags are cleared first, so that the one set next decides alone which frame is shown.
    f.env.sql(QStringLiteral("UPDATE Type SET Monthly = 0, Qrtly = 0, BiAnn = 0, Ann = 0"));
    f.env.sql(QStringLiteral("UPDATE Type SET %1 = -1").arg(field));
    f.env.opener.whileOpen = [&](QDialog& window) {
        auto& month = static_cast<frmMonth&>(window);
        // Key presses go to the widget with the focus, and a window has to be active for its
        // widgets to hold it.
        QApplication::setActiveWindow(&month);
        QVERIFY(QTest::qWaitForWindowActive(&month));
        QWidget* first = field == "Monthly" ? static_cast<QWidget*>(month.optMonth[0])
            : field == "Qrtly"              ? static_cast<QWidget*>(month.optQrtrly[0])
                                            : static_cast<QWidget*>(month.optBi[0]);
        first->setFocus(Qt::TabFocusReason);
        // Each arrow moves the focus to another button, so the target is looked up again for every
        // key. Sending them all to the first button would not follow the selection.
        for (int key : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        month.cmdPrint->click();
    };
    f.window->menu.mmuMonExRep->trigger();
    QCOMPARE(shownPeriod(f), period);
}

void ReportCommandsTest::aMonthChosenWithSpaceCounts()
{
    MainWindowFixture f(true);
    f.env.sql("UPDATE Type SET Monthly = -1, Qrtly = 0, BiAnn = 0, Ann = 0");
    // The window is built directly here, without the menu command, so the test can read RetVal
    // between the key press and the report.
    frmMonth month(f.env.services, *f.window->CryRep);
    month.show();
    QApplication::setActiveWindow(&month);
    QVERIFY(QTest::qWaitForWindowActive(&month));
    month.optMonth[7]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(month.optMonth[7], Qt::Key_Space);
    // RetVal holds the month counted from 1, as text: button index 7 gives "8", August.
    QCOMPARE(month.RetVal, QStringLiteral("8"));
    month.cmdPrint->click();
    QCOMPARE(shownPeriod(f), QStringLiteral("August 2008"));
}

void ReportCommandsTest::quartersAndHalves_data()
{
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("period");
    // Index 2 is the third quarter, which starts at month 2 * 3 + 1 = 7. A button of -1 means that
    // the row has no button to click.
    QTest::newRow("3rd quarter") << "Qrtly" << 2 << "July to September 2008";
    QTest::newRow("1st quarter") << "Qrtly" << 0 << "January to March 2008";
    QTest::newRow("July - Dec") << "BiAnn" << 1 << "July to December 2008";
    QTest::newRow("yearly") << "Ann" << -1 << "2008";
    QTest::newRow("no period field") << "" << -1 << "2008";
}

void ReportCommandsTest::quartersAndHalves()
{
    QFETCH(QString, fields);
    QFETCH(int, button);
    QFETCH(QString, period);
    MainWindowFixture f(true);
    f.env.sql("UPDATE Type SET Monthly = 0, Qrtly = 0, BiAnn = 0, Ann = 0");
    // The last data row names no field and leaves all four flags at 0. It must give the same whole
    // year as the Ann flag.
    if (!fields.isEmpty())
        f.env.sql(QStringLiteral("UPDATE Type SET %1 = -1").arg(fields));
    frmMonth month(f.env.services, *f.window->CryRep);
    if (fields == "Qrtly")
        month.optQrtrly[button]->click();
    if (fields == "BiAnn")
        month.optBi[button]->click();
    if (fields == "Ann" || fields.isEmpty())
        QVERIFY(month.Frame1->isHidden() && month.frmQrtly->isHidden() && month.frmBi->isHidden());
    month.cmdPrint->click();
    QCOMPARE(shownPeriod(f), period);
}

void ReportCommandsTest::severalPeriodsOrNoOptionsRowShowEveryFrame()
{
    MainWindowFixture f(true);
    // BiAnn and Ann are left as they were, which is why the half-year frame is not checked below.
    f.env.sql("UPDATE Type SET Monthly = -1, Qrtly = -1");
    {
        frmMonth month(f.env.services, *f.window->CryRep);
        QVERIFY(!month.Frame1->isHidden() && !month.frmQrtly->isHidden());
        // The third quarter is clicked, yet January is reported: with both flags set the month
        // decides, and a click in the quarter frame does not change it.
        month.optQrtrly[2]->click();
        month.cmdPrint->click();
        QCOMPARE(shownPeriod(f), QStringLiteral("January 2008")); // the monthly formula
    }
    f.env.sql("DELETE FROM Type");
    // A second window is built after the row is gone, as the frames are already settled when the
    // constructor returns.
    frmMonth month(f.env.services, *f.window->CryRep);
    QVERIFY(!month.Frame1->isHidden() && !month.frmQrtly->isHidden() && !month.frmBi->isHidden());
    QVERIFY(month.optQrtrly[0]->isChecked() && month.optBi[0]->isChecked());
    // Without an options row the month still starts at 1, January, beside the first quarter and
    // the first half.
    QCOMPARE(month.RetVal, QStringLiteral("1"));
}

void ReportCommandsTest::aYearThatIsNotANumberRunsNothing()
{
    MainWindowFixture f(true);
    frmMonth month(f.env.services, *f.window->CryRep);
    // The same window takes all three entries. "0" is a number, but it is refused like the empty
    // text and the word.
    for (const char* year : {"", "soon", "0"}) {
        month.cboYr->setEditText(QLatin1String(year));
        month.cmdPrint->click();
    }
    QVERIFY(f.env.reportViewer.shown.empty());
    // Display does nothing visible for such a year: there is no report and no message either.
    QVERIFY(f.env.prompts.shown().isEmpty());
}

QTEST_MAIN(ReportCommandsTest)
#include "ReportCommandsTest.moc"
