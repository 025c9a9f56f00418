// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/HelpWindow.h"
#include "common/WindowOpener.h"
#include "support/Accessibility.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <memory>

// The help window over the help collection that the build makes.
class HelpWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void opensAtEachTab();
    void searchFindsAWordOfOneTopic();
    void searchWantsEveryWord_data();
    void searchWantsEveryWord();
    void theIndexLeadsToItsTopic();
    void theContentsLeadToTheirTopic();
    void aCollectionThatCannotBeWrittenIsRead();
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
    // Assigning a new folder in init() deletes the previous one with its files, so a path taken
    // from one test means nothing in the next.
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_collection;
};

// Qt Test calls the slot of this name before each test function and again before each of its data
// rows. Damage done for one row is therefore gone when the next row starts.
void HelpWindowTest::init()
{
    // A fresh copy for each test, which a test may damage.
    m_folder = std::make_unique<QTemporaryDir>();
    m_collection = m_folder->filePath("Quillmark.qhc");
    // The two files go side by side. The tests pass on only the path of the first, and the pages
    // are then looked for in the same folder.
    for (const char* name : {"Quillmark.qhc", "Quillmark.qch"}) {
        const QString target = m_folder->filePath(QLatin1String(name));
        QVERIFY(
            QFile::copy(QStringLiteral(QUILLMARK_PROGRAM_DIR "/") + QLatin1String(name), target));
        // A copy takes over the permissions of its source, which may be read-only. Without write
        // permission the damage tests could not open the file for writing.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
}

void HelpWindowTest::opensAtEachTab()
{
    HelpWindow window(m_collection);
    QVERIFY(window.isReady());
    QCOMPARE(window.tabs->count(), 3);
    const QStringList names{"Contents", "Index", "Search"};
    // The number of a tab is cast straight to the enum, so the enum's order, the order of the tabs
    // and the order of the names here have to agree: 0 is Contents, 1 Index, 2 Search.
    for (int tab = 0; tab < 3; ++tab) {
        window.showTab(HelpViewer::Tab(tab));
        QCOMPARE(window.tabs->tabText(window.tabs->currentIndex()), names[tab]);
        QVERIFY(window.isVisible());
    }
    // No topic was asked for, so this text comes from the page the window shows by itself.
    QVERIFY(window.browser->toPlainText().contains("Quillmark keeps the books"));
}

void HelpWindowTest::searchFindsAWordOfOneTopic()
{
    HelpWindow window(m_collection);
    window.showTab(HelpViewer::Tab::Search);
    // A widget has the application's focus only while its window is active, so the focus cannot be
    // compared before this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), window.searchInput);
    // Nothing is searched for until the user asks.
    QCOMPARE(window.searchResults->count(), 0);
    QTest::keyClicks(window.searchInput, "Deduction");
    QCOMPARE(window.searchResults->count(), 0);
    QTest::keyClick(window.searchInput, Qt::Key_Return);
    QCOMPARE(window.searchResults->count(), 1);
    QCOMPARE(window.searchCount->text(), QStringLiteral("Topics found: 1"));
    QListWidgetItem* found = window.searchResults->item(0);
    // An entry of the list is the topic's title, a line break and then the excerpt. The query had
    // a capital D and the excerpt is checked for a small one, so case must not matter.
    QVERIFY2(found->text().startsWith("Total Mileage\n"), qPrintable(found->text()));
    QVERIFY(found->text().contains("deduction"));
    // No row is chosen before Return is pressed, so the search itself must leave its hit ready to
    // open.
    QTest::keyClick(window.searchResults, Qt::Key_Return);
    QVERIFY(window.browser->source().path().endsWith("/report-mileage.html"));

    window.searchInput->setText("zebra crossing");
    QTest::keyClick(window.searchInput, Qt::Key_Return);
    // A search without hits has to clear the earlier hit, not leave it standing beside the new
    // message.
    QCOMPARE(window.searchResults->count(), 0);
    QCOMPARE(window.searchCount->text(), QStringLiteral("No topic holds these words."));
}

void HelpWindowTest::searchWantsEveryWord_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first"); // the best page; empty: none found
    QTest::addColumn<bool>("alone"); // the only page found
    QTest::addColumn<QString>("shown"); // in the first page's excerpt
    // A word finds the words it begins; the page named by it comes first;
    // the excerpt is of the paragraph with the most words, not the heading.
    QTest::newRow("beginning") << "receipt pdf" << "receipts.html" << false << "PDF";
    QTest::newRow("two words, one page")
        << "vehicle deduction" << "report-mileage.html" << true << "vehicle deduction";
    // The test above finds one topic for "deduction" alone, so no hits here means that the second
    // word is required as well.
    QTest::newRow("one word nowhere") << "deduction zebra" << "" << false << "";
    // The spaces and the comma must fall away and the case be ignored. The excerpt is checked
    // without its first letter because the comparison is case-sensitive and the page may have
    // either "Mileage" or "mileage".
    QTest::newRow("case and marks") << "  MILEAGE, " << "mileage.html" << false << "ileage";
    // A query without a single letter must find nothing, although no word in it is missing from
    // any page.
    QTest::newRow("no word") << " ,.- " << "" << false << "";
}

void HelpWindowTest::searchWantsEveryWord()
{
    QFETCH(QString, query);
    QFETCH(QString, first);
    QFETCH(bool, alone);
    QFETCH(QString, shown);
    HelpCollection help;
    // An empty description means that loading succeeded. Comparing the text, not a flag, prints
    // the reason when it fails.
    QCOMPARE(help.load(m_collection).description, QString());
    const QList<HelpCollection::Hit> hits = help.search(query);
    if (first.isEmpty()) {
        QCOMPARE(hits.size(), 0);
        return;
    }
    QVERIFY(!hits.isEmpty());
    QCOMPARE(hits.constFirst().page, first);
    // This works in both directions: with alone false, a single hit fails too, so at least two
    // pages must be found.
    QCOMPARE(hits.size() == 1, alone);
    QVERIFY2(hits.constFirst().excerpt.contains(shown), qPrintable(hits.constFirst().excerpt));
    QVERIFY(hits.constFirst().excerpt != hits.constFirst().title);
}

void HelpWindowTest::theIndexLeadsToItsTopic()
{
    // Typing, Return and Down all go to the filter box here, never to the list. The box has to
    // pass on the choice and the movement while it keeps the focus.
    HelpWindow window(m_collection);
    window.showTab(HelpViewer::Tab::Index);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(window.index->count() > 20);
    // The keywords that begin with what is typed are marked first; the
    // filter takes the typing at once.
    QCOMPARE(QApplication::focusWidget(), window.indexFilter);
    QTest::keyClicks(QApplication::focusWidget(), "close");
    QCOMPARE(window.index->currentItem()->text(), QStringLiteral("Close Period"));
    // Hiding goes by the text anywhere in a keyword, marking by its beginning. A keyword with
    // "close" in its middle stays visible but does not take the mark from "Close Period".
    for (int row = 0; row < window.index->count(); ++row) {
        const QListWidgetItem* item = window.index->item(row);
        QCOMPARE(item->isHidden(), !item->text().contains("close", Qt::CaseInsensitive));
    }
    QTest::keyClick(window.indexFilter, Qt::Key_Return);
    QVERIFY(window.browser->source().path().endsWith("/closing.html"));
    // Opening a topic from the index also moves the mark in the contents, which lie on another
    // tab.
    QCOMPARE(window.contents->currentItem()->text(0),
        QStringLiteral("Closing a period and the change history"));

    // Down moves the mark to the next keyword shown.
    window.indexFilter->setText("re");
    const QListWidgetItem* marked = window.index->currentItem();
    QTest::keyClick(window.indexFilter, Qt::Key_Down);
    QVERIFY(window.index->currentItem() != marked);
    QVERIFY(!window.index->currentItem()->isHidden());
    window.indexFilter->setText("no such keyword");
    // With all keywords hidden there must be no current item. A mark left on a hidden one would
    // let Return open a topic the user cannot see.
    QVERIFY(!window.index->currentItem());
    QTest::keyClick(window.indexFilter, Qt::Key_Return); // nothing to open
    QVERIFY(window.browser->source().path().endsWith("/closing.html"));
}

void HelpWindowTest::theContentsLeadToTheirTopic()
{
    HelpWindow window(m_collection);
    window.showTab(HelpViewer::Tab::Contents);
    QTreeWidgetItem* top = window.contents->topLevelItem(0);
    QCOMPARE(window.contents->topLevelItemCount(), 1);
    QCOMPARE(top->text(0), QStringLiteral("Quillmark Help"));
    QVERIFY(top->childCount() > 15);
    // The year reports hold their four reports.
    const QList<QTreeWidgetItem*> reports
        = window.contents->findItems("Year reports", Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.constFirst()->childCount(), 4);
    // Children count from zero, so this is the third of the four reports. Reordering them in the
    // help contents means changing this number.
    QTreeWidgetItem* mileage = reports.constFirst()->child(2);
    QCOMPARE(mileage->text(0), QStringLiteral("Total Mileage"));
    window.contents->setCurrentItem(mileage);
    QTest::keyClick(window.contents, Qt::Key_Return);
    QVERIFY(window.browser->source().path().endsWith("/report-mileage.html"));
    // The address alone would also change for a page that failed to load, so its text is checked
    // too.
    QVERIFY(window.browser->toPlainText().contains("deduction"));
    // Its style sheet comes from the collection too.
    QVERIFY(!window.browser
                 ->loadResource(QTextDocument::StyleSheetResource,
                     QUrl("qthelp://org.quillmark.help/doc/style.css"))
                 .toByteArray()
                 .isEmpty());
}

void HelpWindowTest::aCollectionThatCannotBeWrittenIsRead()
{
    // As installed in Program Files or /usr: the help only reads.
    for (const char* name : {"Quillmark.qhc", "Quillmark.qch"})
        QFile::setPermissions(m_folder->filePath(QLatin1String(name)), QFile::ReadOwner);
    // The inner block destroys the window before the time is compared, so anything written while
    // closing would be noticed as well.
    const QDateTime before = QFileInfo(m_collection).lastModified();
    {
        HelpWindow window(m_collection);
        QVERIFY(window.isReady());
        window.searchInput->setText("backup");
        QTest::keyClick(window.searchInput, Qt::Key_Return);
        QVERIFY(window.searchResults->count() > 0);
    }
    QCOMPARE(QFileInfo(m_collection).lastModified(), before);
    // The folder itself can still be written to, so the count shows that no extra file, hidden or
    // not, was left beside the two copies.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void HelpWindowTest::aMissingHelpFileIsExplainedInTheWindow()
{
    const QString missing = m_folder->filePath("gone/Quillmark.qhc");
    HelpWindow window(missing);
    QVERIFY(!window.isReady());
    window.showTab(HelpViewer::Tab::Index);
    QVERIFY(window.browser->toPlainText().contains("could not be opened"));
    QVERIFY(window.browser->toPlainText().contains(missing));
    // A collection is an SQLite database, and opening one that does not exist can create an empty
    // file. None may appear here.
    QVERIFY(!QFile::exists(missing));
}

void HelpWindowTest::aDamagedHelpFileIsExplainedInTheWindow_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents"); // empty: the file removed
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
        // Opening for writing only empties the file first, so nothing of the old contents follows
        // the 4096 new bytes. Closing it puts them on disk before the window reads them.
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(contents);
        damaged.close();
    }
    HelpWindow window(m_collection);
    QVERIFY(!window.isReady());
    // No tab or topic is asked for, so the explanation must be there as soon as the window is
    // made. It names the collection even when the pages are what is damaged.
    const QString shown = window.browser->toPlainText();
    QVERIFY2(shown.startsWith("Help is not available."), qPrintable(shown));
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
    viewer.showTopic(m_collection, "mileage.html");
    QVERIFY(viewer.window()->isVisible());
    QVERIFY(viewer.window()->browser->source().path().endsWith("mileage.html"));
    QVERIFY(viewer.window()->browser->toPlainText().contains("Change To Default"));
    // The contents mark where the reader is.
    QCOMPARE(
        viewer.window()->contents->currentItem()->text(0), QStringLiteral("Recording mileage"));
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
    QVERIFY(QTest::qWaitForWindowActive(viewer.window()));
    // Also while a text box of the window has the focus.
    QLineEdit* filter = viewer.window()->indexFilter;
    filter->setFocus();
    QTest::keyClick(filter, key.key(), key.keyboardModifiers());
    // The viewer must forget its window once it closes. After that the filter pointer is no longer
    // valid and must not be used.
    QTRY_VERIFY(!viewer.window());
}

void HelpWindowTest::usableBesideAModalWindow()
{
    HelpWindowViewer viewer;
    QWidget mainWindow;
    mainWindow.show();
    // Declared after its parent, the dialog is destroyed first. The other way round, the parent
    // would try to delete an object that lives on the stack.
    QDialog modal(&mainWindow);
    bool closedByKey = false;
    // showModal() does not return until the dialog closes, so the steps are queued beforehand and
    // run inside the dialog's own event loop.
    QTimer::singleShot(0, &modal, [&] {
        // F1 in the modal window opens the help; the user reads it and
        // closes it with the keyboard while the modal window stays open.
        viewer.showTopic(m_collection, "mileage.html");
        // The key goes to the native window, not to a widget, and so travels like real input. Qt
        // drops such keys for a window that a modal one blocks, which is the case to rule out.
        QWindow* help = viewer.window()->windowHandle();
        if (QTest::qWaitForWindowActive(help)) {
            QTest::keyClick(help, Qt::Key_Escape);
            closedByKey = viewer.window() == nullptr;
        }
        // The dialog is closed even if the help never became active; otherwise showModal() would
        // wait forever. closedByKey then stays false and the test fails.
        modal.close();
    });
    WindowOpener().showModal(modal);
    QVERIFY(closedByKey);
}

void HelpWindowTest::everyControlHasAName()
{
    HelpWindowViewer viewer;
    viewer.show(m_collection, HelpViewer::Tab::Contents);
    // Each tab is made current before the check, so that its controls are on show while they are
    // examined.
    for (int tab = 0; tab < 3; ++tab) {
        viewer.window()->tabs->setCurrentIndex(tab);
        const QStringList unnamed = unnamedControls(viewer.window());
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
    }
}

// The generated main function creates the QApplication before the test object, as widgets require.
QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
