#include "StatementImport.h"

#include "common/Clock.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowOpener.h"
#include "data/Database.h"
#include "entry/CategoryNames.h"
#include "import/CsvStatement.h"
#include "import/frmImportCsv.h"
#include "import/frmImportReview.h"
#include "import/ImportBook.h"
#include "import/OfxReader.h"
#include "import/QifReader.h"

#include <QCryptographicHash>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace {

// The mappings of CSV files, by the names of their columns, kept beside the books.
QSettings mappings(const Services& services)
{
    return QSettings(
        services.booksFolder() + QStringLiteral("/import-mappings.ini"), QSettings::IniFormat);
}

QString settingsKey(const QString& layout)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(layout.toUtf8(), QCryptographicHash::Sha1).toHex());
}

} // namespace

StatementImport::StatementImport(Services& services, std::function<bool()> salesTaxOn,
    std::function<void()> recomputeTotals, QWidget* window)
    : QObject(window)
    , m_services(services)
    , m_salesTaxOn(std::move(salesTaxOn))
    , m_recomputeTotals(std::move(recomputeTotals))
    , m_window(window)
{
    setObjectName(QStringLiteral("statementImport"));
    chooseFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Import Bank Statement"), QString(),
            tr("Bank statements (*.csv *.ofx *.qfx *.qif);;All files (*)"));
    };
}

void StatementImport::run()
{
    const QString path = chooseFile(m_window);
    if (!path.isEmpty())
        import(path);
}

void StatementImport::refuse(const QString& message)
{
    logFailure(logImport(), "importing a statement", Result::failure(message));
    m_services.prompts->message(message, Prompts::programTitle(), Prompts::Icon::Warning);
}

void StatementImport::import(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    if (!file.isFile())
        return refuse(tr("%1 is not a file that can be imported.").arg(path));
    if (file.size() == 0)
        return refuse(tr("The file %1 is empty.").arg(name));
    if (file.size() > largestFile)
        return refuse(tr("The file %1 is %2 MB, larger than any bank statement Quillmark "
                         "imports (%3 MB).")
                          .arg(name)
                          .arg(file.size() >> 20)
                          .arg(largestFile >> 20));

    const QString suffix = file.suffix().toLower();
    QList<StatementLine> statement;
    Result read = Result::success();
    if (suffix == QStringLiteral("ofx") || suffix == QStringLiteral("qfx")) {
        read = OfxReader::read(path, statement);
    } else if (suffix == QStringLiteral("qif") || suffix == QStringLiteral("csv")
        || suffix == QStringLiteral("txt")) {
        QFile contents(path);
        if (!contents.open(QIODevice::ReadOnly))
            return refuse(
                tr("The file %1 could not be read: %2.").arg(name, contents.errorString()));
        const QByteArray bytes = contents.readAll();
        if (suffix == QStringLiteral("qif"))
            read = readQif(name, bytes, statement);
        else if (!readCsv(bytes, statement))
            return; // the user cancelled
    } else {
        return refuse(tr("Quillmark imports CSV, OFX, QFX and QIF statements; %1 is none of these.")
                          .arg(name));
    }
    if (read.isError())
        return refuse(tr("%1 was not imported.\n\n%2").arg(name, read.description));

    Database database;
    if (!database.open(m_services.databasePath()))
        return refuse(tr("%1 was not imported.\n\n%2").arg(name, database.lastError().description));
    QList<ImportLine> lines;
    if (const Result prepared = ImportBook::prepare(database, statement, lines); prepared.isError())
        return refuse(tr("%1 was not imported.\n\n%2").arg(name, prepared.description));
    const CategoryNames categories = CategoryNames::read(database);
    database.close();

    frmImportReview review(lines, categories.income, categories.expenses, m_services, m_window);
    if (m_services.opener->showModal(review) != QDialog::Accepted)
        return;

    database.open(m_services.databasePath());
    int stored = 0;
    const Result done = ImportBook::store(database, review.lines(), m_salesTaxOn(), &stored);
    database.close();
    m_recomputeTotals();
    if (done.isError())
        return refuse(done.description);
    m_services.prompts->message(stored == 1
            ? tr("1 transaction was imported from %1.").arg(name)
            : tr("%1 transactions were imported from %2.").arg(stored).arg(name));
}

Result StatementImport::readQif(
    const QString& name, const QByteArray& contents, QList<StatementLine>& lines)
{
    const StatementRegion region = this->region();
    const QifReader::Forms forms = QifReader::decide(contents, region);
    DateReader::Order order = forms.date.order;
    AmountReader::Mark mark = forms.amount.mark;
    // Dates such as 05/01/2026 alone read both ways: the user says which.
    if (forms.date.ambiguous && order != DateReader::Order::YearMonthDay) {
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
    if (forms.amount.ambiguous) {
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
    return QifReader::read(contents, region, order, mark, lines);
}

StatementRegion StatementImport::region() const
{
    return StatementRegion::of(*m_services.regional, m_services.clock->today().year());
}

bool StatementImport::readCsv(const QByteArray& contents, QList<StatementLine>& lines)
{
    // The mapping this file's layout had last time, or a guess.
    CsvStatement::Mapping mapping = CsvStatement::guessMapping(contents, region());
    QSettings remembered = mappings(m_services);
    QString text;
    QList<CsvStatement::Record> records;
    if (!CsvStatement::decode(contents, mapping.encoding, text).isError()
        && !CsvStatement::records(text, mapping.delimiter, records).isError()) {
        const QString key = settingsKey(CsvStatement::layoutKey(records, mapping));
        if (remembered.contains(key))
            mapping = CsvStatement::Mapping::fromText(remembered.value(key).toString());
    }
    frmImportCsv window(contents, mapping, m_services, m_window);
    if (m_services.opener->showModal(window) != QDialog::Accepted)
        return false;
    remembered.setValue(settingsKey(window.layoutKey()), window.mapping().toText());
    lines = window.lines();
    return true;
}
