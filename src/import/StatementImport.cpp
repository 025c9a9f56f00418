// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatementImport.h"

#include "common/Clock.h"
#include "common/FileDialogs.h"
#include "common/Logging.h"
#include "common/ProgramSettings.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowOpener.h"
#include "data/Book.h"
#include "data/Database.h"
#include "entry/CategoryNames.h"
#include "entry/EntryHistory.h"
#include "import/CsvStatement.h"
#include "import/frmImportCsv.h"
#include "import/frmImportReview.h"
#include "import/ImportBook.h"
#include "import/InBackground.h"
#include "import/OfxReader.h"
#include "import/QifReader.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

// The mappings of CSV files, by the names of their columns, kept beside the books.
QSettings mappings(const Services& services)
{
    // Built in the return statement itself, as a QSettings can be neither copied nor moved.
    return QSettings(
        services.booksFolder() + QStringLiteral("/import-mappings.ini"), QSettings::IniFormat);
}

// A layout may hold characters that mean something in a settings key, such as the "/" that splits
// groups; its hash is 40 hex digits whatever the columns are called. Another hash or text encoding
// here would leave the mappings already kept unfound.
QString settingsKey(const QString& layout)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(layout.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace

// The services, the history and the window are not owned and must outlive this object, which the
// window deletes as its parent. The history may be null: an import is then stored without being
// kept there. Both functions are called without a test, so neither may be empty.
StatementImport::StatementImport(Services& services, std::function<bool()> salesTaxOn,
    std::function<void()> recomputeTotals, EntryHistory* history, QWidget* window)
    : QObject(window)
    , m_services(services)
    , m_history(history)
    , m_salesTaxOn(std::move(salesTaxOn))
    , m_recomputeTotals(std::move(recomputeTotals))
    , m_window(window)
{
    setObjectName(QStringLiteral("statementImport"));
}

void StatementImport::run()
{
    const QStringList path = FileDialogs::open(m_services, LastFolders::Kind::Statement, m_window,
        tr("Import Bank Statement"),
        tr("Bank statements (*.csv *.ofx *.qfx *.qif);;All files (*)"));
    // An empty list means that no file was chosen.
    if (!path.isEmpty())
        import(path.constFirst());
}

// Returns nothing, so that import() can log, tell the user and leave in one statement.
void StatementImport::refuse(const QString& message)
{
    logFailure(logImport(), "importing a statement", Result::failure(message));
    m_services.prompts->message(message, Prompts::programTitle(), Prompts::Icon::Warning);
}

// Reading, preparing, review and storing follow one another, and each failure ends the import
// through refuse(). A cancel leaves without a message, so the readers keep it apart from an error.
void StatementImport::import(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (!file.isFile())
        return refuse(
            tr("%1 is not a file that can be imported.").arg(QDir::toNativeSeparators(path)));
    // Asked after isFile(), because a path that does not exist has size 0 too and would be called
    // empty.
    if (file.size() == 0)
        return refuse(tr("The file %1 is empty.").arg(name));
    // The shift by 20 gives whole megabytes: 157286400 bytes are told as 150. A file of exactly
    // 100 MB still passes.
    if (file.size() > largestFile)
        return refuse(tr("The file %1 is %2 MB, larger than any bank statement Quillmark "
                         "imports (%3 MB).")
                          .arg(name)
                          .arg(file.size() >> 20)
                          .arg(largestFile >> 20));

    // Only what follows the last dot counts, in any case: March.2026.QFX gives qfx.
    const QString suffix = file.suffix().toLower();
    QList<StatementLine> statement;
    Result read = Result::success();
    const QString reading = tr("Reading %1...").arg(name);
    if (suffix == QStringLiteral("ofx") || suffix == QStringLiteral("qfx")) {
        // After a cancel this method returns while the thread still reads. The work therefore
        // holds its own copies of the path and of these pointers, and writes to what they share,
        // not to the locals here. The results are taken over only when inBackground() says the
        // work was not cancelled.
        auto lines = std::make_shared<QList<StatementLine>>();
        auto result = std::make_shared<Result>();
        if (!inBackground(m_window, reading,
                [path, lines, result] { *result = OfxReader::read(path, *lines); }))
            return;
        read = *result;
        statement = *lines;
    } else if (suffix == QStringLiteral("qif") || suffix == QStringLiteral("csv")
        || suffix == QStringLiteral("txt")) {
        // The bytes are read here, within the size checked above; taking them apart is left to the
        // background. A .txt file goes the way of a .csv.
        QFile contents(path);
        if (!contents.open(QIODevice::ReadOnly))
            return refuse(
                tr("The file %1 could not be read: %2.").arg(name, contents.errorString()));
        const QByteArray bytes = contents.readAll();
        if (suffix == QStringLiteral("qif")) {
            // Three outcomes: no value for a cancel, an error for a file that cannot be read, else
            // the lines. A CSV needs only true or false, since its window does not accept before
            // its lines are read, so read keeps its success.
            std::optional<Result> qif = readQif(name, bytes, statement);
            if (!qif)
                return; // the user cancelled
            read = *qif;
        } else if (!readCsv(name, bytes, statement)) {
            return; // the user cancelled
        }
    } else {
        return refuse(tr("Quillmark imports CSV, OFX, QFX and QIF statements; %1 is none of these.")
                          .arg(name));
    }
    if (read.isError())
        return refuse(tr("%1 was not imported.\n\n%2").arg(name, read.description));

    const Book book(m_services.databasePath());
    QList<ImportLine> lines;
    CategoryNames categories;
    // The categories and the check of the lines against the book come from one use of the
    // database, which ends before the review opens. The book can therefore change during the
    // review, which is why storing counts the lines already there.
    if (const Result prepared = book.use([&](Database& database) {
            categories = CategoryNames::read(database);
            return ImportBook::prepare(database, statement, lines,
                ProgramSettings::importMatchDays(m_services.booksFolder()));
        });
        prepared.isError())
        return refuse(tr("%1 was not imported.\n\n%2").arg(name, prepared.description));

    // Asked once for both the review and the storing, so the lines are stored in the mode they
    // were reviewed in.
    const bool salesTax = m_salesTaxOn();
    frmImportReview review(
        lines, categories.income, categories.expenses, salesTax, m_services, m_window);
    if (m_services.opener->showModal(review) != QDialog::Accepted)
        return;

    ImportResult stored;
    const Result done = book.use([&](Database& database) {
        const Result written = ImportBook::store(database, review.lines(), salesTax, &stored);
        // The history is written inside the same use of the database, and only after a store that
        // succeeded, as it needs the row and bank ids the store gives.
        if (!written.isError() && m_history)
            m_history->keepImport(database, stored.rowIds, stored.bankIds, name);
        return written;
    });
    // Runs whether or not the store succeeded, and before any message opens, so the totals are
    // worked out again before the user reads the outcome.
    m_recomputeTotals();
    if (done.isError())
        return refuse(done.description);
    QString told = tr("%Ln transactions were imported from %1.", nullptr, stored.stored).arg(name);
    if (stored.alreadyThere > 0)
        told += QStringLiteral("\n\n")
            + tr("%Ln lines were in the book already: another program stored them while you "
                 "reviewed the statement.",
                nullptr, stored.alreadyThere);
    m_services.prompts->message(told);
}

// Two trips to the background with the questions between them: the forms are decided first, the
// user settles what reads both ways, and only then are the lines read with one order and one mark.
std::optional<Result> StatementImport::readQif(
    const QString& name, const QByteArray& contents, QList<StatementLine>& lines)
{
    // Taken here as a plain copy, so the work on the other thread does not touch the services.
    const StatementRegion region = this->region();
    auto forms = std::make_shared<QifReader::Forms>();
    auto read = std::make_shared<QList<StatementLine>>();
    auto result = std::make_shared<Result>();
    if (!inBackground(m_window, tr("Reading %1...").arg(name),
            [=] { *forms = QifReader::decide(contents, region); }))
        return std::nullopt;
    DateReader::Order order = forms->date.order;
    AmountReader::Mark mark = forms->amount.mark;
    // Dates such as 05/01/2026 alone read both ways: the user says which.
    if (forms->date.ambiguous && order != DateReader::Order::YearMonthDay) {
        // In 05/01/2026 day first gives 5 January and month first 1 May. A Yes turns the order
        // round, a No keeps the region's.
        const bool dayFirst = order == DateReader::Order::DayMonthYear;
        const bool other = m_services.prompts->askYesNo(
            (dayFirst ? tr("The dates of %1 read both day first and month first. They are read "
                           "day first, as your region writes them.\n\nRead them month first "
                           "instead?")
                      : tr("The dates of %1 read both month first and day first. They are read "
                           "month first, as your region writes them.\n\nRead them day first "
                           "instead?"))
                .arg(name));
        if (other)
            order = dayFirst ? DateReader::Order::MonthDayYear : DateReader::Order::DayMonthYear;
    }
    // Asked apart from the dates, as either can be in doubt alone: 1,234 is a thousand and more
    // with a decimal point, but little over one with a decimal comma.
    if (forms->amount.ambiguous) {
        const bool comma = mark == AmountReader::Mark::Comma;
        const bool other = m_services.prompts->askYesNo(
            (comma ? tr("The amounts of %1 read with a decimal comma and with a decimal point. "
                        "They are read with a decimal comma, as your region writes them.\n\n"
                        "Read them with a decimal point instead?")
                   : tr("The amounts of %1 read with a decimal point and with a decimal comma. "
                        "They are read with a decimal point, as your region writes them.\n\n"
                        "Read them with a decimal comma instead?"))
                .arg(name));
        if (other)
            mark = comma ? AmountReader::Mark::Point : AmountReader::Mark::Comma;
    }
    if (!inBackground(m_window, tr("Reading %1...").arg(name),
            [=] { *result = QifReader::read(contents, region, order, mark, *read); }))
        return std::nullopt;
    // Copied even when the result is an error; the caller looks at the result before it uses the
    // lines.
    lines = *read;
    return *result;
}

StatementRegion StatementImport::region() const
{
    return StatementRegion::of(*m_services.regional, m_services.clock->today().year());
}

bool StatementImport::readCsv(
    const QString& name, const QByteArray& contents, QList<StatementLine>& lines)
{
    // The mapping this file's layout had last time, or a guess.
    const StatementRegion region = this->region();
    auto guessed = std::make_shared<CsvStatement::Mapping>();
    auto layout = std::make_shared<QString>();
    if (!inBackground(m_window, tr("Reading %1...").arg(name), [=] {
            *guessed = CsvStatement::guessMapping(contents, region);
            // The layout stays empty when the text cannot be decoded or split. No mapping is then
            // looked up, and the window opens with the guess.
            QString text;
            QList<CsvStatement::Record> records;
            if (!CsvStatement::decode(contents, guessed->encoding, text).isError()
                && !CsvStatement::records(text, guessed->delimiter, records).isError())
                *layout = CsvStatement::layoutKey(records, *guessed);
        }))
        return false;
    CsvStatement::Mapping mapping = *guessed;
    QSettings remembered = mappings(m_services);
    if (const QString key = settingsKey(*layout); !layout->isEmpty() && remembered.contains(key))
        mapping = CsvStatement::Mapping::fromText(remembered.value(key).toString());
    frmImportCsv window(contents, mapping, m_services, m_window);
    // Leaving here on a cancel keeps the mapping from being remembered.
    if (m_services.opener->showModal(window) != QDialog::Accepted)
        return false;
    // The key is made again from the window, since the user may have changed the encoding, the
    // delimiter or the header there.
    remembered.setValue(settingsKey(window.layoutKey()), window.mapping().toText());
    // Not remembered is no reason to stop the import: the next one asks again.
    if (const Result kept = ProgramSettings::keep(remembered); kept.isError())
        qCWarning(logImport) << kept.description;
    lines = window.lines();
    return true;
}
