// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedPrompts.h"

// Stands in for message boxes and questions: each is recorded before it is answered. Yes/No
// answers have a queue of their own, while texts and secrets share one, so a test queues those two
// in the order they are asked.
void ScriptedPrompts::message(const QString& text, const QString& title, Icon icon)
{
    m_shown.append({Shown::Kind::Message, text, title, icon});
    // The message is recorded already, so the callback finds it last in shown().
    if (whileShown)
        whileShown();
}

bool ScriptedPrompts::askYesNo(const QString& text, const QString& title, Answer byDefault)
{
    m_shown.append({Shown::Kind::YesNo, text, title, Icon::None, byDefault});
    return m_yesNo.isEmpty() ? false : m_yesNo.dequeue();
}

QString ScriptedPrompts::askText(const QString& prompt, const QString& title)
{
    m_shown.append({Shown::Kind::Text, prompt, title, Icon::None});
    return m_texts.isEmpty() ? QString() : m_texts.dequeue();
}

QString ScriptedPrompts::askSecret(const QString& prompt, const QString& title)
{
    m_shown.append({Shown::Kind::Secret, prompt, title, Icon::None});
    return m_texts.isEmpty() ? QString() : m_texts.dequeue();
}

QStringList ScriptedPrompts::messages() const
{
    QStringList texts;
    for (const Shown& shown : m_shown) {
        if (shown.kind == Shown::Kind::Message)
            texts << shown.text;
    }
    return texts;
}
