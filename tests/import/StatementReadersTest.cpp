#include "import/CsvStatement.h"
#include "import/OfxReader.h"
#include "import/QifReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString sample(const char* name)
{
    return QStringLiteral(QUILLMARK_STATEMENTS_DIR "/") + QLatin1String(name);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each line as "line|date|amount|description|bank id".
QStringList described(const QList<StatementLine>& lines)
{
    QStringList texts;
    for (const StatementLine& line : lines)
        texts << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(line.lineNumber)
                     .arg(line.date.toString(Qt::ISODate))
                     .arg(line.amount, 0, 'f', 2)
                     .arg(line.description, line.bankId);
    return texts;
}

} // namespace

// The three statement formats read into lines, and files that are not what
// they say refused with the line and the reason.
class StatementReadersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOfxThroughLibofx();
    void readsQifBankSections();
    void readsCsvWithDebitAndCreditAndTheDayFirst();
    void readsCsvWithOneSignedAmountInAnotherRegion();
    void decodesEachEncoding_data();
    void decodesEachEncoding();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void aMappingIsKeptAsText();
    void guessesTheMappingFromTheFile_data();
    void guessesTheMappingFromTheFile();
};

void StatementReadersTest::readsOfxThroughLibofx()
{
    QList<StatementLine> lines;
    const Result read = OfxReader::read(sample("statement.ofx"), lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(described(lines),
        (QStringList{"1|2026-11-03|-45.25|CITY POWER & LIGHT|123456789  000111222:2026110301",
            "2|2026-11-05|1250.00|Deposit from Main St Bakery|123456789  000111222:2026110502"}));
}

void StatementReadersTest::readsQifBankSections()
{
    QList<StatementLine> lines;
    const Result read = QifReader::read(contents(sample("statement.qif")), 2026, lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(described(lines),
        (QStringList{"2|2026-11-03|-45.25|CITY POWER & LIGHT|",
            "7|2026-11-05|1250.00|Deposit from Main St Bakery|",
            "12|2026-11-09|-1012.00|Rent for November, paid by transfer to the landlord's "
            "account at the bank|"}));
}

void StatementReadersTest::readsCsvWithDebitAndCreditAndTheDayFirst()
{
    QString text;
    QVERIFY(!CsvStatement::decode(
        contents(sample("day-first-debit-credit.csv")), CsvStatement::Encoding::Latin1, text)
                 .isError()); // the byte order mark says UTF-8 whatever was chosen
    QCOMPARE(CsvStatement::guessDelimiter(text), QLatin1Char(','));
    CsvStatement::Mapping mapping;
    mapping.dateFormat = QStringLiteral("dd/MM/yyyy");
    mapping.amountColumn = -1;
    mapping.debitColumn = 2;
    mapping.creditColumn = 3;
    QList<StatementLine> lines;
    const Result read
        = CsvStatement::lines(CsvStatement::records(text, QLatin1Char(',')), mapping, lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    // The empty line is passed over; quoted commas and quotes stay in the text.
    QCOMPARE(described(lines),
        (QStringList{"2|2026-11-03|-45.25|CITY POWER & LIGHT, NOVEMBER|",
            "3|2026-11-05|1250.00|Deposit from Main St Bakery|",
            "5|2026-11-07|-12.40|Office Depot \"paper\"|",
            "6|2026-11-07|-12.40|Office Depot \"paper\"|"}));
}

void StatementReadersTest::readsCsvWithOneSignedAmountInAnotherRegion()
{
    QString text;
    QVERIFY(
        !CsvStatement::decode(contents(sample("signed.csv")), CsvStatement::Encoding::Utf8, text)
             .isError());
    const QChar delimiter = CsvStatement::guessDelimiter(text);
    QCOMPARE(delimiter, QLatin1Char(';'));
    CsvStatement::Mapping mapping;
    mapping.delimiter = delimiter;
    mapping.dateFormat = QStringLiteral("yyyy-MM-dd");
    QList<StatementLine> lines;
    QVERIFY(!CsvStatement::lines(CsvStatement::records(text, delimiter), mapping, lines).isError());
    QCOMPARE(described(lines),
        (QStringList{
            "2|2026-11-03|-45.25|CITY POWER 11/03 #4411|", "3|2026-11-05|1250.00|Deposit|"}));
}

void StatementReadersTest::decodesEachEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    const QString text = QString::fromUtf8("Müller");
    QTest::newRow("UTF-8") << text.toUtf8() << int(CsvStatement::Encoding::Utf8);
    QTest::newRow("Latin-1") << text.toLatin1() << int(CsvStatement::Encoding::Latin1);
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : text)
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("UTF-16 with its mark") << utf16 << int(CsvStatement::Encoding::Utf16);
    QTest::newRow("UTF-16 found by its mark") << utf16 << int(CsvStatement::Encoding::Utf8);
}

void StatementReadersTest::decodesEachEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QString text;
    QVERIFY(!CsvStatement::decode(bytes, CsvStatement::Encoding(encoding), text).isError());
    QCOMPARE(text, QString::fromUtf8("Müller"));
}

void StatementReadersTest::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a QIF date that is not one")
        << "qif" << contents(sample("broken.qif"))
        << "Line 6 of the file cannot be read: \"13/45/26\" is not a date.";
    QTest::newRow("a QIF of investments")
        << "qif" << QByteArray("!Type:Invst\nD1/1/26\n^\n") << "Line 1 of the file cannot be read";
    QTest::newRow("a QIF entry without an end")
        << "qif" << QByteArray("!Type:Bank\nD1/1/26\nT5\n") << "the last entry does not end";
    QTest::newRow("a text called QIF")
        << "qif" << QByteArray("Dear customer,\n") << "is not a QIF bank statement";
    QTest::newRow("an empty QIF") << "qif" << QByteArray() << "holds no entries";
    QTest::newRow("a CSV amount that is not one")
        << "csv" << contents(sample("broken.csv"))
        << "Line 3 of the file cannot be read: \"twelve\" is not an amount.";
    QTest::newRow("a CSV date in another form")
        << "csv" << QByteArray("Date,Description,Amount\n2026-11-03,x,1\n")
        << "Line 2 of the file cannot be read: \"2026-11-03\" is not a date";
    QTest::newRow("an empty CSV") << "csv" << QByteArray("Date,Description,Amount\n")
                                  << "holds no lines";
    QTest::newRow("UTF-16 without its mark")
        << "csv16" << QByteArray("a\0b\0", 4) << "no UTF-16 byte order mark";
    QTest::newRow("not UTF-8") << "csv8" << QByteArray("Date\xff\xfe\xfd")
                               << "not written in UTF-8";
    QTest::newRow("a text called OFX")
        << "ofx" << QByteArray("Dear customer,\n") << "is not an OFX or QFX";
    QTest::newRow("an OFX without transactions")
        << "ofx" << QByteArray("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX></OFX>\n")
        << "not a statement libofx can read";
}

void StatementReadersTest::refusesWhatCannotBeRead()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QList<StatementLine> lines;
    Result read = Result::success();
    if (format == "qif") {
        read = QifReader::read(contents, 2026, lines);
    } else if (format == "ofx") {
        QTemporaryDir folder;
        QFile file(folder.filePath("statement.ofx"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        read = OfxReader::read(file.fileName(), lines);
    } else {
        QString text;
        read = CsvStatement::decode(contents,
            format == "csv16" ? CsvStatement::Encoding::Utf16 : CsvStatement::Encoding::Utf8, text);
        if (!read.isError())
            read = CsvStatement::lines(CsvStatement::records(text, QLatin1Char(',')), {}, lines);
    }
    QVERIFY(read.isError());
    QVERIFY2(read.description.contains(reason), qPrintable(read.description));
}

void StatementReadersTest::aMappingIsKeptAsText()
{
    CsvStatement::Mapping mapping;
    mapping.delimiter = QLatin1Char('\t');
    mapping.encoding = CsvStatement::Encoding::Latin1;
    mapping.headerRow = false;
    mapping.dateColumn = 3;
    mapping.dateFormat = QStringLiteral("dd.MM.yyyy");
    mapping.descriptionColumn = 0;
    mapping.amountColumn = -1;
    mapping.debitColumn = 1;
    mapping.creditColumn = 2;
    const CsvStatement::Mapping back = CsvStatement::Mapping::fromText(mapping.toText());
    QCOMPARE(back.toText(), mapping.toText());
    QCOMPARE(back.dateFormat, QStringLiteral("dd.MM.yyyy"));
    QCOMPARE(back.debitColumn, 1);
}

void StatementReadersTest::guessesTheMappingFromTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("expected"); // the mapping as text, with | for its separator
    QTest::newRow("debit and credit, a US region") << "day-first-debit-credit.csv"
                                                   << "M/d/yy"
                                                   << ",|0|1|0|M/d/yyyy|1|-1|2|3";
    QTest::newRow("debit and credit, a British region") << "day-first-debit-credit.csv"
                                                        << "dd/MM/yyyy"
                                                        << ",|0|1|0|d/M/yyyy|1|-1|2|3";
    QTest::newRow("one amount, ISO dates") << "signed.csv"
                                           << "M/d/yy"
                                           << ";|0|1|0|yyyy-MM-dd|1|2|-1|-1";
}

void StatementReadersTest::guessesTheMappingFromTheFile()
{
    QFETCH(QString, file);
    QFETCH(QString, region);
    QFETCH(QString, expected);
    QString text;
    QVERIFY(!CsvStatement::decode(
        contents(sample(qPrintable(file))), CsvStatement::Encoding::Utf8, text)
                 .isError());
    const QChar delimiter = CsvStatement::guessDelimiter(text);
    const CsvStatement::Mapping guessed
        = CsvStatement::guessMapping(CsvStatement::records(text, delimiter), delimiter, region);
    QCOMPARE(guessed.toText().replace(QChar(0x1F), QLatin1Char('|')), expected);
    // And the guess reads the whole file.
    QList<StatementLine> lines;
    QVERIFY(!CsvStatement::lines(CsvStatement::records(text, delimiter), guessed, lines).isError());
}

QTEST_GUILESS_MAIN(StatementReadersTest)
#include "StatementReadersTest.moc"
