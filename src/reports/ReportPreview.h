// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/LastFolders.h"
#include "common/Result.h"
#include "reports/ReportViewer.h"

#include <QDialog>

#include <memory>

class Prompts;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class ReportDocument;
struct Services;

// The report's own preview: its pages one at a time, paging and zoom,
// printing through the system's print dialog, saving as PDF and exporting
// the rows as CSV or as a workbook. The paper is the default printer's, or
// the region's.
class ReportPreview final : public QDialog {
    Q_OBJECT
public:
    ReportPreview(std::unique_ptr<ReportDocument> report, const Services& services,
        QWidget* parent = nullptr);
    ~ReportPreview() override;

    void showPage(int index);
    int currentPage() const { return m_page; }
    ReportDocument& report() const { return *m_report; }

    bool savePdf(const QString& path);
    bool exportCsv(const QString& path);
    bool exportXlsx(const QString& path);

    QLabel* pageView = nullptr;
    QLabel* pageNumber = nullptr;
    QComboBox* zoom = nullptr;

private:
    // Tells the user why a file was not written; true when it was.
    bool finished(const Result& written);
    void print();
    // Lays out more of the report while the user reads, until its number of
    // pages is known.
    void layOutMore();
    // Where to write the report, in the folder its kind of file went last.
    QString askFile(const QString& caption, const QString& filter, const QString& suffix,
        LastFolders::Kind kind);

    std::unique_ptr<ReportDocument> m_report;
    const Services& m_services;
    Prompts& m_prompts;
    QScrollArea* m_scroll = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    QTimer* m_layOut = nullptr;
    int m_page = 0;
};

// Shows each report in its preview window, modal.
class ReportPreviewViewer final : public ReportViewer {
public:
    explicit ReportPreviewViewer(const Services& services)
        : m_services(services)
    {
    }
    void show(std::unique_ptr<ReportDocument> report) override;

private:
    const Services& m_services;
};
