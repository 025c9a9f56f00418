// SPDX-License-Identifier: GPL-3.0-or-later
#include "maintenance/YearEndPackage.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/ReceiptStore.h"
#include "entry/ReceiptFile.h"
#include "maintenance/frmYearEnd.h"
#include "support/ReceiptSamples.h"
#include "support/SmallDisk.h"
#include "support/TestBook.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <optional>
#include <tuple>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Sets when a file or folder was last written. Windows sets a folder's
// time only through a handle opened for it.
void writtenMinutesAgo(const QString& path, int minutes)
{
#ifdef Q_OS_WIN
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder. The right to write
    // attributes is enough to set a time, and the sharing flags let others keep the file open
    // meanwhile.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()),
        FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // FILETIME holds the time in two halves of 32 bits; the union joins them into one number that
    // can be subtracted from.
    ULARGE_INTEGER then{{now.dwLowDateTime, now.dwHighDateTime}};
    // The cast comes first so that the product is worked out in 64 bits: 11 minutes are
    // 6,600,000,000 units, more than 32 bits hold.
    then.QuadPart -= quint64(minutes) * 60 * 10'000'000; // in 100 ns
    const FILETIME written{then.LowPart, then.HighPart};
    // The null pointers leave the times of creation and last access as they are.
    SetFileTime(handle, nullptr, nullptr, &written);
    CloseHandle(handle);
#else
    // The clock of the file times is used, not the system clock, since the two may count from
    // different starting points.
    std::filesystem::last_write_time(std::filesystem::path(path.toStdString()),
        std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutes));
#endif
}

// A small book with known figures in 2026, and one row of 2025 left out.
void fillBook(TestEnvironment& env)
{
    // Turns on the quarterly flag and turns off the monthly, half-yearly and yearly ones, in
    // keeping with the four Sales Tax reports, Q1 to Q4, that the package is expected to hold.
    env.sql("UPDATE Type SET \"With\" = -1, Monthly = 0, Qrtly = -1, BiAnn = 0, Ann = 0");
    // For 2026 the income is 100 + 250.5 + 80 = 430.5, the expenses -1000 - 12.4 = -1012.4, and
    // the mileage -16.5 - 20 - 10 = -46.5 for 33 + 40 + 20 = 93 miles. The tests expect these
    // sums, so a changed row here needs changed figures there.
    const char* const rows[] = {
        "'Sales', 'Counter sale', 100, '2026-01-10', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable Sales'",
        "'Sales', 'Reseller', 250.5, '2026-05-11', -1, 0, 0, NULL, NULL, 0, -1, 'Bad Debts'",
        "'Services', 'Repair', 80, '2026-11-20', -1, 0, 0, NULL, NULL, -1, 0, 'Taxable Sales'",
        "'Rent', 'Office rent', -1000, '2026-02-01', 0, -1, 0, NULL, NULL, 0, 0, NULL",
        "'Postage', 'Stamps', -12.4, '2026-08-03', 0, -1, 0, NULL, NULL, 0, 0, NULL",
        "'Mileage', 'Bank', -16.5, '2026-03-03', 0, 0, -1, 33, 0.5, 0, 0, NULL",
        "'Mileage', 'Supplier', -20, '2026-03-20', 0, 0, -1, 40, 0.5, 0, 0, NULL",
        "'Mileage', 'Post office', -10, '2026-09-05', 0, 0, -1, 20, 0.5, 0, 0, NULL",
        "'Rent', 'Last year', -900, '2025-12-01', 0, -1, 0, NULL, NULL, 0, 0, NULL",
    };
    // Each row is put into the statement as SQL text, quotes and NULLs included, rather than bound
    // as values. That suits only fixed texts like these.
    for (const char* row : rows)
        env.sql(QStringLiteral("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, "
                               "IncomeTran, ExpenseTran, MileTran, Miles, Rate, Tax, Exempt, "
                               "Reason) VALUES (%1)")
                    .arg(QLatin1String(row)));
}

// Receipts of a transaction of 2026, and one of 2025 that stays out of the
// year's package.
Result attachReceipts(TestEnvironment& env)
{
    // Finds a transaction by its description. constFirst() needs a row to be there, so fillBook
    // must run before the receipts are attached.
    const auto idOf = [&](const char* description) {
        return env.column("SELECT ID FROM Income WHERE \"Desc\" = ?", {description})
            .constFirst()
            .toLongLong();
    };
    // Two pictures belong to the same transaction and have the same type, so in the package they
    // would get the same name. Their colours differ, which lets a test tell which one was given
    // the number.
    const QList<std::tuple<qint64, QString, QByteArray>> receipts{
        {idOf("Office rent"), "rent.png", samplePicture()},
        {idOf("Office rent"), "rent.pdf", samplePdf()},
        {idOf("Office rent"), "second page.png", samplePicture("PNG", Qt::blue)},
        {idOf("Last year"), "old.png", samplePicture("PNG", Qt::red)},
    };
    // All receipts go in through one use of the book. The first that fails ends the loop, and its
    // Result is what the caller gets.
    return Book(env.databasePath()).use([&](Database& database) {
        for (const auto& [transaction, name, bytes] : receipts) {
            qint64 id = 0;
            if (const Result done = ReceiptStore::attach(database, transaction, name,
                    ReceiptFile::typeOfName(name), bytes, ChangeTrail::Road::Grid, id);
                done.isError())
                return done;
        }
        return Result::success();
    });
}

// The CSV file's lines, each split at its commas (the test's texts hold none).
QList<QStringList> csv(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    // A byte order mark left in the text would become part of the first heading, and a search for
    // that heading would fail.
    text.remove(QChar(0xFEFF));
    QList<QStringList> lines;
    // Skipping empty parts drops the empty text after the last line end, which would otherwise
    // count as a row.
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        lines << line.split(QLatin1Char(','));
    return lines;
}

// The sum of a column of a CSV file's rows, its heading first.
double columnSum(const QString& path, const QString& heading)
{
    const QList<QStringList> lines = csv(path);
    if (lines.isEmpty())
        return qQNaN();
    // A heading that is not found gives -1. value() then returns an empty text for each row and
    // the sum is 0, which is none of the sums expected here.
    const qsizetype column = lines.first().indexOf(heading);
    double sum = 0;
    // Starts at 1 to pass over the headings. A cell that is not a number counts as 0.
    for (qsizetype i = 1; i < lines.size(); ++i)
        sum += lines.at(i).value(column).toDouble();
    return sum;
}

// The value of the line whose item is item, in the column of heading.
double itemValue(const QString& path, const QString& item, const QString& heading)
{
    const QList<QStringList> lines = csv(path);
    if (lines.isEmpty())
        return qQNaN();
    const qsizetype column = lines.first().indexOf(heading);
    for (const QStringList& line : lines) {
        // The item stands in the second column. The first line that matches decides, and value()
        // copes with lines that are too short.
        if (line.value(1) == item)
            return line.value(column).toDouble();
    }
    // No such line: the result is not a number, so it equals no expected figure and also spoils
    // any sum it is added to.
    return qQNaN();
}

// Lists the folders only, sorted by name. Hidden ones are included because a package under way is
// kept in a folder whose name starts with a dot, and such a folder left behind is what the tests
// look for.
QStringList leftovers(const QString& parent)
{
    return QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The accountant's year in one folder: every file there and agreeing with
// the others, checked by its manifest; stopped or failed, nothing left.
class YearEndPackageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPackageHoldsEveryFileAndItsFiguresAgree();
    void stoppedHalfWayItLeavesNothing();
    void anExistingPackageIsNeverWrittenOver();
    void aFullDiskIsToldAndLeavesNothing();
    void theWindowOffersTheYearAndClosesItFirst();
    void aPackageThatCannotBeMadeLeavesTheYearOpen();
    void foldersOfAKilledPackageGoOnceStill();
    void aPackageKnowsWhenTheBookMovedOn();
    void receiptsAreNamedAsEveryDiskTakes_data();
    void receiptsAreNamedAsEveryDiskTakes();
};

// Makes one package and checks it from several sides: the files present, the figures of the
// reports against each other, the manifest against the files, and the copied book against the
// original.
void YearEndPackageTest::aPackageHoldsEveryFileAndItsFiguresAgree()
{
    TestEnvironment env;
    // The year 2026 is over by this clock, as it would be for someone making its package.
    env.clock.set(QDateTime(QDate(2027, 1, 15), QTime(9, 0)));
    fillBook(env);
    QVERIFY_DONE(attachReceipts(env));
    const QString parent = env.folder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(parent));
    QString made;
    QStringList told;
    env.keepFolder();
    // The callback is told the name of each step and answers whether to go on. It returns true
    // here, so the package is finished, and the names are kept for a check below.
    QVERIFY_DONE(YearEndPackage::make(
        env.services, 2026, parent,
        [&](const QString& name, int, int) {
            told << name;
            return true;
        },
        &made));
    QCOMPARE(made, parent + QStringLiteral("/Quillmark 2026"));
    // The finished folder is the only one, so the hidden folder used while working is gone.
    QCOMPARE(leftovers(parent), QStringList{"Quillmark 2026"});
    const QDir folder(made);
    QStringList expected{"Quillmark.mdb", "Change History 2026.csv", "README.txt", "MANIFEST.txt"};
    // Nine reports, each as a PDF and a CSV. The CSV is checked for being there, the PDF also for
    // its first five bytes, which mark the format.
    for (const char* report : {"Total Income 2026", "Total Expenses 2026", "Total Mileage 2026",
             "Summary 2026", "Mileage Log 2026", "Sales Tax 2026 Q1", "Sales Tax 2026 Q2",
             "Sales Tax 2026 Q3", "Sales Tax 2026 Q4"}) {
        expected << QLatin1String(report) + QStringLiteral(".pdf");
        QVERIFY2(folder.exists(QLatin1String(report) + QStringLiteral(".csv")), report);
        QFile pdf(folder.filePath(QLatin1String(report) + QStringLiteral(".pdf")));
        QVERIFY2(pdf.open(QIODevice::ReadOnly) && pdf.read(5) == "%PDF-", report);
    }
    for (const QString& name : expected)
        QVERIFY2(folder.exists(name), qPrintable(name));
    QVERIFY(told.contains("Mileage Log 2026"));

    // The Summary's totals are the sums of the other reports' rows.
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    const double income = columnSum(path("Total Income 2026.csv"), "Amount");
    const double expenses = columnSum(path("Total Expenses 2026.csv"), "Amount");
    const double mileage = columnSum(path("Total Mileage 2026.csv"), "Amount");
    // Worked out by hand from the rows of fillBook. Without these fixed numbers the reports could
    // agree with each other and all be wrong. The rent of 2025, -900, must not be among the
    // expenses.
    QCOMPARE(income, 430.5);
    QCOMPARE(expenses, -1012.4);
    QCOMPARE(mileage, -46.5);
    // In the Summary the year itself is the heading of the column.
    QCOMPARE(itemValue(path("Summary 2026.csv"), "Total Income", "2026"), income);
    QCOMPARE(itemValue(path("Summary 2026.csv"), "Total Expenses", "2026"), expenses);
    QCOMPARE(itemValue(path("Summary 2026.csv"), "Total Mileage", "2026"), mileage);
    QCOMPARE(columnSum(path("Mileage Log 2026.csv"), "Amount"), mileage);
    QCOMPARE(columnSum(path("Mileage Log 2026.csv"), "Miles"), 93.0);
    // The quarters' sales add up to the year's income.
    double sales = 0;
    // The quarters bring 100, 250.5, 0 and 80, together 430.5. The third has no sale but still
    // needs its Total Sales line, because a missing line would make the whole sum not a number.
    for (const char* quarter : {"Sales Tax 2026 Q1 totals.csv", "Sales Tax 2026 Q2 totals.csv",
             "Sales Tax 2026 Q3 totals.csv", "Sales Tax 2026 Q4 totals.csv"})
        sales += itemValue(path(quarter), "Total Sales", "Amount");
    QCOMPARE(sales, income);

    // The manifest names every other file with its size and checksum.
    const QList<QStringList> manifest = [&] {
        QFile file(path("MANIFEST.txt"));
        file.open(QIODevice::ReadOnly);
        QList<QStringList> lines;
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            // An entry is 64 hexadecimal digits, the size, two spaces and the name. The name takes
            // the rest of the line, as it may hold spaces itself. Lines of any other form are
            // passed over.
            static const QRegularExpression entry(
                QStringLiteral("^([0-9a-f]{64}) +([0-9]+)  (.+)$"));
            if (const QRegularExpressionMatch found = entry.match(line); found.hasMatch())
                lines << found.capturedTexts().mid(1);
        }
        return lines;
    }();
    // The year's receipts, in a folder of their own, named by their
    // transaction's date, amount and description.
    const QDir filed(folder.filePath(QStringLiteral("Receipts")));
    // The receipt of 2025 is not here. The numbered picture comes first because a space sorts
    // before a dot.
    QCOMPARE(filed.entryList(QDir::Files, QDir::Name),
        (QStringList{"2026-02-01 -1000.00 Office rent (2).png",
            "2026-02-01 -1000.00 Office rent.pdf", "2026-02-01 -1000.00 Office rent.png"}));
    // The number went to the picture attached second, the blue one, so neither receipt has
    // replaced the other.
    QFile second(filed.filePath(QStringLiteral("2026-02-01 -1000.00 Office rent (2).png")));
    QVERIFY(second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), samplePicture("PNG", Qt::blue));
    // The files at the top less the manifest, which cannot list its own checksum, plus the three
    // receipts in their own folder.
    QCOMPARE(manifest.size(), folder.entryList(QDir::Files).size() - 1 + 3);

    for (const QStringList& entry : manifest) {
        // Names in the manifest are relative to the package's folder, so the same call finds the
        // receipts one level down.
        QFile file(folder.filePath(entry.at(2)));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(entry.at(2)));
        QCOMPARE(QString::number(file.size()), entry.at(1));
        QCOMPARE(QString::fromLatin1(
                     QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()),
            entry.at(0));
    }
    // The copy of the book holds the book's rows.
    Database copy;
    QVERIFY_DONE(copy.open(path("Quillmark.mdb"), Database::Access::ReadOnly));
    // Number and sum are joined into one text, so a single comparison covers both. The copy is of
    // the whole book, with the row of 2025 too.
    QCOMPARE(single(copy, "SELECT count(*) || ' ' || sum(TranAmt) FROM Income").toString(),
        env.column("SELECT count(*) || ' ' || sum(TranAmt) FROM Income").constFirst().toString());
    QFile readme(path("README.txt"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    QVERIFY(readme.readAll().startsWith("The books of 2026, as Quillmark kept them on"));
}

void YearEndPackageTest::stoppedHalfWayItLeavesNothing()
{
    TestEnvironment env;
    fillBook(env);
    const QString parent = env.folder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(parent));
    int asked = 0;
    const Result stopped = YearEndPackage::make(
        env.services, 2026, parent, [&](const QString&, int done, int total) {
            ++asked;
            // Goes on while less than half of the steps are done. With 12 steps, for example, it
            // agrees up to 5 and stops at 6.
            return done < total / 2;
        });
    QVERIFY(stopped.isError());
    // More than three questions show that the work was well under way when it was stopped, so
    // there was something to clear away.
    QVERIFY(asked > 3);
    QCOMPARE(leftovers(parent), QStringList());
}

void YearEndPackageTest::anExistingPackageIsNeverWrittenOver()
{
    TestEnvironment env;
    const QString parent = env.folder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(parent + QStringLiteral("/Quillmark 2026")));
    // The folder that exists is empty, and the package is refused all the same: the name alone is
    // enough. An empty callback is allowed.
    const Result refused = YearEndPackage::make(env.services, 2026, parent, {});
    QVERIFY(refused.description.contains(QStringLiteral("exists already")));
    QCOMPARE(
        QDir(parent + QStringLiteral("/Quillmark 2026")).entryList(QDir::Files), QStringList());
}

void YearEndPackageTest::aFullDiskIsToldAndLeavesNothing()
{
    TestEnvironment env;
    fillBook(env);
    // Only the target is on the small disk; the book itself is in the environment's own folder.
    const SmallDisk disk("256k");
    // Where such a disk cannot be mounted, the test is skipped with the reason and does not fail.
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    const Result full = YearEndPackage::make(env.services, 2026, disk.path(), {});
    QVERIFY(full.isError());
    QVERIFY2(full.description.contains(QStringLiteral("full")), qPrintable(full.description));
    QCOMPARE(leftovers(disk.path()), QStringList());
    // The book is as it was.
    QCOMPARE(env.column("SELECT count(*) FROM Income"), QVariantList{9});
}

void YearEndPackageTest::theWindowOffersTheYearAndClosesItFirst()
{
    TestEnvironment env;
    env.clock.set(QDateTime(QDate(2027, 1, 15), QTime(9, 0)));
    fillBook(env);
    const QString parent = env.folder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(parent));
    frmYearEnd window(env.services, nullptr);
    // In January 2027 the window offers the year that has just ended.
    QCOMPARE(window.cboYear->currentText(), QStringLiteral("2026"));
    QCOMPARE(window.lblClosed->text(),
        QStringLiteral("The year 2026 is not closed: its figures may still change after the "
                       "package is made."));
    QVERIFY(window.chkCloseFirst->isChecked());
    QVERIFY(window.lstContents->item(0)->text().startsWith(
        QDir::toNativeSeparators("Quillmark 2026/Total Income 2026")));
    window.txtFolder->setText(parent);
    // One click does both steps, as the box for closing first is still checked.
    window.cmdMake->click();
    QCOMPARE(env.prompts.messages(),
        QStringList{
            QStringLiteral("The year-end package of 2026 is in %1.")
                .arg(QDir::toNativeSeparators(parent + QStringLiteral("/Quillmark 2026")))});
    QCOMPARE(env.column("SELECT ClosedThrough FROM Closing"), QVariantList{"2026-12-31"});
    // The package's copy and its README say the year is closed.
    std::optional<QDate> copyClosed;
    // Reads the date from the copy, not from the book. It can be there only if the year was closed
    // before the book was copied.
    QVERIFY_DONE(Book(parent + QStringLiteral("/Quillmark 2026/Quillmark.mdb"))
                     .read([&](Database& database) {
                         return ClosingStore::closedThrough(database, copyClosed);
                     }));
    QCOMPARE(copyClosed, std::optional<QDate>(QDate(2026, 12, 31)));
    QFile readme(parent + QStringLiteral("/Quillmark 2026/README.txt"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    QVERIFY(readme.readAll().contains("The books are closed up to 12/31/2026"));
    // Once closed, the year is offered again and says so.
    frmYearEnd again(env.services, nullptr);
    QCOMPARE(again.cboYear->currentText(), QStringLiteral("2026"));
    // isHidden() tells whether the box itself was hidden. isVisible() would be false in any case,
    // because the window has not been shown.
    QVERIFY(again.chkCloseFirst->isHidden());
    QCOMPARE(again.lblClosed->text(),
        QStringLiteral("The year 2026 is closed: its figures can no longer change."));
}

void YearEndPackageTest::aPackageThatCannotBeMadeLeavesTheYearOpen()
{
    TestEnvironment env;
    env.clock.set(QDateTime(QDate(2027, 1, 15), QTime(9, 0)));
    fillBook(env);
    const QString parent = env.folder() + QStringLiteral("/out");
    // A folder with the package's name is already there, so making the package must fail although
    // closing was asked for.
    QVERIFY(QDir().mkpath(parent + QStringLiteral("/Quillmark 2026")));
    frmYearEnd window(env.services, nullptr);
    QVERIFY(window.chkCloseFirst->isChecked());
    window.txtFolder->setText(parent);
    window.cmdMake->click();
    QCOMPARE(env.prompts.messages().size(), 1);
    QVERIFY2(env.prompts.messages().constFirst().startsWith("No year-end package was made."),
        qPrintable(env.prompts.messages().constFirst()));
    // The window passes on the reason that YearEndPackage gave.
    QVERIFY(env.prompts.messages().constFirst().contains("exists already"));
    // The year stays open, and the trail has no closing.
    QCOMPARE(env.column("SELECT ClosedThrough IS NULL FROM Closing"), QVariantList{1});
    QCOMPARE(env.column("SELECT count(*) FROM ChangeTrail WHERE TableName = 'Closing'"),
        QVariantList{0});
}

void YearEndPackageTest::foldersOfAKilledPackageGoOnceStill()
{
    TestEnvironment env;
    fillBook(env);
    const QString parent = env.folder() + QStringLiteral("/out");
    const QString outside = env.folder() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(outside));
    // Makes a folder with a file in it, both of the given age. The file is closed before its time
    // is set, and the folder's time comes last, since creating a file in a folder renews the
    // folder's own time.
    const auto make = [&](const QString& name, int minutesAgo) {
        const QString folder = parent + QLatin1Char('/') + name;
        QDir().mkpath(folder);
        QFile book(folder + QStringLiteral("/Quillmark.mdb"));
        if (book.open(QIODevice::WriteOnly))
            book.write(QByteArray(4096, 'x'));
        book.close();
        writtenMinutesAgo(book.fileName(), minutesAgo);
        writtenMinutesAgo(folder, minutesAgo);
    };
    make(QStringLiteral(".Quillmark 2025-a1B2c3"), 11); // killed long ago
    make(QStringLiteral(".Quillmark 2024-d4E5f6"), 2); // perhaps still under way
    // Old enough to go, and hidden like a package under way, but without the year and the ending
    // that such folders have. Age and a leading dot are not enough.
    make(QStringLiteral(".Quillmark photos"), 60); // not a package's
    make(QStringLiteral("Quillmark 2023"), 60); // a whole package
    // A link with a package's name is never followed. (Windows has no such
    // link: QFile::link makes a shortcut there, a file, never a package.)
#ifndef Q_OS_WIN
    QVERIFY(QFile::link(outside, parent + QStringLiteral("/.Quillmark 2022-g7H8i9")));
#endif
    // A file behind the link. If the clean-up went through the link, this would be lost.
    QFile kept(outside + QStringLiteral("/kept.txt"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();

    // No clean-up is called by name: making a package in the same parent folder clears the old
    // remains there.
    QVERIFY_DONE(YearEndPackage::make(env.services, 2026, parent, {}));
    // Of the five names made above, only the 2025 folder of 11 minutes ago is gone. The one of 2
    // minutes ago stays, so the limit lies between the two.
    QStringList left{
        ".Quillmark 2024-d4E5f6", ".Quillmark photos", "Quillmark 2023", "Quillmark 2026"};
#ifndef Q_OS_WIN
    // The link counts as a folder in the listing, and its year puts it first in the sorted names.
    left.prepend(".Quillmark 2022-g7H8i9");
#endif
    QCOMPARE(leftovers(parent), left);
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/kept.txt")));
}

void YearEndPackageTest::aPackageKnowsWhenTheBookMovedOn()
{
    TestEnvironment env;
    fillBook(env);
    const QString parent = env.folder() + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(parent));
    QString made;
    QVERIFY_DONE(YearEndPackage::make(env.services, 2026, parent, {}, &made));
    // agrees() reports in its Result whether the comparison could be made, and in same what it
    // found. Starting from false shows that the first true was set by the call.
    bool same = false;
    QVERIFY_DONE(YearEndPackage::agrees(env.databasePath(), made, 2026, same));
    QVERIFY(same);
    // Another year's row leaves the package's year as it was; one of the year does not.
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
            "VALUES ('Rent', 'next year', -5, '2027-01-02', -1)");
    QVERIFY_DONE(YearEndPackage::agrees(env.databasePath(), made, 2026, same));
    QVERIFY(same);
    // Dated 2026-12-30 but entered after the package was made, so the book no longer matches it.
    env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, ExpenseTran) "
            "VALUES ('Rent', 'late receipt', -5, '2026-12-30', -1)");
    QVERIFY_DONE(YearEndPackage::agrees(env.databasePath(), made, 2026, same));
    QVERIFY(!same);
}

void YearEndPackageTest::receiptsAreNamedAsEveryDiskTakes_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "Office rent"
                           << "2026-02-01 -12.50 Office rent.png";
    // Each slash or backslash becomes a space, so no part of the description can be taken for a
    // folder.
    QTest::newRow("slashes") << "Paper/ink\\toner"
                             << "2026-02-01 -12.50 Paper ink toner.png";
    // The characters Windows forbids are taken out, and the spaces around them shrink to one: what
    // is left of the description is "Q1 big sale 5", with no space before the dot.
    QTest::newRow("Windows' own") << "Q1: \"big\" sale? <5*|>"
                                  << "2026-02-01 -12.50 Q1 big sale 5.png";
    // The tab and the line break become single spaces, so the words do not run together.
    QTest::newRow("control characters") << "tab\there\nand"
                                        << "2026-02-01 -12.50 tab here and.png";
    // Windows drops a name's last dots and spaces, so two names would meet.
    QTest::newRow("trailing dots") << "Misc. ..."
                                   << "2026-02-01 -12.50 Misc.png";
    // With nothing left of the description, the space that would stand before it goes too, and the
    // name ends after the amount.
    QTest::newRow("nothing left") << " :?* "
                                  << "2026-02-01 -12.50.png";
}

void YearEndPackageTest::receiptsAreNamedAsEveryDiskTakes()
{
    QFETCH(QString, description);
    QFETCH(QString, name);
    // The amount is written with two decimals, -12.5 as -12.50, and the ending .png comes from the
    // media type, since no file name is passed in.
    const QString filed = ReceiptFile::filedName(
        QDate(2026, 2, 1), -12.5, description, QStringLiteral("image/png"));
    QCOMPARE(filed, name);
    // The disk takes the name as it is.
    QTemporaryDir folder;
    QFile file(folder.filePath(filed));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.close();
    // The folder is listed because a system may store a file under a changed name without an
    // error. The listing shows the name it really has.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{filed});
}

QTEST_MAIN(YearEndPackageTest)
#include "YearEndPackageTest.moc"
