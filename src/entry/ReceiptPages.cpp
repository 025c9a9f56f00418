// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReceiptPages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Runs a helper program for each PDF, follows the lines it prints and loads the page images it
// leaves in the folder, passing each on through pageDrawn. A page that takes too long, a failed
// start and the helper's exit all lead to stop, which emits finished at most once per drawing.
// m_over guards this: draw clears it, cancel sets it, and signals that arrive later find it set
// and stay silent.
ReceiptPages::ReceiptPages(QObject* parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    m_process.setStandardErrorFile(QProcess::nullDevice());
    connect(&m_timer, &QTimer::timeout, this, [this] {
        stop(tr("it is too large to show (a page takes longer than %n seconds to draw).", nullptr,
            pageMilliseconds / 1000));
    });
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &ReceiptPages::readLines);
    connect(&m_process, &QProcess::finished, this, &ReceiptPages::ended);
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Only a failed start is handled here, because QProcess sends no finished signal for it; a
        // crash reaches ended.
        if (error == QProcess::FailedToStart)
            stop(tr("the program that draws PDF receipts could not be started."));
    });
}

ReceiptPages::~ReceiptPages()
{
    cancel();
}

QString ReceiptPages::viewer()
{
    const QString named = qEnvironmentVariable("QUILLMARK_RECEIPT_VIEWER");
    // Taken as it stands, without the check made below; a path that cannot be run shows up as a
    // failed start.
    if (!named.isEmpty())
        return named;
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("/quillmark-receipt-view.exe");
#else
    const QString name = QStringLiteral("/quillmark-receipt-view");
#endif
    const QString beside = QCoreApplication::applicationDirPath() + name;
    return QFileInfo(beside).isExecutable() ? beside : QString();
}

void ReceiptPages::draw(const QString& pdf, const QString& folder, int width)
{
    // The earlier helper is stopped before the folder is emptied, or it could still be writing
    // there.
    cancel();
    // Deletes everything in the folder, so it must be one kept for these pages alone.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    m_folder = folder;
    m_said.clear();
    m_over = false;
    m_process.start(viewer(), {pdf, folder, QString::number(width)});
    m_timer.start(pageMilliseconds);
}

void ReceiptPages::cancel()
{
    // Set before the kill: waitForFinished can deliver the finished signal right here, and ended
    // must then find the drawing over.
    m_over = true;
    m_timer.stop();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

void ReceiptPages::readLines()
{
    // Whole lines only; a line still arriving stays in the process's buffer until the next call.
    while (m_process.canReadLine()) {
        const QString line = QString::fromLatin1(m_process.readLine()).trimmed();
        if (line.startsWith(QStringLiteral("page "))) {
            // "page 3" gives 3, and the image is loaded from page-3.png in the folder.
            const int page = line.mid(5).toInt();
            const QImage image(QStringLiteral("%1/page-%2.png").arg(m_folder).arg(page));
            if (!m_over && !image.isNull())
                Q_EMIT pageDrawn(page, image);
            // Each page gets the full time anew, so a long receipt is not stopped for its total
            // time.
            m_timer.start(pageMilliseconds);
        } else if (line == QStringLiteral("too-large")) {
            // Only remembered here: ended tells it once the helper exits with a code other than
            // zero.
            m_said = tr("it is too large to show (its pages are larger than any receipt's).");
        } else if (line == QStringLiteral("damaged")) {
            m_said = tr("the PDF is damaged or incomplete.");
        } else if (line.startsWith(QStringLiteral("pages "))) {
            m_timer.start(pageMilliseconds);
        }
    }
}

void ReceiptPages::ended(int code, QProcess::ExitStatus status)
{
    // Takes the output still waiting, so the last pages are passed on before finished is emitted.
    readLines();
    if (m_over)
        return;
    if (status == QProcess::CrashExit)
        // Killed by its memory limit, or by what the receipt made it do.
        stop(tr("it is too large to show (drawing it takes more memory than any receipt)."));
    else if (code != 0)
        stop(m_said.isEmpty() ? tr("the PDF is damaged or incomplete.") : m_said);
    else
        stop(QString());
}

void ReceiptPages::stop(const QString& why)
{
    if (m_over)
        return;
    // The process and timer are stopped before the signal goes out, so a receiver may start the
    // next drawing from it.
    cancel();
    Q_EMIT finished(why);
}
