// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/HelpViewer.h"
#include "data/HelpCollection.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeWidget;

// Shows the pages of a help collection, loading them from the collection.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(const HelpCollection& collection, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    const HelpCollection& m_collection;
};

// The help window: Contents, Index and Search beside the page shown.
class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(const QString& collectionFile);
    ~HelpWindow() override;

    void showTab(HelpViewer::Tab tab);
    // Shows one topic, "mileage.html", with the contents beside it.
    void showTopic(const QString& page);
    QString collectionFile() const { return m_collectionFile; }

    // True when the collection could be opened; otherwise the window says why.
    bool isReady() const { return m_ready; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    QTabWidget* tabs = nullptr;
    HelpBrowser* browser = nullptr;
    QTreeWidget* contents = nullptr;
    QLineEdit* indexFilter = nullptr;
    QListWidget* index = nullptr;
    QLineEdit* searchInput = nullptr;
    QLabel* searchCount = nullptr;
    QListWidget* searchResults = nullptr;

private:
    QWidget* contentsPage();
    QWidget* indexPage();
    QWidget* searchPage();
    void showPagesOf(QListWidget* list);
    void filterIndex(const QString& text);
    void search();
    void markTopic(const QUrl& shown);
    void showPage(const QString& page);
    void bringToFront();

    QString m_collectionFile;
    HelpCollection m_collection;
    bool m_ready = false;
};

// The real help viewer: one help window for the whole run, owned by no
// other window, shown again at the asked tab.
class HelpWindowViewer final : public HelpViewer {
public:
    ~HelpWindowViewer() override;
    void show(const QString& collectionFile, Tab tab) override;
    void showTopic(const QString& collectionFile, const QString& page) override;
    HelpWindow* window() const { return m_window; }

private:
    HelpWindow& windowFor(const QString& collectionFile);

    QPointer<HelpWindow> m_window;
};
