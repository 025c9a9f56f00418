// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/CsvStatement.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;
struct Services;

// "Import a CSV File": which column of the bank's file is the date (and how
// it is written), the description and the amount, or the money out and in,
// or an amount beside a column that says out or in (and which of its values
// means in, where the bank has words of its own), or a card's amounts with
// its charges above zero; the bank's id of each line and the kind of each
// row, where the bank sets its balances apart so; the delimiter, the
// encoding, the lines of a preamble to skip, whether a header row names the
// columns and how numbers are written. The first lines show as they will be
// stored, with why one cannot be or starts left out; when the dates or
// amounts read two ways, a note says which way was chosen.
class frmImportCsv final : public QDialog {
    Q_OBJECT
public:
    frmImportCsv(QByteArray contents, const CsvStatement::Mapping& mapping, Services& services,
        QWidget* parent = nullptr);

    // The mapping the controls say.
    CsvStatement::Mapping mapping() const;
    // The lines under that mapping, once accepted.
    const QList<StatementLine>& lines() const { return m_lines; }
    // What the mapping is remembered by, as the file is read now.
    QString layoutKey() const;

    QComboBox* cboEncoding = nullptr;
    QComboBox* cboDelimiter = nullptr;
    QSpinBox* spnSkip = nullptr;
    QCheckBox* chkHeader = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboDateFormat = nullptr;
    QComboBox* cboNumbers = nullptr;
    QComboBox* cboDescription = nullptr;
    QComboBox* cboDescriptionElse = nullptr;
    QRadioButton* optSigned = nullptr;
    QRadioButton* optSplit = nullptr;
    QComboBox* cboAmount = nullptr;
    QComboBox* cboDirection = nullptr;
    QComboBox* cboMoneyIn = nullptr;
    QCheckBox* chkCharges = nullptr;
    QComboBox* cboDebit = nullptr;
    QComboBox* cboCredit = nullptr;
    QComboBox* cboId = nullptr;
    QComboBox* cboType = nullptr;
    QTableWidget* tblPreview = nullptr;
    QLabel* lblForms = nullptr;
    QLabel* lblProblem = nullptr;

    void accept() override;

private:
    void readFile(); // the text and the records under encoding and delimiter
    void fillColumns();
    void fillDirectionValues();
    void showPreview();
    QString formsNote(const CsvStatement::Mapping& chosen) const;
    // Why the date form cannot be read; empty when it can.
    QString formRefusal() const;

    QByteArray m_contents;
    Services& m_services;
    StatementRegion m_region;
    QList<CsvStatement::Record> m_records;
    QList<StatementLine> m_lines;
    bool m_filling = false;
};
