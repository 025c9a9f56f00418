// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/ReceiptStore.h"
#include "common/Regional.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/GridStore.h"
#include "data/IncomeRows.h"
#include "entry/ReceiptFile.h"
#include "maintenance/BookCopy.h"
#include "maintenance/YearMaintenance.h"
#include "support/ReceiptSamples.h"
#include "support/ScriptedPrompts.h"
#include "support/TestBook.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

qint64 addExpense(Database& database, const QDate& date, const QString& what)
{
    return addExpenseId(database, date, 12.5, what);
}

// Attaches as the grid would, with the type taken from the name alone and not from the bytes. The
// new id is handed out only when the caller asks for it, and the result is returned unchecked so
// that refusals can be tested too.
Result attach(Database& database, qint64 transaction, const QString& name, const QByteArray& bytes,
    qint64* id = nullptr)
{
    qint64 made = 0;
    const Result done = ReceiptStore::attach(database, transaction, name,
        ReceiptFile::typeOfName(name), bytes, ChangeTrail::Road::Grid, made);
    if (id)
        *id = made;
    return done;
}

// An error gives an empty list. The callers all expect at least one receipt, so a failed read
// shows up there as a wrong size.
QList<ReceiptStore::Receipt> receiptsOf(Database& database, qint64 transaction)
{
    QList<ReceiptStore::Receipt> receipts;
    if (ReceiptStore::list(database, transaction, receipts).isError())
        return {};
    return receipts;
}

// The result is dropped because the callers compare the bytes with a sample that is not empty,
// which a read that brings nothing cannot match.
QByteArray bytesOf(Database& database, qint64 receipt)
{
    QByteArray bytes;
    static_cast<void>(ReceiptStore::bytes(database, receipt, bytes));
    return bytes;
}

// Lowercase hex, the form in which the store gives the digest of a receipt.
QString sha256(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

// Receipts kept in the book on the file and on a server: attached whole or
// not at all, read back byte for byte, removed, refused when bad, and
// carried wherever their transactions go.
class ReceiptStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void attachedReadAndRemoved();
    void filesAreCheckedBeforeTheyAreRead_data();
    void filesAreCheckedBeforeTheyAreRead();
    void theBookRefusesWhatItCannotKeep();
    void aServerTakesNoReceiptAboveItsLimit();
    void receiptsGoWithTheirTransaction();
    void aClosedPeriodKeepsItsReceipts();
    void backupAndRestoreCarryThem();

private:
    // Shared by all tests of the class, so files written by an earlier test or data row are still
    // there when the next one runs.
    QTemporaryDir m_folder;
    QString m_book;
};

void ReceiptStoreTest::init()
{
    // Clears away the book of the previous test. On the first run there is none, and the false
    // that remove() then returns does not matter.
    QFile::remove(m_folder.filePath("Quillmark.mdb"));
    m_book = freshBook(m_folder.filePath("Quillmark.mdb"));
    QVERIFY(!m_book.isEmpty());
}

// Follows two receipts of one transaction from attaching to removal, then reads the change trail
// to see that each step left one line.
void ReceiptStoreTest::attachedReadAndRemoved()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    const qint64 stamps = addExpense(db, {2026, 5, 2}, "Stamps");
    QVERIFY(stamps > 0);
    const QByteArray picture = samplePicture("JPEG");
    const QByteArray pdf = samplePdf();
    qint64 first = 0;
    qint64 second = 0;
    QVERIFY_DONE(attach(db, stamps, "till slip.jpg", picture, &first));
    QVERIFY_DONE(attach(db, stamps, "invoice.pdf", pdf, &second));
    const QList<ReceiptStore::Receipt> receipts = receiptsOf(db, stamps);
    // The receipts come back in the order they were attached, which the checks by position below
    // depend on.
    QCOMPARE(receipts.size(), 2);
    QCOMPARE(receipts.at(0).name, QStringLiteral("till slip.jpg"));
    QCOMPARE(receipts.at(0).type, QStringLiteral("image/jpeg"));
    QCOMPARE(receipts.at(0).size, picture.size());
    QCOMPARE(receipts.at(0).sha256, sha256(picture));
    QCOMPARE(receipts.at(1).type, QStringLiteral("application/pdf"));
    QCOMPARE(bytesOf(db, first), picture);
    QCOMPARE(bytesOf(db, second), pdf);

    bool removed = false;
    QVERIFY_DONE(ReceiptStore::remove(db, first, removed));
    QVERIFY(removed);
    // Removing a receipt that is already gone is no error: the call succeeds and only the flag
    // tells that nothing was removed.
    QVERIFY_DONE(ReceiptStore::remove(db, first, removed));
    QVERIFY(!removed);
    QCOMPARE(receiptsOf(db, stamps).size(), 1);
    QByteArray gone;
    // Reading is stricter than removing: the bytes of a missing receipt are an error with a number
    // of its own.
    QCOMPARE(ReceiptStore::bytes(db, first, gone).number, int(Result::NoCurrentRecord));

    // The trail names each file attached and removed, never its bytes.
    const QList<QSqlRecord> lines = rowsOf(db,
        QStringLiteral("SELECT \"Action\", \"Road\", \"Before\", \"After\" FROM \"ChangeTrail\" "
                       "WHERE \"TableName\" = 'Receipts' ORDER BY \"ID\""));
    // Two inserts and one delete. The second remove found nothing and must leave no line.
    QCOMPARE(lines.size(), 3);
    QStringList said;
    for (const QSqlRecord& line : lines) {
        // An insert has only an After side and a delete only a Before side, so the side that is
        // there is taken.
        const QString side = line.value("After").isNull() ? line.value("Before").toString()
                                                          : line.value("After").toString();
        const QJsonObject values = QJsonDocument::fromJson(side.toUtf8()).object();
        QVERIFY(!values.contains(QStringLiteral("Bytes")));
        QCOMPARE(values.value(QStringLiteral("TranID")).toInteger(), stamps);
        said << line.value("Action").toString() + QLatin1Char(' ')
                + values.value(QStringLiteral("Name")).toString();
        QCOMPARE(line.value("Road").toString(), QStringLiteral("grid"));
    }
    QCOMPARE(
        said, (QStringList{"insert till slip.jpg", "insert invoice.pdf", "delete till slip.jpg"}));
}

// Each refusal is a piece of the message that must appear in the description, not always the whole
// of it.
void ReceiptStoreTest::filesAreCheckedBeforeTheyAreRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // empty: taken

    // The ending in capitals must be accepted like one in small letters.
    QTest::newRow("pdf") << "bill.PDF" << samplePdf() << QString();
    QTest::newRow("jpeg") << "slip.jpeg" << samplePicture("JPEG") << QString();
    QTest::newRow("png") << "scan.png" << samplePicture() << QString();
    // The bytes are a good PNG, so here it is the ending of the name alone that leads to the
    // refusal.
    QTest::newRow("another kind") << "scan.tif" << samplePicture() << "is not a PDF, JPEG or PNG";
    QTest::newRow("not what its name says")
        << "bill.pdf" << samplePicture() << "is not what its name says: it does not hold a PDF";
    QTest::newRow("a picture called jpeg")
        << "slip.jpg" << samplePicture("PNG") << "does not hold a JPEG";
    QTest::newRow("empty") << "empty.png" << QByteArray() << "is empty";
    // The 9000 added bytes alone exceed the limit of 8192, whatever the size of the sample
    // picture.
    QTest::newRow("larger than the limit")
        << "big.png" << samplePicture() + QByteArray(9000, 'x') << "a receipt may have at most";
    // Its size and the limit would both read 8.0 KB.
    QTest::newRow("just over the limit")
        << "edge.png" << samplePicture() + QByteArray(8 * 1024 - samplePicture().size() + 1, 'x')
        << "edge.png is 8,193 bytes; a receipt may have at most 8,192 bytes.";
}

// Writes the bytes under the row's name and reads them back through ReceiptFile with a small
// limit, so that the size rules can be tried without large files.
void ReceiptStoreTest::filesAreCheckedBeforeTheyAreRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    const QString path = m_folder.filePath(name);
    QVERIFY(writeSample(path, bytes));
    constexpr qint64 limit = 8 * 1024;
    ReceiptFile::Loaded loaded;
    const Result read = ReceiptFile::read(path, limit, loaded);
    // Holds for every row, whatever it expects: nothing above the limit may be read without an
    // error.
    QVERIFY(bytes.size() <= limit || read.isError());
    if (refusal.isEmpty()) {
        QVERIFY_DONE(read);
        QCOMPARE(loaded.bytes, bytes);
        QCOMPARE(loaded.name, name);
    } else {
        QVERIFY2(read.description.contains(refusal), qPrintable(read.description));
        // A refusal must hand over no bytes, so that a caller cannot go on with a file that was
        // turned down.
        QVERIFY(loaded.bytes.isEmpty());
    }
}

void ReceiptStoreTest::theBookRefusesWhatItCannotKeep()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    const qint64 stamps = addExpense(db, {2026, 5, 2}, "Stamps");
    // The same file twice, a transaction that is gone, a receipt above the
    // program's limit: each refused in words, and nothing kept.
    QVERIFY_DONE(attach(db, stamps, "slip.png", samplePicture()));
    // The same bytes under another name are still a duplicate, so it is the content that counts
    // and not the name.
    const Result twice = attach(db, stamps, "copy of slip.png", samplePicture());
    QVERIFY(twice.description.contains(QStringLiteral("is attached to this transaction already")));
    // The blue picture has other bytes than the one already attached, so the missing transaction
    // is what must be reported. The book is new, so no row has an id 1000 higher.
    QCOMPARE(attach(db, stamps + 1000, "slip.png", samplePicture("PNG", Qt::blue)).number,
        int(Result::NoCurrentRecord));
    QByteArray huge = samplePicture();
    // One byte above the largest size, the smallest excess there is. The start is still a real
    // PNG, so the file does not fail for its kind.
    huge.resize(ReceiptStore::largest + 1, 'x');
    const Result tooLarge = attach(db, stamps, "huge.png", huge);
    QCOMPARE(tooLarge.number, int(Result::FieldTooSmall));
    QVERIFY2(tooLarge.description.contains(QStringLiteral("at most 20 MB")),
        qPrintable(tooLarge.description));
    QCOMPARE(receiptsOf(db, stamps).size(), 1);
    // Another program that writes past the checks is refused by the book.
    const Result straight = db.execute(
        QStringLiteral("INSERT INTO \"Receipts\" (\"TranID\", \"Name\", \"Type\", \"Size\", "
                       "\"SHA256\", \"Bytes\") VALUES (?, 'x.png', 'image/png', 3, ?, ?)"),
        {stamps + 1000, QString(64, QLatin1Char('0')), QByteArray("abc")});
    // This statement goes round ReceiptStore, so the refusal has to come from the database itself.
    QVERIFY(straight.isError());
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Receipts\"")).toInt(), 1);
}

// Lowers the limit for one session, sees a picture refused, then lifts the limit and sees the same
// picture taken. Setting, attaching and resetting must share one connection, because SET lasts
// only for its session.
void ReceiptStoreTest::aServerTakesNoReceiptAboveItsLimit()
{
    if (!testsOnServer())
        QSKIP("a limit of the server's own needs the test server");
    Database db;
    QVERIFY_DONE(db.open(m_book));
    const qint64 stamps = addExpense(db, {2026, 5, 2}, "Stamps");
    // As the server's keeper sets it for the database, on this session alone.
    QVERIFY_DONE(db.execute(QStringLiteral("SET quillmark.receipt_limit = '1kB'")));
    qint64 limit = 0;
    QVERIFY_DONE(ReceiptStore::limit(db, limit));
    // The unit kB counts 1024 bytes here, not 1000.
    QCOMPARE(limit, 1024);
    const QByteArray picture = samplePicture("PNG", Qt::red, 400, 400);
    // Makes sure that the picture really exceeds the lowered limit, without which the refusal
    // below would prove nothing.
    QVERIFY(picture.size() > 1024);
    const Result refused = attach(db, stamps, "slip.png", picture);
    QCOMPARE(refused.number, int(Result::FieldTooSmall));
    QVERIFY2(refused.description.contains(QStringLiteral("smaller limit")),
        qPrintable(refused.description));
    QVERIFY_DONE(db.execute(QStringLiteral("RESET quillmark.receipt_limit")));
    // The same picture to the same transaction now succeeds, so the limit alone stood in its way,
    // and the refused attempt left nothing that would count as a duplicate.
    QVERIFY_DONE(attach(db, stamps, "slip.png", picture));
}

// Takes receipts through what can happen to a transaction: deleted in the grid, archived and
// unarchived, and purged. The two transactions lie in different years, so the work on 2025
// concerns only the one that is kept.
void ReceiptStoreTest::receiptsGoWithTheirTransaction()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    const qint64 kept = addExpense(db, {2025, 6, 1}, "last year");
    const qint64 deleted = addExpense(db, {2026, 5, 2}, "deleted");
    QVERIFY_DONE(attach(db, kept, "last year.png", samplePicture()));
    QVERIFY_DONE(attach(db, deleted, "deleted.pdf", samplePdf()));
    bool removed = false;
    QVERIFY_DONE(GridStore::remove(db,
        {QStringLiteral("Income"), deleted, {QStringLiteral("Desc")}, {QStringLiteral("deleted")}},
        removed));
    QVERIFY(removed);
    // The one left belongs to the transaction of 2025.
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Receipts\"")).toInt(), 1);
    // The year maintenance gets the path of the book and not this connection, so the test lets go
    // of the book first and opens it again to look at the outcome.
    db.close();

    // Archived and unarchived, the receipt stays; purged, it goes, kept in
    // the safety copy made first.
    for (const auto action : {YearMaintenance::Action::Archive, YearMaintenance::Action::Unarchive})
        QVERIFY_DONE(YearMaintenance::apply(m_book, action, 2025));
    QVERIFY_DONE(db.open(m_book));
    QCOMPARE(receiptsOf(db, kept).size(), 1);
    db.close();
    Regional regional(QLocale(QLocale::English, QLocale::UnitedStates));
    // The services hold plain pointers to the regional settings and the prompts, so both must live
    // until run() has returned.
    ScriptedPrompts prompts;
    // The answers wait in the script before the purge starts: first the year, then the yes to the
    // question.
    prompts.answerText(QStringLiteral("2025"));
    prompts.answerYesNo(true);
    Services services = servicesOf(m_book);
    services.regional = &regional;
    services.prompts = &prompts;
    // Nothing is returned here to check, so the success of the purge is read from the book and the
    // safety copy below.
    YearMaintenance::run(services, YearMaintenance::Action::Purge);
    QVERIFY_DONE(db.open(m_book));
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Receipts\"")).toInt(), 0);
    const QList<BookCopy::FoundCopy> safety = BookCopy::copiesIn(BookCopy::safetyFolder(m_book));
    QVERIFY(!safety.isEmpty());
    Database copy;
    // Read only, so that looking into the safety copy cannot change it.
    QVERIFY_DONE(copy.open(safety.constFirst().path, Database::Access::ReadOnly));
    QCOMPARE(receiptsOf(copy, kept).size(), 1);
    QCOMPARE(bytesOf(copy, receiptsOf(copy, kept).constFirst().id), samplePicture());
}

// The transaction of 15 March falls in the period closed up to 31 March. One receipt is attached
// before the closing and one after it, to show that closing stops removal but not attaching.
void ReceiptStoreTest::aClosedPeriodKeepsItsReceipts()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    const qint64 march = addExpense(db, {2026, 3, 15}, "March paper");
    qint64 early = 0;
    QVERIFY_DONE(attach(db, march, "early.png", samplePicture(), &early));
    QVERIFY_DONE(ClosingStore::close(db, QDate(2026, 3, 31), QString()));
    // A receipt found later still joins its closed transaction, but none of
    // a closed period is removed.
    qint64 late = 0;
    QVERIFY_DONE(attach(db, march, "late.pdf", samplePdf(), &late));
    bool removed = false;
    // Even the receipt attached after the closing cannot be removed, since the date of its
    // transaction decides and not the time it was attached.
    QCOMPARE(ReceiptStore::remove(db, late, removed).number, int(Result::PeriodClosed));
    QCOMPARE(receiptsOf(db, march).size(), 2);
}

// Backs up a book with a receipt, removes the receipt from the book and restores the copy, which
// must bring it back. On a server it goes on to move a book file into the server's book.
void ReceiptStoreTest::backupAndRestoreCarryThem()
{
    Database db;
    QVERIFY_DONE(db.open(m_book));
    const qint64 stamps = addExpense(db, {2026, 5, 2}, "Stamps");
    const QByteArray picture = samplePicture("JPEG", Qt::yellow);
    QVERIFY_DONE(attach(db, stamps, "slip.jpg", picture));
    db.close();
    const QString copy = m_folder.filePath("backup/Quillmark.mdb");
    QVERIFY(QDir().mkpath(m_folder.filePath("backup")));
    QFile::remove(copy);
    QVERIFY_DONE(BookCopy::backup(m_book, copy));
    QVERIFY_DONE(db.open(m_book));
    bool removed = false;
    // Removed only after the backup was made, so the receipt found after the restore can have come
    // only from the copy.
    QVERIFY_DONE(ReceiptStore::remove(db, receiptsOf(db, stamps).constFirst().id, removed));
    db.close();
    {
        // The block ends this connection before the restore reads the same file.
        Database copied;
        QVERIFY_DONE(copied.open(copy, Database::Access::ReadOnly));
        QCOMPARE(bytesOf(copied, receiptsOf(copied, stamps).constFirst().id), picture);
    }
    QVERIFY_DONE(BookCopy::restore(copy, m_book));
    QVERIFY_DONE(db.open(m_book));
    const QList<ReceiptStore::Receipt> back = receiptsOf(db, stamps);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.constFirst().sha256, sha256(picture));
    QCOMPARE(bytesOf(db, back.constFirst().id), picture);
    // A receipt attached after the restore takes an id of its own.
    qint64 next = 0;
    QVERIFY_DONE(attach(db, stamps, "second.png", samplePicture(), &next));
    // Numbering must go on after the restored rows. If it started over, a new receipt could be
    // given an id that is already taken.
    QVERIFY(next > back.constFirst().id);
    if (!testsOnServer())
        return;
    db.close();
    // A book file moved to the server brings its receipts.
    const QString file = m_folder.filePath("file/Quillmark.mdb");
    QVERIFY(QDir().mkpath(m_folder.filePath("file")));
    // QFile::copy() does not overwrite and would fail if a file were already there.
    QFile::remove(file);
    QVERIFY(QFile::copy(QStringLiteral(QUILLMARK_DELIVERED_DB), file));
    // QFile::copy() carries over the permissions of its source, so a delivered file that is write
    // protected would give a copy that cannot be written.
    QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    qint64 onFile = 0;
    // The id is captured by reference because the lambda can return only the result, and the
    // checks after the move need the id.
    QVERIFY_DONE(Book(file).use([&](Database& database) {
        onFile = addExpense(database, {2026, 6, 1}, "on the file");
        return attach(database, onFile, "file.pdf", samplePdf());
    }));
    QVERIFY_DONE(BookCopy::restore(file, m_book, ChangeTrail::Road::Move));
    QVERIFY_DONE(db.open(m_book));
    // Found under the id it had in the file, so the move keeps the ids of the transactions and the
    // link of each receipt to its own.
    QCOMPARE(receiptsOf(db, onFile).size(), 1);
    QCOMPARE(bytesOf(db, receiptsOf(db, onFile).constFirst().id), samplePdf());
    // The book held two receipts before the move. Only the one from the file is left, so the move
    // replaces the contents and does not add to them.
    QCOMPARE(single(db, QStringLiteral("SELECT count(*) FROM \"Receipts\"")).toInt(), 1);
}

QTEST_GUILESS_MAIN(ReceiptStoreTest)
#include "ReceiptStoreTest.moc"
