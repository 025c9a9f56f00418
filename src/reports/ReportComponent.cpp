// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportComponent.h"

#include "common/Clock.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "reports/ReportDocument.h"
#include "reports/ReportTemplate.h"
#include "reports/ReportViewer.h"

ReportComponent::ReportComponent(const Services& services)
    : m_services(services)
{
}

void ReportComponent::setAction(int action)
{
    if (action != 1)
        return;
    if (const Result ran = run(); ran.isError())
        m_services.prompts->message(ran.description, messageTitle(), Prompts::Icon::Warning);
}

// Each step returns its failure before the viewer is touched, and setAction() turns it into the
// message the user sees.
Result ReportComponent::run()
{
    if (ReportFileName.isEmpty())
        return Result::failure(tr("No report template was named."));
    ReportTemplate report;
    if (Result loaded = ReportTemplate::load(ReportFileName, report); loaded.isError())
        return loaded;
    // The document keeps a reference to the regional settings, so these must outlive it. The path
    // is asked for anew on each run.
    auto document = std::make_unique<ReportDocument>(report, SelectionFormula,
        m_services.databasePath(), *m_services.regional, m_services.clock->today());
    if (Result opened = document->open(); opened.isError())
        return opened;
    m_services.reportViewer->show(std::move(document));
    return Result::success();
}

void runReport(ReportComponent& component, const QString& templatePath, const QString& formula)
{
    component.ReportFileName = templatePath;
    component.SelectionFormula = formula;
    component.setAction(1);
    // The formula stays set; the next call replaces it before it runs.
    component.ReportFileName = QString();
}
