// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextDecoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

using Encoding = TextDecoding::Encoding;

// The encodings of files other programs write: guessed, and read.
class TextDecodingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls a slot whose name ends in _data first and then runs its partner without the
    // suffix once for each row it made, so the two names have to stay in step.
    void guessesAndReadsEachEncoding_data();
    void guessesAndReadsEachEncoding();
    void refusesWhatIsNotInTheEncodingChosen();
    void readsEachCodePageByteByByte_data();
    void readsEachCodePageByteByByte();
    void readsTheLettersOfEachCodePage_data();
    void readsTheLettersOfEachCodePage();
    void guessesTheCodePageOfALanguage_data();
    void guessesTheCodePageOfALanguage();
};

// A row gives the bytes, the encoding the guess must arrive at, and the text that must come out
// when that encoding is used.
void TextDecodingTest::guessesAndReadsEachEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("guessed");
    QTest::addColumn<QString>("text");
    // The ü is the two bytes C3 BC in UTF-8 and the single byte FC in Latin-1. FC cannot begin a
    // UTF-8 character, so this one word separates the two guesses.
    const QString mueller = QString::fromUtf8("Müller");
    QTest::newRow("UTF-8") << mueller.toUtf8() << int(Encoding::Utf8) << mueller;
    // The mark must be dropped in reading: the expected text is the bare word, without a leading
    // U+FEFF.
    QTest::newRow("UTF-8 with its mark")
        << QByteArray("\xEF\xBB\xBF") + mueller.toUtf8() << int(Encoding::Utf8) << mueller;
    QTest::newRow("Latin-1 letters") << mueller.toLatin1() << int(Encoding::Windows1252) << mueller;
    // Where Latin-1 has control characters, Windows-1252 has letters.
    QTest::newRow("the euro and quotes of Windows-1252") << QByteArray(
        "\x80 12,50 \x93"
        "Caf\xE9\x94 \x8A") << int(Encoding::Windows1252) << QString::fromUtf8("€ 12,50 “Café” Š");
    // A little-endian byte order mark, then the low byte of each QChar before its high byte: ü,
    // U+00FC, becomes FC 00. Masking and shifting give this order whatever the machine's own is.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : mueller)
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16 with its mark") << utf16 << int(Encoding::Utf16) << mueller;
    // Plain ASCII has the same bytes in UTF-8 and in the single-byte code pages, so this row
    // settles which of them the guess names.
    QTest::newRow("plain ASCII") << QByteArray("Date;Amount") << int(Encoding::Utf8)
                                 << QStringLiteral("Date;Amount");
}

void TextDecodingTest::guessesAndReadsEachEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, guessed);
    QFETCH(QString, text);
    QCOMPARE(int(TextDecoding::guess(bytes)), guessed);
    QString read;
    QVERIFY(TextDecoding::decode(bytes, Encoding(guessed), read));
    QCOMPARE(read, text);
}

void TextDecodingTest::refusesWhatIsNotInTheEncodingChosen()
{
    QString text;
    // E9 opens a three-byte sequence in UTF-8 and nothing follows it, so the text stops in the
    // middle of a character.
    QVERIFY(!TextDecoding::decode(QByteArray("Caf\xE9"), Encoding::Utf8, text));
    // The length is given because the constructor would otherwise stop at the first zero byte.
    // Without a byte order mark these four bytes are refused, although they would spell "ab" in
    // little-endian order.
    QVERIFY(!TextDecoding::decode(QByteArray("a\0b\0", 4), Encoding::Utf16, text));
    // A byte order mark decides whatever was chosen.
    QVERIFY(TextDecoding::decode(QByteArray("\xEF\xBB\xBFok"), Encoding::Windows1252, text));
    // Read as Windows-1252 the three bytes of the mark would come out as ï»¿ before the word, so
    // the bare "ok" shows that the mark won and was removed.
    QCOMPARE(text, QStringLiteral("ok"));
}

void TextDecodingTest::readsEachCodePageByteByByte_data()
{
    QTest::addColumn<int>("encoding");
    // A further single-byte encoding is tested here only once it is added to this list.
    for (const Encoding encoding : {Encoding::Windows1252, Encoding::Windows1250,
             Encoding::Windows1257, Encoding::Iso8859_2, Encoding::Iso8859_15})
        QTest::newRow(qPrintable(TextDecoding::name(encoding))) << int(encoding);
}

// Every byte against the code page as the Unicode consortium's tables give
// it, through the codecs of the system's Qt where it has them.
void TextDecodingTest::readsEachCodePageByteByByte()
{
    QFETCH(int, encoding);
    const QString name = TextDecoding::name(Encoding(encoding));
    // TextDecoding's name for the encoding serves as the codec's name too. A Qt built without ICU
    // may not know it; the row is then skipped, not failed.
    QStringDecoder reference(name.toLatin1().constData());
    if (!reference.isValid())
        QSKIP("This Qt has no codec for the encoding");
    for (int byte = 0; byte < 256; ++byte) {
        // A byte array of length one, not a C string, so that byte 0 is tested as well.
        const QByteArray one(1, char(byte));
        QString read;
        QVERIFY(TextDecoding::decode(one, Encoding(encoding), read));
        // A decoder keeps state between calls, so each byte gets a fresh one and an undefined byte
        // cannot affect the next.
        QStringDecoder codec(name.toLatin1().constData());
        const QString expected = codec.decode(one);
        // The comparison is of the whole strings; the message shows the first UTF-16 unit of each
        // in hexadecimal, or 0000 where the string is empty.
        QVERIFY2(read == expected,
            qPrintable(QStringLiteral("byte %1: U+%2, the codec U+%3")
                           .arg(byte, 2, 16, QLatin1Char('0'))
                           .arg(read.isEmpty() ? 0 : read.at(0).unicode(), 4, 16, QLatin1Char('0'))
                           .arg(expected.isEmpty() ? 0 : expected.at(0).unicode(), 4, 16,
                               QLatin1Char('0'))));
    }
}

// The expected letters are written out here, so these rows run even where Qt has no codec to
// compare with.
void TextDecodingTest::readsTheLettersOfEachCodePage_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // Bytes whose letters differ between the code pages, from their tables.
    QTest::newRow("Windows-1257") << int(Encoding::Windows1257)
                                  << QByteArray("S\xE0skaitos, Gav\xEBjas, \xD0\xF0\xDE\xFE \x80")
                                  << QString::fromUtf8("Sąskaitos, Gavėjas, ŠšŽž €");
    QTest::newRow("Windows-1250") << int(Encoding::Windows1250)
                                  << QByteArray("\x8A\x9A\xB9\xA5 \xE8\xF8 \xF5\xFB \x9C\x8C")
                                  << QString::fromUtf8("ŠšąĄ čř őű śŚ");
    // The letters of the row above sit elsewhere in this page: Š is A9 instead of 8A, ą is B1
    // instead of B9. Byte 9C, ś in Windows-1250, is a control character here and must stay U+009C.
    QTest::newRow("ISO-8859-2") << int(Encoding::Iso8859_2)
                                << QByteArray("\xA9\xB9\xB1\xA1 \xE8\xF8 \xB6\xA6 \x9C")
                                << QString::fromUtf8("ŠšąĄ čř śŚ \u009C");
    // The first eight bytes that are not spaces are the places where ISO-8859-15 departs from
    // Latin-1; E9 is é in both.
    QTest::newRow("ISO-8859-15") << int(Encoding::Iso8859_15)
                                 << QByteArray("\xA4 \xA6\xA8 \xB4\xB8 \xBC\xBD\xBE \xE9")
                                 << QString::fromUtf8("€ Šš Žž ŒœŸ é");
}

void TextDecodingTest::readsTheLettersOfEachCodePage()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QString read;
    QVERIFY(TextDecoding::decode(bytes, Encoding(encoding), read));
    QCOMPARE(read, text);
}

void TextDecodingTest::guessesTheCodePageOfALanguage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("guessed");
    // Where Qt has no such codec the encoder yields no bytes, and the empty array is the sign for
    // the test function to skip the row.
    const auto in = [](const char* utf8, const char* codec) {
        QStringEncoder encoder(codec);
        return QByteArray(encoder.encode(QString::fromUtf8(utf8)));
    };
    const char* lithuanian = "\"Sąskaitos Nr.\",\"Data\",\"Gavėjas\",\"Paaiškinimai\",\"Suma\"\n"
                             "\"LT79\",\"2012-01-02\",\"Žalgirio parduotuvė\",\"Įmoka už "
                             "šildymą\",\"14.34\"\n";
    const char* latvian = "Datums;Saņēmējs;Summa\n02.01.2012;Rīgas ūdens;-14,34\n";
    const char* polish = "Data operacji;Opis operacji;Kwota\n2026-03-01;Opłata za "
                         "użytkowanie łącza, Łódź, Świętokrzyska;-45,00\n";
    const char* czech = "Datum;Popis;Částka\n01.03.2026;Platba kartou, Přerov, "
                        "řeznictví Šťastný;-45,00\n";
    const char* hungarian = "Dátum;Közlemény;Összeg\n2026.03.01;Bérleti díj, Győr, "
                            "Fő utca, tűzifa;-45000\n";
    const char* french = "Date;Libellé;Montant\n01/03/2026;Prélèvement électricité "
                         "à Genève, façade;-45,00\n";
    const char* german = "Buchungstag;Verwendungszweck;Betrag\n01.03.2026;Miete "
                         "März, Müller Straße;-450,00\n";
    const char* spanish = "Fecha;Concepto;Importe\n01/03/2026;Pago en línea, "
                          "señal, Peñíscola;-45,00\n";
    // The œ and the € are BD and A4 in ISO-8859-15, which Windows-1252 would read as ½ and ¤.
    // These two signs tell the pages apart, as é is E9 in both.
    const char* euro = "Date;Libellé;Montant\n01/03/2026;Cœur de ville, 45 €;-45,00\n";
    QTest::newRow("Lithuanian in Windows-1257")
        << in(lithuanian, "windows-1257") << int(Encoding::Windows1257);
    QTest::newRow("Latvian in Windows-1257")
        << in(latvian, "windows-1257") << int(Encoding::Windows1257);
    QTest::newRow("Polish in Windows-1250")
        << in(polish, "windows-1250") << int(Encoding::Windows1250);
    // The same Polish text as in the row above, told apart by its bytes: ą is B9 there and B1
    // here, Ś is 8C there and A6 here.
    QTest::newRow("Polish in ISO-8859-2") << in(polish, "ISO-8859-2") << int(Encoding::Iso8859_2);
    QTest::newRow("Czech in Windows-1250")
        << in(czech, "windows-1250") << int(Encoding::Windows1250);
    QTest::newRow("Hungarian in Windows-1250")
        << in(hungarian, "windows-1250") << int(Encoding::Windows1250);
    // The accented letters of the French, German and Spanish samples have the same bytes in
    // ISO-8859-15, so with nothing to tell the two apart the guess must settle on Windows-1252.
    QTest::newRow("French in Windows-1252")
        << in(french, "windows-1252") << int(Encoding::Windows1252);
    QTest::newRow("German in Windows-1252")
        << in(german, "windows-1252") << int(Encoding::Windows1252);
    QTest::newRow("Spanish in Windows-1252")
        << in(spanish, "windows-1252") << int(Encoding::Windows1252);
    QTest::newRow("French with the euro in ISO-8859-15")
        << in(euro, "ISO-8859-15") << int(Encoding::Iso8859_15);
}

void TextDecodingTest::guessesTheCodePageOfALanguage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, guessed);
    if (bytes.isEmpty())
        QSKIP("This Qt has no codec to write the sample");
    // Names are compared instead of numbers, so that a failure says which encoding was guessed.
    QCOMPARE(TextDecoding::name(TextDecoding::guess(bytes)), TextDecoding::name(Encoding(guessed)));
}

QTEST_GUILESS_MAIN(TextDecodingTest)
#include "TextDecodingTest.moc"
