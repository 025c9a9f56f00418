// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Clock.h"
#include "common/HelpViewer.h"
#include "common/ProgramEnd.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowOpener.h"
#include "reports/ReportDocument.h"
#include "reports/ReportViewer.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <functional>

class QDialog;

// Records that the program was asked to end.
class RecordingProgramEnd final : public ProgramEnd {
public:
    void end() override { ++requests; }
    int requests = 0;
};

// Opens windows modally as the program does, lets the test act on the open
// window, then closes it. Remembers which windows were opened.
class ScriptedOpener final : public WindowOpener {
public:
    int showModal(QDialog& window) override;

    // Runs while the window is shown; the window is closed afterwards
    // unless the action closed it already.
    std::function<void(QDialog&)> whileOpen;
    QStringList opened;
};

// Records what the help commands would show.
class RecordingHelpViewer final : public HelpViewer {
public:
    void show(const QString& collectionFile, Tab tab) override
    {
        shown.append({collectionFile, tab});
    }
    void showTopic(const QString& collectionFile, const QString& page) override
    {
        topics.append({collectionFile, page});
    }
    QList<QPair<QString, Tab>> shown;
    QList<QPair<QString, QString>> topics;
};

// Keeps the reports that ran, instead of showing them.
class RecordingReportViewer final : public ReportViewer {
public:
    void show(std::unique_ptr<ReportDocument> report) override
    {
        shown.push_back(std::move(report));
    }
    std::vector<std::unique_ptr<ReportDocument>> shown;
};

// A program folder in a temporary directory holding a fresh copy of the
// delivered database, with the clock pinned to 1 March 2008, the en_US
// rules, and scripted prompts and file dialogs.
class TestEnvironment {
public:
    explicit TestEnvironment(bool withDatabase = true);

    QString folder() const { return m_folder.path(); }
    // The folder stays when the environment ends, for a look from outside.
    void keepFolder() { m_folder.setAutoRemove(false); }
    QString databasePath() const { return services.databasePath(); }

    // Runs a statement straight on the database file, outside the program.
    void sql(const QString& statement, const QVariantList& values = {});
    // The first column of every row a query returns.
    QVariantList column(const QString& select, const QVariantList& values = {});

    FixedClock clock{QDate(2008, 3, 1)};
    Regional regional{QLocale(QLocale::English, QLocale::UnitedStates)};
    ScriptedPrompts prompts;
    ScriptedOpener opener;
    RecordingProgramEnd programEnd;
    RecordingHelpViewer helpViewer;
    RecordingReportViewer reportViewer;
    ScriptedFileChooser files;
    Services services;

private:
    QTemporaryDir m_folder;
};
