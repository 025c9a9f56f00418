// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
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
    void countsTakeTheirLanguagesForms_data();
    void countsTakeTheirLanguagesForms();
    void theHelpIsTheClosestLanguagesCollection_data();
    void theHelpIsTheClosestLanguagesCollection();

private:
    // The caption comes from Qt and not from the program, so it shows whether Qt's own translation
    // is in force. It is returned by value because the box and its button end with the call.
    static QString cancelText()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    }
};

// Qt Test runs this after each test function and each data row. A translator left on the
// application would otherwise go on translating in the next one.
void TranslationsTest::cleanup()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TranslationsTest::germanIsLoadedForTheProgramAndQt()
{
    // The result is checked beside the caption, because the caption depends on Qt's translation
    // alone and would not show that the program's is absent.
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

void TranslationsTest::countsTakeTheirLanguagesForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English, one") << "en_US" << 1 << "1 row, total $5.00";
    QTest::newRow("English, none") << "en_US" << 0 << "0 rows, total $5.00";
    QTest::newRow("English, many") << "en_US" << 1234 << "1,234 rows, total $5.00";
    // Quillmark does not speak French: it speaks English, counts too.
    QTest::newRow("no French, one") << "fr_FR" << 1 << "1 row, total $5.00";
    QTest::newRow("German, one") << "de_DE" << 1 << "1 Zeile, Summe $5.00";
    // Both the separator and the word change with the language: 1234 becomes "1.234 Zeilen". The
    // total is a finished string and stays as it is.
    QTest::newRow("German, many") << "de_DE" << 1234 << "1.234 Zeilen, Summe $5.00";
}

void TranslationsTest::countsTakeTheirLanguagesForms()
{
    QFETCH(QString, locale);
    QFETCH(int, count);
    QFETCH(QString, shown);
    // %Ln writes the count with the separators of the default locale, while the translator
    // supplies the wording, so both are set.
    QLocale::setDefault(QLocale(locale));
    Translations::install(
        *qApp, QLocale(locale), QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations"));
    // The context and the source text together are the key to the translation. The count goes in
    // first and picks the form, then arg fills %1.
    const QString text
        = QCoreApplication::translate("GridWindow", "%Ln rows, total %1", nullptr, count)
              .arg(QStringLiteral("$5.00"));
    // Put back before the comparison, because a failing QCOMPARE leaves the function at once and
    // later tests would run in the wrong locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(text, shown);
}

void TranslationsTest::theHelpIsTheClosestLanguagesCollection_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("collection");
    QTest::newRow("German") << "de_DE"
                            << "Quillmark_de.qhc";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "Quillmark_de.qhc";
    // A file for the language and its country goes before one for the language alone. Austria has
    // none of its own in the folder and so gets the common German one.
    QTest::newRow("Swiss German of its own") << "de_CH"
                                             << "Quillmark_de_CH.qhc";
    QTest::newRow("English") << "en_US"
                             << "Quillmark.qhc";
    QTest::newRow("no French help") << "fr_FR"
                                    << "Quillmark.qhc";
}

void TranslationsTest::theHelpIsTheClosestLanguagesCollection()
{
    QFETCH(QString, locale);
    QFETCH(QString, collection);
    QTemporaryDir folder;
    // The files stay empty, so the choice cannot depend on what is in them. The German and the
    // Swiss one lie side by side to make it a real choice.
    for (const char* name : {"Quillmark.qhc", "Quillmark_de.qhc", "Quillmark_de_CH.qhc"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(Translations::helpCollection(QLocale(locale), folder.path()), collection);
}

// The button box is a widget and needs a QApplication, which the guiless main would not provide.
QTEST_MAIN(TranslationsTest)
#include "TranslationsTest.moc"
