// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

// The pages of a PDF receipt, drawn by quillmark-receipt-view in a process
// of its own: a receipt that loops, or asks for more memory than a receipt
// ever needs, stops that process and never the window. Each page comes as
// it is drawn; a page that takes longer than the time limit stops the
// drawing, and so does Cancel.
class ReceiptPages final : public QObject {
    Q_OBJECT
public:
    explicit ReceiptPages(QObject* parent = nullptr);
    ~ReceiptPages() override;

    // The helper beside the program (QUILLMARK_RECEIPT_VIEWER names another,
    // for the tests); empty when there is none.
    static QString viewer();

    // Draws the PDF at pdf into folder (made empty first), width pixels wide.
    void draw(const QString& pdf, const QString& folder, int width);
    // Stops a drawing under way; nothing more is said of it.
    void cancel();
    bool isDrawing() const { return m_process.state() != QProcess::NotRunning; }

    // How long one page may take.
    int pageMilliseconds = 8000;

Q_SIGNALS:
    void pageDrawn(int page, const QImage& image);
    // The drawing ended: why it stopped short, or empty when every page it
    // draws came.
    void finished(const QString& why);

private:
    void readLines();
    void ended(int code, QProcess::ExitStatus status);
    void stop(const QString& why);

    QProcess m_process;
    QTimer m_timer;
    QString m_folder;
    QString m_said; // what the helper said went wrong
    bool m_over = true;
};
