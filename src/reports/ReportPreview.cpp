// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportPreview.h"

#include "common/FileDialogs.h"
#include "common/HelpKey.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "common/WindowOpener.h"
#include "reports/ReportDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

// Shows a report one page at a time and sends it to the printer or to files. Buttons and zoom all
// lead to showPage, which lays out as far as the wanted page, draws it into an image and starts a
// timer while the report is unfinished; layOutMore then goes on in short slices until the number
// of pages is known. Saving and exporting pass through finished, which reports a failure or
// redraws the page. The window owns the report but only refers to the services, which must outlive
// it and hold a prompts object.
ReportPreview::ReportPreview(
    std::unique_ptr<ReportDocument> report, const Services& services, QWidget* parent)
    : QDialog(parent)
    , m_report(std::move(report))
    , m_services(services)
    , m_prompts(*services.prompts)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("%1 - Quillmark").arg(m_report->title()));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(820, 900);
    addHelpKey(this, services, QStringLiteral("reports.html"));
    // Set before the first page is shown, since another paper means a new layout. Without a usable
    // default printer the report keeps the paper it has.
    if (const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
        !printer.isNull() && printer.defaultPageSize().isValid())
        m_report->setPaper(printer.defaultPageSize());

    auto* bar = new QHBoxLayout;
    const auto button = [&](const QString& text, auto slot) {
        auto* b = new QPushButton(text, this);
        // Push buttons in a dialog are auto-default, so Enter would otherwise press one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button(QStringLiteral("|<"), [this] { showPage(0); });
    // The page is not checked here or in the other paging buttons: showPage brings an index
    // outside the report back to a page it has.
    m_previous = button(QStringLiteral("<"), [this] { showPage(m_page - 1); });
    pageNumber = new QLabel(this);
    pageNumber->setObjectName(QStringLiteral("pageNumber"));
    bar->addWidget(pageNumber);
    m_next = button(QStringLiteral(">"), [this] { showPage(m_page + 1); });
    // Asking for the last page lays out all the rest at once, which can take a while on a long
    // report.
    button(QStringLiteral(">|"), [this] { showPage(m_report->pageCount() - 1); });
    zoom = new QComboBox(this);
    zoom->setObjectName(QStringLiteral("zoom"));
    zoom->setAccessibleName(tr("Zoom"));
    for (int percent : {50, 75, 100, 125, 150, 200})
        zoom->addItem(QStringLiteral("%1%").arg(percent), percent);
    zoom->setCurrentIndex(2);
    // Connected only after the items and the 100% choice are in place: filling the box changes its
    // index, and showPage needs the page view and the timer, which are made further down.
    connect(zoom, &QComboBox::currentIndexChanged, this, [this] { showPage(m_page); });
    bar->addWidget(zoom);
    bar->addStretch();
    button(tr("&Print..."), [this] { print(); });
    button(tr("Save as P&DF..."), [this] {
        const QString path = askFile(tr("Save as PDF"), QStringLiteral("PDF (*.pdf)"),
            QStringLiteral(".pdf"), LastFolders::Kind::ReportPdf);
        if (!path.isEmpty())
            savePdf(path);
    });
    button(tr("E&xport CSV..."), [this] {
        const QString path = askFile(tr("Export CSV"), QStringLiteral("CSV (*.csv)"),
            QStringLiteral(".csv"), LastFolders::Kind::ReportCsv);
        if (!path.isEmpty())
            exportCsv(path);
    });
    button(tr("Export &Spreadsheet (.xlsx)..."), [this] {
        const QString path = askFile(tr("Export Spreadsheet"), tr("Spreadsheet (*.xlsx)"),
            QStringLiteral(".xlsx"), LastFolders::Kind::ReportXlsx);
        if (!path.isEmpty())
            exportXlsx(path);
    });
    button(tr("&Close"), [this] { accept(); });

    pageView = new QLabel;
    pageView->setObjectName(QStringLiteral("pageView"));
    pageView->setAccessibleName(tr("Report page"));
    pageView->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    // The scroll area takes ownership of pageView here, which is why the label was made without a
    // parent.
    m_scroll->setWidget(pageView);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll);
    m_layOut = new QTimer(this);
    m_layOut->setSingleShot(true);
    connect(m_layOut, &QTimer::timeout, this, &ReportPreview::layOutMore);
    // Comes last because showPage uses the zoom, the buttons, the page view and the timer.
    showPage(0);
}

// Lays out page after page for about 30 ms, then returns to the event loop so that clicks and
// scrolling are handled between slices. The time is checked between pages, so one slow page can
// take longer.
void ReportPreview::layOutMore()
{
    QElapsedTimer spent;
    spent.start();
    // Page indexes start at 0, so the number of pages laid out is the index of the next one.
    while (!m_report->isComplete() && spent.elapsed() < 30)
        m_report->layOut(m_report->pagesLaidOut());
    if (m_report->isComplete())
        showPage(m_page); // the footer and the page number now say "of N"
    else
        m_layOut->start(0);
}

// Defined here, where ReportDocument is a complete type; the header only declares it, and the
// unique_ptr could not delete it there.
ReportPreview::~ReportPreview() = default;

// Sets m_page to the page really shown. Index 12 of a five-page report makes layOut return false
// after laying out all five, and min(12, 4) gives the last page; a negative index gives page 0.
void ReportPreview::showPage(int index)
{
    if (index < 0 || !m_report->layOut(index))
        index = std::max(0, std::min(index, m_report->pagesLaidOut() - 1));
    m_page = index;
    // Pixels per point: at 100% on a 96 dpi screen 96 / 72 = 1.33, so a Letter page of 612 by 792
    // points becomes 816 by 1056 pixels.
    const double scale = zoom->currentData().toInt() / 100.0 * logicalDpiX() / 72.0;
    const QSizeF size = m_report->pageSize() * scale;
    QImage image(size.toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    m_report->paint(painter, m_page);
    painter.end();
    pageView->setPixmap(QPixmap::fromImage(image));
    const bool known = m_report->isComplete();
    pageNumber->setText(known ? tr("Page %1 of %2").arg(m_page + 1).arg(m_report->pagesLaidOut())
                              : tr("Page %1").arg(m_page + 1));
    m_previous->setEnabled(m_page > 0);
    // While the end is unknown the next page stays on offer; if there is none, showPage stays on
    // the last page and the button goes grey.
    m_next->setEnabled(!known || m_page + 1 < m_report->pagesLaidOut());
    if (!known && !m_layOut->isActive())
        m_layOut->start(0);
}

// Suggests the title and period as the file name. An empty path means that no file was chosen, and
// callers then do nothing.
QString ReportPreview::askFile(
    const QString& caption, const QString& filter, const QString& suffix, LastFolders::Kind kind)
{
    QString name = m_report->title();
    if (!m_report->period().isEmpty())
        name += QLatin1Char(' ') + m_report->period();
    QString path = FileDialogs::save(m_services, kind, this, caption, name + suffix, filter);
    // A name typed without the suffix gets it; "Report.PDF" keeps its own because case is ignored.
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

bool ReportPreview::finished(const Result& written)
{
    if (written.isError()) {
        m_prompts.message(written.description, tr("Quillmark Reports"), Prompts::Icon::Warning);
        return false;
    }
    // Writing a PDF lays out the whole report, so the page and its number are drawn again, now
    // with the total.
    showPage(m_page);
    return true;
}

bool ReportPreview::savePdf(const QString& path)
{
    return finished(m_report->writePdf(path));
}

bool ReportPreview::exportCsv(const QString& path)
{
    // writeCsv lists the rows file before the sums file, so with two entries index 0 is the rows.
    QStringList written;
    if (!finished(m_report->writeCsv(path, &written)))
        return false;
    // The sums go into a second file beside the rows: the user is told where.
    if (written.size() > 1)
        m_prompts.message(tr("The rows were saved in %1 and the totals in %2.")
                              .arg(QDir::toNativeSeparators(written.at(0)),
                                  QDir::toNativeSeparators(written.at(1))),
            tr("Quillmark Reports"), Prompts::Icon::Information);
    return true;
}

bool ReportPreview::exportXlsx(const QString& path)
{
    return finished(m_report->writeXlsx(path));
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(m_report->paper());
    // Makes the paper's corner the origin instead of the printable area's, as the zero margins do
    // for the PDF.
    printer.setFullPage(true);
    printer.setDocName(m_report->title());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, m_report->pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Paper chosen in the dialog lays the report out for that paper.
    m_report->setPaper(printer.pageLayout().pageSize());
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_prompts.message(tr("The report could not be printed."), tr("Quillmark Reports"),
            Prompts::Icon::Warning);
        return;
    }
    const double scale = printer.resolution() / 72.0;
    painter.scale(scale, scale);
    // The dialog counts pages from 1 and gives 0 when no range was chosen. Pages 2 to 4 become
    // indexes 1 to 3.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    // Counted again because the paper chosen may have changed the number of pages; a last page
    // beyond the new end is cut back to it.
    const int pages = m_report->pageCount();
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pages) - 1 : pages - 1;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        m_report->paint(painter, page);
    }
    painter.end();
    // The paper may have changed, so the page is drawn again, or the last one if the report is now
    // shorter.
    showPage(m_page);
}

// The preview lives on the stack and takes the report with it, so showModal must not return before
// the window is closed.
void ReportPreviewViewer::show(std::unique_ptr<ReportDocument> report)
{
    ReportPreview preview(std::move(report), m_services, QApplication::activeWindow());
    m_services.opener->showModal(preview);
}
