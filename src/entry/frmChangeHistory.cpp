// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmChangeHistory.h"

#include "common/FileDialogs.h"
#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "entry/ChangeHistory.h"
#include "entry/GridFilterBar.h"
#include "entry/GridView.h"
#include "entry/WrappingDelegate.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

// Shows the book's change history in a searchable grid and exports it as CSV. The constructor
// hands the query to GridWindow, places the grid, divides its width among the columns and then
// fills the window, with the export button in the footer. That order matters: the grid and
// filterBar pointers start out null, so columns can be set up only after placeGrid and the
// filter's hint only after fillWithSearchableGrid. The button leads to askAndExport, which asks
// for a path and leaves the writing to exportCsv.
frmChangeHistory::frmChangeHistory(Services& services, QWidget* parent)
    : GridWindow(
        services, ChangeHistory::query(*services.regional, services.databasePath()), parent)
{
    setObjectName(QStringLiteral("frmChangeHistory"));
    setWindowTitle(tr("Change History"));
    addHelpKey(this, services, QStringLiteral("closing.html"));
    placeGrid("dgHistory", {0, 0, 15000, 5000});
    // The short words take the room their language and the first lines need.
    using namespace ChangeHistory;
    // These columns must have their final widths before they are added up below.
    for (const Field field : {When, Who, Road, Table, Action, Amount})
        grid()->resizeColumnToContents(field);
    // Before and After share the rest of the width, and a long line wraps
    // in its row: the whole change shows.
    int used = grid()->verticalHeader()->width()
        + grid()->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    for (const Field field : {When, Who, Road, Table, Action, Amount})
        used += grid()->columnWidth(field);
    // At 15 twips to the pixel the grid is 1000 pixels wide and the least width is 160. With 600
    // used, each column gets 200; with 800 used, half the rest is only 100, so each gets 160 and
    // the columns together are wider than the grid.
    const int rest = std::max(Twips::toPixels(2400), (Twips::toPixels(15000) - used) / 2);
    for (const Field field : {Before, After})
        grid()->setColumnWidth(field, rest);
    // A scroll bar that came and went as rows wrap would change the room.
    grid()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Owned by the grid as its parent, since setting a delegate on a column does not pass
    // ownership. One delegate serves both columns.
    auto* wrapping = new WrappingDelegate(grid());
    for (const Field field : {Before, After})
        grid()->setItemDelegateForColumn(field, wrapping);
    grid()->setWordWrap(true);
    // Row heights follow the delegate's size hint, so a row grows with its longest wrapped text
    // and adjusts when a column's width changes.
    grid()->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    cmdExport = new QPushButton(tr("&Export CSV..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    connect(cmdExport, &QPushButton::clicked, this, &frmChangeHistory::askAndExport);
    fillWithSearchableGrid({15000, 5000}, cmdExport);
    filterBar->txtFind->setPlaceholderText(tr("who, how or what"));
}

// Neither asks nor tells the user anything; the caller gets the Result and must report a failure
// itself.
Result frmChangeHistory::exportCsv(const QString& path) const
{
    return ChangeHistory::writeCsv(*m_model, path, *m_services.regional, m_services.databasePath());
}

void frmChangeHistory::askAndExport()
{
    const QString path = FileDialogs::save(m_services, LastFolders::Kind::HistoryCsv, this,
        tr("Export the change history"), tr("Change history.csv"), tr("CSV files (*.csv)"));
    // An empty path means the chooser was cancelled, which is no failure: nothing is written,
    // logged or said.
    if (path.isEmpty())
        return;
    // A failure is both logged and shown with its description; a finished export passes without a
    // message.
    if (const Result written = exportCsv(path); written.isError()) {
        logFailure(logEntry(), "exporting the change history", written);
        m_services.prompts->message(
            tr("The change history was not exported.\n\n%1").arg(written.description),
            windowTitle(), Prompts::Icon::Warning);
    }
}
