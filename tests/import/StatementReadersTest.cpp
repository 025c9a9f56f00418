// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/BankWords.h"
#include "import/CsvColumnNames.h"
#include "import/CsvStatement.h"
#include "import/OfxReader.h"
#include "import/QifReader.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The directory is a macro glued to "/" by the compiler, so the build must define it as a plain
// string literal. The name is appended at run time and must be Latin-1.
QString sample(const char* name)
{
    return QStringLiteral(QUILLMARK_STATEMENTS_DIR "/") + QLatin1String(name);
}

// Takes a QString and not a char pointer because the callers pass names fetched from test rows as
// well as literals.
QString worlds(const QString& name)
{
    return QStringLiteral(QUILLMARK_WORLD_STATEMENTS_DIR "/") + name;
}

// A file that cannot be opened and a file of no bytes both come back empty. Tests that need the
// difference must check for it, as guessesTheMappingFromTheFile does before it guesses.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The region most tests read under: the year 2026, the month first and a decimal point. It stands
// for the user's settings, which the forms found in a file can override: several tests read
// day-first dates or decimal commas under it.
const StatementRegion us{2026, DateReader::Order::MonthDayYear, AmountReader::Mark::Point};

// A file written for the test, kept while the test runs.
QString writeTemporary(const QByteArray& contents)
{
    // Static, so the folder outlives the call and goes only when the program ends. A local one
    // would delete the file on return, before the test that gets the path as its row could open
    // it.
    static QTemporaryDir folder;
    // Numbers the files 1.csv, 2.csv and so on. All rows of a data function are built before the
    // first of them is tested, so a shared name would leave each row with the contents written
    // last.
    static int written = 0;
    QFile file(folder.filePath(QStringLiteral("%1.csv").arg(++written)));
    // A failed open is not reported here: the path returned then leads to no file, and contents()
    // gives empty bytes for it. Written bytes reach the disk when the QFile closes itself on
    // return.
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
    return file.fileName();
}

// A card's export: its charges above zero, a payment below.
const QByteArray cardStatement = "Credit Card ****1234\nDate,Description,Amount\n"
                                 "03/01/2026,Hardware store,36.33\n"
                                 "03/02/2026,Payment - thank you,-50.00\n"
                                 "03/04/2026,Office supplies,13.98\n";

// Each line as "line|date|amount|description|why it cannot be stored|why it starts left out".
QStringList withNotes(const QList<StatementLine>& lines)
{
    // A line that does not read shows as its empty or zero values beside the problem: a null date
    // prints as nothing, giving for instance "3||0.00|y|" and then the reason. The three texts go
    // into one arg() call, so a percent sign in a description is not taken for a place to fill.
    QStringList texts;
    for (const StatementLine& line : lines)
        texts << QStringLiteral("%1|%2|%3|%4|%5|%6")
                     .arg(line.lineNumber)
                     .arg(line.date.toString(Qt::ISODate))
                     .arg(line.amount, 0, 'f', 2)
                     .arg(line.description, line.problem, line.leftOut);
    return texts;
}

// Each line as "line|date|amount|description|bank id".
QStringList described(const QList<StatementLine>& lines)
{
    // Shows the bank's id where withNotes shows the two reasons, so a line that failed to read
    // looks here like a line of zero. Use withNotes where problems matter. Without an id the text
    // ends in a bare "|".
    QStringList texts;
    for (const StatementLine& line : lines)
        texts << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(line.lineNumber)
                     .arg(line.date.toString(Qt::ISODate))
                     .arg(line.amount, 0, 'f', 2)
                     .arg(line.description, line.bankId);
    return texts;
}

// An OFX bank statement around the transactions given.
QByteArray ofx(const QByteArray& transactions)
{
    // The heading takes eight lines of the file, so the first transaction given stands on the
    // ninth. A test below expects that number in its message, and a line added here would move it.
    return "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nENCODING:USASCII\nCHARSET:1252\n\n<OFX>\n"
           "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1"
           "<ACCTID>22<ACCTTYPE>CHECKING</BANKACCTFROM><BANKTRANLIST>\n"
        + transactions + "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n";
}

// OfxReader reads from a path, so the bytes go through a file in a folder that is deleted on
// return. The lines are filled before that and do not depend on the file afterwards.
Result readOfx(const QByteArray& bytes, QList<StatementLine>& lines)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("statement.ofx"));
    if (!file.open(QIODevice::WriteOnly))
        return Result::failure("no temporary file");
    file.write(bytes);
    // Closing writes out what QFile still holds in its buffer. Without it the reader, which opens
    // the path for itself, could find the file empty or cut short.
    file.close();
    return OfxReader::read(file.fileName(), lines);
}

// A QIF file read in the forms decided from it.
Result readQif(
    const QByteArray& bytes, QList<StatementLine>& lines, const StatementRegion& region = us)
{
    // Two passes over the same bytes: the first settles one date order and one decimal mark for
    // the whole file, the second reads under them. A date late in the file can so decide how the
    // first one is read.
    const QifReader::Forms forms = QifReader::decide(bytes, region);
    return QifReader::read(bytes, region, forms.date.order, forms.amount.mark, lines);
}

// A CSV file read under the mapping guessed from it.
Result readCsv(
    const QByteArray& bytes, QList<StatementLine>& lines, const StatementRegion& region = us)
{
    // Runs the steps of a CSV import in order: guess the mapping, decode the bytes, split the text
    // into records, turn the records into lines. Each step needs what the one before it gave.
    const CsvStatement::Mapping mapping = CsvStatement::guessMapping(bytes, region);
    QString text;
    QList<CsvStatement::Record> records;
    Result read = CsvStatement::decode(bytes, mapping.encoding, text);
    // The first step that fails ends the chain, and its own error is returned. The later steps are
    // skipped, so they do not work on half-filled text or records.
    if (!read.isError())
        read = CsvStatement::records(text, mapping.delimiter, records);
    if (!read.isError())
        read = CsvStatement::lines(records, mapping, region.referenceYear, lines);
    return read;
}

} // namespace

// The three statement formats read into lines, and files that are not what
// they say refused with the line and the reason. The OFX days are checked
// in three time zones by three runs of this test.
class StatementReadersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs these slots in the order declared. One whose name ends in _data is not a test:
    // it fills the table for the slot of the same name, which then runs once for each row, so the
    // two names must stay in step.
    void readsOfxThroughLibofx();
    void anOfxDayIsTheBanksWhateverTheZone_data();
    void anOfxDayIsTheBanksWhateverTheZone();
    void anOfxAmountBeyondTheLargestIsNamedNotDropped();
    void twoProgramsReadingOfxAtOnceEachReadTheirOwn();
    void ofxTextIsReadInTheFilesCodePage_data();
    void ofxTextIsReadInTheFilesCodePage();
    void refusesOfxThatIsNoBankStatement_data();
    void refusesOfxThatIsNoBankStatement();
    void readsQifBankSections();
    void readsQifAccountsAndOpeningBalances();
    void readsQifAmountsAndDatesInTheFilesForms_data();
    void readsQifAmountsAndDatesInTheFilesForms();
    void readsCsvWithDebitAndCreditAndTheDayFirst();
    void readsCsvWithOneSignedAmountInAnotherRegion();
    void readsCsvWithADirectionColumnAndTheBanksIds();
    void refusesWhatCannotBeRead_data();
    void refusesWhatCannotBeRead();
    void rowsThatDoNotReadReachTheReview_data();
    void rowsThatDoNotReadReachTheReview();
    void readsTheDirectionWordsOfBanks_data();
    void readsTheDirectionWordsOfBanks();
    void theUserSaysWhichValueIsMoneyIn();
    void aCardsChargesAboveZeroAreMoneyOut();
    void findsColumnsByTheirNamesInMoreLanguages_data();
    void findsColumnsByTheirNamesInMoreLanguages();
    void refusesHostileFilesAtABound_data();
    void refusesHostileFilesAtABound();
    void aMappingIsKeptAsText();
    void guessesTheMappingFromTheFile_data();
    void guessesTheMappingFromTheFile();
};

void StatementReadersTest::readsOfxThroughLibofx()
{
    QList<StatementLine> lines;
    const Result read = OfxReader::read(sample("statement.ofx"), lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    // The line number is where the transaction begins in the file. Both bank ids share the part
    // before the colon and differ after it, and the two spaces inside are part of the id, so a
    // reader that tidied them would fail here.
    QCOMPARE(described(lines),
        (QStringList{"16|2026-11-03|-45.25|CITY POWER & LIGHT|123456789  000111222:2026110301",
            "17|2026-11-05|1250.00|Deposit from Main St Bakery|123456789  000111222:2026110502"}));
}

// Each time is one that a conversion to another zone can push into another day. 20:00 at -5 is
// 01:00 UTC on January 1, yet the day wanted is December 31; 01:00 at +13 is noon UTC on December
// 31, yet January 1 is wanted.
void StatementReadersTest::anOfxDayIsTheBanksWhateverTheZone_data()
{
    QTest::addColumn<QByteArray>("posted");
    QTest::addColumn<QDate>("day");
    QTest::newRow("a date alone") << QByteArray("20261231") << QDate(2026, 12, 31);
    QTest::newRow("an evening in New York")
        << QByteArray("20261231200000.000[-5:EST]") << QDate(2026, 12, 31);
    QTest::newRow("an early morning in Auckland")
        << QByteArray("20260101010000[+13:NZDT]") << QDate(2026, 1, 1);
    // 17:00 at Greenwich is already 05:00 on September 21 in a zone twelve hours ahead, so this
    // row catches a reader that turns the moment into local time before it takes the date.
    QTest::newRow("an evening at Greenwich")
        << QByteArray("20140920170000.000[0:GMT]") << QDate(2014, 9, 20);
    // One second more would make it July 1, so any shift forward shows at once.
    QTest::newRow("just before midnight, no zone")
        << QByteArray("20260630235959") << QDate(2026, 6, 30);
}

void StatementReadersTest::anOfxDayIsTheBanksWhateverTheZone()
{
    // A run in a zone of its own must be in it, or it proves nothing: the
    // three zones of the runs are all away from UTC in January.
    if (qEnvironmentVariableIsSet("QUILLMARK_AWAY_FROM_UTC"))
        QVERIFY2(QDateTime(QDate(2026, 1, 15), QTime(12, 0)).offsetFromUtc() != 0,
            qPrintable(qEnvironmentVariable("TZ")));
    QFETCH(QByteArray, posted);
    QFETCH(QDate, day);
    QList<StatementLine> lines;
    const Result read = readOfx(ofx("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>" + posted
                                    + "<TRNAMT>-5.00<FITID>1<NAME>Fee</STMTTRN>\n"),
        lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines.constFirst().date, day);
}

// One amount that cannot be stored does not fail the whole file. The read succeeds with both
// lines, and the second says what is wrong with it.
void StatementReadersTest::anOfxAmountBeyondTheLargestIsNamedNotDropped()
{
    QList<StatementLine> lines;
    const Result read = readOfx(
        ofx("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20261103<TRNAMT>-5.00<FITID>1<NAME>Fee</STMTTRN>\n"
            "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20261104<TRNAMT>-12345678901234<FITID>2"
            "<NAME>Account number</STMTTRN>\n"),
        lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).problem.isEmpty());
    QVERIFY(lines.at(1).problem.contains("larger than any"));
    // The line carries zero and not the number read, as CSV rows with a problem do, so the
    // oversized value goes no further than the message.
    QCOMPARE(lines.at(1).amount, 0.0);
}

// libofx writes each file it reads to a temporary file of its own first: two
// programs importing at once never read each other's statement.
void StatementReadersTest::twoProgramsReadingOfxAtOnceEachReadTheirOwn()
{
    // Declared before the processes, so it is destroyed after them: the files must stay while a
    // program may still be reading.
    QTemporaryDir folder;
    // Held by pointer because a QProcess can be neither copied nor moved, which a growing vector
    // would need.
    std::vector<std::unique_ptr<QProcess>> programs;
    // The two files hold different numbers of transactions, and each program is told its own
    // count. With equal counts, one that got the other's statement could not be told by the number
    // of lines.
    for (int count : {3, 7}) {
        QByteArray transactions;
        // arg() fills every %1 with the same two-digit number, so the second transaction is dated
        // 20261102 and has the amount -02.00, the id 02 and the name Fee 02. The number is also
        // the day of November, so a count above 30 would make dates that do not exist.
        for (int i = 1; i <= count; ++i)
            transactions += QStringLiteral("<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>202611%1<TRNAMT>-%1.00"
                                           "<FITID>%1<NAME>Fee %1</STMTTRN>\n")
                                .arg(i, 2, 10, QLatin1Char('0'))
                                .toLatin1();
        QFile file(folder.filePath(QStringLiteral("statement%1.ofx").arg(count)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ofx(transactions));
        // Closed before the program starts, since another process sees only what has left this
        // one's buffer.
        file.close();
        auto& program = programs.emplace_back(std::make_unique<QProcess>());
        // start() returns without waiting for the program to end. The waiting is in a loop of its
        // own below, so the two runs can overlap; waiting here would run them one after the other
        // and prove nothing.
        program->start(QStringLiteral(QUILLMARK_OTHER_PROGRAM),
            {QStringLiteral("-"), QStringLiteral("read-ofx-many"), file.fileName(),
                QStringLiteral("40"), QString::number(count)});
    }
    for (const auto& program : programs) {
        // The limit is in milliseconds, two minutes for each program. A program that hangs fails
        // the test and does not block the run.
        QVERIFY(program->waitForFinished(120000));
        // Trimmed because the line ending a program prints differs between platforms.
        QCOMPARE(program->readAllStandardOutput().trimmed(), QByteArray("done"));
    }
}

void StatementReadersTest::ofxTextIsReadInTheFilesCodePage_data()
{
    QTest::addColumn<QByteArray>("given"); // by libofx
    QTest::addColumn<QString>("read");
    // libofx with iconv gives UTF-8; without (on Windows) the file's bytes.
    QTest::newRow("UTF-8") << QByteArray("Caf\xc3\xa9 \xe2\x82\xac")
                           << QStringLiteral("Caf\u00e9 \u20ac");
    // 0xE0 followed by a colon is not valid UTF-8, so these bytes make sense only in a code page.
    // 0x80 and 0x8A tell Windows-1252 from Latin-1: there they are control characters, here the
    // euro sign and an S with a caron.
    QTest::newRow("Windows-1252") << QByteArray("Interac \xe0: \x80 \x8a")
                                  << QStringLiteral("Interac \u00e0: \u20ac \u0160");
    QTest::newRow("ASCII") << QByteArray("ACME 42") << QStringLiteral("ACME 42");
}

void StatementReadersTest::ofxTextIsReadInTheFilesCodePage()
{
    QFETCH(QByteArray, given);
    QFETCH(QString, read);
    // Calls the decoding directly, without a file, so both forms are tested on every platform
    // whichever of them its libofx would give.
    QCOMPARE(OfxReader::text(given.constData()), read);
}

void StatementReadersTest::refusesOfxThatIsNoBankStatement_data()
{
    // Exactly one source is used for a row: a file name wins, and only an empty one sends the
    // contents through a temporary file.
    QTest::addColumn<QString>("file"); // a statement of the world's, or empty for the contents
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a 401(k) statement")
        << "beangulp-example.qfx" << QByteArray() << "is an investment account's statement";
    QTest::newRow("an investment statement of cash lines alone")
        << "ofxparse-investment_medium.ofx" << QByteArray()
        << "is an investment account's statement";
    QTest::newRow("balances and no transactions")
        << "ofxparse-multiple_accounts2.ofx" << QByteArray() << "holds no transactions";
    // The entry has an amount, an id and a name, so the absent date is the only reason to refuse
    // it. Unlike an amount too large, it fails the whole file.
    QTest::newRow("a line without a date")
        << QString() << ofx("<STMTTRN><TRNTYPE>DEBIT<TRNAMT>-5.00<FITID>1<NAME>Fee</STMTTRN>\n")
        << "Line 9 of the file cannot be read: the transaction has no date";
    QTest::newRow("a text called OFX")
        << QString() << QByteArray("Dear customer,\n") << "is not an OFX or QFX";
    QTest::newRow("an OFX without transactions")
        << QString() << QByteArray("OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX></OFX>\n")
        << "holds no transactions";
}

void StatementReadersTest::refusesOfxThatIsNoBankStatement()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QList<StatementLine> lines;
    const Result read
        = file.isEmpty() ? readOfx(contents, lines) : OfxReader::read(worlds(file), lines);
    QVERIFY(read.isError());
    QVERIFY2(read.description.contains(reason), qPrintable(read.description));
    // A refused OFX leaves no lines behind. This does not hold for CSV, where the lines and their
    // problems are kept even when none of them reads.
    QVERIFY(lines.isEmpty());
}

// The number of a line is that of the first line of its entry. The long last description is
// expected whole, without being cut.
void StatementReadersTest::readsQifBankSections()
{
    QList<StatementLine> lines;
    const Result read = readQif(contents(sample("statement.qif")), lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(described(lines),
        (QStringList{"2|2026-11-03|-45.25|CITY POWER & LIGHT|",
            "7|2026-11-05|1250.00|Deposit from Main St Bakery|",
            "12|2026-11-09|-1012.00|Rent for November, paid by transfer to the landlord's "
            "account at the bank|"}));
}

void StatementReadersTest::readsQifAccountsAndOpeningBalances()
{
    QList<StatementLine> lines;
    // The first entry has the payee "Opening Balance" and names its own account in brackets, and
    // its comma parts thousands. Both accounts are declared by an !Account section, and the
    // entries after it belong to that account until the next one. The last entry has a memo and no
    // payee, so the memo becomes the description.
    const Result read
        = readQif("!Option:AutoSwitch\n!Account\nNChecking\nTBank\n^\n!Clear:AutoSwitch\n"
                  "!Type:Bank\nD1/2/2026\nT5,762.36\nPOpening Balance\nL[Checking]\n^\n"
                  "D1/3/2026\nT-12.50\nPPost Office\n^\n"
                  "!Account\nNSavings\nTBank\n^\n!Type:Bank\nD1/4/2026\nT1.00\nMInterest\n^\n",
            lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).account, QStringLiteral("Checking"));
    QVERIFY(lines.at(0).openingBalance);
    QCOMPARE(lines.at(0).amount, 5762.36);
    QCOMPARE(lines.at(1).account, QStringLiteral("Checking"));
    QVERIFY(!lines.at(1).openingBalance);
    QCOMPARE(lines.at(2).account, QStringLiteral("Savings"));
    QCOMPARE(lines.at(2).description, QStringLiteral("Interest"));
}

void StatementReadersTest::readsQifAmountsAndDatesInTheFilesForms_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("expected");
    // Under the region's decimal point, 12,50 could pass for 1250 with a thousands comma. 1.234,00
    // has both marks with the comma last, which makes the comma the decimal mark of the file.
    QTest::newRow("a decimal comma keeps its cents")
        << QByteArray("!Type:Bank\nD1/5/2026\nT-12,50\nPa\n^\nD1/6/2026\nT1.234,00\nPb\n^\n")
        << QStringList{"2|2026-01-05|-12.50|a|", "6|2026-01-06|1234.00|b|"};
    // 30/12/2025 cannot have the month first, so 05/01/2026 is January 5 although the region would
    // read May 1. The date that decides is in the second entry, which is why the forms are settled
    // before any entry is read.
    QTest::newRow("a day past 12 makes the file day first")
        << QByteArray("!Type:Bank\nD05/01/2026\nT-1\nPa\n^\nD30/12/2025\nT-2\nPb\n^\n")
        << QStringList{"2|2026-01-05|-1.00|a|", "6|2025-12-30|-2.00|b|"};
    // The parts may be padded with spaces, and the year after the apostrophe is short: 0 is 2000
    // and 26 is 2026.
    QTest::newRow("Quicken's years after an apostrophe")
        << QByteArray("!Type:Bank\nD1/ 5' 0\nT-1\nPa\n^\nD12/31'26\nT-2\nPb\n^\n")
        << QStringList{"2|2000-01-05|-1.00|a|", "6|2026-12-31|-2.00|b|"};
    // A hex escape in C++ takes in every hex digit that follows it. The space and the "u" end
    // these two; a letter from a to f right after one would be swallowed into the byte.
    QTest::newRow("Windows-1252 letters")
        << QByteArray("!Type:Bank\nD1/5/2026\nT-3.80\nPCaf\xE9 \x80uro\n^\n")
        << QStringList{QString::fromUtf8("2|2026-01-05|-3.80|Café €uro|")};
    // An entry that says nothing about itself is still a transaction: it is kept with an empty
    // description and is no error.
    QTest::newRow("neither payee nor memo")
        << QByteArray("!Type:Bank\nD1/5/2026\nT-1.00\n^\n") << QStringList{"2|2026-01-05|-1.00||"};
}

void StatementReadersTest::readsQifAmountsAndDatesInTheFilesForms()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, expected);
    QList<StatementLine> lines;
    const Result read = readQif(file, lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(described(lines), expected);
}

void StatementReadersTest::readsCsvWithDebitAndCreditAndTheDayFirst()
{
    QString text;
    QVERIFY(!CsvStatement::decode(
        contents(sample("day-first-debit-credit.csv")), CsvStatement::Encoding::Windows1252, text)
                 .isError()); // the byte order mark says UTF-8 whatever was chosen
    QCOMPARE(CsvStatement::guessDelimiter(text), QLatin1Char(','));
    // Set by hand and not guessed, to test the reading apart from the guessing. Columns not named
    // here keep the defaults of the mapping.
    CsvStatement::Mapping mapping;
    mapping.dateFormat = QStringLiteral("dd/MM/yyyy");
    // -1 means that there is no such column. The amount then comes from the two columns below, a
    // debit as a value below zero and a credit as one above.
    mapping.amountColumn = -1;
    mapping.debitColumn = 2;
    mapping.creditColumn = 3;
    QList<CsvStatement::Record> records;
    QVERIFY(!CsvStatement::records(text, QLatin1Char(','), records).isError());
    QList<StatementLine> lines;
    const Result read = CsvStatement::lines(records, mapping, 2026, lines);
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
    QList<StatementLine> lines;
    // Read under the region with a decimal point, though the file has decimal commas and
    // year-first dates, so the right amounts show that the guess follows the file.
    const Result read = readCsv(contents(sample("signed.csv")), lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(described(lines),
        (QStringList{
            "2|2026-11-03|-45.25|CITY POWER 11/03 #4411|", "3|2026-11-05|1250.00|Deposit|"}));
}

void StatementReadersTest::readsCsvWithADirectionColumnAndTheBanksIds()
{
    QList<StatementLine> lines;
    // The amounts have no sign, so the direction column alone gives it: "Af" makes 1.250,00 into
    // -1250.00 and "Bij" leaves 0,42 above zero. The last row has "af" in small letters and must
    // read the same.
    const Result read = readCsv("Datum;Omschrijving;Af Bij;Bedrag;Transaction ID\n"
                                "13-03-2026;Huur;Af;1.250,00;A1\n13-03-2026;Rente;Bij;0,42;A2\n"
                                "14-03-2026;Kosten;af;2,50;A3\n",
        lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(described(lines),
        (QStringList{"2|2026-03-13|-1250.00|Huur|A1", "3|2026-03-13|0.42|Rente|A2",
            "4|2026-03-14|-2.50|Kosten|A3"}));
}

void StatementReadersTest::refusesWhatCannotBeRead_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a QIF date that is not one")
        << "qif" << contents(sample("broken.qif"))
        << "Line 6 of the file cannot be read: \"13/45/26\" is not a date";
    QTest::newRow("a QIF year of three digits")
        << "qif" << contents(worlds("gnucash-web.qif"))
        << "Line 2 of the file cannot be read: \"03/25/099Share Withdrawal\" is not a date";
    QTest::newRow("a QIF of investments") << "qif" << contents(worlds("gnucash-swipe.qif"))
                                          << "This is an investment account's statement";
    QTest::newRow("a QIF amount with an exponent")
        << "qif" << QByteArray("!Type:Bank\nD1/1/26\nT-1.5E+03\n^\n")
        << "Line 3 of the file cannot be read: \"-1.5E+03\" is not an amount.";
    // The closing ^ is what ends an entry. A file that stops before it may be cut short, so the
    // entry is refused and not kept as it is.
    QTest::newRow("a QIF entry without an end")
        << "qif" << QByteArray("!Type:Bank\nD1/1/26\nT5\n") << "the last entry does not end";
    QTest::newRow("a text called QIF")
        << "qif" << QByteArray("Dear customer,\n") << "is not a QIF bank statement";
    QTest::newRow("an empty QIF") << "qif" << QByteArray() << "holds no entries";
    // The only row fails, so the file is refused and the error gives that row's reason. With one
    // good row beside it the read would succeed and the bad row would carry its own problem, as
    // the rows of rowsThatDoNotReadReachTheReview show.
    QTest::newRow("a CSV amount with letters")
        << "csv" << QByteArray("Date,Description,Amount\n11/03/2026,x,45.25 USD\n")
        << "Line 2 of the file cannot be read: \"45.25 USD\" is not an amount.";
    QTest::newRow("an IBAN mapped as the amount")
        << "csv" << QByteArray("Date,Description,Amount\n11/03/2026,x,12345678901234567\n")
        << "larger than any amount Quillmark keeps";
    QTest::newRow("a direction that says neither")
        << "csv" << QByteArray("Date;Text;Af Bij;Bedrag\n01-03-2026;x;maybe;1,00\n")
        << "\"maybe\" says neither money out nor money in";
    // Both rows fail, and the error quotes only the first of them.
    QTest::newRow("a CSV of which no line reads")
        << "csv" << QByteArray("Date,Description,Amount\n11/03/2026,x,lots\n11/04/2026,y,more\n")
        << "No line of the file can be read as the columns are chosen. Line 2 of the file "
           "cannot be read: \"lots\" is not an amount.";
    QTest::newRow("an empty CSV") << "csv" << QByteArray("Date,Description,Amount\n")
                                  << "holds no lines";
}

void StatementReadersTest::refusesWhatCannotBeRead()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QList<StatementLine> lines;
    // Whatever is not "qif" is read as CSV, so a misspelt format in a row would go to the wrong
    // reader.
    const Result read = format == "qif" ? readQif(contents, lines) : readCsv(contents, lines);
    QVERIFY(read.isError());
    QVERIFY2(read.description.contains(reason), qPrintable(read.description));
}

void StatementReadersTest::rowsThatDoNotReadReachTheReview_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("an amount that is not one") << contents(sample("broken.csv"))
                                               << QStringList{"2|2026-11-03|-4.50|Coffee||",
                                                      "3|2026-11-04|0.00|Lunch|\"twelve\" is "
                                                      "not an amount.|"};
    // The two dates contradict each other, as no single order reads both. The order chosen fits
    // the first, and the second becomes a problem. Its amount is shown as zero although "2" would
    // read.
    QTest::newRow("a date of the other order")
        << QByteArray("Date,Description,Amount\n12/30/2026,x,1\n30/12/2026,y,2\n")
        << QStringList{"2|2026-12-30|1.00|x||",
               "3||0.00|y|\"30/12/2026\" is not a date written as M/d/yyyy.|"};
    QTest::newRow("no date") << QByteArray("Date,Description,Amount\n,x,1\n01/02/2026,y,2\n")
                             << QStringList{
                                    "2||0.00|x|The date is missing.|", "3|2026-01-02|2.00|y||"};
    // One known word is enough for the file to be read. An unknown word and an empty cell have
    // messages of their own; in both cases the date is kept and the amount is zero, since its sign
    // is not known.
    QTest::newRow("a direction the reader does not know")
        << QByteArray("Datum;Omschrijving;Af Bij;Bedrag\n13-03-2026;x;maybe;1,00\n"
                      "13-03-2026;y;Af;2,00\n13-03-2026;z;;3,00\n")
        << QStringList{"2|2026-03-13|0.00|x|\"maybe\" says neither money out nor money in.|",
               "3|2026-03-13|-2.00|y||", "4|2026-03-13|0.00|z|Nothing says money out or in.|"};
    // A balance row is read in full, amount included, and only starts left out. "Balance transfer"
    // shows that the word alone does not decide it: that row is a transaction.
    QTest::newRow("balances named in the description")
        << QByteArray("Date,Description,Amount\n03/01/2026,Opening Balance,100.00\n"
                      "03/02/2026,Coffee,-4.50\n03/02/2026,Saldo finale,95.50\n"
                      "03/03/2026,Balance transfer,-10.00\n")
        << QStringList{"2|2026-03-01|100.00|Opening Balance||a balance or total, not a transaction",
               "3|2026-03-02|-4.50|Coffee||",
               "4|2026-03-02|95.50|Saldo finale||a balance or total, not a transaction",
               "5|2026-03-03|-10.00|Balance transfer||"};
    // T stands on two rows, B and S on one each, so T is taken for the bank's transactions and the
    // others start left out. The reason names the type and not the balance, though both rows are
    // balances by their text.
    QTest::newRow("rows of another kind than most")
        << QByteArray("Kind,Date,Description,Amount\nB,03/01/2026,Anfangssaldo,100.00\n"
                      "T,03/02/2026,Coffee,-4.50\nT,03/02/2026,Rent,-50.00\n"
                      "S,03/31/2026,Endsaldo,45.50\n")
        << QStringList{"2|2026-03-01|100.00|Anfangssaldo||a row of type B; the bank's "
                       "transactions are of type T",
               "3|2026-03-02|-4.50|Coffee||", "4|2026-03-02|-50.00|Rent||",
               "5|2026-03-31|45.50|Endsaldo||a row of type S; the bank's transactions are of type "
               "T"};
}

void StatementReadersTest::rowsThatDoNotReadReachTheReview()
{
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, expected);
    QList<StatementLine> lines;
    const Result read = readCsv(contents, lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    // The problems are data here and not an error: the read has succeeded, and every row is in the
    // list in the file's order.
    QCOMPARE(withNotes(lines), expected);
}

void StatementReadersTest::readsTheDirectionWordsOfBanks_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("direction");
    // -1 is money out, 1 is money in and 0 says neither. Case, accents, a final point and spaces
    // around the word make no difference. One list serves every language, so a new word must not
    // contradict a letter already here.
    const QList<std::pair<const char*, int>> words{{"D", -1}, {"K", 1}, {"C", 1}, {"H", 1},
        {"S", -1}, {"Cr", 1}, {"DR", -1}, {"cr.", 1}, {"Bij", 1}, {"Af", -1}, {"Haben", 1},
        {"Soll", -1}, {"Credit", 1}, {"Debit", -1}, {"Crédit", 1}, {"DÉBIT", -1}, {"Avere", 1},
        {"Dare", -1}, {"Entrada", 1}, {"Salida", -1}, {"Kreditas", 1}, {"Debetas", -1},
        {"Kredit", 1}, {"Debet", -1}, {"+", 1}, {"-", -1}, {" in ", 1}, {"maybe", 0}, {"", 0}};
    for (const auto& [word, direction] : words)
        QTest::newRow(word) << QString::fromUtf8(word) << direction;
}

void StatementReadersTest::readsTheDirectionWordsOfBanks()
{
    QFETCH(QString, word);
    QFETCH(int, direction);
    QCOMPARE(BankWords::direction(word), direction);
}

void StatementReadersTest::theUserSaysWhichValueIsMoneyIn()
{
    QList<CsvStatement::Record> records;
    QVERIFY(!CsvStatement::records("Date,Text,Way,Amount\n03/01/2026,Sale,Z,10.00\n"
                                   "03/02/2026,Rent,Y,50.00\n03/03/2026,Refund,z,2.00\n",
        QLatin1Char(','), records)
                 .isError());
    CsvStatement::Mapping mapping;
    mapping.amountColumn = 3;
    // The values in the column, Z and Y, are no direction words of any bank, so the first read has
    // nothing to go by.
    mapping.directionColumn = 2;
    // The values as the column holds them, case-blind: the choice offered.
    QCOMPARE(CsvStatement::directionValues(records, mapping), (QStringList{"Z", "Y"}));
    // Words the reader does not know read nowhere, until the user says.
    QList<StatementLine> lines;
    QVERIFY(CsvStatement::lines(records, mapping, 2026, lines).isError());
    // The lines are filled even though the read failed, so each can show why.
    QVERIFY(!lines.at(0).problem.isEmpty());
    // Only the value for money in is named. It matches "Z" and "z" alike, and the other value, Y,
    // becomes money out: 50.00 turns into -50.00.
    mapping.moneyInValue = QStringLiteral("Z");
    // The same list is passed a second time and must then hold exactly three lines, so lines()
    // replaces what is in it and does not add to it.
    QVERIFY(!CsvStatement::lines(records, mapping, 2026, lines).isError());
    QCOMPARE(withNotes(lines),
        (QStringList{"2|2026-03-01|10.00|Sale||", "3|2026-03-02|-50.00|Rent||",
            "4|2026-03-03|2.00|Refund||"}));
}

void StatementReadersTest::aCardsChargesAboveZeroAreMoneyOut()
{
    QList<StatementLine> lines;
    // The name of the card stands above the header, so the first transaction is on the third line
    // of the file. The guess also turns every sign round: a charge of 36.33 becomes -36.33 and the
    // payment of -50.00 becomes 50.00.
    const Result read = readCsv(cardStatement, lines);
    QVERIFY2(!read.isError(), qPrintable(read.description));
    QCOMPARE(withNotes(lines),
        (QStringList{"3|2026-03-01|-36.33|Hardware store||",
            "4|2026-03-02|50.00|Payment - thank you||", "5|2026-03-04|-13.98|Office supplies||"}));
}

void StatementReadersTest::findsColumnsByTheirNamesInMoreLanguages_data()
{
    QTest::addColumn<QString>("header");
    // date, description, amount, money out, money in, direction, id
    QTest::addColumn<QList<int>>("expected");
    // Keeps the rows below to one line each and decodes the header from UTF-8, which the accented
    // names need. The numbers are places in the header counted from 0, with -1 for a column not
    // found.
    const auto row = [](const char* name, const char* header, QList<int> columns) {
        QTest::newRow(name) << QString::fromUtf8(header) << columns;
    };
    row("Italian", "Data;Valuta;Descrizione;Importo", {0, 2, 3, -1, -1, -1, -1});
    // "Addebiti" at 2 is money out and "Accrediti" at 3 is money in, so there is no single amount
    // and its place is -1. "Valuta" at 1 is passed over because a better date column stands before
    // it.
    row("Italian, out and in apart", "Data;Valuta;Addebiti;Accrediti;Descrizione operazioni",
        {0, 4, -1, 2, 3, -1, -1});
    row("Italian Dare and Avere", "Data contabile;Causale;Dare;Avere", {0, 1, -1, 2, 3, -1, -1});
    row("Portuguese", "Data;Histórico;Valor (R$)", {0, 1, 2, -1, -1, -1, -1});
    // "valor" is the amount in the Portuguese row above, but here it belongs to a second date.
    // Taking it would give 1 for the amount and not 3.
    row("Spanish, a date of value is no amount", "Fecha;Fecha valor;Concepto;Importe",
        {0, 2, 3, -1, -1, -1, -1});
    // Three of the names share the word "operacji", so the shared word cannot decide. The balance
    // after the operation must not be taken for the amount or the description.
    row("Polish", "Data operacji;Opis operacji;Kwota;Saldo po operacji", {0, 1, 2, -1, -1, -1, -1});
    row("Lithuanian", "Data;Mokėtojas;Suma;D/K;Įrašo Nr.", {0, 1, 2, -1, -1, 3, 4});
    row("Hungarian", "Dátum;Közlemény;Összeg;Egyenleg", {0, 1, 2, -1, -1, -1, -1});
    row("Czech", "Datum;Popis;Částka;Zůstatek", {0, 1, 2, -1, -1, -1, -1});
    row("Swedish", "Bokföringsdag;Text;Belopp;Saldo", {0, 1, 2, -1, -1, -1, -1});
    row("Finnish", "Kirjauspäivä;Arvopäivä;Selitys;Määrä EUROA", {0, 2, 3, -1, -1, -1, -1});
    // A date of value is passed over where a better date exists, as in the Finnish row, and used
    // where it is the only one.
    row("French, only the date of value", "Date de valeur;Libellé;Débit;Crédit",
        {0, 1, -1, 2, 3, -1, -1});
}

void StatementReadersTest::findsColumnsByTheirNamesInMoreLanguages()
{
    QFETCH(QString, header);
    QFETCH(QList<int>, expected);
    // Only the names are given, without any rows, so nothing here can be found by what the columns
    // hold.
    const CsvColumnNames::Columns found = CsvColumnNames::find(header.split(QLatin1Char(';')));
    QCOMPARE((QList<int>{found.date, found.description, found.amount, found.debit, found.credit,
                 found.direction, found.id}),
        expected);
}

void StatementReadersTest::refusesHostileFilesAtABound_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an OFX nested 200 000 deep")
        << "ofx" << ofx(QByteArray("<A>").repeated(200000)) << "nested more than 64 deep";
    // One transaction more than the limit, each as short as it can be. The message expected below
    // has the number 200000 written out, so a change of the limit needs a change there too.
    QByteArray many;
    for (int i = 0; i < StatementLimits::lines + 1; ++i)
        many += "<STMTTRN><DTPOSTED>20261103<TRNAMT>-1<FITID>" + QByteArray::number(i)
            + "</STMTTRN>\n";
    QTest::newRow("an OFX of more lines than any statement")
        << "ofx" << ofx(many) << "holds more than 200000 transactions";
    // 10 << 20 is 10485760 bytes in one value.
    QTest::newRow("an OFX value of 10 MB")
        << "ofx" << ofx("<STMTTRN><NAME>" + QByteArray(10 << 20, 'x') + "</STMTTRN>")
        << "a value is longer than any statement writes";
    QTest::newRow("a CSV header of a million columns")
        << "csv" << QByteArray(1000000, ',') + "\n1/1/2026,x,1\n"
        << "more than 200 columns";
    // 40 commas make 41 values, well under 200 columns, and 110000 such lines make 4510000 values.
    // Only the bound on the total can refuse this file, so the row tests that bound alone.
    QTest::newRow("a CSV of more values than any statement")
        << "csv" << QByteArray(40, ',').append('\n').repeated(110000) << "more than 4000000 values";
    QTest::newRow("a CSV line of 10 MB")
        << "csv"
        << "Date,Description,Amount\n1/1/2026," + QByteArray(10 << 20, 'x') + ",1\n"
        << "a field is longer than any statement writes";
    QTest::newRow("a QIF line of 10 MB") << "qif"
                                         << "!Type:Bank\nP" + QByteArray(10 << 20, 'x') + "\n^\n"
                                         << "longer than any statement writes";
}

void StatementReadersTest::refusesHostileFilesAtABound()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    QList<StatementLine> lines;
    Result read = Result::success();
    if (format == "ofx") {
        read = readOfx(contents, lines);
    } else if (format == "qif") {
        read = readQif(contents, lines);
    } else {
        // Goes straight to the splitting and not through readCsv, so the bound tested is the one
        // in records() and no guess runs over the huge text first.
        QList<CsvStatement::Record> records;
        read = CsvStatement::records(QString::fromLatin1(contents), QLatin1Char(','), records);
        // A refusal partway through must not hand over the records already split.
        QVERIFY(records.isEmpty());
    }
    QVERIFY(read.isError());
    QVERIFY2(read.description.contains(reason), qPrintable(read.description));
}

void StatementReadersTest::aMappingIsKeptAsText()
{
    CsvStatement::Mapping mapping;
    mapping.delimiter = QLatin1Char('\t');
    mapping.encoding = CsvStatement::Encoding::Windows1252;
    mapping.skipLines = 13;
    mapping.headerRow = false;
    mapping.dateColumn = 3;
    mapping.dateFormat = QStringLiteral("dd.MM.yyyy");
    mapping.descriptionColumn = 0;
    mapping.amountColumn = 4;
    mapping.directionColumn = 5;
    mapping.idColumn = 6;
    mapping.mark = AmountReader::Mark::Comma;
    mapping.typeColumn = 1;
    // A value of the bank's own, kept as text among the numbers and flags, to show that free text
    // survives too.
    mapping.moneyInValue = QStringLiteral("Ind");
    mapping.chargesAboveZero = true;
    mapping.descriptionElseColumn = 7;
    mapping.encoding = CsvStatement::Encoding::Windows1257;
    // The texts are compared and then the fields as well. Equal texts alone would not notice a
    // field that toText() leaves out, since it would be absent from both.
    const CsvStatement::Mapping back = CsvStatement::Mapping::fromText(mapping.toText());
    QCOMPARE(back.toText(), mapping.toText());
    QCOMPARE(back.skipLines, 13);
    QCOMPARE(back.directionColumn, 5);
    QCOMPARE(back.idColumn, 6);
    QCOMPARE(back.mark, AmountReader::Mark::Comma);
    QCOMPARE(back.typeColumn, 1);
    QCOMPARE(back.moneyInValue, QStringLiteral("Ind"));
    QVERIFY(back.chargesAboveZero);
    QCOMPARE(back.descriptionElseColumn, 7);
    QCOMPARE(back.encoding, CsvStatement::Encoding::Windows1257);
    // A mapping remembered before these were kept reads as it was.
    const CsvStatement::Mapping older = CsvStatement::Mapping::fromText(
        QStringList{";", "1", "1", "0", "dd.MM.yyyy", "1", "-1", "2", "3"}.join(QChar(0x1F)));
    // The nine texts are, in order, the delimiter, encoding, header, date column, its form,
    // description, amount, debit and credit. The places after them are absent and take their
    // defaults: no lines to skip and no direction column.
    QCOMPARE(older.delimiter, QLatin1Char(';'));
    // The encoding is kept as a number, here 1. The order of fields and the numbers of the
    // encodings are thus a stored format: new fields belong at the end, and old numbers must keep
    // their meaning.
    QCOMPARE(older.encoding, CsvStatement::Encoding::Windows1252);
    QCOMPARE(older.debitColumn, 2);
    QCOMPARE(older.skipLines, 0);
    QCOMPARE(older.directionColumn, -1);
    // And one remembered before the kind of row, money in, charges and a second description.
    const CsvStatement::Mapping before = CsvStatement::Mapping::fromText(
        QStringList{",", "0", "1", "0", "M/d/yyyy", "1", "2", "-1", "-1", "3", "4", "5", "1"}.join(
            QChar(0x1F)));
    // Thirteen texts: the nine above, then 3 lines to skip, the direction in column 4, the id in
    // column 5 and 1 for the decimal comma. The four fields that come later take their defaults.
    QCOMPARE(before.skipLines, 3);
    QCOMPARE(before.idColumn, 5);
    QCOMPARE(before.typeColumn, -1);
    QVERIFY(!before.chargesAboveZero);
    QCOMPARE(before.descriptionElseColumn, -1);
}

void StatementReadersTest::guessesTheMappingFromTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("region");
    // The mapping as text, with | for its separator: delimiter, encoding,
    // header, date, its form, description, amount, debit, credit, lines to
    // skip, direction, id, decimal comma, kind of row, value of money in,
    // charges above zero, the description where its column is empty.
    QTest::addColumn<QString>("expected");
    // The order goes through the table as an int, a type QtTest stores and prints by itself, and
    // is turned back in the test.
    const int mdy = int(DateReader::Order::MonthDayYear);
    const int dmy = int(DateReader::Order::DayMonthYear);
    // Every day in this file can also be a month, so the file does not settle the order and the
    // region does. The row below reads the same file under the other region and differs only in
    // the form of the date.
    QTest::newRow("debit and credit, a US region") << sample(
        "day-first-debit-credit.csv") << mdy << ",|0|1|0|M/d/yyyy|1|-1|2|3|0|-1|-1|0|-1||0|-1";
    QTest::newRow("debit and credit, a British region") << sample(
        "day-first-debit-credit.csv") << dmy << ",|0|1|0|d/M/yyyy|1|-1|2|3|0|-1|-1|0|-1||0|-1";
    QTest::newRow("one amount, ISO dates, decimal commas")
        << sample("signed.csv") << mdy << ";|0|1|0|yyyy-MM-dd|1|2|-1|-1|0|-1|-1|1|-1||0|-1";
    // The last number, 4, is the column used where the description in column 2 is empty. The 14
    // before the two -1 counts the lines skipped above the header.
    QTest::newRow("German ING: a preamble, Latin-1, the payee")
        << worlds("ofxst-de-ing-test_with_saldo_1.csv") << mdy
        << ";|1|1|0|dd.MM.yyyy|2|7|-1|-1|14|-1|-1|1|-1||0|4";
    QTest::newRow("Dutch ING: Af Bij beside an amount, eight-digit dates") << worlds(
        "ofxst-dutch-ing_ok.csv") << mdy << ",|0|1|0|yyyyMMdd|1|6|-1|-1|0|5|-1|1|-1||0|-1";
    QTest::newRow("Lloyds: Debit Amount and Credit Amount, never a Balance")
        << worlds("ofxst-lloyds-sample-statement.csv") << mdy
        << ",|0|1|0|d/M/yyyy|4|-1|5|6|0|-1|-1|0|-1||0|-1";
    // The region has the day first, yet the month-first form is expected: the dates of the file
    // overrule the region.
    QTest::newRow("Chase: Description before Details") << worlds(
        "beangulp-statement.csv") << dmy << ",|0|1|1|M/d/yyyy|2|3|-1|-1|0|-1|-1|0|-1||0|0";
    QTest::newRow("Austrian ING-DiBa: Soll and Haben") << worlds(
        "ofxst-austrian-ing-diba.csv") << mdy << ";|1|1|2|dd.MM.yyyy|1|-1|4|5|0|-1|-1|1|-1||0|-1";
    // The third text is 0, for no header, so the columns can be found only by their values.
    QTest::newRow("Austrian easybank: no header, by what the columns hold")
        << worlds("ofxst-austrian-easybank-giro.csv") << mdy
        << ";|1|0|2|dd.MM.yyyy|1|4|-1|-1|0|-1|-1|1|-1||0|-1";
    QTest::newRow("Hungarian OTP: a byte order mark, year first with points") << worlds(
        "actual-utf-8-bom.csv") << mdy << ",|0|1|2|yyyy.MM.dd|5|3|-1|-1|0|-1|-1|0|-1||0|12";
    QTest::newRow("BancoPosta: Italian names, two-digit years, balance rows")
        << worlds("ofxst-bancoposta.csv") << mdy << ";|0|1|0|d/M/yy|4|-1|2|3|0|-1|-1|1|-1||0|-1";
    // Read from the left: comma, encoding 0, a header, the date in 2, its form, the description in
    // 3, the amount in 5, no debit or credit, nothing skipped, the direction in 7, the id in 8, a
    // decimal point, the kind of row in 1, no value for money in, charges not above zero, and 4
    // where the description is empty.
    QTest::newRow("Swedbank Lithuania: D/K, the payee, the record type") << worlds(
        "ofxst-lithuanian-swedbank.csv") << mdy << ",|0|1|2|yyyy-MM-dd|3|5|-1|-1|0|7|8|0|1||0|4";
    QTest::newRow("a header of unknown names: the columns by what they hold") << writeTemporary(
        "Dato;Forklaring;Bel\xC3\xB8p\n13.03.2026;Husleie;-1250,00\n"
        "14.03.2026;Renter;0,42\n") << mdy << ";|0|1|0|dd.MM.yyyy|1|2|-1|-1|0|-1|-1|1|-1||0|-1";
    // The same table as above with two lines before it. The empty line counts as one of them, so 2
    // are skipped.
    QTest::newRow("a preamble above a header of unknown names")
        << writeTemporary("Kontoutskrift 1234.56.78901\n\nDato;Forklaring;Bel\xC3\xB8p\n"
                          "13.03.2026;Husleie;-1250,00\n14.03.2026;Renter;0,42\n")
        << mdy << ";|0|1|0|dd.MM.yyyy|1|2|-1|-1|2|-1|-1|1|-1||0|-1";
    QTest::newRow("dates year first split by colons")
        << writeTemporary("Date,Description,Amount\n2012:03:01,Rent,-1250.00\n") << mdy
        << ",|0|1|0|yyyy:MM:dd|1|2|-1|-1|0|-1|-1|0|-1||0|-1";
    QTest::newRow("a card's statement named above the header")
        << writeTemporary(cardStatement) << mdy << ",|0|1|0|M/d/yyyy|1|2|-1|-1|1|-1|-1|0|-1||1|-1";
    // No line above the header names a card here; the column name does. Two amounts are above zero
    // and one below, and the flag for charges above zero is set.
    QTest::newRow("a card's member named in the header")
        << writeTemporary("Date,Description,Card Member,Amount\n03/01/2026,Shop,J DOE,36.33\n"
                          "03/02/2026,Payment,J DOE,-20.00\n03/04/2026,Shop,J DOE,13.98\n")
        << mdy << ",|0|1|0|M/d/yyyy|1|3|-1|-1|0|-1|-1|0|-1||1|-1";
    // A column about a card is not enough to turn the signs round: the rows with a card number are
    // below zero here, so the flag stays 0 and the amounts keep their signs.
    QTest::newRow("a current account with its card's number: charges below zero")
        << writeTemporary("Date,Description,Card Number,Amount\n03/01/2026,Shop,1234,-36.33\n"
                          "03/02/2026,Salary,,2000.00\n03/04/2026,Shop,1234,-13.98\n")
        << mdy << ",|0|1|0|M/d/yyyy|1|3|-1|-1|0|-1|-1|0|-1||0|-1";
}

void StatementReadersTest::guessesTheMappingFromTheFile()
{
    QFETCH(QString, file);
    QFETCH(int, region);
    QFETCH(QString, expected);
    const StatementRegion where{2026, DateReader::Order(region), AmountReader::Mark::Point};
    const QByteArray bytes = contents(file);
    // Stops here if the file could not be read, since empty bytes would otherwise show up as a
    // puzzling wrong guess.
    QVERIFY(!bytes.isEmpty());
    const CsvStatement::Mapping guessed = CsvStatement::guessMapping(bytes, where);
    // The separator kept in the text is the control character 0x1F. Replacing it makes a failed
    // comparison readable, and an empty field shows as two bars together.
    QCOMPARE(guessed.toText().replace(QChar(0x1F), QLatin1Char('|')), expected);
    // And the guess reads the whole file.
    QList<StatementLine> lines;
    // readCsv guesses again from the same bytes and region, so it reads under the mapping just
    // compared. One row that reads is enough for success; rows with problems do not fail the test.
    const Result read = readCsv(bytes, lines, where);
    QVERIFY2(!read.isError(), qPrintable(read.description));
}

// Runs with a QCoreApplication and so needs no display. The include after it brings in the code
// moc makes for the class, which is needed because the class is declared in a source file and not
// in a header.
QTEST_GUILESS_MAIN(StatementReadersTest)
#include "StatementReadersTest.moc"
