#pragma once

#include "import/CsvStatement.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;
struct Services;

// "Import a CSV File": which column of the bank's file is the date (and how
// it is written), the description and the amount, or the money out and in;
// the delimiter, the encoding and whether the first row names the columns.
// The first lines show as they will be stored, or why they cannot be.
class frmImportCsv final : public QDialog {
    Q_OBJECT
public:
    frmImportCsv(QByteArray contents, const CsvStatement::Mapping& mapping, Services& services,
        QWidget* parent = nullptr);

    // The mapping the controls say.
    CsvStatement::Mapping mapping() const;
    // The lines under that mapping, once accepted.
    const QList<StatementLine>& lines() const { return m_lines; }
    // The first record of the file as read now: what the mapping is remembered by.
    QString headerText() const;

    QComboBox* cboEncoding = nullptr;
    QComboBox* cboDelimiter = nullptr;
    QCheckBox* chkHeader = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboDateFormat = nullptr;
    QComboBox* cboDescription = nullptr;
    QRadioButton* optSigned = nullptr;
    QRadioButton* optSplit = nullptr;
    QComboBox* cboAmount = nullptr;
    QComboBox* cboDebit = nullptr;
    QComboBox* cboCredit = nullptr;
    QTableWidget* tblPreview = nullptr;
    QLabel* lblProblem = nullptr;

    void accept() override;

private:
    void readFile(); // the text and the records under encoding and delimiter
    void fillColumns();
    void showPreview();

    QByteArray m_contents;
    Services& m_services;
    QList<CsvStatement::Record> m_records;
    QList<StatementLine> m_lines;
    bool m_filling = false;
};
