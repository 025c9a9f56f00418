// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/FileChooser.h"

#include <QList>
#include <QQueue>
#include <QStringList>

// File and folder dialogs answered by the test: each takes the next scripted
// answer (cancelled when none is left), and where each opened is kept.
class ScriptedFileChooser final : public FileChooser {
public:
    struct Asked {
        enum class Kind { Open, Save, Folder } kind;
        QString caption;
        QString where; // the folder it opened in; a save's suggested file
    };

    QStringList open(QWidget* parent, const QString& caption, const QString& folder,
        const QString& filter, bool several) override;
    QString save(QWidget* parent, const QString& caption, const QString& suggested,
        const QString& filter) override;
    QString folder(QWidget* parent, const QString& caption, const QString& start) override;

    void answer(const QStringList& files) { m_answers.enqueue(files); }
    void answer(const QString& file) { m_answers.enqueue({file}); }

    const QList<Asked>& asked() const { return m_asked; }

private:
    QStringList next();

    QList<Asked> m_asked;
    QQueue<QStringList> m_answers;
};
