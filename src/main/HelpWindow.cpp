#include "HelpWindow.h"

#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

HelpBrowser::HelpBrowser(QHelpEngine* engine, QWidget* parent)
    : QTextBrowser(parent)
    , m_engine(engine)
{
    setOpenExternalLinks(true);
}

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
    setWindowTitle(QStringLiteral("Quillmark Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 620);

    auto* splitter = new QSplitter(this);
    tabs = new QTabWidget(splitter);
    tabs->setObjectName(QStringLiteral("tabs"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    if (QFileInfo::exists(collectionFile)) {
        m_engine = new QHelpEngine(collectionFile, this);
        m_ready = m_engine->setupData();
    }
    browser = new HelpBrowser(m_engine, splitter);
    browser->setObjectName(QStringLiteral("browser"));
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});

    if (!m_ready) {
        const QString problem
            = m_engine ? m_engine->error() : QStringLiteral("The file is missing.");
        browser->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file <b>%1</b> "
                                        "could not be opened.</p><p>%2</p><p>Please re-install "
                                        "the program to restore it.</p>")
                             .arg(collectionFile.toHtmlEscaped(), problem.toHtmlEscaped()));
        for (const char* name : {"Contents", "Index", "Search"})
            tabs->addTab(new QWidget, QLatin1String(name));
        return;
    }

    QHelpContentWidget* contents = m_engine->contentWidget();
    tabs->addTab(contents, QStringLiteral("Contents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
        &QTreeView::expandAll);

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    auto* indexFilter = new QLineEdit(indexPage);
    indexFilter->setObjectName(QStringLiteral("indexFilter"));
    indexFilter->setPlaceholderText(QStringLiteral("Type a keyword"));
    QHelpIndexWidget* index = m_engine->indexWidget();
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(index);
    tabs->addTab(indexPage, QStringLiteral("Index"));
    connect(indexFilter, &QLineEdit::textChanged, index,
        [index](const QString& text) { index->filterIndices(text); });
    connect(indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink& document) { showPage(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
        [this](const QList<QHelpLink>& documents) {
            if (!documents.isEmpty())
                showPage(documents.constFirst().url);
        });

    QHelpSearchEngine* search = m_engine->searchEngine();
    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(search->queryWidget());
    searchLayout->addWidget(search->resultWidget());
    tabs->addTab(searchPage, QStringLiteral("Search"));
    connect(search->queryWidget(), &QHelpSearchQueryWidget::search, search,
        [search] { search->search(search->queryWidget()->searchInput()); });
    connect(search->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
        &HelpWindow::showPage);
    // The full-text index is built in the background the first time.
    search->scheduleIndexDocumentation();

    showPage(QUrl(QStringLiteral("qthelp://org.quillmark.help/doc/index.html")));
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showPage(const QUrl& url)
{
    browser->setSource(url);
}

void HelpWindow::showTab(HelpViewer::Tab tab)
{
    tabs->setCurrentIndex(static_cast<int>(tab));
    show();
    raise();
    activateWindow();
}

HelpWindowViewer::~HelpWindowViewer()
{
    delete m_window;
}

void HelpWindowViewer::show(const QString& collectionFile, Tab tab)
{
    if (m_window && m_window->collectionFile() != collectionFile)
        delete m_window;
    if (!m_window)
        m_window = new HelpWindow(collectionFile);
    m_window->showTab(tab);
}
