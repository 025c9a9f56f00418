// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QLoggingCategory>

// One logging category a folder: where a failure's reason would otherwise be
// dropped (a step the description lets pass without a word, or a reason
// shortened for the user's message), it is logged here. Off by default for
// debug messages; warnings are shown. Switch a folder on in full with
// QT_LOGGING_RULES="quillmark.data.debug=true" (or "quillmark.*=true").
Q_DECLARE_LOGGING_CATEGORY(logData) // quillmark.data
Q_DECLARE_LOGGING_CATEGORY(logEntry) // quillmark.entry
Q_DECLARE_LOGGING_CATEGORY(logImport) // quillmark.import
Q_DECLARE_LOGGING_CATEGORY(logMain) // quillmark.main
Q_DECLARE_LOGGING_CATEGORY(logMaintenance) // quillmark.maintenance
Q_DECLARE_LOGGING_CATEGORY(logMileage) // quillmark.mileage
Q_DECLARE_LOGGING_CATEGORY(logOptions) // quillmark.options
Q_DECLARE_LOGGING_CATEGORY(logReports) // quillmark.reports

// Logs a failure whose reason goes no further ("what" names the step); a
// success logs nothing. Gives back whether it failed.
bool logFailure(const QLoggingCategory& category, const char* what, const Result& result);
