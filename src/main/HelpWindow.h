// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/HelpViewer.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QHelpEngine;
class QHelpSearchEngine;
class QTabWidget;

// Shows the pages of a help collection, loading them from the collection.
class HelpBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QHelpEngine* engine, QWidget* parent = nullptr);
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QHelpEngine* m_engine;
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

    QTabWidget* tabs = nullptr;
    HelpBrowser* browser = nullptr;

private:
    void showPage(const QUrl& url);
    void bringToFront();
    void nameSearchControls(QHelpSearchEngine* search);

    QString m_collectionFile;
    QHelpEngine* m_engine = nullptr;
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
