// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

#include <optional>

class Database;

// The options row of table Type, as read from its first row. A field that
// could not be read (no row, no file) has no value, and a test on it counts
// as satisfied, so the steps it guards run.
struct OptionsRecord {
    std::optional<bool> show;
    std::optional<bool> with;
    std::optional<bool> monthly;
    std::optional<bool> qrtly;
    std::optional<bool> biAnn;
    std::optional<bool> ann;

    // Reads the first row of Type into options; every field stays unread
    // when the table has no row or cannot be read.
    static Result read(Database& database, OptionsRecord& options);

    static bool isYes(const std::optional<bool>& field) { return field.value_or(true); }
    static bool isNo(const std::optional<bool>& field) { return !field.value_or(false); }

    // The caption of the sales-tax report menu item for the stored period.
    // The four fields are tested in turn, so the last one that is Yes wins;
    // with none Yes the caption stays as it was.
    QString salesTaxReportCaption(const QString& current) const;
};
