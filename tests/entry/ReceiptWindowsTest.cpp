// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/KeyedStatusBar.h"
#include "data/Book.h"
#include "data/Database.h"
#include "data/ReceiptStore.h"
#include "entry/frmReceipts.h"
#include "entry/GridView.h"
#include "entry/GridWindows.h"
#include "entry/ReceiptAttaching.h"
#include "entry/ReceiptFile.h"
#include "entry/ReceiptPages.h"
#include "main/LastEntry.h"
#include "support/MainWindowFixture.h"
#include "support/ReceiptSamples.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QUrl>

namespace {

// A receipt of transaction attached as the grid attaches one.
Result attach(
    TestEnvironment& env, qint64 transaction, const QString& name, const QByteArray& bytes)
{
    // The type comes from the name's ending, not from the bytes, so a test can store torn content
    // under a proper name. The new receipt's id is dropped, as callers need only the Result.
    return Book(env.databasePath()).use([&](Database& database) {
        qint64 id = 0;
        return ReceiptStore::attach(database, transaction, name, ReceiptFile::typeOfName(name),
            bytes, ChangeTrail::Road::Grid, id);
    });
}

// Two transactions; the older has a receipt already.
void addTransactions(TestEnvironment& env)
{
    // The tests count on the insert order: this sale gets ID 1 and the rent below gets ID 2. The
    // grid shows the newer one first, so ID 2 is row 0 and ID 1 is row 1.
    env.sql("INSERT INTO Income (\"Transaction\", TranAmt, TranDate, \"Desc\", IncomeTran) "
            "VALUES ('Sales', 100, '2008-01-05', 'older sale', -1)");
    env.sql("INSERT INTO Income (\"Transaction\", TranAmt, TranDate, \"Desc\", ExpenseTran) "
            "VALUES ('Rent', -12.5, '2008-02-01', 'February rent', -1)");
    QVERIFY_DONE(attach(env, 1, QStringLiteral("sale.png"), samplePicture()));
}

// Reads the receipts column from the top row down, as text, so a row without receipts gives an
// empty string and not "0".
QStringList receiptColumn(const frmEdit& window)
{
    QStringList shown;
    const QAbstractItemModel* model = window.grid()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 4).data().toString();
    return shown;
}

// A file of the test's folder holding bytes.
QString sampleFile(TestEnvironment& env, const QString& name, const QByteArray& bytes)
{
    const QString path = env.folder() + QLatin1Char('/') + name;
    return writeSample(path, bytes) ? path : QString();
}

// Files dropped on the grid's row as a file manager drops them.
void drop(GridView* grid, int row, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // visualRect() answers in the viewport's coordinates, which is why the events below go to the
    // viewport and not to the grid itself.
    const QPoint at = grid->visualRect(grid->model()->index(row, 1)).center();
    // Qt drags arrive as enter, move and drop, and a widget that refuses the first ones gets no
    // drop from a real drag. sendEvent() skips that rule, so acceptance is checked by hand. It
    // also delivers at once, so the mime data on the stack lives long enough.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QVERIFY(move.isAccepted());
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &dropped);
}

// A PDF whose page tree holds itself: the PDF library never comes back.
QByteArray loopingPdf()
{
    // Objects are numbered from 1 in list order, so object 2 is the page tree and names itself as
    // its first child, before the real page, object 3.
    return pdfOf(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [2 0 R 3 0 R] /Count 2 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 400] >>"});
}

// The CRC-32 of a PNG chunk, as the format gives it.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Without the cast a byte such as 0x89 would be sign-extended to 0xFFFFFF89 where char is
        // signed, and would spoil the upper bits.
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header says it is width x height pixels.
QByteArray pictureSaying(quint32 width, quint32 height)
{
    QByteArray png = samplePicture();
    // The header chunk's fields follow the signature, its length and its type.
    QByteArray header = png.mid(12, 17);
    // The 17 header bytes are 4 of type and 13 of data, so the width sits at 4 to 7 and the height
    // at 8 to 11, high byte first: 30000 is 0x7530 and becomes 00 00 75 30.
    for (int i = 0; i < 4; ++i) {
        header[4 + i] = char(width >> (24 - 8 * i));
        header[8 + i] = char(height >> (24 - 8 * i));
    }
    // A PNG checksum covers the chunk's type and data but not its length. It has to be taken after
    // the new size is written, or a decoder could reject the header as corrupt before it looks at
    // the size.
    const quint32 crc = crc32(header);
    QByteArray check(4, '\0');
    for (int i = 0; i < 4; ++i)
        check[i] = char(crc >> (24 - 8 * i));
    // The first 12 bytes are the signature (8) and the chunk's length (4). The rest resumes at 33,
    // which is 12 + 17 + 4, so the old checksum is left out.
    return png.left(12) + header + check + png.mid(33);
}

} // namespace

// Receipts on screen: the grid's column of them, attaching by the chooser,
// by dropping files and after a recording, and the window that shows,
// saves and removes them.
class ReceiptWindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theGridCountsAndAttaches();
    void theWindowShowsSavesAndRemoves();
    void initTestCase();
    void aDamagedReceiptCanStillBeSaved();
    void hostileReceiptsSayWhyAndTheWindowAnswers_data();
    void hostileReceiptsSayWhyAndTheWindowAnswers();
    void drawingCanBeCancelled();
    void aRecordingOffersToAttachOne();
};

void ReceiptWindowsTest::initTestCase()
{
#ifdef QUILLMARK_RECEIPT_VIEWER
    // Qt Test runs initTestCase() before the other tests wherever it is declared, so the helper's
    // path is set before a window looks for it.
    qputenv("QUILLMARK_RECEIPT_VIEWER", QUILLMARK_RECEIPT_VIEWER);
#endif
}

void ReceiptWindowsTest::theGridCountsAndAttaches()
{
    TestEnvironment env;
    addTransactions(env);
    frmEdit window(env.services);
    window.show();
    QCOMPARE(receiptColumn(window), (QStringList{"", "1"}));

    // The chooser's files: one kept, one refused in words.
    const QString slip = sampleFile(env, "rent.pdf", samplePdf());
    // The bytes are a good PNG under a .tif name, so the refusal can only come from the name.
    const QString other = sampleFile(env, "rent.tif", samplePicture());
    env.files.answer(QStringList{slip, other});
    // The current row decides which transaction gets the files; row 0 is the rent, which had none.
    window.grid()->setCurrentIndex(window.grid()->model()->index(0, 1));
    window.cmdAttach->click();
    QCOMPARE(receiptColumn(window), (QStringList{"1", "1"}));
    // Both files are answered for in one message, not one each.
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY(env.prompts.messages().constFirst().contains(
        QStringLiteral("1 of the files was attached; these were not")));
    QVERIFY(env.prompts.messages().constFirst().contains(
        QStringLiteral("rent.tif is not a PDF, JPEG or PNG file")));

    // Files dropped on the older row join its receipts.
    drop(window.grid(), 1, {sampleFile(env, "sale 2.jpg", samplePicture("JPEG"))});
    QCOMPARE(receiptColumn(window), (QStringList{"1", "2"}));
    QCOMPARE(env.column("SELECT \"Name\" FROM \"Receipts\" WHERE \"TranID\" = 1 ORDER BY \"ID\""),
        (QVariantList{"sale.png", "sale 2.jpg"}));
    // The receipts column is no field of the row: an edit beside it still
    // finds the row as shown.
    QVERIFY(window.grid()->model()->setData(
        window.grid()->model()->index(1, 1), QStringLiteral("older sale, paid"), Qt::EditRole));
    QCOMPARE(
        env.column("SELECT \"Desc\" FROM Income WHERE ID = 1"), QVariantList{"older sale, paid"});

    // A double-click on a row's receipts opens them.
    QStringList titles;
    // Runs while a dialog is open, in place of the user.
    env.opener.whileOpen = [&](QDialog& shown) { titles << shown.windowTitle(); };
    window.showReceipts(1);
    // The title carries the description as edited above, so it is built from the row's present
    // values.
    QCOMPARE(titles, QStringList{"Receipts: Sales, older sale, paid, $100.00, 1/5/2008"});
}

void ReceiptWindowsTest::theWindowShowsSavesAndRemoves()
{
    TestEnvironment env;
    addTransactions(env);
    const QByteArray pdf = samplePdf();
    // Added after sale.png, so the list holds the picture at row 0 and this PDF at row 1.
    QVERIFY_DONE(attach(env, 1, QStringLiteral("invoice.pdf"), pdf));
    frmReceipts window(env.services, 1, QStringLiteral("older sale"));
    window.show();
    QCOMPARE(window.lstReceipts->count(), 2);
    // The picture, scaled into the window.
    QVERIFY(window.isShown());
    QVERIFY(!window.imgReceipt->pixmap().isNull());
    QVERIFY(window.lblAbout->text().startsWith(QStringLiteral("sale.png: PNG, ")));
    // The PDF's pages.
    window.lstReceipts->setCurrentRow(1);
#ifdef QUILLMARK_RECEIPT_VIEWER
    QTRY_VERIFY_WITH_TIMEOUT(window.isShown(), 30000);
    QCOMPARE(window.stkShown->currentWidget(), static_cast<QWidget*>(window.pdfReceipt));
    QCOMPARE(window.pdfReceipt->widget()->findChildren<QLabel*>().size(), 1); // its one page
#endif

    const QString target = env.folder() + QStringLiteral("/saved.pdf");
    env.files.answer(target);
    window.cmdSave->click();
    // Offered under its own name.
    QCOMPARE(
        QFileInfo(env.files.asked().constLast().where).fileName(), QStringLiteral("invoice.pdf"));
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), pdf);
    // The desktop's viewer gets a copy of its own, named after the receipt.
    QUrl opened;
    // Replaces the call to the desktop, so no viewer starts during the test; true reports success.
    window.openExternally = [&opened](const QUrl& file) {
        opened = file;
        return true;
    };
    window.cmdOpen->click();
    // Only the end of the name is compared, so the copy's name may have something in front of it.
    QVERIFY(opened.fileName().endsWith(QStringLiteral("invoice.pdf")));
    QFile copy(opened.toLocalFile());
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), pdf);

    // Removed only after a Yes.
    int changes = 0;
    // Connected before the refused removal, so the final count of 1 also proves that a No sends no
    // signal.
    connect(&window, &frmReceipts::receiptsChanged, this, [&changes] { ++changes; });
    env.prompts.answerYesNo(false);
    window.cmdRemove->click();
    QCOMPARE(window.lstReceipts->count(), 2);
    env.prompts.answerYesNo(true);
    // The PDF is still the current row after the No, so it is the one that goes and sale.png
    // stays.
    window.cmdRemove->click();
    QCOMPARE(env.prompts.shown().constLast().text,
        QStringLiteral("Remove the receipt invoice.pdf from this transaction?  It cannot be "
                       "undone."));
    QCOMPARE(window.lstReceipts->count(), 1);
    QCOMPARE(changes, 1);
    QCOMPARE(env.column("SELECT \"Name\" FROM \"Receipts\""), QVariantList{"sale.png"});
}

void ReceiptWindowsTest::aDamagedReceiptCanStillBeSaved()
{
    TestEnvironment env;
    addTransactions(env);
    // Files that begin right and break off.
    const QByteArray brokenPicture = samplePicture().left(40);
    QByteArray brokenPdf = samplePdf().left(60);
    QVERIFY_DONE(attach(env, 2, QStringLiteral("torn.png"), brokenPicture));
    QVERIFY_DONE(attach(env, 2, QStringLiteral("torn.pdf"), brokenPdf));
    frmReceipts window(env.services, 2, QStringLiteral("February rent"));
    window.show();
    // Without the PDF helper (Windows has no Qt PDF) a PDF is left to the
    // desktop's viewer, whole or not.
    const bool pdfsDrawn = !ReceiptPages::viewer().isEmpty();
    for (int row = 0; row < 2; ++row) {
        window.lstReceipts->setCurrentRow(row);
        // The cancel button shows only while a drawing is under way, so its disappearance marks
        // the end, whether the drawing worked or failed.
        QTRY_VERIFY_WITH_TIMEOUT(!window.cmdCancelDrawing->isVisible(), 30000);
        QVERIFY(!window.isShown());
        // Only row 1, the PDF, can get the other wording, and only where there is no helper; the
        // torn picture is always reported as unshowable.
        QVERIFY2(window.lblProblem->text().startsWith(row == 1 && !pdfsDrawn
                         ? QStringLiteral("PDF receipts are shown by the desktop's own viewer")
                         : QStringLiteral("This receipt cannot be shown: the ")),
            qPrintable(window.lblProblem->text()));
        QVERIFY(window.cmdSave->isEnabled());
    }
    const QString target = env.folder() + QStringLiteral("/torn.pdf");
    env.files.answer(target);
    // The loop leaves row 1 current, so this saves torn.pdf, which must come back as the same
    // broken bytes.
    window.cmdSave->click();
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), brokenPdf);
}

void ReceiptWindowsTest::hostileReceiptsSayWhyAndTheWindowAnswers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // The 2 seconds in this text come from the limit of 2000 milliseconds that the test sets;
    // change both together.
    QTest::newRow("a page tree in a loop")
        << "loop.pdf" << loopingPdf()
        << "it is too large to show (a page takes longer than 2 seconds to draw).";
    QTest::newRow("a page of 15 000 miles")
        << "huge.pdf"
        << pdfOf({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 14400 14400] /UserUnit 75000 >>"})
        << "it is too large to show (its pages are larger than any receipt's).";
    // The file itself stays tiny, but 900 million pixels at 4 bytes each would need 3.6 GB, so the
    // size has to be judged from the header before decoding.
    QTest::newRow("a picture of 30 000 x 30 000 pixels")
        << "bomb.png" << pictureSaying(30000, 30000)
        << QString::fromUtf8("it is too large to show (30000 × 30000 pixels, more than any "
                             "receipt).");
}

void ReceiptWindowsTest::hostileReceiptsSayWhyAndTheWindowAnswers()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
#ifndef QUILLMARK_RECEIPT_VIEWER
    // Only the PDF rows are skipped; the oversized picture needs no helper and is tested in every
    // build.
    if (name.endsWith(QStringLiteral(".pdf")))
        QSKIP("PDF receipts are drawn where Qt's PDF module is there");
#endif
    TestEnvironment env;
    addTransactions(env);
    QVERIFY_DONE(attach(env, 2, name, bytes));
    frmReceipts window(env.services, 2, QStringLiteral("February rent"));
    // The pages object exists only once the window is built, so the limit is set here, and the
    // list must be read again for it to count.
    window.pages->pageMilliseconds = 2000;
    window.readList(); // drawn again under the shorter limit
    window.show();
    // The window answers while the receipt is drawn elsewhere.
    QTRY_VERIFY_WITH_TIMEOUT(!window.cmdCancelDrawing->isVisible(), 30000);
    QVERIFY(!window.isShown());
    QCOMPARE(window.lblProblem->text(),
        QStringLiteral("This receipt cannot be shown: %1\n\nIt can still be saved elsewhere with "
                       "Save As.")
            .arg(why));
    QVERIFY(window.cmdSave->isEnabled());
}

void ReceiptWindowsTest::drawingCanBeCancelled()
{
#ifndef QUILLMARK_RECEIPT_VIEWER
    // QSKIP returns from the test, so without the helper nothing below runs, though it must still
    // compile.
    QSKIP("PDF receipts are drawn where Qt's PDF module is there");
#endif
    TestEnvironment env;
    addTransactions(env);
    QVERIFY_DONE(attach(env, 2, QStringLiteral("loop.pdf"), loopingPdf()));
    frmReceipts window(env.services, 2, QStringLiteral("February rent"));
    window.show();
    // This cannot miss the button: the looping PDF never finishes, and no events are processed
    // between show() and this check.
    QVERIFY(window.cmdCancelDrawing->isVisible());
    QCOMPARE(window.lblProblem->text(), QStringLiteral("Drawing the receipt..."));
    window.cmdCancelDrawing->click();
    QVERIFY(!window.cmdCancelDrawing->isVisible());
    // Cancelling takes effect within the click, so no waiting is needed before these checks.
    QVERIFY(!window.pages->isDrawing());
    QVERIFY2(window.lblProblem->text().startsWith(
                 QStringLiteral("This receipt cannot be shown: its drawing was cancelled.")),
        qPrintable(window.lblProblem->text()));
}

void ReceiptWindowsTest::aRecordingOffersToAttachOne()
{
    MainWindowFixture f;
    QPushButton* offer = f.window->findChild<QPushButton*>(QStringLiteral("cmdAttachReceipt"));
    QVERIFY(offer);
    // The offer belongs to an entry just recorded, so it stays hidden until there is one.
    QVERIFY(!offer->isVisible());
    f.typeEntry("12.50", "Printer paper");
    // Clicking the category records the entry, so the amount and description must be typed first.
    f.clickItem(f.window->lstExpenses, "Office Supplies");
    QVERIFY(offer->isVisible());
    QCOMPARE(offer->text(), QStringLiteral("Attach receipt..."));
    QCOMPARE(offer->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    const QString slip = f.env.folder() + QStringLiteral("/paper.jpg");
    QVERIFY(writeSample(slip, samplePicture("JPEG")));
    f.env.files.answer(QStringList{slip});
    // The key goes to the amount box, showing that the shortcut works from the field where the
    // user types and is not swallowed by it.
    QTest::keyClick(f.window->txtAmt, Qt::Key_R, Qt::ControlModifier);
    // The button clicks itself a moment after its shortcut, as it shows.
    QTRY_COMPARE(f.env.column("SELECT i.\"Desc\" || '|' || r.\"Name\" FROM \"Receipts\" r "
                              "JOIN \"Income\" i ON i.\"ID\" = r.\"TranID\""),
        QVariantList{"Printer paper|paper.jpg"});
    QCOMPARE(f.window->sbrMain->panelText(LastEntry::panelKey()),
        QStringLiteral("Receipt kept with the expense Office Supplies, $12.50, 3/1/2008"));
    // The trail tells this receipt from one attached in the grid, which is stored by another road.
    QCOMPARE(f.env.column("SELECT \"Road\" FROM \"ChangeTrail\" WHERE \"TableName\" = 'Receipts'"),
        QVariantList{"recording"});
    // Undoing the entry takes the offer away.
    f.env.prompts.answerYesNo(true);
    f.window->menu.mmuUndoEntry->trigger();
    QVERIFY(!offer->isVisible());
    // The receipt goes with its entry; none is left pointing at a transaction that no longer
    // exists.
    QCOMPARE(f.env.column("SELECT count(*) FROM \"Receipts\""), QVariantList{0});
}

QTEST_MAIN(ReceiptWindowsTest)
#include "ReceiptWindowsTest.moc"
