// SPDX-License-Identifier: GPL-3.0-or-later
#include "Logging.h"

// Defines the log categories by name, and the helper that turns a failed Result into a warning and
// passes the failure on, so a caller can log and branch in one expression.
Q_LOGGING_CATEGORY(logData, "quillmark.data")
Q_LOGGING_CATEGORY(logEntry, "quillmark.entry")
Q_LOGGING_CATEGORY(logMain, "quillmark.main")
Q_LOGGING_CATEGORY(logMaintenance, "quillmark.maintenance")
Q_LOGGING_CATEGORY(logMileage, "quillmark.mileage")
Q_LOGGING_CATEGORY(logOptions, "quillmark.options")
Q_LOGGING_CATEGORY(logReports, "quillmark.reports")
Q_LOGGING_CATEGORY(logImport, "quillmark.import")

bool logFailure(const QLoggingCategory& category, const char* what, const Result& result)
{
    if (!result.isError())
        return false;
    // Without noquote the reason, a QString, would be printed in quotes with its special
    // characters escaped.
    qCWarning(category).noquote() << what << "failed:" << result.description;
    return true;
}
