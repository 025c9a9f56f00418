// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Shows the program's help collection at one of its three tabs or at the
// topic of one window. The real viewer keeps one help window, owned by no
// other window; a test records what would be shown.
class HelpViewer {
public:
    enum class Tab { Contents, Index, Search };

    virtual ~HelpViewer() = default;
    virtual void show(const QString& collectionFile, Tab tab) = 0;
    // page: the topic's file within the collection, "mileage.html".
    virtual void showTopic(const QString& collectionFile, const QString& page) = 0;
};
