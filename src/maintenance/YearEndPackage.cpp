// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearEndPackage.h"

#include "common/Clock.h"
#include "common/DiskSync.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "data/Book.h"
#include "data/BookLocation.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/DaySums.h"
#include "data/OptionsRecord.h"
#include "data/ReceiptStore.h"
#include "entry/ChangeHistory.h"
#include "entry/ReceiptFile.h"
#include "maintenance/BookCopy.h"
#include "maintenance/SafeCopy.h"
#include "reports/ReportDocument.h"
#include "reports/SalesTaxPeriod.h"
#include "reports/YearReports.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

// A package under way is written beside its place as ".Quillmark 2026-"
// and six characters.
bool isLeftover(const QFileInfo& folder)
{
    // The pattern is derived from folderName(0): in "Quillmark 0" the zero is replaced by one to
    // four digits, so ".Quillmark 2026-a1B2c3" matches and "Quillmark 2026", a finished package,
    // does not. It has to keep matching the template make() gives its temporary folder, or the
    // leftovers would stay for good.
    static const QRegularExpression name(
        QStringLiteral("^\\.%1-.{6}$")
            .arg(QRegularExpression::escape(YearEndPackage::folderName(0))
                     .replace(QLatin1Char('0'), QStringLiteral("\\d{1,4}"))));
    return folder.isDir() && !folder.isSymLink() && name.match(folder.fileName()).hasMatch();
}

// Folders of killed packages in parent, once nothing in them has been
// written for the time a copy under way never pauses.
void removeLeftovers(const QString& parent)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (const QFileInfo& folder : QDir(parent).entryInfoList(
             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!isLeftover(folder))
            continue;
        // A folder's own time changes when entries are added or removed, not when a file in it
        // grows, so the newest time of everything inside counts, the receipts' folder included.
        // Otherwise a package still being written elsewhere could be taken for a dead one.
        QDateTime newest = folder.lastModified();
        QDirIterator inside(folder.filePath(),
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
            QDirIterator::Subdirectories);
        while (inside.hasNext())
            newest = std::max(newest, inside.nextFileInfo().lastModified());
        // With a limit of 600 seconds, a folder last written 540 seconds ago stays and one of 600
        // seconds goes.
        if (newest.secsTo(now) >= SafeCopy::leftoverSeconds)
            QDir(folder.filePath()).removeRecursively();
    }
}

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(YearEndPackage)
};

// A report of the package: its files' name, its template and selection.
struct Report {
    QString name;
    QString templateName;
    QString formula;
};

// The sales-tax periods the options ask for, as the report menu's caption
// reads them: the last period that is Yes wins; none, the year.
QList<Report> salesTaxReports(int year, const OptionsRecord& options)
{
    // An option that was never set counts as No, and then the package has no sales-tax report at
    // all.
    if (!options.with.value_or(false))
        return {};
    int months = 12;
    // The order of the pairs decides, not their length as such: with both monthly and biAnn Yes,
    // months ends as 6.
    for (const auto& [field, length] : {std::pair{options.monthly, 1}, {options.qrtly, 3},
             {options.biAnn, 6}, {options.ann, 12}}) {
        if (field.value_or(false))
            months = length;
    }
    QList<Report> reports;
    // Each length divides 12, so the periods cover the year without gap or overlap. With months at
    // 3, first runs 1, 4, 7, 10, index runs 1 to 4, and the second report takes months 4 to 6.
    // With 12 the loop runs once.
    for (int first = 1; first <= 12; first += months) {
        const int index = (first - 1) / months + 1;
        QString name;
        switch (months) {
        case 1:
            // The month is padded to two digits, so March gives 2026-03 and the files sort by
            // month.
            name = Texts::tr("Sales Tax %1-%2").arg(year).arg(first, 2, 10, QLatin1Char('0'));
            break;
        case 3:
            name = Texts::tr("Sales Tax %1 Q%2").arg(year).arg(index);
            break;
        case 6:
            name = Texts::tr("Sales Tax %1 H%2").arg(year).arg(index);
            break;
        default:
            name = Texts::tr("Sales Tax %1").arg(year);
            break;
        }
        reports.append({name, QStringLiteral("MonthlyIncomeExmpt.rpt"),
            SalesTaxPeriod::formula(year, first, first + months - 1)});
    }
    return reports;
}

// The one list of a package's reports: contents() announces from it and make() writes and counts
// from it, so a report added here appears in both. The order here is the order in which they are
// written.
QList<Report> reportsOf(int year, const OptionsRecord& options)
{
    using YearReports::Kind;
    QList<Report> reports;
    // The names are only marked for translation here and translated by Texts::tr() in the loop;
    // the context in the marks must stay the one Texts declares, or the translation is not found.
    for (const auto& [kind, name] :
        {std::pair{Kind::Income, QT_TRANSLATE_NOOP("YearEndPackage", "Total Income %1")},
            {Kind::Expenses, QT_TRANSLATE_NOOP("YearEndPackage", "Total Expenses %1")},
            {Kind::Mileage, QT_TRANSLATE_NOOP("YearEndPackage", "Total Mileage %1")},
            {Kind::Summary, QT_TRANSLATE_NOOP("YearEndPackage", "Summary %1")}})
        reports.append({Texts::tr(name).arg(year), YearReports::templateName(kind),
            YearReports::typedYearFormula(kind, qint16(year))});
    // The log selects the same rows as the mileage total, through the same formula, and differs in
    // its template.
    reports.append({Texts::tr("Mileage Log %1").arg(year), QStringLiteral("MileageLog.rpt"),
        YearReports::typedYearFormula(Kind::Mileage, qint16(year))});
    return reports + salesTaxReports(year, options);
}

// Not translated, unlike the names below: agrees() finds the copy in a finished folder by this
// name, even if the program's language has changed since.
QString bookName()
{
    return QStringLiteral("Quillmark.mdb");
}

// Translated, so whatIs() compares against this function's result and not against a fixed text.
QString historyName(int year)
{
    return Texts::tr("Change History %1.csv").arg(year);
}

// The report's pages as PDF and its rows as CSV, from the copy at book.
Result writeReport(const Services& services, const QString& book, const Report& report,
    const QString& folder, QStringList& written)
{
    ReportTemplate loaded;
    if (Result read = ReportTemplate::load(services.programFile(report.templateName), loaded);
        read.isError())
        return read;
    // The document is given the package's copy, not the location in services, so that every report
    // shows the same state of the book.
    ReportDocument document(
        loaded, report.formula, book, *services.regional, services.clock->today());
    if (Result opened = document.open(); opened.isError())
        return opened;
    // The report's translated name becomes the file name as it is, so a translation must not
    // contain characters a file name cannot have.
    const QString base = QDir(folder).filePath(report.name);
    if (Result pdf = document.writePdf(base + QStringLiteral(".pdf")); pdf.isError())
        return pdf;
    // A path joins the list only once its file is written, because make() later describes,
    // measures and hashes each entry.
    written << base + QStringLiteral(".pdf");
    QStringList tables;
    const Result csv = document.writeCsv(base + QStringLiteral(".csv"), &tables);
    // The entries are used as paths just like the PDF's. They are added before csv is looked at,
    // which does no harm: on an error make() gives up the whole folder and the list with it.
    written += tables;
    return csv;
}

Result writeHistory(const Services& services, const QString& book, int year, const QString& path)
{
    GridModel history(book, ChangeHistory::query(*services.regional, book), *services.regional,
        services.clock->today());
    // Only the start is set. Changes made after the year's end, up to the moment of the copy,
    // belong in the history too, and the README says so.
    GridModel::Filter from;
    from.from = QDate(year, 1, 1);
    if (!history.setFilter(from))
        return history.lastError();
    return ChangeHistory::writeCsv(history, path, *services.regional, book);
}

QString receiptsName()
{
    return Texts::tr("Receipts");
}

// The year's receipts from the copy at book into their own folder, each
// named by its transaction's date, amount and description.
Result writeReceipts(const QString& book, int year, const QString& folder, QStringList& written)
{
    const QDir receipts(QDir(folder).filePath(receiptsName()));
    return Book(book).read([&](Database& database) {
        return ReceiptStore::forDates(database, QDate(year, 1, 1), QDate(year, 12, 31),
            [&](const ReceiptStore::Filed& filed, const QByteArray& bytes) {
                // The folder is made at the first receipt, so a year without receipts gets no
                // empty folder. A failure returned from here is the callback's answer to
                // forDates().
                if (!receipts.exists() && !QDir().mkpath(receipts.path()))
                    return Result::failure(Texts::tr("%1 could not be made.")
                                               .arg(QDir::toNativeSeparators(receipts.path())));
                const QString name = ReceiptFile::filedName(
                    filed.date, filed.amount, filed.description, filed.receipt.type);
                // A transaction's second receipt, or another of the same day,
                // amount and words, is numbered.
                QString path = receipts.filePath(name);
                // Counting starts at 2 because the first file keeps the plain name: "Paper.pdf",
                // then "Paper (2).pdf", then "Paper (3).pdf". completeBaseName() cuts at the last
                // dot only, so an amount such as 12.50 in the name stays whole.
                for (int number = 2; QFileInfo::exists(path); ++number)
                    path = receipts.filePath(QStringLiteral("%1 (%2).%3")
                                                 .arg(QFileInfo(name).completeBaseName())
                                                 .arg(number)
                                                 .arg(QFileInfo(name).suffix()));
                // QSaveFile gives the file its name at commit(), so the search for a free name
                // above meets only complete receipts.
                QSaveFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
                    || !file.commit())
                    return Result::failure(Texts::tr("%1 could not be written: the disk may be "
                                                     "full.")
                                               .arg(QDir::toNativeSeparators(path)),
                        Result::DiskFull);
                written << path;
                return Result::success();
            });
    });
}

// The file's SHA-256 in hex, read a block at a time.
QString sha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QString::fromLatin1(hash.result().toHex());
}

// The text is stored as UTF-8 whatever the system's encoding, and takes its name only at commit(),
// so a failed write leaves no partial file under that name.
Result writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush()
        || !file.commit())
        return Result::failure(Texts::tr("%1 could not be written: the disk may be full.")
                                   .arg(QDir::toNativeSeparators(path)),
            Result::DiskFull);
    return Result::success();
}

// What a file of the package is, for the README.
QString whatIs(const QString& name, int year)
{
    if (name == bookName())
        return Texts::tr("a copy of the book as it was when this folder was made; Quillmark "
                         "opens it with Maintenance, Restore");
    // The history is a CSV file as well, so it has to be recognised by name before the last line,
    // which takes whatever is left for a report's CSV.
    if (name == historyName(year))
        return Texts::tr("every change made to the book from 1 January %1 until this folder was "
                         "made: when, who, how, and the values before and after")
            .arg(year);
    if (name == receiptsName())
        return Texts::tr("the year's receipts, each named by its transaction's date, amount and "
                         "description");
    if (name.endsWith(QStringLiteral(".pdf")))
        return Texts::tr("the report as printed");
    return Texts::tr("the report's rows or totals, for a spreadsheet");
}

} // namespace

// isLeftover() builds its pattern from this name and replaces each zero in it, so the text around
// the year must not contain a zero of its own.
QString YearEndPackage::folderName(int year)
{
    return QStringLiteral("Quillmark %1").arg(year);
}

QStringList YearEndPackage::contents(int year, const OptionsRecord& options)
{
    QStringList lines;
    // The options passed in decide the sales-tax lines here, while make() reads them from the
    // package's copy; the two lists agree as long as the options have not changed in between.
    for (const Report& report : reportsOf(year, options))
        lines << Texts::tr("%1 (PDF and CSV)").arg(report.name);
    lines << historyName(year)
          << Texts::tr("%1 (the year's receipts, where it has any)").arg(receiptsName())
          << Texts::tr("%1 (a copy of the book)").arg(bookName()) << QStringLiteral("README.txt")
          << QStringLiteral("MANIFEST.txt");
    return lines;
}

Result YearEndPackage::agrees(const QString& book, const QString& folder, int year, bool& same)
{
    // Set before anything is read, so that a failure never leaves the caller with a stale true.
    same = false;
    const QList<std::pair<QDate, QDate>> range{{QDate(year, 1, 1), QDate(year, 12, 31)}};
    // Index 0 holds the book's sums and index 1 the package's, following the order of the paths in
    // the loop. A single range is asked for, so the first entry of each list is the whole year.
    QList<DaySums::RangeSums> sums[2];
    int side = 0;
    for (const QString& path : {book, QDir(folder).filePath(bookName())}) {
        if (const Result read = Book(path).read([&](Database& database) {
                return DaySums::rangeSums(database, range, sums[side]);
            });
            read.isError())
            return read;
        ++side;
    }
    const DaySums::RangeSums& now = sums[0].constFirst();
    const DaySums::RangeSums& packed = sums[1].constFirst();
    // The three totals of the year decide; single transactions are not compared.
    same = now.income == packed.income && now.expenses == packed.expenses
        && now.mileage == packed.mileage;
    return Result::success();
}

Result YearEndPackage::make(const Services& services, int year, const QString& parent,
    const Progress& progress, QString* made, Copy copy)
{
    const QString target = QDir(parent).filePath(folderName(year));
    // Tested before any work is done, so an existing package costs the user no waiting and is not
    // touched.
    if (QFileInfo::exists(target))
        return Result::failure(Texts::tr("%1 exists already; a package is never written over "
                                         "another. Choose another folder, or move that one.")
                                   .arg(QDir::toNativeSeparators(target)));
    // Beside its final place, so that taking the name is one rename.
    removeLeftovers(parent);
    // Until setAutoRemove(false) near the end, each return from this function lets QTemporaryDir
    // delete the folder with all that was written, so no error path needs to clean up. The leading
    // dot and the six characters are what isLeftover() looks for should the program be killed.
    QTemporaryDir work(QDir(parent).filePath(QStringLiteral(".%1-XXXXXX").arg(folderName(year))));
    if (!work.isValid())
        return Result::failure(Texts::tr("Nothing can be written in %1: %2")
                                   .arg(QDir::toNativeSeparators(parent), work.errorString()),
            Result::ReadOnly);
    const QString stopped = Texts::tr("The year-end package was stopped; nothing was kept.");
    QStringList written;
    const QString book = work.filePath(bookName());

    // The copy first: the options, the closing date and every file are read
    // from it. Until its options are read, the count is the reports every
    // package holds, and the copy, the history, the README and the MANIFEST.
    int done = 0;
    // The five further steps include the receipts. With the four year reports and the mileage log,
    // the count starts at 5 + 5 = 10.
    int total = int(reportsOf(year, OptionsRecord{}).size()) + 5;
    // Called before each step: progress gets the number of steps already finished, starting at 0,
    // and done then goes up by one. total is captured by reference, so the corrected count below
    // reaches the later calls. Without a progress function the answer is yes each time.
    const auto next
        = [&](const QString& name) { return !progress || progress(name, done++, total); };
    if (!next(bookName()))
        return Result::failure(stopped);
    if (Result copied = BookCopy::backup(services.databasePath(), book); copied.isError())
        return copied;
    written << book;
    // Closing comes before the closing date is read below, so that the README and the MANIFEST
    // state the year's end, and before the checksums, which would otherwise not fit the closed
    // copy. Only the copy is changed.
    if (copy == Copy::ClosedThroughYearEnd) {
        if (Result closedCopy = Book(book).use([year](Database& database) {
                return ClosingStore::close(database, QDate(year, 12, 31), QString());
            });
            closedCopy.isError())
            return closedCopy;
    }
    OptionsRecord options;
    // Stays empty when no period is closed; the README then says so and the MANIFEST shows "-".
    std::optional<QDate> closed;
    // The package's own copy says which reports it holds and how far it is
    // closed: one that cannot be read makes no package.
    if (const Result read = Book(book).read([&](Database& database) {
            if (const Result readOptions = OptionsRecord::read(database, options);
                readOptions.isError())
                return readOptions;
            return ClosingStore::closedThrough(database, closed);
        });
        read.isError())
        return read;
    const QList<Report> reports = reportsOf(year, options);
    // Monthly sales tax adds twelve reports, so the count goes from 10 to 17 + 5 = 22. Each
    // counted step needs its own call of next(), or the display would not end at the total.
    total = int(reports.size()) + 5;
    for (const Report& report : reports) {
        if (!next(report.name))
            return Result::failure(stopped);
        if (Result wrote = writeReport(services, book, report, work.path(), written);
            wrote.isError())
            return wrote;
    }
    if (!next(historyName(year)))
        return Result::failure(stopped);
    if (Result wrote = writeHistory(services, book, year, work.filePath(historyName(year)));
        wrote.isError())
        return wrote;
    written << work.filePath(historyName(year));
    if (!next(receiptsName()))
        return Result::failure(stopped);
    // Kept apart from written at first: the README describes the receipts' folder in one entry,
    // while the MANIFEST lists each receipt.
    QStringList receipts;
    if (Result wrote = writeReceipts(book, year, work.path(), receipts); wrote.isError())
        return wrote;

    if (!next(QStringLiteral("README.txt")))
        return Result::failure(stopped);
    // Taken once, so that the README and the MANIFEST name the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    const Regional& regional = *services.regional;
    QString readme = Texts::tr("The books of %1, as Quillmark kept them on %2.\n\n")
                         .arg(year)
                         .arg(regional.locale().toString(now, QLocale::LongFormat));
    readme += closed
        ? Texts::tr("The books are closed up to %1: transactions dated up to then "
                    "can no longer be recorded, changed or deleted.\n\n")
              .arg(regional.shortDate(*closed))
        : Texts::tr("No period of the books was closed when this folder was made.\n\n");
    // At this point written holds the copy of the book, the reports and the history. The README
    // does not describe itself, and the MANIFEST gets its line separately because it is not
    // written yet.
    for (const QString& path : std::as_const(written)) {
        const QString name = QFileInfo(path).fileName();
        readme += QStringLiteral("%1\n    %2\n").arg(name, whatIs(name, year));
    }
    if (!receipts.isEmpty())
        readme += QStringLiteral("%1/\n    %2\n").arg(receiptsName(), whatIs(receiptsName(), year));
    readme += QStringLiteral("MANIFEST.txt\n    %1\n")
                  .arg(Texts::tr("each file's size and SHA-256 checksum, to show that nothing "
                                 "was changed since"));
    if (Result wrote = writeText(work.filePath(QStringLiteral("README.txt")), readme);
        wrote.isError())
        return wrote;
    // Added after the README is complete, so that the MANIFEST covers it too.
    written << work.filePath(QStringLiteral("README.txt"));

    if (!next(QStringLiteral("MANIFEST.txt")))
        return Result::failure(stopped);
    QString manifest = QStringLiteral(
        "Quillmark %1 year-end package of %2\nMade: %3\nBook: %4\nClosed up to: %5\n\n"
        "SHA-256                                                           bytes  file\n")
                           .arg(QStringLiteral(QUILLMARK_VERSION))
                           .arg(year)
                           .arg(now.toString(Qt::ISODateWithMs))
                           .arg(BookLocation::describe(services.databasePath()))
                           .arg(closed ? closed->toString(Qt::ISODate) : QStringLiteral("-"));
    // From here the list names every file of the package except the MANIFEST, which cannot contain
    // its own checksum.
    written += receipts;
    for (const QString& path : std::as_const(written)) {
        // Sizes are right-aligned to 12 places. Paths are relative to the package, so a receipt
        // appears with its folder's name in front and the entries still hold after the folder is
        // renamed or moved. A file changed after this loop would no longer match its line.
        manifest += QStringLiteral("%1  %2  %3\n")
                        .arg(sha256(path))
                        .arg(QFileInfo(path).size(), 12)
                        .arg(QDir(work.path()).relativeFilePath(path));
        // Each file reaches the disk before the folder takes its name.
        syncFile(path);
    }
    if (Result wrote = writeText(work.filePath(QStringLiteral("MANIFEST.txt")), manifest);
        wrote.isError())
        return wrote;

    // Source and target share the parent folder, so this is a rename and not a copy. When it
    // fails, the temporary folder is still deleted on return.
    if (!QDir().rename(work.path(), target))
        return Result::failure(Texts::tr("The package could not take its name %1.")
                                   .arg(QDir::toNativeSeparators(target)));
    // Only now does the folder stay; setting this earlier would leave a half-made package behind
    // on failure.
    work.setAutoRemove(false);
    // The new name is an entry of the parent folder, so it is the parent that is synced.
    syncFolder(parent);
    // An empty name with done equal to total tells the end. The answer is ignored, since the
    // package is already in place and can no longer be stopped.
    if (progress)
        progress(QString(), total, total);
    // Set on success alone; after a failure or a stop the caller's string is unchanged.
    if (made)
        *made = target;
    return Result::success();
}
