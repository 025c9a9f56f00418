// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/InBackground.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>

// Work done off the window's thread: the window keeps answering, a long
// piece of work shows its progress, and Cancel returns at once.
class InBackgroundTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quickWorkIsDoneAndShowsNothing();
    void cancelReturnsWhileTheWorkGoesOn();
};

void InBackgroundTest::quickWorkIsDoneAndShowsNothing()
{
    QWidget window;
    auto done = std::make_shared<std::atomic<int>>(0);
    QVERIFY(inBackground(&window, "Reading", [done] { *done = 42; }));
    QCOMPARE(done->load(), 42);
    QVERIFY(!window.findChild<QProgressDialog*>());
}

void InBackgroundTest::cancelReturnsWhileTheWorkGoesOn()
{
    QWidget window;
    window.show();
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    bool shown = false;
    // The user presses Cancel once the progress window shows.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto* progress = window.findChild<QProgressDialog*>();
            progress && progress->isVisible()) {
            shown = progress->labelText() == QStringLiteral("Reading march.ofx...");
            progress->findChild<QPushButton*>()->click();
        }
    });
    poll.start(50);
    const bool completed = inBackground(&window, "Reading march.ofx...", [release, finished] {
        while (!*release)
            QThread::msleep(10);
        *finished = true;
    });
    poll.stop();
    QVERIFY(!completed);
    QVERIFY(shown);
    QVERIFY(!*finished); // the window went on while the work had not ended
    *release = true;
    QTRY_VERIFY(*finished);
    QTest::qWait(50); // the thread deletes itself once its work is done
}

QTEST_MAIN(InBackgroundTest)
#include "InBackgroundTest.moc"
