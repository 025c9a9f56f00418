// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QCoreApplication>
#include <QString>

struct Services;

// The report component: set ReportFileName and SelectionFormula, then set
// Action to 1 to run the report; it is shown in its preview. The component
// reports its own failures (a template missing or not valid, a formula
// refused, the data not readable) in a message of its own and stays usable.
class ReportComponent {
    Q_DECLARE_TR_FUNCTIONS(ReportComponent)

public:
    // Reports read the book wherever it is when they run.
    explicit ReportComponent(const Services& services);

    QString ReportFileName;
    QString SelectionFormula;

    // Assigning 1 runs the report; other values do nothing.
    void setAction(int action);

    // Title of the component's own messages.
    static QString messageTitle() { return tr("Quillmark Reports"); }

private:
    Result run();

    const Services& m_services;
};

// The report run of every report command: template, formula, run, and the
// template name cleared so that the component holds none between runs.
void runReport(ReportComponent& component, const QString& templatePath, const QString& formula);
