// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "common/CaptionName.h"
#include "common/Logging.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// loadResource tells help addresses by this scheme. It must stay the one topicUrl writes, or no
// topic would be read from the collection.
const QString helpScheme = QStringLiteral("qthelp");

// Puts the page below /doc/ under the help scheme. pageOf takes the same part off again, so a
// change to the path here has to be made there too.
QUrl topicUrl(const QString& page)
{
    return QUrl(QStringLiteral("qthelp://org.quillmark.help/doc/") + page);
}

// The page a help address shows: "mileage.html" of
// qthelp://org.quillmark.help/doc/mileage.html#top.
QString pageOf(const QUrl& url)
{
    // The path /doc/mileage.html splits at the slashes into an empty part, "doc" and
    // "mileage.html". Everything from part 2 on is kept, so a page in a subfolder keeps its
    // folder. The fragment does not belong to path() and drops out.
    return url.path().section(QLatin1Char('/'), 2);
}

// The item data that holds the page name, shared by the contents tree, the index and the search
// results.
const int pageRole = Qt::UserRole;

} // namespace

HelpBrowser::HelpBrowser(const HelpCollection& collection, QWidget* parent)
    : QTextBrowser(parent)
    , m_collection(collection)
{
    setOpenExternalLinks(true);
}

// QTextBrowser calls this for the page itself and for what the page refers to, such as pictures.
// Help addresses are answered from the collection whatever the type is; the others go to the base
// class.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() == helpScheme)
        return m_collection.fileData(pageOf(name));
    return QTextBrowser::loadResource(type, name);
}

// Builds a usable window even if the collection does not open: the browser then gives the reason
// and the three tabs stay empty. The tree, the lists and the input fields remain null in that
// case, so code that uses them has to check first.
HelpWindow::HelpWindow(const QString& collectionFile)
    : m_collectionFile(collectionFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quillmark Help"));
    // Closing destroys the window. HelpWindowViewer holds it by a QPointer, which turns null by
    // itself, and makes a new window at the next request.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 620);
    // Esc and Ctrl+W close the help, as they close a document window.
    auto* closeHelp = new QAction(this);
    closeHelp->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    addAction(closeHelp);
    connect(closeHelp, &QAction::triggered, this, &QWidget::close);

    auto* splitter = new QSplitter(this);
    tabs = new QTabWidget(splitter);
    tabs->setObjectName(QStringLiteral("tabs"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    // Loaded before the tabs are made, since contentsPage and indexPage read the topics and
    // keywords while they build.
    const Result loaded = m_collection.load(collectionFile);
    m_ready = !loaded.isError();
    if (!m_ready)
        qCWarning(logMain).noquote() << "help is not available:" << loaded.description;
    browser = new HelpBrowser(m_collection, splitter);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setAccessibleName(tr("Help topic"));
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});

    if (!m_ready) {
        // Both values go into one arg call, so a "%2" inside the file name is not taken for a
        // place marker. They are escaped because the text is HTML.
        browser->setHtml(
            tr("<h2>Help is not available.</h2><p>The help file <b>%1</b> "
               "could not be opened.</p><p>%2</p><p>Please re-install "
               "the program to restore it.</p>")
                .arg(collectionFile.toHtmlEscaped(), loaded.description.toHtmlEscaped()));
        for (const char* name : {QT_TR_NOOP("Contents"), QT_TR_NOOP("Index"), QT_TR_NOOP("Search")})
            tabs->addTab(new QWidget, tr(name));
        return;
    }
    tabs->addTab(contentsPage(), tr("Contents"));
    tabs->addTab(indexPage(), tr("Index"));
    tabs->addTab(searchPage(), tr("Search"));
    // Connected after contentsPage has made the tree that markTopic walks, and before the first
    // page, so that index.html gets its mark too.
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::markTopic);
    showPage(QStringLiteral("index.html"));
}

HelpWindow::~HelpWindow() = default;

// Builds the tree from a flat list in which each topic carries its depth. The list parents holds
// the path from the top down to the last item added; cut to the depth of the next topic, it ends
// with that topic's parent.
QWidget* HelpWindow::contentsPage()
{
    contents = new QTreeWidget;
    contents->setObjectName(QStringLiteral("contents"));
    contents->setAccessibleName(tr("Contents"));
    contents->setHeaderHidden(true);
    QList<QTreeWidgetItem*> parents;
    for (const HelpCollection::Topic& topic : m_collection.contents()) {
        // For depths 0, 1, 1, 2 the list is cut to 0, 1, 1 and 2 entries: the third topic joins
        // the first, and the fourth joins the third. A topic that skips a level, say depth 3 right
        // after depth 0, finds one entry and becomes its child.
        parents.resize(std::min<qsizetype>(topic.depth, parents.size()));
        auto* item = parents.isEmpty() ? new QTreeWidgetItem(contents)
                                       : new QTreeWidgetItem(parents.constLast());
        item->setText(0, topic.title);
        item->setData(0, pageRole, topic.page);
        parents.append(item);
    }
    contents->expandAll();
    connect(contents, &QTreeWidget::itemActivated, this,
        [this](QTreeWidgetItem* item) { showPage(item->data(0, pageRole).toString()); });
    connect(contents, &QTreeWidget::itemClicked, this,
        [this](QTreeWidgetItem* item) { showPage(item->data(0, pageRole).toString()); });
    return contents;
}

QWidget* HelpWindow::indexPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    indexFilter = new QLineEdit(page);
    indexFilter->setObjectName(QStringLiteral("indexFilter"));
    indexFilter->setPlaceholderText(tr("Type a keyword"));
    indexFilter->setAccessibleName(indexFilter->placeholderText());
    index = new QListWidget(page);
    index->setObjectName(QStringLiteral("index"));
    index->setAccessibleName(tr("Index"));
    for (const HelpCollection::Keyword& keyword : m_collection.keywords()) {
        auto* item = new QListWidgetItem(keyword.name, index);
        item->setData(pageRole, keyword.page);
    }
    layout->addWidget(indexFilter);
    layout->addWidget(index);
    connect(indexFilter, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    // Enter in the filter opens the keyword marked; the arrows move the mark.
    connect(indexFilter, &QLineEdit::returnPressed, this, [this] {
        if (QListWidgetItem* item = index->currentItem(); item && !item->isHidden())
            showPage(item->data(pageRole).toString());
    });
    indexFilter->installEventFilter(this);
    showPagesOf(index);
    return page;
}

QWidget* HelpWindow::searchPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* caption = new QLabel(tr("Search for:"), page);
    searchInput = new QLineEdit(page);
    searchInput->setObjectName(QStringLiteral("searchInput"));
    caption->setBuddy(searchInput);
    nameAfterCaption(searchInput, caption);
    auto* searchButton = new QPushButton(tr("Search"), page);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    auto* row = new QHBoxLayout;
    row->addWidget(searchInput, 1);
    row->addWidget(searchButton);
    searchCount = new QLabel(page);
    searchCount->setObjectName(QStringLiteral("searchCount"));
    searchCount->setWordWrap(true);
    searchResults = new QListWidget(page);
    searchResults->setObjectName(QStringLiteral("searchResults"));
    searchResults->setAccessibleName(tr("Search results"));
    searchResults->setWordWrap(true);
    searchResults->setSpacing(3); // each page found apart from the next
    layout->addWidget(caption);
    layout->addLayout(row);
    layout->addWidget(searchCount);
    layout->addWidget(searchResults, 1);
    connect(searchInput, &QLineEdit::returnPressed, this, &HelpWindow::search);
    connect(searchButton, &QPushButton::clicked, this, &HelpWindow::search);
    showPagesOf(searchResults);
    return page;
}

void HelpWindow::showPagesOf(QListWidget* list)
{
    // A click, or Enter on the item marked, shows its page.
    const auto show = [this](QListWidgetItem* item) { showPage(item->data(pageRole).toString()); };
    connect(list, &QListWidget::itemActivated, this, show);
    connect(list, &QListWidget::itemClicked, this, show);
}

// Hides rows instead of removing them, so the order stays. An empty text is contained in every
// keyword: all rows show and the first one is marked.
void HelpWindow::filterIndex(const QString& text)
{
    // The keywords that begin with the text first, as a book's index reads.
    QListWidgetItem* first = nullptr;
    // The first keyword that contains the text anywhere, marked when none begins with it. With
    // "car" typed and "Used car" listed before "Car wash", the mark still goes to "Car wash".
    QListWidgetItem* containing = nullptr;
    for (int row = 0; row < index->count(); ++row) {
        QListWidgetItem* item = index->item(row);
        const bool shown = item->text().contains(text, Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first && item->text().startsWith(text, Qt::CaseInsensitive))
            first = item;
        if (shown && !containing)
            containing = item;
    }
    // Null when nothing matches, which clears the mark; Enter in the filter then does nothing.
    index->setCurrentItem(first ? first : containing);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Up and Down in the index's filter move the mark through the keywords
    // shown, so that the hands stay on the keyboard.
    if (watched != indexFilter || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const int step = key == Qt::Key_Down ? 1 : -1;
    // Hidden rows are stepped over, and at either end the mark stays where it is. With no mark
    // currentRow() is -1, so Down starts at row 0 and Up finds nothing.
    for (int row = index->currentRow() + step; row >= 0 && row < index->count(); row += step) {
        if (!index->item(row)->isHidden()) {
            index->setCurrentRow(row);
            break;
        }
    }
    return true;
}

void HelpWindow::search()
{
    searchResults->clear();
    const QString query = searchInput->text().trimmed();
    if (query.isEmpty()) {
        searchCount->clear();
        return;
    }
    const QList<HelpCollection::Hit> hits = m_collection.search(query);
    for (const HelpCollection::Hit& hit : hits) {
        auto* item
            = new QListWidgetItem(hit.title + QLatin1Char('\n') + hit.excerpt, searchResults);
        item->setData(pageRole, hit.page);
        item->setToolTip(hit.excerpt);
    }
    searchCount->setText(hits.isEmpty() ? tr("No topic holds these words.")
                                        : tr("Topics found: %1").arg(hits.size()));
    if (!hits.isEmpty())
        searchResults->setCurrentRow(0);
}

// Marks the first item of the contents whose page is the one shown. Setting the current item emits
// neither itemClicked nor itemActivated, so showPage is not called again from here. A page missing
// from the contents leaves the mark as it was.
void HelpWindow::markTopic(const QUrl& shown)
{
    // The browser tells the new address before source() has it.
    const QString page = pageOf(shown);
    for (QTreeWidgetItemIterator it(contents); *it; ++it) {
        if ((*it)->data(0, pageRole).toString() == page) {
            contents->setCurrentItem(*it);
            return;
        }
    }
}

void HelpWindow::showPage(const QString& page)
{
    browser->setSource(topicUrl(page));
}

// Selects the tab by the number of the enum value, so the addTab calls in the constructor must
// keep the order of HelpViewer::Tab, in the branch without a collection as well.
void HelpWindow::showTab(HelpViewer::Tab tab)
{
    tabs->setCurrentIndex(static_cast<int>(tab));
    bringToFront();
    // The index and the search are ready for typing at once.
    if (tab == HelpViewer::Tab::Index && indexFilter)
        indexFilter->setFocus();
    else if (tab == HelpViewer::Tab::Search && searchInput)
        searchInput->setFocus();
}

void HelpWindow::showTopic(const QString& page)
{
    if (m_ready)
        showPage(page);
    tabs->setCurrentIndex(static_cast<int>(HelpViewer::Tab::Contents));
    bringToFront();
}

void HelpWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
}

// The window has no parent to delete it. If it was closed earlier the pointer is already null, and
// deleting null does nothing.
HelpWindowViewer::~HelpWindowViewer()
{
    delete m_window;
}

// Gives back the open window if it shows the same collection, otherwise a new one. Deleting the
// old window sets m_window to null, so the second test then creates its successor.
HelpWindow& HelpWindowViewer::windowFor(const QString& collectionFile)
{
    if (m_window && m_window->collectionFile() != collectionFile)
        delete m_window;
    if (!m_window)
        m_window = new HelpWindow(collectionFile);
    return *m_window;
}

void HelpWindowViewer::show(const QString& collectionFile, Tab tab)
{
    windowFor(collectionFile).showTab(tab);
}

void HelpWindowViewer::showTopic(const QString& collectionFile, const QString& page)
{
    windowFor(collectionFile).showTopic(page);
}
