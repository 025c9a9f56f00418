// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Prompts.h"

#include <QList>
#include <QQueue>

#include <functional>

// Prompts answered by the test: each question takes the next scripted answer
// (No and an empty text when none is left), and everything shown is kept.
class ScriptedPrompts final : public Prompts {
public:
    struct Shown {
        enum class Kind { Message, YesNo, Text, Secret } kind;
        QString text;
        QString title;
        Icon icon;
        Answer byDefault = Answer::Yes; // a Yes/No question's default button
    };

    void message(const QString& text, const QString& title, Icon icon) override;
    bool askYesNo(const QString& text, const QString& title, Answer byDefault) override;
    QString askText(const QString& prompt, const QString& title) override;
    // Takes the next scripted text too.
    QString askSecret(const QString& prompt, const QString& title) override;

    void answerYesNo(bool yes) { m_yesNo.enqueue(yes); }
    void answerText(const QString& text) { m_texts.enqueue(text); }

    // Runs while a box is shown, as the user's own actions would.
    std::function<void()> whileShown;

    const QList<Shown>& shown() const { return m_shown; }
    QStringList messages() const;
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
    QQueue<bool> m_yesNo;
    QQueue<QString> m_texts;
};
