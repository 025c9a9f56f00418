// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/ReceiptStore.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QTemporaryDir>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QUrl;
class QVBoxLayout;
class ReceiptPages;
struct Services;

// "Receipts": the receipts of one transaction, listed on the left and the
// chosen one shown on the right (an image scaled to the window, a PDF's
// pages as a helper process draws them, which Cancel Drawing stops), with
// attaching more, saving one elsewhere, opening it in the desktop's own
// viewer and removing it after a question. A receipt that cannot be shown
// (damaged, too large, too slow to draw) says so and can still be saved;
// the window answers all the while.
class frmReceipts final : public QDialog {
    Q_OBJECT
public:
    // transaction: the row's id; described: the transaction in words.
    frmReceipts(Services& services, qint64 transaction, const QString& described,
        QWidget* parent = nullptr);

    QListWidget* lstReceipts = nullptr;
    QStackedWidget* stkShown = nullptr;
    QLabel* imgReceipt = nullptr; // an image, scaled
    QLabel* lblProblem = nullptr; // why a receipt cannot be shown, or none to show
    QLabel* lblAbout = nullptr;
    QPushButton* cmdAttach = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdOpen = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdCancelDrawing = nullptr; // shown while a PDF is drawn
    QScrollArea* pdfReceipt = nullptr; // a PDF's pages, one under the other
    ReceiptPages* pages = nullptr;

    // Opens a file in the desktop's viewer.
    std::function<bool(const QUrl& file)> openExternally;

    const QList<ReceiptStore::Receipt>& receipts() const { return m_receipts; }
    // Reads the list again and shows its first receipt, or its newest.
    void readList(bool showNewest = false);
    // Whether the chosen receipt is shown (not a problem or nothing).
    bool isShown() const;

Q_SIGNALS:
    // A receipt was attached or removed: the grid's count is read again.
    void receiptsChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showChosen();
    void showProblem(const QString& problem);
    void showPdf(const QByteArray& bytes);
    void addPage(const QImage& page);
    void pdfDrawn(const QString& why);
    void scaleImage();
    void attach();
    void saveAs();
    void openElsewhere();
    void remove();
    // The chosen receipt's bytes, read from the book; false when they cannot be.
    bool readChosen(QByteArray& bytes);
    // The chosen receipt as a file in the window's own folder.
    QString temporaryCopy(const QByteArray& bytes);
    const ReceiptStore::Receipt* chosen() const;

    Services& m_services;
    qint64 m_transaction;
    QList<ReceiptStore::Receipt> m_receipts;
    QImage m_image;
    QTemporaryDir m_folder;
    QVBoxLayout* m_pageList = nullptr;
    int m_pagesShown = 0;
};
