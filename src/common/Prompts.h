// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Message boxes and the text input dialog. Windows ask through this interface
// so that a test can answer in place of the user and read what was shown.
class Prompts {
public:
    enum class Icon { None, Critical, Warning, Information };

    virtual ~Prompts() = default;

    static QString programTitle() { return QStringLiteral("Quillmark"); }

    // A box with an OK button.
    virtual void message(
        const QString& text, const QString& title = programTitle(), Icon icon = Icon::None)
        = 0;

    enum class Answer { Yes, No };

    // A box with Yes and No, Yes being the default button unless byDefault
    // says No (Enter then answers No); true for Yes.
    virtual bool askYesNo(
        const QString& text, const QString& title = programTitle(), Answer byDefault = Answer::Yes)
        = 0;

    // A text input dialog with OK and Cancel; Cancel gives an empty answer.
    virtual QString askText(const QString& prompt, const QString& title = programTitle()) = 0;

    // The same for a secret (a password): what is typed is not shown.
    virtual QString askSecret(const QString& prompt, const QString& title = programTitle()) = 0;
};
