// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpWindow.h"

#include "common/CaptionName.h"
#include "common/Logging.h"

#include <QAction>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Opens a Qt help collection and shows its pages beside the contents, index and search tabs. The
// viewer finds or creates the single window; the window sets up the engine and tries the start
// page before it builds the tabs. A choice in any tab, or a topic asked for by name, ends in
// showPage, which sets the browser's source, and the browser then fetches the data from the engine
// through loadResource. If the collection cannot be used, m_ready stays false and the browser
// shows the reason instead.
QUrl topicUrl(const QString& page)
{
    return QUrl(QStringLiteral("qthelp://org.quillmark.help/doc/") + page);
}

} // namespace

HelpBrowser::HelpBrowser(QHelpEngine* engine, QWidget* parent)
    : QTextBrowser(parent)
    , m_engine(engine)
{
    setOpenExternalLinks(true);
}

// QTextBrowser calls this for the page and also for what the page refers to, such as images and
// style sheets, so qthelp addresses of either sort are read from the collection. The engine is
// null when the collection file is missing; everything then goes to the base class.
QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (m_engine && name.scheme() == QStringLiteral("qthelp"))
        return m_engine->fileData(name);
    return QTextBrowser::loadResource(type, name);
}

HelpWindow::HelpWindow(const QString& collectionFile)
    : m_collectionFile(collectionFile)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quillmark Help"));
    // Closing destroys the window, so it must be created with new, and whoever keeps a pointer to
    // it needs one that notices, as the QPointer in HelpWindowViewer does.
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

    QString problem;
    // Checked before the engine is made, because QHelpEngine creates a collection file that does
    // not exist, and an empty collection would hide the real problem.
    if (!QFileInfo(collectionFile).isFile()) {
        problem = tr("The file is missing.");
    } else {
        m_engine = new QHelpEngine(collectionFile, this);
        // Setting up can succeed although the pages themselves cannot be read, so the start page
        // is fetched as a trial; no data counts as failure.
        if (!m_engine->setupData())
            problem = m_engine->error();
        else if (m_engine->fileData(topicUrl(QStringLiteral("index.html"))).isEmpty())
            problem = tr("Its pages cannot be read: the help files are damaged or missing.");
    }
    m_ready = problem.isEmpty();
    if (!m_ready)
        qCWarning(logMain).noquote()
            << "help is not available from" << collectionFile << ":" << problem;
    // Created even without a working engine, since it also displays the failure text. It is the
    // second part of the splitter, so stretch factor 1 on index 1 gives it the extra width when
    // the window grows.
    browser = new HelpBrowser(m_engine, splitter);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setAccessibleName(tr("Help topic"));
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});

    if (!m_ready) {
        // The path and the problem are escaped because they are put into HTML, where a "<" or "&"
        // in them would be read as markup.
        browser->setHtml(tr("<h2>Help is not available.</h2><p>The help file <b>%1</b> "
                            "could not be opened.</p><p>%2</p><p>Please re-install "
                            "the program to restore it.</p>")
                             .arg(collectionFile.toHtmlEscaped(), problem.toHtmlEscaped()));
        // Empty tabs take the places of the real ones, so showTab finds the same positions in a
        // window that failed to open.
        for (const char* name : {QT_TR_NOOP("Contents"), QT_TR_NOOP("Index"), QT_TR_NOOP("Search")})
            tabs->addTab(new QWidget, tr(name));
        return;
    }

    QHelpContentWidget* contents = m_engine->contentWidget();
    contents->setAccessibleName(tr("Contents"));
    tabs->addTab(contents, tr("Contents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // The contents mark the topic shown, also once they are read in.
    const auto markTopic = [this, contents] {
        // A page that has no entry in the contents gives an invalid index, and the earlier mark is
        // then left alone.
        const QModelIndex topic = contents->indexOf(browser->source());
        if (topic.isValid())
            contents->setCurrentIndex(topic);
    };
    connect(browser, &QTextBrowser::sourceChanged, contents, markTopic);
    // The contents are built in the background, so the first page may be set before they exist.
    // Marking again here catches that case.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
        [contents, markTopic] {
            contents->expandAll();
            markTopic();
        });

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexFilter = new QLineEdit(indexPage);
    indexFilter->setObjectName(QStringLiteral("indexFilter"));
    indexFilter->setPlaceholderText(tr("Type a keyword"));
    indexFilter->setAccessibleName(indexFilter->placeholderText());
    QHelpIndexWidget* index = m_engine->indexWidget();
    index->setAccessibleName(tr("Index"));
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(index);
    tabs->addTab(indexPage, tr("Index"));
    connect(indexFilter, &QLineEdit::textChanged, index,
        [index](const QString& text) { index->filterIndices(text); });
    // Enter in the filter opens the current index entry. A keyword with one page arrives through
    // documentActivated, one with several through documentsActivated, where the first page is
    // taken without asking.
    connect(indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink& document) { showPage(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
        [this](const QList<QHelpLink>& documents) {
            if (!documents.isEmpty())
                showPage(documents.constFirst().url);
        });

    QHelpSearchEngine* search = m_engine->searchEngine();
    nameSearchControls(search);
    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget());
    tabs->addTab(searchPage, tr("Search"));
    // The query widget only announces that a search is wanted; this starts it, and the engine's
    // result widget shows what is found.
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
        [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
        &HelpWindow::showPage);
    // The full-text index is built in the background the first time.
    search->scheduleIndexDocumentation();

    // Comes after the connections above, so the start page is marked in the contents like any
    // other.
    showPage(topicUrl(QStringLiteral("index.html")));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::nameSearchControls(QHelpSearchEngine* search)
{
    // Qt's search widgets leave their text field and paging buttons unnamed
    // for a screen reader.
    QWidget* query = search->queryWidget();
    const auto caption = query->findChild<QLabel*>();
    const auto input = query->findChild<QLineEdit*>();
    if (caption && input)
        nameAfterCaption(input, caption);
    const QStringList pages{tr("First page of results"), tr("Previous page of results"),
        tr("Next page of results"), tr("Last page of results")};
    const QList<QToolButton*> buttons = search->resultWidget()->findChildren<QToolButton*>();
    // The names are given by position, so they rely on Qt creating the buttons in the order first,
    // previous, next, last. The smaller of the two sizes bounds the loop if their numbers differ.
    for (qsizetype i = 0; i < std::min(buttons.size(), pages.size()); ++i) {
        buttons.at(i)->setAccessibleName(pages.at(i));
        buttons.at(i)->setToolTip(pages.at(i));
    }
    if (auto* results = search->resultWidget()->findChild<QTextBrowser*>())
        results->setAccessibleName(tr("Search results"));
}

void HelpWindow::showPage(const QUrl& url)
{
    browser->setSource(url);
}

void HelpWindow::showTab(HelpViewer::Tab tab)
{
    // The enum value serves as the tab's position, so the order of the addTab calls in the
    // constructor must match HelpViewer::Tab.
    tabs->setCurrentIndex(static_cast<int>(tab));
    bringToFront();
}

void HelpWindow::showTopic(const QString& page)
{
    // Without a usable collection the page is not requested, which would replace the explanation
    // in the browser; the window still comes forward to show it.
    if (m_ready)
        showPage(topicUrl(page));
    tabs->setCurrentIndex(static_cast<int>(HelpViewer::Tab::Contents));
    bringToFront();
}

void HelpWindow::bringToFront()
{
    show();
    raise();
    activateWindow();
}

HelpWindowViewer::~HelpWindowViewer()
{
    // The window has no parent to delete it. If the user has closed it already, the QPointer is
    // null and the delete does nothing.
    delete m_window;
}

// A window on the same collection is used again. For another collection the old one is deleted
// first, which clears the QPointer, so the next test creates the new one. Use the reference at
// once and do not keep it, as closing the window destroys it.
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
