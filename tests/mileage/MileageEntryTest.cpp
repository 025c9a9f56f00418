// SPDX-License-Identifier: GPL-3.0-or-later
#include "mileage/MileageEntry.h"
#include "common/Regional.h"
#include "mileage/DefaultRateFile.h"
#include "support/NotAPlainFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Pins down two things through plain calls, with no window: how miles and rate text become a
// signed total, and how the default rate travels to and from mildef.txt. Each test runs once per
// row of the matching _data function, and the column names and types there must agree with its
// QFETCH lines. The rate tests work in temporary folders, checking written bytes first, then
// reading hand-made content, and last a path that holds something other than a small plain file.
class MileageEntryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void totalIsInTheGeneralNumberForm_data();
    void totalIsInTheGeneralNumberForm();
    void rateFileHoldsSevenCharactersAndCrLf_data();
    void rateFileHoldsSevenCharactersAndCrLf();
    void rateFileIsReadAsWritten_data();
    void rateFileIsReadAsWritten();
    void aRateFileThatIsNotAPlainSmallFileIsNotRead_data();
    void aRateFileThatIsNotAPlainSmallFileIsNotRead();
};

void MileageEntryTest::totalIsInTheGeneralNumberForm_data()
{
    QTest::addColumn<QString>("miles");
    QTest::addColumn<QString>("rate");
    // The dash stands for a missing result, so a refused input can be told apart from a total that
    // came back as an empty string.
    QTest::addColumn<QString>("total"); // "-" for none
    QTest::newRow("100 at 0.5") << "100"
                                << "0.5"
                                << "-50";
    // 33 times 0.485 is 16.005, and the third decimal has to survive.
    QTest::newRow("no rounding to cents") << "33"
                                          << "0.485"
                                          << "-16.005";
    QTest::newRow("binary noise dropped") << "120"
                                          << "0.485"
                                          << "-58.2";
    QTest::newRow("no grouping") << "10000"
                                 << "0.5"
                                 << "-5000";
    QTest::newRow("empty rate") << "100"
                                << ""
                                << "-";
    QTest::newRow("empty miles") << ""
                                 << "0.5"
                                 << "-";
    QTest::newRow("a word") << "ten"
                            << "0.5"
                            << "-";
    // Both inputs are valid numbers, but 1e318 does not fit a double, so the product has to be
    // caught as well as the parsing.
    QTest::newRow("overflow") << "1e308"
                              << "1e10"
                              << "-";
    // The product is exactly 1e12 and is still accepted, written out in digits without an
    // exponent. The next row reaches 1e13 and gives no total, which places the limit between the
    // two.
    QTest::newRow("a million million") << "1000000"
                                       << "1000000"
                                       << "-1000000000000";
    QTest::newRow("beyond a million million") << "10000000000"
                                              << "1000"
                                              << "-";
    QTest::newRow("a rate beyond") << "1"
                                   << "1e300"
                                   << "-";
}

void MileageEntryTest::totalIsInTheGeneralNumberForm()
{
    QFETCH(QString, miles);
    QFETCH(QString, rate);
    QFETCH(QString, total);
    // The locale is fixed so that the decimal point in the rows parses the same whatever the
    // machine's own settings are.
    const Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    const std::optional<QString> result = MileageEntry::total(regional, miles, rate);
    QCOMPARE(result.value_or(QStringLiteral("-")), total);
}

void MileageEntryTest::rateFileHoldsSevenCharactersAndCrLf_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("short") << "0.485" << QByteArray("0.485  \r\n");
    // Seven characters fill the field, so no padding goes before the line end. The next row loses
    // its last three characters to the same width.
    QTest::newRow("exactly seven") << "0.48512" << QByteArray("0.48512\r\n");
    QTest::newRow("ten characters") << "0.48512345" << QByteArray("0.48512\r\n");
    QTest::newRow("empty") << "" << QByteArray("       \r\n");
}

void MileageEntryTest::rateFileHoldsSevenCharactersAndCrLf()
{
    QFETCH(QString, rate);
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const Result written = DefaultRateFile::write(folder.path(), rate);
    QVERIFY2(!written.isError(), qPrintable(written.description));
    // Opened without the Text flag, because text mode would turn the CR LF being checked into a
    // single LF.
    QFile file(folder.filePath("mildef.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
    // Reading back gives the cut rate without its padding: 0.48512345 returns as 0.48512, and the
    // empty rate as an empty string rather than seven spaces.
    QCOMPARE(DefaultRateFile::read(folder.path()), rate.left(7).trimmed());
}

void MileageEntryTest::rateFileIsReadAsWritten_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("rate");
    QTest::newRow("padded") << QByteArray("0.485  \r\n") << "0.485";
    // The order matters here: the first seven characters are " mileag" and trimming leaves
    // "mileag". Trimming before cutting would give "mileage".
    QTest::newRow("a word, cut and trimmed") << QByteArray(" mileage rate\r\n") << "mileag";
    QTest::newRow("first line only") << QByteArray("0.5\r\n0.9\r\n") << "0.5";
    QTest::newRow("no line end") << QByteArray("0.55") << "0.55";
    QTest::newRow("empty file") << QByteArray() << "";
}

void MileageEntryTest::rateFileIsReadAsWritten()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, rate);
    QTemporaryDir folder;
    QFile file(folder.filePath("mildef.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the buffered bytes, which read() needs because it opens the file by itself.
    file.close();
    QCOMPARE(DefaultRateFile::read(folder.path()), rate);

    // A folder without the file reads as no rate, the same as an empty file.
    QTemporaryDir empty;
    QCOMPARE(DefaultRateFile::read(empty.path()), QString());
}

void MileageEntryTest::aRateFileThatIsNotAPlainSmallFileIsNotRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("300 megabytes") << "huge";
#ifdef Q_OS_UNIX
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that skips
    // the file type check would hang here instead of failing.
    QTest::newRow("a pipe nobody writes to") << "pipe";
#endif
}

void MileageEntryTest::aRateFileThatIsNotAPlainSmallFileIsNotRead()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.filePath("mildef.txt");
    // The text handed over is a well-formed rate line, which reads as 0.485 in a plain file, so
    // the empty result below cannot be blamed on the text. The size is 300 times 2^20 bytes.
    QVERIFY(notAPlainFile(kind, path, 300LL << 20, "0.485  \r\n"));
    QCOMPARE(DefaultRateFile::read(folder.path()), QString());
}

QTEST_GUILESS_MAIN(MileageEntryTest)
#include "MileageEntryTest.moc"
