// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/HelpWindow.h"
#include "common/WindowOpener.h"
#include "support/Accessibility.h"

#include <QDialog>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchResult>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <memory>

// The help window over the help collection that the build makes.
class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function, and before each row of a test that has a _data
    // function, so no test sees files another has changed or damaged.
    void init();
    void opensAtEachTab();
    void searchFindsAWordOfOneTopic();
    void aMissingHelpFileIsExplainedInTheWindow();
    void aDamagedHelpFileIsExplainedInTheWindow_data();
    void aDamagedHelpFileIsExplainedInTheWindow();
    void theViewerKeepsOneWindow();
    void aWindowsTopicIsShown();
    void escAndCtrlWClose_data();
    void escAndCtrlWClose();
    void usableBesideAModalWindow();
    void everyControlHasAName();

private:
    // Replacing the pointer in init() deletes the previous folder with everything in it. The
    // windows are locals of the tests, so they are gone by then.
    std::unique_ptr<QTemporaryDir> m_folder;
    // Full path of the copied .qhc. The .qch lies beside it under the same base name, and both are
    // needed for the window to be ready.
    QString m_collection;
};

void HelpWindowTest::init()
{
    // A fresh copy for each test, so that the search index is written beside
    // it and not in the build.
    m_folder = std::make_unique<QTemporaryDir>();
    m_collection = m_folder->filePath("Quillmark.qhc");
    for (const char* name : {"Quillmark.qhc", "Quillmark.qch"}) {
        const QString target = m_folder->filePath(QLatin1String(name));
        // QFile::copy never overwrites, which is no hindrance in a folder just made. A failed
        // QVERIFY in init() also keeps the test itself from running.
        QVERIFY(
            QFile::copy(QStringLiteral(QUILLMARK_PROGRAM_DIR "/") + QLatin1String(name), target));
        // A copy takes over the permissions of its source. If the build's files are read-only, the
        // tests could not write to the copies without this.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void HelpWindowTest::opensAtEachTab()
{
    HelpWindow window(m_collection);
    QVERIFY(window.isReady());
    QCOMPARE(window.tabs->count(), 3);
    const QStringList names{"Contents", "Index", "Search"};
    // The numbers are cast straight to HelpViewer::Tab, so its values must run 0, 1, 2 in the
    // order of the names above.
    for (int tab = 0; tab < 3; ++tab) {
        window.showTab(HelpViewer::Tab(tab));
        QCOMPARE(window.tabs->tabText(window.tabs->currentIndex()), names[tab]);
        QVERIFY(window.isVisible());
    }
    QVERIFY(window.browser->toPlainText().contains("Quillmark keeps the books"));
}

void HelpWindowTest::searchFindsAWordOfOneTopic()
{
    HelpWindow window(m_collection);
    window.showTab(HelpViewer::Tab::Search);
    auto* engine = window.findChild<QHelpSearchEngine*>();
    QVERIFY(engine);
    // Nothing is searched for until the user asks.
    QCOMPARE(engine->searchResultCount(), 0);

    // The window has the full-text index built in the background.
    QSignalSpy started(engine, &QHelpSearchEngine::indexingStarted);
    QSignalSpy finished(engine, &QHelpSearchEngine::indexingFinished);
    // The first condition keeps 0 == 0 from passing before indexing has begun. Equal counts mean
    // that no run is still going: 1 started and 0 finished waits on, 2 and 2 passes.
    QTRY_VERIFY_WITH_TIMEOUT(started.count() > 0 && finished.count() == started.count(), 30000);
    // The spy must exist before search() is called, or a quick answer could go uncounted.
    QSignalSpy searched(engine, &QHelpSearchEngine::searchingFinished);
    engine->search("deduction");
    QVERIFY(searched.wait(30000));
    // Up to ten results are asked for, so a second topic with the word would make the size 2 and
    // fail the next check.
    const QList<QHelpSearchResult> results = engine->searchResults(0, 10);
    QCOMPARE(results.size(), 1);
    QVERIFY(results.constFirst().url().path().endsWith("report-mileage.html"));
}

void HelpWindowTest::aMissingHelpFileIsExplainedInTheWindow()
{
    // The folder "gone" is never made, so the path cannot exist.
    const QString missing = m_folder->filePath("gone/Quillmark.qhc");
    HelpWindow window(missing);
    QVERIFY(!window.isReady());
    window.showTab(HelpViewer::Tab::Index);
    QVERIFY(window.browser->toPlainText().contains("could not be opened"));
    QVERIFY(window.browser->toPlainText().contains(missing));
    // Trying to open the help must not leave a new file at the missing path.
    QVERIFY(!QFile::exists(missing));
}

void HelpWindowTest::aDamagedHelpFileIsExplainedInTheWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents"); // empty: the file removed
    // Help collections and their page files are SQLite databases, and 4096 times 'x' is not one.
    QTest::newRow("collection garbage") << "Quillmark.qhc" << QByteArray(4096, 'x');
    QTest::newRow("pages garbage") << "Quillmark.qch" << QByteArray(4096, 'x');
    QTest::newRow("pages missing") << "Quillmark.qch" << QByteArray();
}

void HelpWindowTest::aDamagedHelpFileIsExplainedInTheWindow()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFile damaged(m_folder->filePath(file));
    if (contents.isEmpty()) {
        QVERIFY(damaged.remove());
    } else {
        // WriteOnly truncates the file, so nothing of the real contents is left behind the
        // garbage.
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(contents);
        // Closing flushes the bytes to disk before the window reads the file.
        damaged.close();
    }
    HelpWindow window(m_collection);
    QVERIFY(!window.isReady());
    // No tab has been shown yet: the explanation is in the browser as soon as the window is
    // constructed.
    const QString shown = window.browser->toPlainText();
    QVERIFY2(shown.startsWith("Help is not available."), qPrintable(shown));
    // The collection's path is named even when the damaged file is the .qch.
    QVERIFY(shown.contains(m_collection));
}

void HelpWindowTest::theViewerKeepsOneWindow()
{
    HelpWindowViewer viewer;
    viewer.show(m_collection, HelpViewer::Tab::Contents);
    HelpWindow* first = viewer.window();
    viewer.show(m_collection, HelpViewer::Tab::Search);
    QCOMPARE(viewer.window(), first);
    QCOMPARE(first->tabs->currentIndex(), 2);
    QVERIFY(!first->parent()); // owned by no other window
}

void HelpWindowTest::aWindowsTopicIsShown()
{
    HelpWindowViewer viewer;
    // No show() comes first, so showTopic() has to open the window by itself.
    viewer.showTopic(m_collection, "mileage.html");
    QVERIFY(viewer.window()->isVisible());
    QVERIFY(viewer.window()->browser->source().path().endsWith("mileage.html"));
    QVERIFY(viewer.window()->browser->toPlainText().contains("Change To Default"));
    // The contents mark where the reader is.
    auto* contents = viewer.window()->findChild<QHelpContentWidget*>();
    // Retried while events run, because the contents are filled in the background and may lag
    // behind the page.
    QTRY_COMPARE(contents->currentIndex().data().toString(), QStringLiteral("Recording mileage"));
}

void HelpWindowTest::escAndCtrlWClose_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

void HelpWindowTest::escAndCtrlWClose()
{
    QFETCH(QKeyCombination, key);
    HelpWindowViewer viewer;
    viewer.show(m_collection, HelpViewer::Tab::Index);
    // A control gets the keyboard focus only in an active window, so this comes before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(viewer.window()));
    // Also while a text box of the window has the focus.
    auto* filter = viewer.window()->findChild<QLineEdit*>("indexFilter");
    filter->setFocus();
    QTest::keyClick(filter, key.key(), key.keyboardModifiers());
    // The viewer gives null once its window has closed. The check is repeated for a while rather
    // than made once.
    QTRY_VERIFY(!viewer.window());
}

void HelpWindowTest::usableBesideAModalWindow()
{
    HelpWindowViewer viewer;
    QWidget mainWindow;
    mainWindow.show();
    QDialog modal(&mainWindow);
    bool closedByKey = false;
    // showModal() blocks until the dialog closes, so the steps are queued first and run inside the
    // dialog's own event loop. The captured locals outlive them for the same reason.
    QTimer::singleShot(0, &modal, [&] {
        // F1 in the modal window opens the help; the user reads it and
        // closes it with the keyboard while the modal window stays open.
        viewer.showTopic(m_collection, "mileage.html");
        QWindow* help = viewer.window()->windowHandle();
        if (QTest::qWaitForWindowActive(help)) {
            QTest::keyClick(help, Qt::Key_Escape);
            // The result goes into a flag because a failing QVERIFY here would only leave the
            // lambda, skip the close below and keep showModal() blocked.
            closedByKey = viewer.window() == nullptr;
        }
        // Outside the if, so the dialog closes and the test ends even when the help window never
        // became active.
        modal.close();
    });
    WindowOpener().showModal(modal);
    QVERIFY(closedByKey);
}

void HelpWindowTest::everyControlHasAName()
{
    HelpWindowViewer viewer;
    viewer.show(m_collection, HelpViewer::Tab::Contents);
    for (int tab = 0; tab < 3; ++tab) {
        viewer.window()->tabs->setCurrentIndex(tab);
        const QStringList unnamed = unnamedControls(viewer.window());
        // The message lists all the unnamed controls of the tab, but the test stops at the first
        // tab that has one.
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
