// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpCollection.h"

#include "data/DatabaseFile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocumentFragment>

#include <algorithm>
#include <atomic>
#include <functional>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HelpCollection)
};

// Runs work on a read-only connection to one of the help's files, which
// is closed again before this returns.
Result withFile(const QString& path, const std::function<Result(QSqlDatabase&)>& work)
{
    // Checked first so that a missing file, or a folder of that name, gets this plain message
    // instead of SQLite's own error on opening.
    if (!QFileInfo(path).isFile())
        return Result::failure(Texts::tr("The file %1 is missing.").arg(path));
    // Qt keeps its connections in one list for the whole program, by name, and adding a name
    // already there replaces that connection. The counter gives each call its own name, and being
    // atomic it does so across threads too.
    static std::atomic<int> opened{0};
    const QString name = QStringLiteral("quillmark-help-%1").arg(++opened);
    Result done = Result::success();
    {
        // The inner block ends this handle's life before removeDatabase(), which expects no
        // QSqlDatabase or QSqlQuery to be using the connection any more. For the same reason work
        // must keep its queries local and not hand them out.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(DatabaseFile::uri(path, true));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        done = db.open()
            ? work(db)
            : Result::failure(
                Texts::tr("%1 cannot be opened: %2.").arg(path, db.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return done;
}

Result unreadable(const QString& path, const QSqlQuery& query)
{
    return Result::failure(
        Texts::tr("%1 cannot be read: %2.").arg(path, query.lastError().text()), Result::Damaged);
}

// Words as the search compares them: letters and digits, case folded.
QStringList wordsOf(const QString& text)
{
    // A run of letters and digits is one word and everything else parts words: "Year-end 2006"
    // gives "year", "end" and "2006". Pages, titles and queries all pass through here, so they can
    // be compared directly.
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c.toCaseFolded();
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    // A text that ends in a word has no separator after it to store that word.
    if (!word.isEmpty())
        words << word;
    return words;
}

// The words around the first wanted word of the paragraph that holds the
// most of them, the page's own heading passed over: what the reader sees
// of a page found.
QString excerpt(const QString& text, const QStringList& wanted)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    qsizetype best = -1;
    qsizetype bestCount = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList words = wordsOf(lines.at(i));
        // Counts how many of the wanted words occur at all in the line, not how often: one word
        // repeated five times counts 1, two different words count 2.
        const qsizetype count
            = std::count_if(wanted.cbegin(), wanted.cend(), [&](const QString& each) {
                  return std::any_of(words.cbegin(), words.cend(),
                      [&](const QString& word) { return word.startsWith(each); });
              });
        // Strictly more, so the earliest of equally good paragraphs wins and one without a match
        // is never chosen.
        if (count > bestCount) {
            best = i;
            bestCount = count;
        }
    }
    // Happens when the words were found only in the title or the heading line.
    if (best < 0)
        return {};
    const QString line = lines.at(best).simplified();
    const int width = 160;
    qsizetype at = 0;
    // Tried in the order of the query, so the excerpt centres on the query's first word that the
    // line contains, even if another stands earlier in the line.
    for (const QString& each : wanted) {
        if (const qsizetype found = line.indexOf(each, 0, Qt::CaseInsensitive); found >= 0) {
            at = found;
            break;
        }
    }
    // About a third of the width goes before the match: for one at 100, start is 100 - 53 = 47,
    // then moves left to the beginning of the word it fell in.
    qsizetype start = std::max<qsizetype>(0, at - width / 3);
    while (start > 0 && !line.at(start - 1).isSpace())
        --start; // a whole first word
    // Counted from the moved start, so at most 160 characters are shown. The last word may be cut.
    const qsizetype end = std::min(line.size(), start + width);
    return (start > 0 ? QStringLiteral("...") : QString()) + line.mid(start, end - start)
        + (end < line.size() ? QStringLiteral("...") : QString());
}

} // namespace

// Replaces whatever was loaded before. The object is emptied first and again when reading the
// pages fails, so after a failure it holds no pages, contents or keywords, and never half of them.
Result HelpCollection::load(const QString& collectionFile)
{
    *this = HelpCollection();
    // The collection names its pages file relative to itself.
    QString pagesFile;
    const Result named = withFile(collectionFile, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT FilePath FROM NamespaceTable")))
            return unreadable(collectionFile, query);
        // Only the first row is used; a collection is expected to name one pages file.
        if (!query.next())
            return Result::failure(
                Texts::tr("%1 names no help pages.").arg(collectionFile), Result::Damaged);
        pagesFile = QFileInfo(collectionFile).dir().filePath(query.value(0).toString());
        return Result::success();
    });
    if (named.isError())
        return named;
    if (const Result read = readPages(pagesFile); read.isError()) {
        *this = HelpCollection();
        return read;
    }
    // Also catches a first page whose data would not unpack, since qUncompress() then returns an
    // empty array.
    if (fileData(QStringLiteral("index.html")).isEmpty()) {
        *this = HelpCollection();
        return Result::failure(
            Texts::tr("%1 has no first page.").arg(QDir::toNativeSeparators(pagesFile)),
            Result::Damaged);
    }
    return Result::success();
}

// Appends to the members without clearing them, so load() must have emptied them. The page titles
// are read before the contents, whose titles then overwrite them.
Result HelpCollection::readPages(const QString& pagesFile)
{
    return withFile(pagesFile, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT n.Name, n.Title, d.Data FROM FileNameTable n "
                                       "JOIN FileDataTable d ON d.Id = n.FileId")))
            return unreadable(pagesFile, query);
        while (query.next()) {
            const QString name = query.value(0).toString();
            const QByteArray data = query.value(2).toByteArray();
            if (name.isEmpty() || data.isEmpty())
                continue;
            // The data is stored in the form qCompress() writes, and is unpacked once here so that
            // fileData() can hand it out directly.
            m_files.insert(name, qUncompress(data));
            m_titles.insert(name, query.value(1).toString());
        }
        if (!query.exec(
                QStringLiteral("SELECT i.Name, n.Name, i.Anchor FROM IndexTable i "
                               "JOIN FileNameTable n ON n.FileId = i.FileId ORDER BY i.Id")))
            return unreadable(pagesFile, query);
        while (query.next()) {
            const QString anchor = query.value(2).toString();
            m_keywords.append({query.value(0).toString(),
                query.value(1).toString()
                    + (anchor.isEmpty() ? QString() : QLatin1Char('#') + anchor)});
        }
        // Stable, so entries of the same name stay in the order of their Id, as the query
        // delivered them.
        std::stable_sort(m_keywords.begin(), m_keywords.end(), [](const auto& a, const auto& b) {
            return QString::localeAwareCompare(a.name, b.name) < 0;
        });
        // The contents: each line its depth, page and title, as
        // qhelpgenerator streams them.
        if (!query.exec(QStringLiteral("SELECT Data FROM ContentsTable ORDER BY Id")))
            return unreadable(pagesFile, query);
        while (query.next()) {
            QDataStream stream(query.value(0).toByteArray());
            while (!stream.atEnd()) {
                Topic topic;
                // The order and types of these reads must match the stored stream exactly; a wrong
                // one would misread every entry after it.
                stream >> topic.depth >> topic.page >> topic.title;
                // Tested before the topic is appended, because an entry cut short leaves it partly
                // filled.
                if (stream.status() != QDataStream::Ok)
                    return Result::failure(
                        Texts::tr("The contents of %1 are damaged.").arg(pagesFile),
                        Result::Damaged);
                m_contents.append(topic);
            }
        }
        // A topic is called as the contents call it, not by its page's title.
        for (const Topic& topic : std::as_const(m_contents))
            m_titles.insert(topic.page, topic.title);
        return Result::success();
    });
}

void HelpCollection::readTexts() const
{
    // Later searches reuse the texts. A new load() assigns a fresh object, which drops them with
    // the old pages.
    if (!m_texts.isEmpty())
        return;
    for (auto page = m_files.cbegin(); page != m_files.cend(); ++page) {
        // Style sheets and other files are kept for fileData() but not searched.
        if (!page.key().endsWith(QStringLiteral(".html")))
            continue;
        // Tags are stripped so they can't match, and paragraphs become separate lines, which
        // excerpt() relies on.
        const QString plain
            = QTextDocumentFragment::fromHtml(QString::fromUtf8(page.value())).toPlainText();
        m_texts.insert(page.key(), {plain, wordsOf(plain)});
    }
}

QList<HelpCollection::Hit> HelpCollection::search(const QString& query) const
{
    const QStringList wanted = wordsOf(query);
    // Without this, a query of only spaces or punctuation would match every page, as no word could
    // fail.
    if (wanted.isEmpty())
        return {};
    readTexts();
    struct Scored {
        Hit hit;
        int score = 0;
    };
    QList<Scored> found;
    for (auto page = m_texts.cbegin(); page != m_texts.cend(); ++page) {
        const QStringList& words = page.value().words;
        const QStringList titleWords = wordsOf(title(page.key()));
        int score = 0;
        bool everyWord = true;
        for (const QString& each : wanted) {
            const auto begins = [&each](const QString& word) { return word.startsWith(each); };
            const int inText = int(std::count_if(words.cbegin(), words.cend(), begins));
            const int inTitle = int(std::count_if(titleWords.cbegin(), titleWords.cend(), begins));
            // A word may be found in the text or the title, but each one must be found somewhere.
            everyWord = everyWord && inText + inTitle > 0;
            // A title match weighs as much as ten in the text: three matches in the text and one
            // in the title score 13.
            score += inText + 10 * inTitle;
        }
        if (!everyWord)
            continue;
        found.append({{page.key(), title(page.key()), excerpt(page.value().plain, wanted)}, score});
    }
    // The pages come from a hash in no fixed order, so equal scores are ordered by title.
    std::sort(found.begin(), found.end(), [](const Scored& a, const Scored& b) {
        return a.score != b.score ? a.score > b.score
                                  : QString::localeAwareCompare(a.hit.title, b.hit.title) < 0;
    });
    QList<Hit> hits;
    for (const Scored& each : found)
        hits.append(each.hit);
    return hits;
}
