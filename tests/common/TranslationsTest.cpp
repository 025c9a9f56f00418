#include "common/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// The program and Qt's own standard dialogs speak the user's language when
// a translation of it is there, and English otherwise.
class TranslationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void germanIsLoadedForTheProgramAndQt();
    void englishNeedsNoTranslation();

private:
    static QString cancelText()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    }
};

void TranslationsTest::cleanup()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TranslationsTest::germanIsLoadedForTheProgramAndQt()
{
    QCOMPARE(Translations::install(*qApp, QLocale(QLocale::German, QLocale::Germany),
                 QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations")),
        2);
    QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
}

void TranslationsTest::englishNeedsNoTranslation()
{
    Translations::install(*qApp, QLocale(QLocale::English, QLocale::UnitedStates),
        QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations"));
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
}

QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
