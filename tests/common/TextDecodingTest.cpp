// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextDecoding.h"

#include <QTest>

using Encoding = TextDecoding::Encoding;

// The encodings of files other programs write: guessed, and read.
class TextDecodingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guessesAndReadsEachEncoding_data();
    void guessesAndReadsEachEncoding();
    void refusesWhatIsNotInTheEncodingChosen();
};

void TextDecodingTest::guessesAndReadsEachEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The encoding travels as an int and is cast back in the test, so the enum itself needs no
    // place in the test table.
    QTest::addColumn<int>("guessed");
    QTest::addColumn<QString>("text");
    const QString mueller = QString::fromUtf8("Müller");
    QTest::newRow("UTF-8") << mueller.toUtf8() << int(Encoding::Utf8) << mueller;
    QTest::newRow("UTF-8 with its mark")
        << QByteArray("\xEF\xBB\xBF") + mueller.toUtf8() << int(Encoding::Utf8) << mueller;
    // In Latin-1 "ü" is the single byte FC. That is not valid UTF-8, which is what rules UTF-8
    // out.
    QTest::newRow("Latin-1 letters") << mueller.toLatin1() << int(Encoding::Windows1252) << mueller;
    // Where Latin-1 has control characters, Windows-1252 has letters.
    QTest::newRow("the euro and quotes of Windows-1252") << QByteArray(
        "\x80 12,50 \x93"
        "Caf\xE9\x94 \x8A") << int(Encoding::Windows1252) << QString::fromUtf8("€ 12,50 “Café” Š");
    QByteArray utf16("\xFF\xFE");
    // Low byte first, as the mark FF FE announces: "ü", U+00FC, becomes FC 00.
    for (const QChar c : mueller)
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16 with its mark") << utf16 << int(Encoding::Utf16) << mueller;
    // ASCII bytes read the same in UTF-8 and Windows-1252; the guess has to settle on UTF-8.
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
    // Two rows start with a mark that their expected text lacks, so decoding also has to drop it.
    QVERIFY(TextDecoding::decode(bytes, Encoding(guessed), read));
    QCOMPARE(read, text);
}

void TextDecodingTest::refusesWhatIsNotInTheEncodingChosen()
{
    QString text;
    // E9 opens a three-byte sequence in UTF-8, and nothing follows it here.
    QVERIFY(!TextDecoding::decode(QByteArray("Caf\xE9"), Encoding::Utf8, text));
    // The length is given because the text holds zero bytes, and QByteArray would otherwise stop
    // after "a". Read low byte first the bytes spell "ab", but they carry no mark and are refused.
    QVERIFY(!TextDecoding::decode(QByteArray("a\0b\0", 4), Encoding::Utf16, text));
    // A byte order mark decides whatever was chosen.
    QVERIFY(TextDecoding::decode(QByteArray("\xEF\xBB\xBFok"), Encoding::Windows1252, text));
    QCOMPARE(text, QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(TextDecodingTest)
#include "TextDecodingTest.moc"
