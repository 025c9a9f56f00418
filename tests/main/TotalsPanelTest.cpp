// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/BookChanges.h"
#include "support/MainWindowFixture.h"
#include "support/TestBook.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTest>

#include <algorithm>

// The year totals as the main window shows them.
class TotalsPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startUpShowsBothHalves();
    void noRowsShowTheFixedTexts();
    void anotherRegionShowsZeroInItsOwnCurrency();
    void aLossIsRedAndAProfitIsNot();
    void getAmountRecomputesOnlyTheCurrentYear();
    void aLargeFigureIsShownWhole_data();
    void aLargeFigureIsShownWhole();
    void aComputedLossKeepsItsParenthesis();
    void comingBackToTheWindowShowsWhatOthersRecorded();
    void anotherWorkstationsEntryShowsByItself();
};

namespace {

// The width from the first to the last column of a picture that holds ink:
// a pixel more than half covered by text of any colour on white, judged by
// its darkest channel (by grey, a red edge would count as paper where a
// black one counts as ink).
int inkWidth(const QImage& image)
{
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last < first ? 0 : last - first + 1;
}

// What the box shows of its text against the whole text drawn freely in the
// box's font and colour: equal when nothing is cut or scrolled away.
std::pair<int, int> shownAndWhole(QLineEdit* box)
{
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QImage shown = box->grab(box->rect().adjusted(frame, frame, -frame, -frame)).toImage();
    const QFontMetrics metrics(box->font());
    QImage whole(
        metrics.horizontalAdvance(box->text()) + 20, metrics.height() + 4, QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    painter.setFont(box->font());
    painter.setPen(box->palette().color(QPalette::Text));
    painter.drawText(10, metrics.ascent() + 2, box->text());
    painter.end();
    return {inkWidth(shown), inkWidth(whole)};
}

} // namespace

// This year has 1000 of income against 300 of expense and 50 of mileage, so 350 goes out and 650
// remains. Last year is counted only up to the matching day: the expense of 2 March 2007, 365 days
// back, is in, while the 999 of 3 March and the 77 of 31 December are not. That leaves 200 less 20
// and 5, or 175. The 200 comes from a row with Archive set, so archived rows count too.
void TotalsPanelTest::startUpShowsBothHalves()
{
    TestEnvironment env; // today is 1 March 2008
    env.sql(QStringLiteral("UPDATE Type SET Show = -1"));
    env.sql(QStringLiteral(
        "INSERT INTO Income (TranDate, TranAmt, IncomeTran, ExpenseTran, MileTran, Archive) VALUES "
        "('2008-01-10', 1000, -1, 0, 0, 0), ('2008-02-01', -300, 0, -1, 0, 0),"
        "('2008-02-02', -50, 0, 0, -1, 0), ('2007-12-31', 77, -1, 0, 0, 0),"
        "('2007-01-01', 200, -1, 0, 0, -1), ('2007-03-02', -20, 0, -1, 0, 0),"
        "('2007-03-03', 999, -1, 0, 0, 0), ('2007-02-28', -5, 0, 0, -1, 0)"));
    frmMain window(env.services);
    QVERIFY(window.startUp());
    QCOMPARE(window.txtCYIncome->text(), QStringLiteral("$1,000.00"));
    QCOMPARE(window.txtCYExpenses->text(), QStringLiteral("($350.00)"));
    QCOMPARE(window.txtCYProfit->text(), QStringLiteral("$650.00"));
    QCOMPARE(window.txtLYIncome->text(), QStringLiteral("$200.00"));
    QCOMPARE(window.txtLYExpenses->text(), QStringLiteral("($25.00)"));
    QCOMPARE(window.txtLYProfit->text(), QStringLiteral("$175.00"));
}

// With no rows the two income boxes show "$0.0" and the other four "$0.00". A profit of zero is no
// loss, so it keeps the ordinary text colour.
void TotalsPanelTest::noRowsShowTheFixedTexts()
{
    MainWindowFixture f;
    for (QLineEdit* box : {f.window->txtCYIncome, f.window->txtLYIncome})
        QCOMPARE(box->text(), QStringLiteral("$0.0"));
    for (QLineEdit* box : {f.window->txtCYExpenses, f.window->txtCYProfit, f.window->txtLYExpenses,
             f.window->txtLYProfit})
        QCOMPARE(box->text(), QStringLiteral("$0.00"));
    QCOMPARE(f.window->txtCYProfit->palette().color(QPalette::Text),
        QApplication::palette().color(QPalette::Text));
}

void TotalsPanelTest::anotherRegionShowsZeroInItsOwnCurrency()
{
    // A euro book shows no dollar sign anywhere, not even in empty boxes.
    MainWindowFixture f(false, QLocale(QLocale::German, QLocale::Germany));
    // The locale puts a no-break space before the euro sign. It is replaced by a plain space, so
    // the expected texts can be written with an ordinary one.
    const auto shown
        = [](QLineEdit* box) { return box->text().replace(QChar(0x00A0), QLatin1Char(' ')); };
    QCOMPARE(shown(f.window->txtAmt), QStringLiteral("0,00 €"));
    for (QLineEdit* box : {f.window->txtCYIncome, f.window->txtLYIncome})
        QCOMPARE(shown(box), QStringLiteral("0,0 €"));
    for (QLineEdit* box : {f.window->txtCYExpenses, f.window->txtCYProfit, f.window->txtLYExpenses,
             f.window->txtLYProfit})
        QCOMPARE(shown(box), QStringLiteral("0,00 €"));
    // Typing over the empty box's zero records the amount typed.
    f.typeEntry(QStringLiteral("12,50"), QStringLiteral("Stamps"));
    // "12,50" is read with the comma as the decimal sign of this region and comes back with the
    // currency added.
    QCOMPARE(shown(f.window->txtAmt), QStringLiteral("12,50 €"));
}

// The box has to turn red and then lose the colour again in the same window, so a colour left over
// from the earlier loss would fail the second half.
void TotalsPanelTest::aLossIsRedAndAProfitIsNot()
{
    MainWindowFixture f;
    f.env.sql(QStringLiteral(
        "INSERT INTO Income (TranDate, TranAmt, MileTran) VALUES ('2008-02-02', -58.2, -1)"));
    // The row was written straight to the database, so the boxes show it only after this call.
    // Mileage counts as an expense: nothing comes in, 58.20 goes out, and the loss appears in
    // parentheses.
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    QCOMPARE(f.window->txtCYExpenses->text(), QStringLiteral("($58.20)"));
    QCOMPARE(f.window->txtCYProfit->text(), QStringLiteral("($58.20)"));
    QCOMPARE(f.window->txtCYProfit->palette().color(QPalette::Text), QColor(255, 0, 0));

    f.env.sql(QStringLiteral(
        "INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES ('2008-02-03', 100, -1)"));
    f.window->GetAmount();
    // 100 less 58.20 leaves 41.80.
    QCOMPARE(f.window->txtCYProfit->text(), QStringLiteral("$41.80"));
    QCOMPARE(f.window->txtCYProfit->palette().color(QPalette::Text),
        QApplication::palette().color(QPalette::Text));
}

// Both years get a row, but only the 2008 figure appears after GetAmount(). The box for 2007 keeps
// the text it got at start-up.
void TotalsPanelTest::getAmountRecomputesOnlyTheCurrentYear()
{
    MainWindowFixture f;
    f.env.sql(QStringLiteral("INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES "
                             "('2007-02-01', 10, -1), ('2008-02-01', 20, -1)"));
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$20.00"));
    QCOMPARE(f.window->txtLYIncome->text(), QStringLiteral("$0.0"));

    // A missing file leaves the figures as they were.
    if (testsOnServer())
        return;
    // With the file gone the figures can't be computed again. The call must leave the last good
    // text and not fall back to zero. A server book has no such file, which is why the test ends
    // before this point there.
    QVERIFY(QFile::remove(f.env.databasePath()));
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$20.00"));
}

// Crosses the six boxes with three figures, giving 18 rows. Two of the figures are long, and the
// third is short enough for the panel's usual font size.
void TotalsPanelTest::aLargeFigureIsShownWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("figure");
    for (const char* box : {"txtCYIncome", "txtCYExpenses", "txtCYProfit", "txtLYIncome",
             "txtLYExpenses", "txtLYProfit"}) {
        for (const char* figure : {"($2,345,678.90)", "($123,456,789.00)", "$1,000.00"})
            QTest::addRow("%s %s", box, figure) << box << figure;
    }
}

// Sets the text directly, without GetAmount(), so the font has to adapt to the text of the box
// whatever put it there. The box must keep its place and size while this happens.
void TotalsPanelTest::aLargeFigureIsShownWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, figure);
    MainWindowFixture f;
    auto* shown = f.window->findChild<QLineEdit*>(box);
    QVERIFY(shown);
    const QRect place = shown->geometry();
    shown->setText(figure);

    const auto [visible, whole] = shownAndWhole(shown);
    // Equal widths of ink mean that no part of the figure is cut off or scrolled out of view.
    QCOMPARE(visible, whole);
    QCOMPARE(shown->geometry(), place);
    // Still a size a user reads; a figure that fits keeps the panel's size.
    QVERIFY(shown->font().pointSizeF() >= 6.0);
    if (figure == QStringLiteral("$1,000.00"))
        QCOMPARE(shown->font().pointSizeF(), 9.75);
}

// Takes a long figure through the database and GetAmount(). With no income the profit equals the
// expense, so the closing parenthesis is at the far end of the text, where a cut would show first.
void TotalsPanelTest::aComputedLossKeepsItsParenthesis()
{
    MainWindowFixture f;
    f.env.sql(QStringLiteral("INSERT INTO Income (TranDate, TranAmt, ExpenseTran) VALUES "
                             "('2008-02-02', -2345678.90, -1)"));
    f.window->GetAmount();
    QCOMPARE(f.window->txtCYProfit->text(), QStringLiteral("($2,345,678.90)"));
    const auto [visible, whole] = shownAndWhole(f.window->txtCYProfit);
    QCOMPARE(visible, whole);
    // Back to a small figure, back to the panel's size.
    f.env.sql(QStringLiteral("DELETE FROM Income"));
    f.window->GetAmount();
    // The smaller font must not stick: once the rows are deleted and the figure is short again,
    // the size returns to 9.75.
    QCOMPARE(f.window->txtCYProfit->font().pointSizeF(), 9.75);
}

// The two tests defined below still take part, because their slots are declared in the class and
// the run needs no more than that at this point.
QTEST_MAIN(TotalsPanelTest)
#include "TotalsPanelTest.moc"

void TotalsPanelTest::comingBackToTheWindowShowsWhatOthersRecorded()
{
    // A window that becomes active again reads the totals anew. Both years are refreshed here,
    // whereas GetAmount() refreshes only the current one.
    MainWindowFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    // Another program records while another window is in front.
    QWidget other;
    other.show();
    // The main window has to lose its active state first, or making it active later would be no
    // change and would set nothing off.
    QApplication::setActiveWindow(&other);
    f.env.sql(QStringLiteral("INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES "
                             "('2008-02-01', 20, -1), ('2007-02-01', 10, -1)"));
    // The rows are in the book but not yet on screen, which shows that the figures below come from
    // the activation.
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    QApplication::setActiveWindow(f.window.get());
    // The update may need the event loop, so the check is repeated until it holds or times out.
    // Last year's box is then compared once, so it must be filled by the time this year's is.
    QTRY_COMPARE(f.window->txtCYIncome->text(), QStringLiteral("$20.00"));
    QCOMPARE(f.window->txtLYIncome->text(), QStringLiteral("$10.00"));
}

void TotalsPanelTest::anotherWorkstationsEntryShowsByItself()
{
    if (!testsOnServer())
        QSKIP("a server book tells of its changes; a file is read when the window becomes active");
    MainWindowFixture f;
    // The listening starts beside the window, in a thread of its own.
    QVERIFY(f.env.services.bookChanges);
    QTRY_VERIFY_WITH_TIMEOUT(f.env.services.bookChanges->isListening(), 5000);
    QCOMPARE(f.window->txtCYIncome->text(), QStringLiteral("$0.0"));
    f.env.sql(QStringLiteral("INSERT INTO Income (TranDate, TranAmt, IncomeTran) VALUES "
                             "('2008-02-01', 20, -1)"));
    // It shows by itself; how soon depends on how busy the machine is.
    QTRY_COMPARE_WITH_TIMEOUT(f.window->txtCYIncome->text(), QStringLiteral("$20.00"), 10000);
}
