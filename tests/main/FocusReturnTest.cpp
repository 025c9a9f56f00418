// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "entry/GridView.h"
#include "entry/GridWindows.h"
#include "import/StatementImport.h"
#include "main/frmMain.h"
#include "reports/ReportPreview.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

enum class Way { Escape, CloseBox, OwnButton };

// The button of the window's own that closes it, when it has one.
QPushButton* closingButton(QDialog& window)
{
    for (const char* name : {"cmdDone", "cmdOK", "cmdClose"}) {
        if (auto* button = window.findChild<QPushButton*>(QLatin1String(name)))
            return button;
    }
    for (auto* box : window.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel))
            return cancel;
    }
    for (auto* button : window.findChildren<QPushButton*>()) {
        if (button->text().remove(QLatin1Char('&')) == QStringLiteral("Close"))
            return button;
    }
    return nullptr;
}

// Every item of the main window's menus that opens a window, by its name.
const char* const windowItems[] = {"mmuImport", "mmuEnterMileage", "mmuEditTran", "mmuEditMiles",
    "mmuChangeHistory", "mmuSumRep", "mmuMonExRep", "mmuClosePeriod", "mmuYearEnd", "mmuEdtInc",
    "mmuEdtExp", "mmuBackup", "mmuRestore", "mmuChgTax", "mmuBookLocation", "mmuAbout"};

} // namespace

// After a window of the menus closes, however it is closed, what the user
// types next is the next entry's amount.
class FocusReturnTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theNextEntryStartsInTheAmountBox_data();
    void theNextEntryStartsInTheAmountBox();
    void aRefusedGridChangeLeavesTheFocusForTheNextEntry();
};

void FocusReturnTest::theNextEntryStartsInTheAmountBox_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("way");
    for (const char* item : windowItems) {
        QTest::addRow("%s by Esc", item) << item << int(Way::Escape);
        QTest::addRow("%s by its close box", item) << item << int(Way::CloseBox);
        QTest::addRow("%s by its own button", item) << item << int(Way::OwnButton);
    }
}

void FocusReturnTest::theNextEntryStartsInTheAmountBox()
{
    QFETCH(QString, item);
    QFETCH(int, way);
    MainWindowFixture f(true);
    // The reports in their real preview window.
    ReportPreviewViewer previews(f.env.services);
    f.env.services.reportViewer = &previews;
    // The import's window opens on a statement.
    f.env.files.answer(QStringLiteral(QUILLMARK_STATEMENTS_DIR "/day-first-debit-credit.csv"));
    // The user was somewhere else in the window before.
    f.window->txtDesc->setFocus();
    QTest::keyClicks(f.window->txtDesc, "half typed");

    QString opened;
    bool closed = false;
    f.env.opener.whileOpen = [&](QDialog& window) {
        if (!opened.isEmpty())
            return; // a window the first one opened closes at once
        opened = window.objectName();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget* focus = window.isAncestorOf(QApplication::focusWidget())
            ? QApplication::focusWidget()
            : &window;
        switch (Way(way)) {
        case Way::Escape:
            QTest::keyClick(focus, Qt::Key_Escape);
            break;
        case Way::CloseBox:
            window.close();
            break;
        case Way::OwnButton:
            if (QPushButton* button = closingButton(window))
                button->click();
            else
                window.close(); // none of its own: the close box is its way
            break;
        }
        closed = !window.isVisible();
    };
    QAction* action = f.window->menuBar()->findChild<QAction*>(item);
    QVERIFY(action);
    action->setVisible(true);
    action->trigger();
    QVERIFY2(!opened.isEmpty(), "no window opened");
    // The lists cannot be left by Esc, nor have a close box: only Done closes them.
    const bool onlyDone = opened == "frmIncome" || opened == "frmExpense";
    if (!onlyDone || Way(way) == Way::OwnButton)
        QVERIFY2(closed, qPrintable(opened + " did not close"));

    QTRY_COMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QVERIFY(f.window->txtAmt->hasSelectedText());
    QCOMPARE(f.window->txtAmt->selectedText(), f.window->txtAmt->text());
    // A plain letter opens no menu and reaches no other window.
    QTest::keyClicks(QApplication::focusWidget(), "e12.50");
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("e12.50"));
    QVERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void FocusReturnTest::aRefusedGridChangeLeavesTheFocusForTheNextEntry()
{
    MainWindowFixture f;
    f.env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, MileTran, Miles, "
              "Rate) VALUES ('Mileage', 'supplier trip', -50, '2008-01-20', -1, 100, 0.5)");
    const Result closed = Book(f.env.databasePath()).use([](Database& database) {
        return ClosingStore::close(database, QDate(2008, 1, 31), QString());
    });
    QVERIFY2(!closed.isError(), qPrintable(closed.description));
    f.env.opener.whileOpen = [&](QDialog& window) {
        auto& grid = static_cast<frmEditMiles&>(window);
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        GridView* view = grid.grid();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, 0));
        // Typing over the cell, as the user does.
        QTest::keyClicks(view, "trip to the bank");
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(view->isAncestorOf(editor));
        QTest::keyClick(editor, Qt::Key_Return); // refused: the period is closed
        QTRY_COMPARE(f.env.prompts.messages().size(), 1);
        QTest::keyClick(window.isAncestorOf(QApplication::focusWidget())
                ? QApplication::focusWidget()
                : &window,
            Qt::Key_Escape);
    };
    f.window->menu.mmuEditMiles->trigger();
    QVERIFY2(f.env.prompts.messages().value(0).contains("can no longer be recorded"),
        qPrintable(f.env.prompts.messages().join('\n')));
    QTRY_COMPARE(QApplication::focusWidget(), f.window->txtAmt);
    QTest::keyClicks(QApplication::focusWidget(), "Late receipt");
    QCOMPARE(f.window->txtAmt->text(), QStringLiteral("Late receipt"));
    QCOMPARE(f.env.column("SELECT \"Desc\" FROM Income"), QVariantList{"supplier trip"});
}

QTEST_MAIN(FocusReturnTest)
#include "FocusReturnTest.moc"
