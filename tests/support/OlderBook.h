// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A book as an older version of the program wrote it, made at path from
// one of the SQL fixtures in tests/data/fixtures ("version1.sql"). False
// when it could not be made.
inline bool olderBook(const QString& fixture, const QString& path)
{
    QFile sql(QStringLiteral(QUILLMARK_FIXTURES_DIR "/") + fixture);
    if (!sql.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QFile::remove(path);
    bool made = true;
    const QString name = QStringLiteral("older-book");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        made = db.open();
        QSqlQuery query(db);
        // One statement a line; comment lines start with "--".
        while (made && !sql.atEnd()) {
            const QString line = QString::fromUtf8(sql.readLine()).trimmed();
            if (!line.isEmpty() && !line.startsWith(QStringLiteral("--")))
                made = query.exec(line);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}
