// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"

#include "common/KeyedStatusBar.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

// Brings up a started, active main window on a test environment and drives it with simulated
// clicks and keys. The constructor must settle the regional rules and the Type flags before the
// window is built and started; a window that does not start or become active ends the run through
// qFatal. After that, rowCount looks at the stored rows and prompt at the status bar.
MainWindowFixture::MainWindowFixture(bool salesTax, const QLocale& locale)
{
    env.regional = Regional(locale);
    env.sql(QStringLiteral("UPDATE Type SET Show = -1, \"With\" = ?"), {salesTax ? -1 : 0});
    window = std::make_unique<frmMain>(env.services);
    if (!window->startUp())
        qFatal("the main window did not start");
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window did not become active");
}

void MainWindowFixture::clickItem(QListWidget* list, const QString& text, Qt::MouseButton button)
{
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no item %s", qPrintable(text));
    // visualItemRect answers in viewport coordinates, so the click must go to the viewport and not
    // to the list itself.
    const QPoint centre = list->visualItemRect(found.constFirst()).center();
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, centre);
    // The choice is handled once the list has finished with the click.
    QCoreApplication::processEvents();
}

void MainWindowFixture::typeEntry(const QString& amount, const QString& description)
{
    window->txtAmt->setFocus();
    QTest::keyClicks(window->txtAmt, amount);
    QTest::keyClick(window->txtAmt, Qt::Key_Return);
    // Enter may move the focus, so the widget that has it is looked up again for each step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), description);
}

int MainWindowFixture::rowCount()
{
    return env.column(QStringLiteral("SELECT count(*) FROM Income")).constFirst().toInt();
}

QString MainWindowFixture::prompt() const
{
    return window->sbrMain->panelText(QStringLiteral("msg"));
}
