// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/frmAbout.h"
#include "data/BookLocation.h"
#include "main/frmMain.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The options window: what it shows, what it stores and when, and what
// closing it does to the main window.
namespace {

// As the main window does when it opens the options window.
void followStoredOptions(frmAbout& about, frmMain& main)
{
    // Both windows live in the test's thread, so the slot runs inside the emit. A test can
    // therefore look at the main window as soon as accept() returns.
    QObject::connect(&about, &frmAbout::optionsStored, &main, &frmMain::applySalesTax);
}

} // namespace

// A test that needs certain stored options writes them to Type before it makes the windows,
// because the options window fills its controls from the table while it is constructed. It then
// works the controls, closes the window, and compares both the table and the main window. The
// tests pin down two moments of storing: Show and With go to the table at the click, the period
// only at closing.
class frmAboutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void showsTheVersionAndTheContactLinks();
    void theContactLineKeepsItsWordsApart();
    void namesTheRealBook();
    void closingWithoutAChangeStoresThePeriodAndAppliesTheStoredMode();
    void selectsTheStoredPeriod_data();
    void selectsTheStoredPeriod();
    void withoutTaxHidesTheSalesTaxControlsAndKeepsTheCaption();
    void withTaxAndQuarterlyShowTheQuarterlyReport();
    void escapeAndTheCloseBoxStoreLikeOk_data();
    void escapeAndTheCloseBoxStoreLikeOk();
    void loadingStoresNothing();
    void theCheckBoxStoresShowAtOnce();
    void aTypeTableWithoutARow();

private:
    // The flags of one Type row, where -1 stands for yes and 0 for no. The rows are built by
    // position, so the members must keep the order in which storedRow selects and setRow binds.
    struct Row {
        int show, with, monthly, qrtly, biAnn, ann;
    };
    static Row storedRow(TestEnvironment& env);
    static void setRow(TestEnvironment& env, const Row& row);
};

// Joins the six columns into one text so that a single column carries them all, then splits it
// again: "-1,-1,0,0,-1,0" becomes with tax, shown and bi-annual. None of the columns may be NULL,
// since || would then make the whole text NULL.
frmAboutTest::Row frmAboutTest::storedRow(TestEnvironment& env)
{
    // With is an SQL keyword, so the column's name has to stand in quotes.
    const QVariantList values = env.column(
        "SELECT Show || ',' || \"With\" || ',' || Monthly || ',' || Qrtly || ',' || BiAnn || ',' "
        "|| Ann FROM Type ORDER BY ID LIMIT 1");
    // Without a row each flag is 1, which is neither of the stored values -1 and 0, so a
    // comparison with either of them fails.
    if (values.isEmpty())
        return {1, 1, 1, 1, 1, 1};
    const QStringList parts = values.constFirst().toString().split(',');
    return {parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt(),
        parts[4].toInt(), parts[5].toInt()};
}

void frmAboutTest::setRow(TestEnvironment& env, const Row& row)
{
    // There is no WHERE, so every row gets these values; an empty table stays empty.
    env.sql("UPDATE Type SET Show = ?, \"With\" = ?, Monthly = ?, Qrtly = ?, BiAnn = ?, Ann = ?",
        {row.show, row.with, row.monthly, row.qrtly, row.biAnn, row.ann});
}

void frmAboutTest::showsTheVersionAndTheContactLinks()
{
    TestEnvironment env;
    frmMain main(env.services);
    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    QCOMPARE(about.windowTitle(), QStringLiteral("Quillmark"));
    QCOMPARE(about.lblVersion->text(), QStringLiteral("Version 2.1.0"));
    QVERIFY(about.hlSupport->text().contains("mailto:"));
    // With this set the label opens the address itself; otherwise a click would only emit
    // linkActivated.
    QVERIFY(about.hlSupport->openExternalLinks());
    QVERIFY(about.hlWeb->text().contains("https://"));
    QVERIFY(!about.imgLogo->pixmap().isNull());
    QCOMPARE(about.optShow->text(), QStringLiteral("Don't show this message."));
    QCOMPARE(about.fmSelect->title(), QStringLiteral("Program Selection"));
    QCOMPARE(about.frmType->title(), QStringLiteral("Tax Type"));
    // The default button is the one Enter presses, which the "enter" case further down relies on.
    QVERIFY(about.cmdOK->isDefault());
}

// Whatever the fonts' widths, each part of the contact line ends before the
// next begins, and the line ends inside the window.
void frmAboutTest::theContactLineKeepsItsWordsApart()
{
    TestEnvironment env;
    frmMain main(env.services);
    frmAbout about(env.services, &main);
    // The order is from left to right, because each label is compared with the one before it.
    const QList<QLabel*> line{about.Label1, about.hlSupport, about.Label2, about.hlWeb};
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QLabel* before = line.at(i - 1);
        // The size hint is the width the text needs in the present font, whatever width the label
        // was given. A label at 10 that needs 50 ends at 60, so the next must begin at 61 or
        // later.
        QVERIFY2(before->x() + before->sizeHint().width() < line.at(i)->x(),
            qPrintable(before->objectName()));
    }
    // A label narrower than its hint would cut off the address.
    QVERIFY(about.hlSupport->width() >= about.hlSupport->sizeHint().width());
    QVERIFY(about.hlWeb->x() + about.hlWeb->sizeHint().width() <= about.width());
}

void frmAboutTest::namesTheRealBook()
{
    // The book file's folder; on the test server (a run of its own), the
    // server book's database, server, port and user.
    TestEnvironment env;
    frmMain main(env.services);
    frmAbout about(env.services, &main);
    const std::optional<ServerBook> server = BookLocation::server(env.services.serverBook);
    // Each arg() call fills the lowest places left: the first takes %1 and %2 together, then the
    // port goes to %3 and the user to %4.
    QCOMPARE(about.lblBooks->text(),
        server ? QStringLiteral("Your books are kept in the database %1 on the server %2, port %3, "
                                "as user %4.")
                     .arg(server->database, server->host)
                     .arg(server->port)
                     .arg(server->user)
               : QStringLiteral("Your books are kept in:\n%1")
                     .arg(QDir::toNativeSeparators(env.services.booksFolder())));
    // The expected text above relies on booksFolder(); this compares with the environment's own
    // folder, so a wrong answer from booksFolder() is noticed too.
    QVERIFY(about.lblBooks->text().contains(
        server ? server->database : QDir::toNativeSeparators(env.folder())));
}

void frmAboutTest::closingWithoutAChangeStoresThePeriodAndAppliesTheStoredMode()
{
    TestEnvironment env;
    // Shown, with tax, and bi-annual as the only period.
    setRow(env, {-1, -1, 0, 0, -1, 0});
    frmMain main(env.services);
    QCOMPARE(main.Tax, YesNo::No); // the window has not started yet
    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    about.accept();

    const Row row = storedRow(env);
    QCOMPARE(QList<int>({row.monthly, row.qrtly, row.biAnn, row.ann}), QList<int>({0, 0, -1, 0}));
    QCOMPARE(main.Tax, YesNo::Yes);
    // The main window is never shown here, so isVisible() would be false for its children in any
    // case. isHidden() tells whether the control itself was hidden.
    QVERIFY(!main.fmTaxes->isHidden());
    QVERIFY(main.menu.mmuMonExRep->isVisible());
    QCOMPARE(main.menu.mmuMonExRep->text(), QStringLiteral("Bi-Annual Sales Tax Report"));
}

void frmAboutTest::selectsTheStoredPeriod_data()
{
    QTest::addColumn<QList<int>>("stored"); // Monthly, Qrtly, BiAnn, Ann
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QList<int>>("afterClosing");
    // With no period stored the window falls back to monthly, and closing writes that choice:
    // 0,0,0,0 becomes -1,0,0,0.
    QTest::newRow("none") << QList<int>{0, 0, 0, 0} << "optMonthly" << QList<int>{-1, 0, 0, 0};
    // When two periods are set, annual wins over quarterly, and closing clears the other, so one
    // period is left.
    QTest::newRow("quarterly and annual")
        << QList<int>{0, -1, 0, -1} << "optAnnual" << QList<int>{0, 0, 0, -1};
    QTest::newRow("bi-annual") << QList<int>{0, 0, -1, 0} << "optBi" << QList<int>{0, 0, -1, 0};
}

void frmAboutTest::selectsTheStoredPeriod()
{
    QFETCH(QList<int>, stored);
    QFETCH(QString, selected);
    QFETCH(QList<int>, afterClosing);
    TestEnvironment env;
    // Show and With are 0 in each case, which is why the second With button is checked and the
    // check box is clear below.
    setRow(env, {0, 0, stored[0], stored[1], stored[2], stored[3]});
    frmMain main(env.services);
    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    // The button is looked up by its object name, so the names in the data must match those names
    // exactly.
    QVERIFY(about.findChild<QRadioButton*>(selected)->isChecked());
    QVERIFY(about.optWith[1]->isChecked());
    QVERIFY(!about.optShow->isChecked());
    about.accept();
    const Row row = storedRow(env);
    QCOMPARE(QList<int>({row.monthly, row.qrtly, row.biAnn, row.ann}), afterClosing);
}

void frmAboutTest::withoutTaxHidesTheSalesTaxControlsAndKeepsTheCaption()
{
    TestEnvironment env;
    // With tax and quarterly, so startUp() has a caption to set that closing without tax must then
    // leave alone.
    setRow(env, {-1, -1, 0, -1, 0, 0});
    frmMain main(env.services);
    QVERIFY(main.startUp());
    QCOMPARE(main.menu.mmuMonExRep->text(), QStringLiteral("Quarterly Sales Tax Report"));

    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    QVERIFY(about.optWith[0]->isChecked());
    // The first button means with tax, the second without.
    QTest::mouseClick(about.optWith[1], Qt::LeftButton);
    QCOMPARE(storedRow(env).with, 0); // stored at once
    QCOMPARE(main.Tax, YesNo::Yes); // the main window changes only on closing
    about.accept();

    QCOMPARE(main.Tax, YesNo::No);
    QVERIFY(main.fmTaxes->isHidden());
    QVERIFY(!main.menu.mmuMonExRep->isVisible());
    QCOMPARE(main.menu.mmuMonExRep->text(), QStringLiteral("Quarterly Sales Tax Report"));
}

void frmAboutTest::withTaxAndQuarterlyShowTheQuarterlyReport()
{
    TestEnvironment env;
    // Without tax and monthly: both choices are changed below, and each is stored at its own
    // moment.
    setRow(env, {-1, 0, -1, 0, 0, 0});
    frmMain main(env.services);
    QVERIFY(main.startUp());
    QVERIFY(main.fmTaxes->isHidden());

    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    QTest::mouseClick(about.optWith[0], Qt::LeftButton);
    QTest::mouseClick(about.optQuarterly, Qt::LeftButton);
    QCOMPARE(storedRow(env).qrtly, 0); // the period waits for the closing
    about.accept();

    QCOMPARE(main.Tax, YesNo::Yes);
    QVERIFY(!main.fmTaxes->isHidden());
    QVERIFY(main.menu.mmuMonExRep->isVisible());
    QCOMPARE(main.menu.mmuMonExRep->text(), QStringLiteral("Quarterly Sales Tax Report"));
    QCOMPARE(storedRow(env).qrtly, -1);
    // Storing the new period must also clear the old one, or two would be set at the next opening.
    QCOMPARE(storedRow(env).monthly, 0);
}

void frmAboutTest::escapeAndTheCloseBoxStoreLikeOk_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close box") << "close";
    QTest::newRow("Enter") << "enter";
}

void frmAboutTest::escapeAndTheCloseBoxStoreLikeOk()
{
    QFETCH(QString, how);
    TestEnvironment env;
    setRow(env, {-1, -1, -1, 0, 0, 0});
    frmMain main(env.services);
    // The opener calls this with the window that the menu entry opens. No connection is made here
    // by hand, so the caption at the end also shows that the main window listens by itself.
    env.opener.whileOpen = [&how](QDialog& window) {
        auto& about = static_cast<frmAbout&>(window);
        QTest::mouseClick(about.optAnnual, Qt::LeftButton);
        if (how == "esc")
            QTest::keyClick(&about, Qt::Key_Escape);
        else if (how == "enter")
            QTest::keyClick(&about, Qt::Key_Return);
        else
            about.close();
        // Each of the three ways must really have closed the window, not just stored the choice.
        QVERIFY(!about.isVisible());
    };
    main.menu.mmuChgTax->trigger();
    // The cast above takes the window to be frmAbout; this confirms it.
    QCOMPARE(env.opener.opened, QStringList{"frmAbout"});
    QCOMPARE(storedRow(env).ann, -1);
    QCOMPARE(storedRow(env).monthly, 0);
    QCOMPARE(main.menu.mmuMonExRep->text(), QStringLiteral("Annual Sales Tax Report"));
}

void frmAboutTest::loadingStoresNothing()
{
    TestEnvironment env;
    setRow(env, {-1, -1, 0, 0, 0, -1});
    // While the trigger stands, an UPDATE that changes a row of Type is aborted. Setting the
    // buttons to the stored values must not pass for a click by the user and write them back.
    env.sql("CREATE TRIGGER watch BEFORE UPDATE ON Type BEGIN SELECT RAISE(ABORT, 'written'); END");
    frmMain main(env.services);
    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    QVERIFY(about.optShow->isChecked());
    QVERIFY(about.optWith[0]->isChecked());
    QVERIFY(about.optAnnual->isChecked());
    env.sql("DROP TRIGGER watch");
    QCOMPARE(storedRow(env).show, -1);
}

void frmAboutTest::theCheckBoxStoresShowAtOnce()
{
    TestEnvironment env;
    frmMain main(env.services);
    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    // The first click stores -1 and the second 0, so a new book starts with the box clear.
    QTest::mouseClick(about.optShow, Qt::LeftButton);
    QCOMPARE(storedRow(env).show, -1);
    QTest::mouseClick(about.optShow, Qt::LeftButton);
    QCOMPARE(storedRow(env).show, 0);
}

void frmAboutTest::aTypeTableWithoutARow()
{
    TestEnvironment env;
    // The main window and the options window must both manage without a row to read.
    env.sql("DELETE FROM Type");
    frmMain main(env.services);
    frmAbout about(env.services, &main);
    followStoredOptions(about, main);
    // Nothing can be read, so every test counts as satisfied.
    QVERIFY(about.optWith[0]->isChecked());
    QVERIFY(about.optShow->isChecked());
    QVERIFY(about.optMonthly->isChecked());

    QTest::mouseClick(about.optWith[1], Qt::LeftButton);
    // Choosing a With button does not add the missing row.
    QVERIFY(env.column("SELECT count(*) FROM Type").constFirst().toInt() == 0);

    // The first click on the check box adds the row, with only Show set.
    QTest::mouseClick(about.optShow, Qt::LeftButton);
    // The box was checked for want of a row, so the click clears it and Show is stored as 0.
    QCOMPARE(env.column("SELECT Show || ',' || \"With\" || ',' || Monthly FROM Type"),
        QVariantList{QStringLiteral("0,0,0")});
    // The row is taken away again so that closing, too, meets an empty table.
    env.sql("DELETE FROM Type");

    about.accept();
    QVERIFY(env.column("SELECT count(*) FROM Type").constFirst().toInt() == 0);
    // The click on the second With button was stored nowhere. The main window reads the table,
    // finds no row, and so takes tax as wanted.
    QCOMPARE(main.Tax, YesNo::Yes);
    // By the same rule the caption is the annual one, although the options window had monthly
    // checked.
    QCOMPARE(main.menu.mmuMonExRep->text(), QStringLiteral("Annual Sales Tax Report"));
}

// The tests make widgets, so they need the QApplication this macro creates.
QTEST_MAIN(frmAboutTest)
#include "frmAboutTest.moc"
