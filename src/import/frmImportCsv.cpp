// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmImportCsv.h"

#include "common/CaptionName.h"
#include "common/Clock.h"
#include "common/HelpKey.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Bounds the preview alone; accept() reads the whole file.
constexpr int previewLines = 8;

// The parent owns the box, so callers need not delete it.
QComboBox* combo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// The order matters: the controls are made, the simple ones are set from the mapping, the file is
// read to fill the column lists, the columns are chosen, and the signals are connected last.
// Connected earlier, each step would read the file or draw the preview again with half of the
// controls set.
frmImportCsv::frmImportCsv(
    QByteArray contents, const CsvStatement::Mapping& mapping, Services& services, QWidget* parent)
    : QDialog(parent)
    , m_contents(std::move(contents))
    , m_services(services)
    , m_region(StatementRegion::of(*services.regional, services.clock->today().year()))
{
    setObjectName(QStringLiteral("frmImportCsv"));
    setWindowTitle(tr("Import a CSV File"));
    addHelpKey(this, services, QStringLiteral("import.html"));

    // Each item carries its value as data, and mapping() reads the data, so the texts can be
    // translated freely.
    cboEncoding = combo(this, "cboEncoding");
    cboEncoding->addItem(QStringLiteral("UTF-8"), int(CsvStatement::Encoding::Utf8));
    cboEncoding->addItem(
        tr("Windows-1252 (Western European)"), int(CsvStatement::Encoding::Windows1252));
    cboEncoding->addItem(
        tr("UTF-16 (with its byte order mark)"), int(CsvStatement::Encoding::Utf16));
    cboDelimiter = combo(this, "cboDelimiter");
    // Every delimiter is stored as a string of one character, which is why at(0) gets the whole of
    // it later.
    cboDelimiter->addItem(tr("Comma ,"), QStringLiteral(","));
    cboDelimiter->addItem(tr("Semicolon ;"), QStringLiteral(";"));
    cboDelimiter->addItem(tr("Tab"), QStringLiteral("\t"));
    cboDelimiter->addItem(tr("Bar |"), QStringLiteral("|"));
    spnSkip = new QSpinBox(this);
    spnSkip->setObjectName(QStringLiteral("spnSkip"));
    spnSkip->setRange(0, 999);
    chkHeader = new QCheckBox(tr("The first row &names the columns"), this);
    chkHeader->setObjectName(QStringLiteral("chkHeader"));
    cboDate = combo(this, "cboDate");
    cboDateFormat = combo(this, "cboDateFormat");
    // The list is only a help: any format can be typed, and mapping() takes the text itself, not
    // an item's data.
    cboDateFormat->setEditable(true);
    for (const char* format : {"M/d/yyyy", "d/M/yyyy", "dd/MM/yyyy", "MM/dd/yyyy", "dd.MM.yyyy",
             "yyyy-MM-dd", "d.M.yyyy", "dd-MM-yyyy", "yyyyMMdd", "yyyy.MM.dd"})
        cboDateFormat->addItem(QLatin1String(format));
    cboNumbers = combo(this, "cboNumbers");
    cboNumbers->addItem(tr("1,234.56 (decimal point)"), int(AmountReader::Mark::Point));
    cboNumbers->addItem(tr("1.234,56 (decimal comma)"), int(AmountReader::Mark::Comma));
    cboDescription = combo(this, "cboDescription");
    optSigned = new QRadioButton(tr("One &amount, money out below zero"), this);
    optSplit = new QRadioButton(tr("Money &out and money in apart"), this);
    cboAmount = combo(this, "cboAmount");
    cboDirection = combo(this, "cboDirection");
    cboDebit = combo(this, "cboDebit");
    cboCredit = combo(this, "cboCredit");
    cboId = combo(this, "cboId");

    auto* form = new QFormLayout;
    const auto row = [&](const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        form->addRow(label, field);
        nameAfterCaption(field, label);
    };
    row(tr("&Encoding:"), cboEncoding);
    row(tr("&Delimiter:"), cboDelimiter);
    row(tr("Lines to s&kip above the header:"), spnSkip);
    form->addRow(QString(), chkHeader);
    row(tr("Da&te column:"), cboDate);
    row(tr("Date &written as:"), cboDateFormat);
    row(tr("Num&bers written as:"), cboNumbers);
    row(tr("Desc&ription column:"), cboDescription);
    form->addRow(QString(), optSigned);
    row(tr("A&mount column:"), cboAmount);
    row(tr("Out or in &from column:"), cboDirection);
    form->addRow(QString(), optSplit);
    row(tr("Money o&ut column:"), cboDebit);
    row(tr("Money in co&lumn:"), cboCredit);
    row(tr("The bank's &id column:"), cboId);

    tblPreview = new QTableWidget(0, 3, this);
    tblPreview->setObjectName(QStringLiteral("tblPreview"));
    tblPreview->setAccessibleName(tr("The first lines as they will be stored"));
    tblPreview->setHorizontalHeaderLabels({tr("Date"), tr("Description"), tr("Amount")});
    tblPreview->horizontalHeader()->setStretchLastSection(true);
    tblPreview->setColumnWidth(1, 260);
    tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblForms = new QLabel(this);
    lblForms->setObjectName(QStringLiteral("lblForms"));
    lblForms->setWordWrap(true);
    lblProblem = new QLabel(this);
    lblProblem->setObjectName(QStringLiteral("lblProblem"));
    lblProblem->setWordWrap(true);
    lblProblem->setStyleSheet(QStringLiteral("color: #a00000"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK goes to this class's accept(), which can keep the window open; Cancel closes it directly.
    connect(buttons, &QDialogButtonBox::accepted, this, &frmImportCsv::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("The first lines as they will be stored:"), this));
    layout->addWidget(tblPreview, 1);
    layout->addWidget(lblForms);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);
    resize(640, 760);

    // The mapping given (remembered or guessed) sets the controls.
    m_filling = true;
    cboEncoding->setCurrentIndex(cboEncoding->findData(int(mapping.encoding)));
    cboDelimiter->setCurrentIndex(cboDelimiter->findData(QString(mapping.delimiter)));
    spnSkip->setValue(mapping.skipLines);
    chkHeader->setChecked(mapping.headerRow);
    // The box is editable, so a remembered format that is not in the list still appears as its
    // text.
    cboDateFormat->setCurrentText(mapping.dateFormat);
    cboNumbers->setCurrentIndex(cboNumbers->findData(int(mapping.mark)));
    (mapping.amountColumn >= 0 ? optSigned : optSplit)->setChecked(true);
    // This must be cleared before the next call: readFile() and showPreview() return at once while
    // it is set, and the column lists would stay empty.
    m_filling = false;
    readFile();
    // The columns can be chosen only now that readFile() has filled the lists. They are found by
    // number, not by position: column 2 is at index 2 in cboDate but at index 3 in cboId, which
    // starts with "(none)". A column that is not found, -1 in a list without "(none)" included,
    // falls back to the first item.
    for (const auto& [box, column] : {std::pair{cboDate, mapping.dateColumn},
             std::pair{cboDescription, mapping.descriptionColumn},
             std::pair{cboAmount, mapping.amountColumn},
             std::pair{cboDirection, mapping.directionColumn},
             std::pair{cboDebit, mapping.debitColumn}, std::pair{cboCredit, mapping.creditColumn},
             std::pair{cboId, mapping.idColumn}})
        box->setCurrentIndex(std::max(0, box->findData(column)));
    showPreview();

    // A change here alters how the bytes become records, so the file must be parsed again before
    // the preview.
    for (QComboBox* box : {cboEncoding, cboDelimiter})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            readFile();
            showPreview();
        });
    // The records stay the same; only the row with the names and the first line of data move, so
    // it is enough to fill the lists again.
    connect(spnSkip, &QSpinBox::valueChanged, this, [this] {
        fillColumns();
        showPreview();
    });
    connect(chkHeader, &QCheckBox::toggled, this, [this] {
        fillColumns();
        showPreview();
    });
    for (QComboBox* box :
        {cboDate, cboNumbers, cboDescription, cboAmount, cboDirection, cboDebit, cboCredit, cboId})
        connect(box, &QComboBox::currentIndexChanged, this, &frmImportCsv::showPreview);
    connect(cboDateFormat, &QComboBox::currentTextChanged, this, &frmImportCsv::showPreview);
    // Two radio buttons of one parent exclude each other, so choosing either one toggles optSigned
    // and this single connection covers both.
    connect(optSigned, &QRadioButton::toggled, this, &frmImportCsv::showPreview);
}

// Puts the state of the controls into a mapping, without checking that it makes sense. A column
// list that is still empty has no data and gives column 0, as when fillColumns() first calls this.
CsvStatement::Mapping frmImportCsv::mapping() const
{
    CsvStatement::Mapping mapping;
    mapping.encoding = CsvStatement::Encoding(cboEncoding->currentData().toInt());
    mapping.delimiter = cboDelimiter->currentData().toString().at(0);
    mapping.skipLines = spnSkip->value();
    mapping.headerRow = chkHeader->isChecked();
    mapping.dateColumn = cboDate->currentData().toInt();
    mapping.dateFormat = cboDateFormat->currentText().trimmed();
    mapping.mark = AmountReader::Mark(cboNumbers->currentData().toInt());
    mapping.descriptionColumn = cboDescription->currentData().toInt();
    // The pair that is not chosen gets -1, whatever its disabled boxes still show. The constructor
    // relies on this when it is given such a mapping: an amount column of 0 or more selects
    // optSigned, -1 selects optSplit.
    const bool split = optSplit->isChecked();
    mapping.amountColumn = split ? -1 : cboAmount->currentData().toInt();
    mapping.directionColumn = split ? -1 : cboDirection->currentData().toInt();
    mapping.debitColumn = split ? cboDebit->currentData().toInt() : -1;
    mapping.creditColumn = split ? cboCredit->currentData().toInt() : -1;
    mapping.idColumn = cboId->currentData().toInt();
    return mapping;
}

// The key depends on the records as last parsed, so it follows the encoding and delimiter chosen
// in the window.
QString frmImportCsv::layoutKey() const
{
    return CsvStatement::layoutKey(m_records, mapping());
}

// Parses the contents held in memory again with the chosen encoding and delimiter, then refills
// the column lists. It does not draw the preview; the callers do that next.
void frmImportCsv::readFile()
{
    if (m_filling)
        return;
    QString text;
    // Cleared first, so that after a failed decoding no records of the earlier choice remain.
    m_records.clear();
    Result read = CsvStatement::decode(
        m_contents, CsvStatement::Encoding(cboEncoding->currentData().toInt()), text);
    if (!read.isError())
        read = CsvStatement::records(text, cboDelimiter->currentData().toString().at(0), m_records);
    // A success clears the message of an earlier attempt.
    lblProblem->setText(read.isError() ? read.description : QString());
    fillColumns();
}

// Rebuilds the column lists from the records and keeps each box's chosen column where it still
// exists.
void frmImportCsv::fillColumns()
{
    // Each column by its number and, with a header row, its name.
    const CsvStatement::Mapping chosen = mapping();
    // The names stand in the record just before the first line of data. The bounds matter because
    // the number of lines to skip can go past the end of a short file, and then no names are used.
    const qsizetype first = CsvStatement::firstLine(m_records, chosen);
    const QStringList names = chosen.headerRow && first >= 1 && first - 1 < m_records.size()
        ? m_records.at(first - 1).fields
        : QStringList();
    // The widest record sets the number of columns, so a short first row does not hide the columns
    // of longer ones.
    qsizetype columns = 0;
    for (const CsvStatement::Record& record : std::as_const(m_records))
        columns = std::max(columns, record.fields.size());
    for (QComboBox* box :
        {cboDate, cboDescription, cboAmount, cboDirection, cboDebit, cboCredit, cboId}) {
        // Read before the list is cleared, which would lose it; -1 stands for a box with nothing
        // chosen yet.
        const int kept = box->currentData().isValid() ? box->currentData().toInt() : -1;
        // Clearing and adding items changes the current index, and each change would draw the
        // preview from half-filled lists. The signals come back at the end of each turn, and the
        // callers draw the preview once.
        const QSignalBlocker quiet(box);
        box->clear();
        // Only these two columns may be left out; the other lists always stand on a real column
        // when there is one.
        if (box == cboDirection || box == cboId)
            box->addItem(tr("(none)"), -1);
        for (int i = 0; i < columns; ++i) {
            // value() gives an empty text past the last name, so a column without a name is shown
            // by its number alone. People count from 1, the data from 0: "Column 3" stands for 2.
            const QString name = names.value(i).trimmed();
            box->addItem(name.isEmpty() ? tr("Column %1").arg(i + 1)
                                        : tr("Column %1: %2").arg(i + 1).arg(name),
                i);
        }
        // A column that has gone, say 5 after a new delimiter leaves only 3, falls back to the
        // first item.
        box->setCurrentIndex(std::max(0, box->findData(kept)));
    }
}

// Tells of forms that fit the file in two ways, and gives an empty text when neither dates nor
// amounts do. It changes nothing: the choice in the controls stays as it is.
QString frmImportCsv::formsNote(const CsvStatement::Mapping& chosen) const
{
    const CsvStatement::Forms forms = CsvStatement::decideForms(m_records, chosen, m_region);
    QStringList notes;
    if (forms.date.ambiguous)
        notes << tr("The dates read both day first and month first; they are read as %1. "
                    "Change \"Date written as\" if the bank means the other.")
                     .arg(chosen.dateFormat);
    if (forms.amount.ambiguous)
        notes << tr("The amounts read with a decimal point and with a decimal comma; they are "
                    "read as %1. Change \"Numbers written as\" if the bank means the other.")
                     .arg(cboNumbers->currentText());
    return notes.join(QLatin1Char(' '));
}

// Runs after each change of a control and shows what the present mapping makes of the first
// records, with any reason it fails.
void frmImportCsv::showPreview()
{
    if (m_filling)
        return;
    // Only the boxes of the chosen way of writing amounts can be used, in step with the -1 that
    // mapping() gives the others.
    cboAmount->setEnabled(optSigned->isChecked());
    cboDirection->setEnabled(optSigned->isChecked());
    cboDebit->setEnabled(optSplit->isChecked());
    cboCredit->setEnabled(optSplit->isChecked());
    const CsvStatement::Mapping chosen = mapping();
    // Only the first lines: a large file shows at once.
    QList<StatementLine> lines;
    const Result read
        = CsvStatement::lines(m_records, chosen, m_region.referenceYear, lines, previewLines);
    tblPreview->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        const StatementLine& line = lines.at(row);
        // Dates and amounts are written in the user's own regional form, not copied from the file,
        // so a day and month read the wrong way round show up here.
        const QStringList cells{m_services.regional->shortDate(line.date), line.description,
            m_services.regional->currency(line.amount)};
        // The table owns its items, and setItem() deletes the one it replaces.
        for (int column = 0; column < 3; ++column)
            tblPreview->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        tblPreview->item(row, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    lblForms->setText(formsNote(chosen));
    // With no records the label may hold the reason from readFile(). That reason is kept, since
    // the outcome of reading an empty list would hide it.
    if (!m_records.isEmpty() || lblProblem->text().isEmpty())
        lblProblem->setText(read.isError() ? read.description : QString());
}

void frmImportCsv::accept()
{
    const Result read = CsvStatement::lines(m_records, mapping(), m_region.referenceYear, m_lines);
    if (read.isError()) {
        m_services.prompts->message(
            read.description, Prompts::programTitle(), Prompts::Icon::Warning);
        return;
    }
    // Reached only with m_lines fully read, which the caller fetches after the window closes as
    // accepted.
    QDialog::accept();
}
