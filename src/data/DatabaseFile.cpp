// SPDX-License-Identifier: GPL-3.0-or-later
#include "DatabaseFile.h"

#include "data/Engine.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QtEndian>
#include <QUrl>

#include <atomic>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DatabaseFile)
};

// The length of SQLite's file header; the last field read from it below ends at byte 96.
constexpr qint64 headerSize = 100;

Result error(Result::Number number, const QString& description)
{
    return Result{number, description};
}

} // namespace

Result DatabaseFile::inspect(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return error(Result::FileNotFound,
            Texts::tr("Could not find file '%1'.").arg(QDir::toNativeSeparators(path)));
    if (!info.isFile())
        return error(Result::CannotOpen,
            Texts::tr("'%1' is not a file.").arg(QDir::toNativeSeparators(path)));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return error(Result::CannotOpen,
            Texts::tr("Cannot open '%1': %2.")
                .arg(QDir::toNativeSeparators(path), file.errorString()));

    const QByteArray header = file.read(headerSize);
    // The literal's explicit \0 belongs to the 16-byte signature. A file shorter than the header,
    // an empty one included, is refused here, before any field is read from it.
    if (header.size() < headerSize || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return error(Result::NotQuillmarkDatabase,
            Texts::tr("'%1' is not a Quillmark database file.")
                .arg(QDir::toNativeSeparators(path)));

    const auto* bytes = reinterpret_cast<const uchar*>(header.constData());
    qint64 pageSize = qFromBigEndian<quint16>(bytes + 16);
    // 65536 does not fit the two-byte field, so the format writes it as 1.
    if (pageSize == 1)
        pageSize = 65536;
    const quint32 changeCounter = qFromBigEndian<quint32>(bytes + 24);
    const quint32 pageCount = qFromBigEndian<quint32>(bytes + 28);
    const quint32 validFor = qFromBigEndian<quint32>(bytes + 92);
    // The marks that tell our file from any other SQLite file.
    if (qFromBigEndian<qint32>(bytes + 68) != Schema::applicationId)
        return error(Result::NotQuillmarkDatabase,
            Texts::tr("'%1' is not a Quillmark database file.")
                .arg(QDir::toNativeSeparators(path)));
    if (qFromBigEndian<qint32>(bytes + 60) > Schema::version)
        return error(Result::NotQuillmarkDatabase,
            Texts::tr("'%1' was made by a newer version of Quillmark.")
                .arg(QDir::toNativeSeparators(path)));
    // A power of two has a single bit set: 4096 & 4095 is 0, while 5000 & 4999 is not. The test
    // also keeps a page size of 0 away from the remainder taken below.
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return error(Result::Damaged,
            Texts::tr("'%1' is damaged: its header is not valid.")
                .arg(QDir::toNativeSeparators(path)));

    // A journal left by an interrupted write means SQLite will put the file
    // back together when it opens it; until then its size proves nothing.
    if (QFileInfo(path + QStringLiteral("-journal")).size() > 0
        || QFileInfo::exists(path + QStringLiteral("-wal")))
        return Result::success();

    // The header's page count is trustworthy when the file was last written
    // by a version that keeps it (the two counters agree).
    const qint64 expected = changeCounter == validFor ? pageCount * pageSize : 0;
    // With 10 pages of 4096 bytes, 40960 bytes are expected: a file of 36864 is made of whole
    // pages but lacks one, so it fails. When the counters differ, expected is 0 and only the
    // whole-page test counts.
    if (info.size() < expected || info.size() % pageSize != 0)
        return error(Result::Damaged,
            Texts::tr("'%1' is damaged: the file is shorter than its contents.")
                .arg(QDir::toNativeSeparators(path)));
    return Result::success();
}

QString DatabaseFile::uri(const QString& path, bool readOnly)
{
    // SQLite takes the URI's path as it is: no "..", no "." left in it.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Full encoding turns a '?' or '#' in the file's name into %3F or %23, so the mode added here
    // is the only query in the URI.
    return QUrl::fromLocalFile(absolute).toString(QUrl::FullyEncoded)
        + (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
}

Result DatabaseFile::settle(const QString& path)
{
    if (QFileInfo(path + QStringLiteral("-journal")).size() == 0)
        return Result::success();
    static std::atomic<int> settled{0};
    // Each call gets a connection name of its own, because addDatabase replaces a connection that
    // already has the name.
    const QString name = QStringLiteral("quillmark-settle-%1").arg(++settled);
    Result done = Result::success();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Opened for writing, since playing the journal back changes the file. The option set next
        // makes SQLite read the name as a URI.
        db.setDatabaseName(uri(path, false));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (!db.open()) {
            done = Engine::of(path).translate(db.lastError(), path);
        } else if (QSqlQuery read(db);
                   !read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
            done = Engine::of(path).translate(read.lastError(), path);
        }
        db.close();
    }
    // The block above has ended, so db and its query are gone. Qt requires that before a
    // connection is removed.
    QSqlDatabase::removeDatabase(name);
    return done;
}
