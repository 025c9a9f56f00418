// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Prompts.h"

// The prompts as the user sees them: QMessageBox and QInputDialog over the
// active window.
class MessageBoxPrompts final : public Prompts {
public:
    void message(const QString& text, const QString& title, Icon icon) override;
    bool askYesNo(const QString& text, const QString& title, Answer byDefault) override;
    QString askText(const QString& prompt, const QString& title) override;
    QString askSecret(const QString& prompt, const QString& title) override;
};
