// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WindowPlacement.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// A caption that needs more room than its button's place, as a longer word
// of another language or a font's wider glyphs may, is never cut.
class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLongCaptionWidensItsButton_data();
    void aLongCaptionWidensItsButton();
    void aCaptionThatFitsLeavesTheButtonWhereItIs();
};

void WindowPlacementTest::aLongCaptionWidensItsButton_data()
{
    QTest::addColumn<bool>("push");
    QTest::addColumn<QString>("caption");
    QTest::newRow("push button") << true << QStringLiteral("Rücksichern und mehr");
    QTest::newRow("access key") << true << QStringLiteral("&Rücksichern && mehr");
    QTest::newRow("option") << false << QStringLiteral("Steuerfrei und mehr");
}

void WindowPlacementTest::aLongCaptionWidensItsButton()
{
    QFETCH(bool, push);
    QFETCH(QString, caption);
    QWidget window;
    window.resize(400, 100);
    QAbstractButton* button = push ? static_cast<QAbstractButton*>(new QPushButton(&window))
                                   : new QRadioButton(&window);
    button->setText(caption);
    const QRect place(150, 20, 40, 25);
    button->setGeometry(place);
    widenToCaption(button);

    QCOMPARE(button->height(), place.height());
    QCOMPARE(button->y(), place.y());
    if (push) {
        // Centred where it was, the caption as drawn and a little room.
        QVERIFY(qAbs(button->geometry().center().x() - place.center().x()) <= 1);
        QString drawn = caption;
        drawn.replace(QStringLiteral("&&"), QStringLiteral("+")).remove(QLatin1Char('&'));
        drawn.replace(QLatin1Char('+'), QLatin1Char('&'));
        QCOMPARE(button->width(), button->fontMetrics().horizontalAdvance(drawn) + 6);
    } else {
        // The mark stays where it was; the caption has its room to the right.
        QCOMPARE(button->x(), place.x());
        QCOMPARE(button->width(), button->sizeHint().width());
    }
}

void WindowPlacementTest::aCaptionThatFitsLeavesTheButtonWhereItIs()
{
    QWidget window;
    QPushButton push(QStringLiteral("OK"), &window);
    QRadioButton option(QStringLiteral("Taxed"), &window);
    const QRect place(20, 20, 200, 25);
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&push, &option}) {
        button->setGeometry(place);
        widenToCaption(button);
        QCOMPARE(button->geometry(), place);
    }
}

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
