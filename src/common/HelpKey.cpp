// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpKey.h"

#include "common/HelpViewer.h"
#include "common/Services.h"

#include <QShortcut>
#include <QWidget>

// Ties F1 to a shortcut owned by the window. The services are held by reference and must outlive
// it; the page is copied.
void addHelpKey(QWidget* window, const Services& services, const QString& page)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    QObject::connect(key, &QShortcut::activated, window,
        [&services, page] { services.helpViewer->showTopic(services.helpCollectionPath(), page); });
}
