#include "ReportComponent.h"

#include "common/Clock.h"
#include "common/Prompts.h"
#include "reports/FormulaCompiler.h"
#include "reports/ReportDocument.h"
#include "reports/ReportTemplate.h"
#include "reports/ReportViewer.h"

ReportComponent::ReportComponent(QString databasePath, const Clock& clock, const Regional& regional,
    Prompts& prompts, ReportViewer& viewer)
    : m_databasePath(std::move(databasePath))
    , m_clock(clock)
    , m_regional(regional)
    , m_prompts(prompts)
    , m_viewer(viewer)
{
}

void ReportComponent::setAction(int action)
{
    if (action != 1)
        return;
    QString error;
    if (!run(error))
        m_prompts.message(error, messageTitle(), Prompts::Icon::Warning);
}

bool ReportComponent::run(QString& error)
{
    if (ReportFileName.isEmpty()) {
        error = QStringLiteral("No report template was named.");
        return false;
    }
    const ReportTemplate report = ReportTemplate::load(ReportFileName, error);
    if (!error.isEmpty())
        return false;
    const QDate today = m_clock.today();
    const FormulaCompiler::Result selection
        = FormulaCompiler(report.table, report.selectable).compile(SelectionFormula, today);
    if (!selection.ok()) {
        error = QStringLiteral("The selection formula was refused: %1.\n\n%2")
                    .arg(selection.error, SelectionFormula);
        return false;
    }
    auto document
        = std::make_unique<ReportDocument>(report, selection, m_databasePath, m_regional, today);
    if (!document->open(error))
        return false;
    m_viewer.show(std::move(document));
    return true;
}

void runReport(ReportComponent& component, const QString& templatePath, const QString& formula)
{
    component.ReportFileName = templatePath;
    component.SelectionFormula = formula;
    component.setAction(1);
    component.ReportFileName = QString();
}
