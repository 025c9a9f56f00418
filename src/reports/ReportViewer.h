// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class ReportDocument;

// Shows a report that ran. The real viewer is the preview window; a test
// keeps the document to look at it.
class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    virtual void show(std::unique_ptr<ReportDocument> report) = 0;
};
