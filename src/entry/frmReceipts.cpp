// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmReceipts.h"

#include "common/FileDialogs.h"
#include "common/HelpKey.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowPlacement.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "entry/ReceiptAttaching.h"
#include "entry/ReceiptFile.h"
#include "entry/ReceiptPages.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shows a transaction's receipts in a dialog and lets the user attach, save, open and remove them.
// readList fills m_receipts and the list widget row for row, then showChosen reads the chosen
// receipt's bytes from the book and sends them to the image page, to the PDF page or to a problem
// text. PDF pages arrive later, through signals of ReceiptPages, so a drawing is cancelled before
// another receipt is shown. Drawing a PDF and opening elsewhere both work from a file copy in
// m_folder, which lives as long as the window.
enum Page { ImagePage, ProblemPage, PdfPage };

// No receipt is a picture larger than this; one that is would take the
// window's memory to show.
constexpr qint64 largestPixels = 100'000'000;

// The %1 is left for the caller, who fills it with a reason that reads on after the colon and ends
// with its own full stop.
QString cannotBeShown()
{
    return frmReceipts::tr("This receipt cannot be shown: %1\n\nIt can still be saved elsewhere "
                           "with Save As.");
}

} // namespace

// The order matters at the end: the list's signal, openExternally and the layout are in place
// before readList, which already shows the first receipt and may start drawing a PDF.
frmReceipts::frmReceipts(
    Services& services, qint64 transaction, const QString& described, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_transaction(transaction)
{
    setObjectName(QStringLiteral("frmReceipts"));
    setWindowTitle(tr("Receipts: %1").arg(described));
    addHelpKey(this, services, QStringLiteral("receipts.html"));

    lstReceipts = new QListWidget(this);
    lstReceipts->setObjectName(QStringLiteral("lstReceipts"));
    lstReceipts->setAccessibleName(tr("Receipts of the transaction"));
    lstReceipts->setFixedWidth(220);

    stkShown = new QStackedWidget(this);
    auto* imageArea = new QScrollArea(stkShown);
    imageArea->setAlignment(Qt::AlignCenter);
    imgReceipt = new QLabel(imageArea);
    imgReceipt->setObjectName(QStringLiteral("imgReceipt"));
    imgReceipt->setAlignment(Qt::AlignCenter);
    imageArea->setWidget(imgReceipt);
    imageArea->setWidgetResizable(true);
    lblProblem = new QLabel(stkShown);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setAlignment(Qt::AlignCenter);
    lblProblem->setWordWrap(true);
    lblProblem->setMargin(24);
    // The three pages go in at the enum's values, 0, 1 and 2, in rising order. insertWidget
    // appends when an index is past the end, so another order here would make the enum name the
    // wrong pages.
    stkShown->insertWidget(ImagePage, imageArea);
    stkShown->insertWidget(ProblemPage, lblProblem);
    pdfReceipt = new QScrollArea(stkShown);
    pdfReceipt->setObjectName(QStringLiteral("pdfReceipt"));
    pdfReceipt->setWidgetResizable(true);
    auto* pageHolder = new QWidget(pdfReceipt);
    m_pageList = new QVBoxLayout(pageHolder);
    m_pageList->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pdfReceipt->setWidget(pageHolder);
    stkShown->insertWidget(PdfPage, pdfReceipt);
    pages = new ReceiptPages(this);
    connect(
        pages, &ReceiptPages::pageDrawn, this, [this](int, const QImage& page) { addPage(page); });
    connect(pages, &ReceiptPages::finished, this, &frmReceipts::pdfDrawn);
    lblAbout = new QLabel(this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));

    const auto button = [this](const QString& caption, const char* name, const QString& tip) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QLatin1String(name));
        made->setToolTip(tip);
        // A push button in a dialog is auto-default unless told otherwise, and would take over
        // Enter when it has the focus. Only Close is to be the default.
        made->setAutoDefault(false);
        return made;
    };
    cmdAttach = button(tr("&Attach..."), "cmdAttach",
        tr("Keeps more files (PDF, JPEG or PNG) as receipts of this transaction."));
    cmdSave = button(tr("&Save As..."), "cmdSave", tr("Saves the receipt as a file elsewhere."));
    cmdOpen = button(tr("&Open Elsewhere"), "cmdOpen",
        tr("Opens a copy of the receipt in the desktop's own viewer, to print it for example."));
    cmdRemove = button(
        tr("&Remove..."), "cmdRemove", tr("Removes the receipt from the book, after a question."));
    cmdCancelDrawing = button(tr("&Cancel Drawing"), "cmdCancelDrawing",
        tr("Stops drawing the receipt's pages; it can still be saved or opened elsewhere."));
    cmdCancelDrawing->hide();
    cmdClose = button(tr("Close"), "cmdClose", QString());
    cmdClose->setDefault(true);
    connect(cmdAttach, &QPushButton::clicked, this, &frmReceipts::attach);
    connect(cmdSave, &QPushButton::clicked, this, &frmReceipts::saveAs);
    connect(cmdOpen, &QPushButton::clicked, this, &frmReceipts::openElsewhere);
    connect(cmdRemove, &QPushButton::clicked, this, &frmReceipts::remove);
    // The reason is handed to pdfDrawn here, so a cancelled drawing ends the same way as one that
    // failed: pages already drawn stay, with the reason below them.
    connect(cmdCancelDrawing, &QPushButton::clicked, this, [this] {
        pages->cancel();
        pdfDrawn(tr("its drawing was cancelled."));
    });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstReceipts, &QListWidget::currentRowChanged, this, &frmReceipts::showChosen);

    // A public member rather than a direct call, so the owner can put another opener in its place.
    // It returns whether the file was opened.
    openExternally = [](const QUrl& file) { return QDesktopServices::openUrl(file); };

    auto* shown = new QHBoxLayout;
    shown->addWidget(lstReceipts);
    shown->addWidget(stkShown, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* each : {cmdAttach, cmdSave, cmdOpen, cmdRemove, cmdCancelDrawing})
        buttons->addWidget(each);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(shown, 1);
    layout->addWidget(lblAbout);
    layout->addLayout(buttons);
    resize(820, 640);
    centreOnScreen(this);
    // The pages are drawn as wide as the window shows them.
    layout->activate();
    readList();
}

// Points into m_receipts, so the result is good only until readList replaces that list. It is null
// when no row is chosen, which is row -1 in an empty list.
const ReceiptStore::Receipt* frmReceipts::chosen() const
{
    const int row = lstReceipts->currentRow();
    return row >= 0 && row < m_receipts.size() ? &m_receipts.at(row) : nullptr;
}

void frmReceipts::readList(bool showNewest)
{
    QList<ReceiptStore::Receipt> receipts;
    const Result read = Book(m_services.databasePath()).use([&](Database& database) {
        return ReceiptStore::list(database, m_transaction, receipts);
    });
    if (read.isError())
        m_services.prompts->message(
            tr("The receipts could not be read.\n\n%1").arg(read.description),
            Prompts::programTitle(), Prompts::Icon::Warning);
    // Clearing and filling the list would emit currentRowChanged and show receipts halfway
    // through. With the signals blocked, showChosen runs once, by the call at the end, when
    // m_receipts and the rows match again.
    const QSignalBlocker quiet(lstReceipts);
    m_receipts = receipts;
    lstReceipts->clear();
    for (const ReceiptStore::Receipt& receipt : std::as_const(m_receipts))
        lstReceipts->addItem(receipt.name);
    // The last row is taken as the newest, which relies on the order ReceiptStore::list gives. Of
    // three receipts, row 2 is chosen after attaching and row 0 otherwise.
    if (!m_receipts.isEmpty())
        lstReceipts->setCurrentRow(showNewest ? lstReceipts->count() - 1 : 0);
    showChosen();
}

// A read that fails puts its reason on the problem page here, so callers have nothing to report
// and just return on false.
bool frmReceipts::readChosen(QByteArray& bytes)
{
    const ReceiptStore::Receipt* receipt = chosen();
    if (!receipt)
        return false;
    const Result read = Book(m_services.databasePath()).use([&](Database& database) {
        return ReceiptStore::bytes(database, receipt->id, bytes);
    });
    if (read.isError()) {
        showProblem(tr("The receipt could not be read.\n\n%1").arg(read.description));
        return false;
    }
    return true;
}

void frmReceipts::showChosen()
{
    const ReceiptStore::Receipt* receipt = chosen();
    for (QPushButton* each : {cmdSave, cmdOpen, cmdRemove})
        each->setEnabled(receipt != nullptr);
    // A drawing still running belongs to the receipt shown before. It is stopped first, or its
    // pages would be added under the new one.
    pages->cancel();
    cmdCancelDrawing->hide();
    // An empty m_image makes scaleImage do nothing, so resizing the window while a PDF or a
    // problem is shown does not bring the last picture back.
    m_image = {};
    imgReceipt->clear();
    if (!receipt) {
        lblAbout->clear();
        showProblem(tr("This transaction has no receipt yet. Attach one, or drop a file on the "
                       "transaction's row in Edit Transactions."));
        return;
    }
    lblAbout->setText(tr("%1: %2, %3")
                          .arg(receipt->name, ReceiptFile::kindName(receipt->type),
                              ReceiptFile::sizeText(receipt->size, m_services.regional->locale())));
    QByteArray bytes;
    if (!readChosen(bytes))
        return;
    if (receipt->type == QStringLiteral("application/pdf"))
        return showPdf(bytes);
    // Its size first, from its header: a picture bomb is never decoded.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QSize size = QImageReader(&buffer).size();
    // The product is taken in 64 bits because two int sides can overflow: 60000 × 60000 is
    // 3,600,000,000. A picture of 10000 × 10000 is exactly at the limit and is still shown. When
    // the header gives no size, the decision is left to the loading below.
    if (size.isValid() && qint64(size.width()) * size.height() > largestPixels) {
        showProblem(cannotBeShown().arg(
            tr("it is too large to show (%1 × %2 pixels, more than any receipt).")
                .arg(size.width())
                .arg(size.height())));
        return;
    }
    if (!m_image.loadFromData(bytes) || m_image.isNull()) {
        showProblem(cannotBeShown().arg(tr("the image is damaged or incomplete.")));
        return;
    }
    stkShown->setCurrentIndex(ImagePage);
    scaleImage();
}

void frmReceipts::showPdf(const QByteArray& bytes)
{
    // Without a program to draw the pages nothing is started, but the receipt stays chosen and its
    // buttons enabled, so Open Elsewhere works.
    if (ReceiptPages::viewer().isEmpty()) {
        showProblem(
            tr("PDF receipts are shown by the desktop's own viewer: choose Open Elsewhere."));
        return;
    }
    // The drawing reads a file, not bytes in memory, so the receipt is written to the window's
    // folder first.
    const QString copy = temporaryCopy(bytes);
    if (copy.isEmpty()) {
        showProblem(cannotBeShown().arg(tr("no copy of it can be written to draw it from.")));
        return;
    }
    // takeAt hands over the layout item but not its widget, so both are deleted. The labels of the
    // last PDF stay in the hidden page until this point.
    while (QLayoutItem* page = m_pageList->takeAt(0)) {
        delete page->widget();
        delete page;
    }
    m_pagesShown = 0;
    showProblem(tr("Drawing the receipt..."));
    cmdCancelDrawing->show();
    // The 40 pixels leave room beside the page, and 400 is the least width drawn: a stack 600 wide
    // gives pages of 560, one 300 wide gives 400.
    const int width = std::max(400, stkShown->width() - 40);
    pages->draw(copy, m_folder.filePath(QStringLiteral("pages")), width);
}

void frmReceipts::addPage(const QImage& page)
{
    auto* shown = new QLabel(pdfReceipt->widget());
    shown->setPixmap(QPixmap::fromImage(page));
    shown->setAccessibleName(tr("Page %1").arg(m_pagesShown + 1));
    m_pageList->addWidget(shown);
    // Only the first page replaces the "Drawing" text. The count is raised after the test, so it
    // also numbers the next page and tells pdfDrawn whether anything came.
    if (m_pagesShown++ == 0)
        stkShown->setCurrentIndex(PdfPage);
}

// An empty reason means that the drawing ended well. Otherwise the reason takes the whole problem
// page when no page came, or a line under the last page when some did.
void frmReceipts::pdfDrawn(const QString& why)
{
    cmdCancelDrawing->hide();
    if (why.isEmpty())
        return;
    if (m_pagesShown == 0) {
        showProblem(cannotBeShown().arg(why));
        return;
    }
    // The pages that came stay; the rest are said to be missing.
    auto* rest = new QLabel(
        tr("The pages after these cannot be shown: %1").arg(why), pdfReceipt->widget());
    rest->setWordWrap(true);
    m_pageList->addWidget(rest);
}

// A PDF counts as shown from its first page on; until then the "Drawing" text stands on the
// problem page and this is false.
bool frmReceipts::isShown() const
{
    return chosen() && stkShown->currentIndex() != ProblemPage;
}

void frmReceipts::showProblem(const QString& problem)
{
    lblProblem->setText(problem);
    stkShown->setCurrentIndex(ProblemPage);
}

void frmReceipts::scaleImage()
{
    if (m_image.isNull())
        return;
    // Scaled down to the space there is, never up past its own size.
    const QSize room = stkShown->size() - QSize(8, 8);
    // Each scaling starts from m_image and not from the picture on the label, so repeated resizing
    // loses no detail. With room for 592 × 492, a picture of 1184 × 492 becomes 592 × 246.
    const QImage shown = m_image.width() > room.width() || m_image.height() > room.height()
        ? m_image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : m_image;
    imgReceipt->setPixmap(QPixmap::fromImage(shown));
}

void frmReceipts::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only an image follows the window's size; the pages of a PDF keep the width they were drawn
    // with.
    scaleImage();
}

QString frmReceipts::temporaryCopy(const QByteArray& bytes)
{
    const ReceiptStore::Receipt* receipt = chosen();
    if (!receipt || !m_folder.isValid())
        return {};
    // Named after the receipt, so the desktop's viewer shows its name. A
    // receipt never changes: a copy made before, which a viewer may still
    // be reading, serves again.
    const QString path = m_folder.filePath(QString::number(receipt->id) + QLatin1Char('-')
        + QFileInfo(receipt->name).completeBaseName() + QLatin1Char('.')
        + ReceiptFile::suffix(receipt->type));
    // An existing file is taken as it is, without comparing bytes. That holds because the id in
    // the name keeps receipts of the same name apart, and because QSaveFile gives a file its final
    // name only at commit, so no half-written copy is found here.
    if (QFileInfo::exists(path))
        return path;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return {};
    return path;
}

void frmReceipts::attach()
{
    // The result is compared with 0, so a choice that attached nothing neither reads the list
    // again nor tells the grid.
    if (ReceiptAttaching::chooseAndAttach(m_services, this, m_transaction, ChangeTrail::Road::Grid)
        > 0) {
        readList(true);
        Q_EMIT receiptsChanged();
    }
}

void frmReceipts::saveAs()
{
    const ReceiptStore::Receipt* receipt = chosen();
    if (!receipt)
        return;
    const QString target = FileDialogs::save(
        m_services, LastFolders::Kind::Receipt, this, tr("Save the receipt"), receipt->name);
    // An empty path means that no file was chosen. The bytes are read only after this, so giving
    // up costs no reading.
    if (target.isEmpty())
        return;
    QByteArray bytes;
    if (!readChosen(bytes))
        return;
    // Written whole under its name, or not at all.
    QSaveFile file(target);
    // A short write counts as a failure too. Without commit, QSaveFile drops what it wrote and
    // leaves a file already under that name as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        m_services.prompts->message(tr("The receipt was not saved.\n\n%1").arg(file.errorString()),
            Prompts::programTitle(), Prompts::Icon::Warning);
}

void frmReceipts::openElsewhere()
{
    QByteArray bytes;
    if (!readChosen(bytes))
        return;
    const QString copy = temporaryCopy(bytes);
    // The opener is not called when no copy could be made; both cases end in the same message,
    // which points to Save As.
    if (copy.isEmpty() || !openExternally(QUrl::fromLocalFile(copy)))
        m_services.prompts->message(
            tr("The desktop has no viewer for this receipt. Save it with Save As and open it "
               "from there."),
            Prompts::programTitle(), Prompts::Icon::Warning);
}

void frmReceipts::remove()
{
    const ReceiptStore::Receipt* receipt = chosen();
    if (!receipt
        || !m_services.prompts->askYesNo(
            tr("Remove the receipt %1 from this transaction?  It cannot be undone.")
                .arg(receipt->name)))
        return;
    bool removed = false;
    const qint64 id = receipt->id;
    // The steps run in this order within one use of the database: the transaction's date is read,
    // the closing check is made on it, and only then is the receipt removed. An error in either of
    // the first two returns before anything is deleted.
    const Result done = Book(m_services.databasePath()).use([&](Database& database) {
        QDate date;
        if (const Result read = ReceiptStore::transactionDate(database, m_transaction, date);
            read.isError())
            return read;
        if (const Result open = ClosingStore::refuseClosed(database, {date}, *m_services.regional);
            open.isError())
            return open;
        return ReceiptStore::remove(database, id, removed);
    });
    if (done.isError())
        m_services.prompts->message(tr("The receipt was not removed.\n\n%1").arg(done.description),
            Prompts::programTitle(), Prompts::Icon::Warning);
    // The list is read again after a failure as well, so the window shows what the book holds now.
    // The signal depends on the removed flag and not on the lack of an error.
    readList();
    if (removed)
        Q_EMIT receiptsChanged();
}
