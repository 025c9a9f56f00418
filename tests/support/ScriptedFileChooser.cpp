// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedFileChooser.h"

// Stands in for the file and folder dialogs: each call records its caption and starting place,
// then takes one answer from a queue they all share, so a test queues answers in the order the
// dialogs open.
QStringList ScriptedFileChooser::next()
{
    return m_answers.isEmpty() ? QStringList() : m_answers.dequeue();
}

QStringList ScriptedFileChooser::open(
    QWidget*, const QString& caption, const QString& folder, const QString&, bool)
{
    m_asked.append({Asked::Kind::Open, caption, folder});
    return next();
}

QString ScriptedFileChooser::save(
    QWidget*, const QString& caption, const QString& suggested, const QString&)
{
    m_asked.append({Asked::Kind::Save, caption, suggested});
    return next().value(0);
}

QString ScriptedFileChooser::folder(QWidget*, const QString& caption, const QString& start)
{
    m_asked.append({Asked::Kind::Folder, caption, start});
    return next().value(0);
}
