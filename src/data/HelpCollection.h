// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The help as the build writes it with qhelpgenerator: a collection file
// (Quillmark.qhc) that names its pages file (Quillmark.qch), both SQLite
// databases. Read through Qt SQL, so that the help needs no Qt Help at run
// time (Windows has none); everything is read once, the files stay
// untouched.
class HelpCollection {
public:
    // One line of the contents: its depth (0 for the top), page and title.
    struct Topic {
        int depth = 0;
        QString page; // "mileage.html"
        QString title;
    };
    // One keyword of the index and the page it leads to.
    struct Keyword {
        QString name;
        QString page; // with its anchor, "closing.html#history"
    };
    // A page the search found: the better matches first.
    struct Hit {
        QString page;
        QString title;
        QString excerpt; // the words around the first match
    };

    Result load(const QString& collectionFile);

    const QList<Topic>& contents() const { return m_contents; }
    const QList<Keyword>& keywords() const { return m_keywords; }
    // A page's or a style sheet's bytes by its name; empty when it has none.
    QByteArray fileData(const QString& name) const { return m_files.value(name); }
    QString title(const QString& page) const { return m_titles.value(page); }

    // The pages that hold every word of the query, a word of the query
    // matching the words it begins ("receipt" finds "receipts"), whatever
    // the case.
    QList<Hit> search(const QString& query) const;

private:
    Result readPages(const QString& pagesFile);
    void readTexts() const;

    QList<Topic> m_contents;
    QList<Keyword> m_keywords;
    QHash<QString, QByteArray> m_files;
    QHash<QString, QString> m_titles;
    // Each page's plain text and its words, made on the first search.
    struct Text {
        QString plain;
        QStringList words;
    };
    mutable QHash<QString, Text> m_texts;
};
