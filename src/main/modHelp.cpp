// SPDX-License-Identifier: GPL-3.0-or-later
#include "modHelp.h"

#include "common/HelpViewer.h"
#include "common/Services.h"

// The kind has no effect: whatever value is passed, the path comes from the services alone.
QString modHelp::HelpFilePath(const Services& services, qint16 kind)
{
    Q_UNUSED(kind)
    return services.helpCollectionPath();
}

// This and the two commands below differ only in the tab they open. The help viewer is used
// without a null test, so services must hold one by then.
void modHelp::ShowHelpContents(const Services& services, qint16 kind)
{
    services.helpViewer->show(HelpFilePath(services, kind), HelpViewer::Tab::Contents);
}

void modHelp::ShowHelpIndex(const Services& services, qint16 kind)
{
    services.helpViewer->show(HelpFilePath(services, kind), HelpViewer::Tab::Index);
}

void modHelp::ShowHelpSearch(const Services& services, qint16 kind)
{
    services.helpViewer->show(HelpFilePath(services, kind), HelpViewer::Tab::Search);
}
