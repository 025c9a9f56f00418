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

// Bounds the lines read again at each change of a control. accept() does not pass it on, so a
// fault further down may first show when OK is pressed.
constexpr int previewLines = 8;

// A free function has no tr() of its own; the dialog's puts these captions among its translated
// texts. With no default in the switch, a compiler can warn of an encoding left without a caption.
QString encodingCaption(CsvStatement::Encoding encoding)
{
    using Encoding = CsvStatement::Encoding;
    switch (encoding) {
    case Encoding::Utf8:
        return TextDecoding::name(encoding);
    case Encoding::Windows1252:
        return frmImportCsv::tr("Windows-1252 (Western European)");
    case Encoding::Windows1250:
        return frmImportCsv::tr("Windows-1250 (Central European)");
    case Encoding::Windows1257:
        return frmImportCsv::tr("Windows-1257 (Baltic)");
    case Encoding::Iso8859_2:
        return frmImportCsv::tr("ISO-8859-2 (Central European)");
    case Encoding::Iso8859_15:
        return frmImportCsv::tr("ISO-8859-15 (Western European with the euro)");
    case Encoding::Utf16:
        return frmImportCsv::tr("UTF-16 (with its byte order mark)");
    }
    return {};
}

// The parent owns the box, so no caller deletes it.
QComboBox* combo(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// The controls hold the choices and mapping() reads them back. From there the work runs one way:
// readFile() turns the bytes into m_records, fillColumns() and fillDirectionValues() refill the
// boxes that depend on the records, and showPreview() reads the first lines with what is chosen.
// The constructor goes through this once with the given mapping, and the connections at its end
// start it again from the step a change affects.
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

    cboEncoding = combo(this, "cboEncoding");
    // The item's data is the encoding as an int, which mapping() casts back; the order of the
    // items carries no meaning.
    for (const CsvStatement::Encoding encoding : TextDecoding::all)
        cboEncoding->addItem(encodingCaption(encoding), int(encoding));
    cboDelimiter = combo(this, "cboDelimiter");
    // The data is a string of one character: the constructor looks it up as a QString and
    // mapping() takes its first character.
    cboDelimiter->addItem(tr("Comma ,"), QStringLiteral(","));
    cboDelimiter->addItem(tr("Semicolon ;"), QStringLiteral(";"));
    cboDelimiter->addItem(tr("Tab"), QStringLiteral("\t"));
    cboDelimiter->addItem(tr("Bar |"), QStringLiteral("|"));
    spnSkip = new QSpinBox(this);
    spnSkip->setObjectName(QStringLiteral("spnSkip"));
    // A spin box holds a value to its range, so a mapping that skips 1200 lines would show, and
    // give back, 999.
    spnSkip->setRange(0, 999);
    chkHeader = new QCheckBox(tr("The first row &names the columns"), this);
    chkHeader->setObjectName(QStringLiteral("chkHeader"));
    cboDate = combo(this, "cboDate");
    cboDateFormat = combo(this, "cboDateFormat");
    // A form that is not in the list can be typed, so the box is read by its text and
    // formRefusal() has to check it.
    cboDateFormat->setEditable(true);
    cboDateFormat->addItems(DateReader::forms());
    cboNumbers = combo(this, "cboNumbers");
    cboNumbers->addItem(tr("1,234.56 (decimal point)"), int(AmountReader::Mark::Point));
    cboNumbers->addItem(tr("1.234,56 (decimal comma)"), int(AmountReader::Mark::Comma));
    cboDescription = combo(this, "cboDescription");
    cboDescriptionElse = combo(this, "cboDescriptionElse");
    // Radio buttons under one parent exclude each other, so just one way of writing the money is
    // chosen at a time.
    optSigned = new QRadioButton(tr("One &amount, money out below zero"), this);
    optSplit = new QRadioButton(tr("Money &out and money in apart"), this);
    cboAmount = combo(this, "cboAmount");
    cboDirection = combo(this, "cboDirection");
    cboMoneyIn = combo(this, "cboMoneyIn");
    chkCharges = new QCheckBox(tr("Amounts above &zero are money out"), this);
    chkCharges->setObjectName(QStringLiteral("chkCharges"));
    chkCharges->setToolTip(tr("A card's statement: its charges above zero, its payments below."));
    cboDebit = combo(this, "cboDebit");
    cboCredit = combo(this, "cboCredit");
    cboId = combo(this, "cboId");
    cboType = combo(this, "cboType");
    cboType->setToolTip(tr("Rows of another type than most are balances or totals: they start "
                           "left out."));

    // How the file is written on the left, which column is the money on the
    // right: the window fits a laptop's screen.
    auto* file = new QFormLayout;
    auto* money = new QFormLayout;
    const auto row = [&](QFormLayout* form, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        form->addRow(label, field);
        nameAfterCaption(field, label);
    };
    row(file, tr("&Encoding:"), cboEncoding);
    row(file, tr("&Delimiter:"), cboDelimiter);
    row(file, tr("Lines to s&kip above the header:"), spnSkip);
    file->addRow(QString(), chkHeader);
    row(file, tr("Da&te column:"), cboDate);
    row(file, tr("Date &written as:"), cboDateFormat);
    row(file, tr("Num&bers written as:"), cboNumbers);
    row(file, tr("Desc&ription column:"), cboDescription);
    row(file, tr("Where it is empty, &column:"), cboDescriptionElse);
    row(file, tr("The bank's &id column:"), cboId);
    row(file, tr("Row t&ype column:"), cboType);
    money->addRow(optSigned);
    row(money, tr("A&mount column:"), cboAmount);
    row(money, tr("Out or in &from column:"), cboDirection);
    row(money, tr("Money in is written a&s:"), cboMoneyIn);
    money->addRow(QString(), chkCharges);
    money->addRow(optSplit);
    row(money, tr("Money o&ut column:"), cboDebit);
    row(money, tr("Money in co&lumn:"), cboCredit);
    auto* form = new QHBoxLayout;
    form->addLayout(file, 1);
    form->addSpacing(16);
    form->addLayout(money, 1);
    // The keyboard goes down the left column, then down the right.
    QWidget* previous = cboEncoding;
    for (QWidget* next :
        std::initializer_list<QWidget*>{cboDelimiter, spnSkip, chkHeader, cboDate, cboDateFormat,
            cboNumbers, cboDescription, cboDescriptionElse, cboId, cboType, optSigned, cboAmount,
            cboDirection, cboMoneyIn, chkCharges, optSplit, cboDebit, cboCredit}) {
        // Each call links one pair, so the pairs must come in the order the keyboard is to take. A
        // new control goes into the list at its place in the window.
        setTabOrder(previous, next);
        previous = next;
    }

    // The four columns are filled by position in showPreview(), which sets its cells in the order
    // of these headings.
    tblPreview = new QTableWidget(0, 4, this);
    tblPreview->setObjectName(QStringLiteral("tblPreview"));
    tblPreview->setAccessibleName(tr("The first lines as they will be stored"));
    tblPreview->setHorizontalHeaderLabels(
        {tr("Date"), tr("Description"), tr("Amount"), tr("Note")});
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
    // OK goes to this class's own accept(), which can keep the window open.
    connect(buttons, &QDialogButtonBox::accepted, this, &frmImportCsv::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("The first lines as they will be stored:"), this));
    layout->addWidget(tblPreview, 1);
    layout->addWidget(lblForms);
    layout->addWidget(lblProblem);
    layout->addWidget(buttons);
    resize(1040, 640);

    // The mapping given (remembered or guessed) sets the controls.
    m_filling = true;
    cboEncoding->setCurrentIndex(cboEncoding->findData(int(mapping.encoding)));
    cboDelimiter->setCurrentIndex(cboDelimiter->findData(QString(mapping.delimiter)));
    spnSkip->setValue(mapping.skipLines);
    chkHeader->setChecked(mapping.headerRow);
    cboDateFormat->setCurrentText(mapping.dateFormat);
    cboNumbers->setCurrentIndex(cboNumbers->findData(int(mapping.mark)));
    chkCharges->setChecked(mapping.chargesAboveZero);
    (mapping.amountColumn >= 0 ? optSigned : optSplit)->setChecked(true);
    m_filling = false;
    // The encoding, delimiter, skipped lines and header are set by now, and m_filling is off,
    // without which this would return at once. The column boxes are empty until it has run, so the
    // mapping's columns can be chosen only after it.
    readFile();
    for (const auto& [box, column] : {std::pair{cboDate, mapping.dateColumn},
             std::pair{cboDescription, mapping.descriptionColumn},
             std::pair{cboDescriptionElse, mapping.descriptionElseColumn},
             std::pair{cboAmount, mapping.amountColumn},
             std::pair{cboDirection, mapping.directionColumn},
             std::pair{cboDebit, mapping.debitColumn}, std::pair{cboCredit, mapping.creditColumn},
             std::pair{cboId, mapping.idColumn}, std::pair{cboType, mapping.typeColumn}})
        box->setCurrentIndex(std::max(0, box->findData(column)));
    // Needs the direction column chosen just above, and in turn gives the values among which the
    // next line finds the mapping's own.
    fillDirectionValues();
    cboMoneyIn->setCurrentIndex(std::max(0, cboMoneyIn->findData(mapping.moneyInValue)));
    showPreview();

    // Connected last, so that setting the controls above starts no reading. These two change how
    // the bytes are split, so the file is read again from the start.
    for (QComboBox* box : {cboEncoding, cboDelimiter})
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            readFile();
            showPreview();
        });
    // The records stay as they are; only the row that names the columns may move.
    connect(spnSkip, &QSpinBox::valueChanged, this, [this] {
        fillColumns();
        showPreview();
    });
    connect(chkHeader, &QCheckBox::toggled, this, [this] {
        fillColumns();
        showPreview();
    });
    connect(cboDirection, &QComboBox::currentIndexChanged, this, [this] {
        fillDirectionValues();
        showPreview();
    });
    for (QComboBox* box : {cboDate, cboNumbers, cboDescription, cboDescriptionElse, cboAmount,
             cboMoneyIn, cboDebit, cboCredit, cboId, cboType})
        connect(box, &QComboBox::currentIndexChanged, this, &frmImportCsv::showPreview);
    connect(cboDateFormat, &QComboBox::currentTextChanged, this, &frmImportCsv::showPreview);
    // One button is enough: choosing the other turns this one off, which is a toggle as well.
    connect(optSigned, &QRadioButton::toggled, this, &frmImportCsv::showPreview);
    connect(chkCharges, &QCheckBox::toggled, this, &frmImportCsv::showPreview);
}

// The inverse of what the constructor sets. The two ways of writing the money never mix: the
// columns of the way not chosen are given as -1, whatever their boxes still show.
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
    mapping.descriptionElseColumn = cboDescriptionElse->currentData().toInt();
    const bool split = optSplit->isChecked();
    mapping.amountColumn = split ? -1 : cboAmount->currentData().toInt();
    mapping.directionColumn = split ? -1 : cboDirection->currentData().toInt();
    mapping.moneyInValue
        = mapping.directionColumn >= 0 ? cboMoneyIn->currentData().toString() : QString();
    // The tick survives when a direction column is chosen and the box goes grey, so the conditions
    // under which showPreview() enables it are asked again here.
    mapping.chargesAboveZero = !split && mapping.directionColumn < 0 && chkCharges->isChecked();
    mapping.debitColumn = split ? cboDebit->currentData().toInt() : -1;
    mapping.creditColumn = split ? cboCredit->currentData().toInt() : -1;
    mapping.idColumn = cboId->currentData().toInt();
    mapping.typeColumn = cboType->currentData().toInt();
    return mapping;
}

QString frmImportCsv::layoutKey() const
{
    return CsvStatement::layoutKey(m_records, mapping());
}

// Fills m_records from the bytes with the chosen encoding and delimiter, then the boxes that list
// their columns. The preview is left to the caller, who must ask for it afterwards.
void frmImportCsv::readFile()
{
    if (m_filling)
        return;
    QString text;
    m_records.clear();
    Result read = CsvStatement::decode(
        m_contents, CsvStatement::Encoding(cboEncoding->currentData().toInt()), text);
    // Splitting needs the decoded text, so the first of the two steps that fails gives the
    // message.
    if (!read.isError())
        read = CsvStatement::records(text, cboDelimiter->currentData().toString().at(0), m_records);
    // An empty text takes away the message of an earlier attempt.
    lblProblem->setText(read.isError() ? read.description : QString());
    fillColumns();
}

void frmImportCsv::fillColumns()
{
    // Each column by its number and, with a header row, its name.
    const CsvStatement::Mapping chosen = mapping();
    // The row of names is the record just before the first line: with first at 3 it is record 2.
    // The bounds cover a file with fewer records than that.
    const qsizetype first = CsvStatement::firstLine(m_records, chosen);
    const QStringList names = chosen.headerRow && first >= 1 && first - 1 < m_records.size()
        ? m_records.at(first - 1).fields
        : QStringList();
    qsizetype columns = 0;
    // The widest record decides, not the header: with four names and a row of five fields, the
    // fifth is offered as Column 5.
    for (const CsvStatement::Record& record : std::as_const(m_records))
        columns = std::max(columns, record.fields.size());
    for (QComboBox* box : {cboDate, cboDescription, cboDescriptionElse, cboAmount, cboDirection,
             cboDebit, cboCredit, cboId, cboType}) {
        // The chosen column is kept by its number across the refill. A box still empty gives -1,
        // which finds (none) where there is such an item.
        const int kept = box->currentData().isValid() ? box->currentData().toInt() : -1;
        // Clearing and filling would otherwise send a change for each box and read the preview
        // again each time, with some of the boxes still empty.
        const QSignalBlocker quiet(box);
        box->clear();
        if (box == cboDescriptionElse || box == cboDirection || box == cboId || box == cboType)
            box->addItem(tr("(none)"), -1);
        for (int i = 0; i < columns; ++i) {
            const QString name = names.value(i).trimmed();
            // The name goes in last, so that a percent sign and digit within it are not taken for
            // a place to fill.
            box->addItem(name.isEmpty() ? tr("Column %1").arg(i + 1)
                                        : tr("Column %1: %2").arg(i + 1).arg(name),
                i);
        }
        // A column the file no longer has falls back to the first item: (none) where it is
        // offered, else the first column.
        box->setCurrentIndex(std::max(0, box->findData(kept)));
    }
    fillDirectionValues();
}

// Offers the values found in the chosen direction column, keeping the earlier choice if it is
// still among them. It reads mapping(), so the direction box must be filled and set before.
void frmImportCsv::fillDirectionValues()
{
    // The bank's own values, for a column whose words the reader does not know.
    const QString kept = cboMoneyIn->currentData().toString();
    // The callers show the preview once themselves after this.
    const QSignalBlocker quiet(cboMoneyIn);
    cboMoneyIn->clear();
    cboMoneyIn->addItem(tr("(as the bank's words say)"), QString());
    for (const QString& value : CsvStatement::directionValues(m_records, mapping()))
        cboMoneyIn->addItem(value, value);
    cboMoneyIn->setCurrentIndex(std::max(0, cboMoneyIn->findData(kept)));
}

// Empty when the form can be read, else the message to show. The preview and accept() both ask it,
// so the two cannot disagree on a form.
QString frmImportCsv::formRefusal() const
{
    const QString form = cboDateFormat->currentText().trimmed();
    if (DateReader::readsForm(form))
        return {};
    return tr("\"%1\" is not a form dates can be read in. Choose one of the list, or write the "
              "day (d or dd), the month (M or MM) and the year (yy or yyyy) once each, split "
              "by / . - : or a space.")
        .arg(form);
}

// Judged from all the records, not just the previewed ones, so a date far down that reads only one
// way can settle the question.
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

// Slot of most controls, and the last step after a refill. It brings the enabled controls in line
// with the choices first, then reads the first lines anew and shows them with any doubt or
// problem.
void frmImportCsv::showPreview()
{
    if (m_filling)
        return;
    const bool signedAmount = optSigned->isChecked();
    cboAmount->setEnabled(signedAmount);
    cboDirection->setEnabled(signedAmount);
    const bool direction = signedAmount && cboDirection->currentData().toInt() >= 0;
    cboMoneyIn->setEnabled(direction);
    chkCharges->setEnabled(signedAmount && !direction);
    cboDebit->setEnabled(optSplit->isChecked());
    cboCredit->setEnabled(optSplit->isChecked());
    const CsvStatement::Mapping chosen = mapping();
    // A form the reader cannot read is refused in the box, before any line.
    const QString refusal = formRefusal();
    cboDateFormat->setStyleSheet(
        refusal.isEmpty() ? QString() : QStringLiteral("QComboBox { color: #a00000; }"));
    cboDateFormat->setToolTip(refusal);
    // Only the first lines: a large file shows at once.
    QList<StatementLine> lines;
    // With a refused form the list stays empty, which clears the table below.
    const Result read = refusal.isEmpty()
        ? CsvStatement::lines(m_records, chosen, m_region.referenceYear, lines, previewLines)
        : Result::failure(refusal);
    // The rows must exist before their items are set, and rows left from a longer preview go.
    tblPreview->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        const StatementLine& line = lines.at(row);
        // A line with a problem shows no amount, since the figure it holds is not one to be
        // stored. The problem also comes before a reason for being left out, as there is one note
        // for both.
        const QStringList cells{m_services.regional->shortDate(line.date), line.description,
            line.problem.isEmpty() ? m_services.regional->currency(line.amount) : QString(),
            line.problem.isEmpty() ? line.leftOut : line.problem};
        for (int column = 0; column < cells.size(); ++column)
            tblPreview->setItem(row, column, new QTableWidgetItem(cells.at(column)));
        // The 2 and 3 here are the places of the amount and the note in the cells above. The tool
        // tip gives the note in full where the column cuts it off.
        tblPreview->item(row, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tblPreview->item(row, 3)->setToolTip(cells.at(3));
    }
    lblForms->setText(formsNote(chosen));
    // When the file could not be decoded there are no records and readFile() has left its message,
    // which stays. Otherwise the outcome of reading the lines takes its place, or clears it.
    if (!m_records.isEmpty() || lblProblem->text().isEmpty())
        lblProblem->setText(read.isError() ? read.description : QString());
}

// Closes the window only once the lines could be read; after either message it stays open with the
// choices as they were.
void frmImportCsv::accept()
{
    if (const QString refusal = formRefusal(); !refusal.isEmpty()) {
        m_services.prompts->message(refusal, Prompts::programTitle(), Prompts::Icon::Warning);
        return;
    }
    // Fills m_lines, which the importer takes from the window after it closes. The mapping is read
    // from the controls again, so it is the one the importer then remembers.
    const Result read = CsvStatement::lines(m_records, mapping(), m_region.referenceYear, m_lines);
    if (read.isError()) {
        m_services.prompts->message(
            read.description, Prompts::programTitle(), Prompts::Icon::Warning);
        return;
    }
    QDialog::accept();
}
