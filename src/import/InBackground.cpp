// SPDX-License-Identifier: GPL-3.0-or-later
#include "InBackground.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

bool inBackground(QWidget* window, const QString& label, std::function<void()> work)
{
    QThread* thread = QThread::create(std::move(work));
    // The thread goes when its work is done, whether or not anyone still waits.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QProgressDialog progress(label, QProgressDialog::tr("Cancel"), 0, 0, window);
    progress.setObjectName(QStringLiteral("progress"));
    progress.setWindowModality(Qt::WindowModal);
    // Shown only when the work takes longer than a moment; the count starts now.
    progress.setMinimumDuration(300);
    progress.setValue(0);
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    return !progress.wasCanceled();
}
