// SPDX-License-Identifier: GPL-3.0-or-later
// quillmark-receipt-view PDF FOLDER WIDTH: draws the pages of a PDF receipt
// as PNG files page-1.png, page-2.png... into FOLDER, WIDTH pixels wide, and
// says on its standard output what it did, a line at a time:
//   pages N      the PDF has N pages (the first ones are drawn)
//   page I       page I is in FOLDER
//   damaged      the file is no PDF that can be read (exit code 2)
//   too-large    a page is larger than any receipt (exit code 3)
// The receipts window runs it in a process of its own, with a time limit
// and a memory limit, so that no receipt, however it is made, can stop the
// window or take its memory.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

// No receipt has more pages worth showing, nor pages larger than a PDF
// may describe without a user unit (200 inches).
constexpr int mostPages = 50;
constexpr double largestPoints = 14400;
constexpr int tallest = 20000; // pixels of one drawn page

// A page's size multiplied by the unit the file names, where it names one:
// the largest the file gives.
double userUnit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    static const QRegularExpression unit(QStringLiteral("/UserUnit\\s*([0-9]+(?:\\.[0-9]*)?)"));
    double largest = 1;
    const QString text = QString::fromLatin1(file.readAll());
    for (QRegularExpressionMatchIterator it = unit.globalMatch(text); it.hasNext();)
        largest = std::max(largest, it.next().captured(1).toDouble());
    return largest;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef Q_OS_UNIX
    // A receipt that would take more memory stops this process alone.
    constexpr rlim_t memory = rlim_t(1536) << 20;
    const rlimit limit{memory, memory};
    setrlimit(RLIMIT_AS, &limit);
#endif
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 1;
    const QString path = arguments.at(1);
    const QString folder = arguments.at(2);
    const int width = std::clamp(arguments.at(3).toInt(), 16, 4000);

    QPdfDocument document;
    if (document.load(path) != QPdfDocument::Error::None || document.pageCount() < 1) {
        out << "damaged\n" << Qt::flush;
        return 2;
    }
    const int pages = std::min(document.pageCount(), mostPages);
    const double unit = userUnit(path);
    out << "pages " << document.pageCount() << "\n" << Qt::flush;
    for (int page = 0; page < pages; ++page) {
        const QSizeF points = document.pagePointSize(page);
        if (points.width() <= 0 || points.height() <= 0) {
            out << "damaged\n" << Qt::flush;
            return 2;
        }
        if (std::max(points.width(), points.height()) * unit > largestPoints) {
            out << "too-large\n" << Qt::flush;
            return 3;
        }
        const int height = int(width * points.height() / points.width());
        if (height > tallest) {
            out << "too-large\n" << Qt::flush;
            return 3;
        }
        const QImage drawn = document.render(page, QSize(width, std::max(height, 1)));
        if (drawn.isNull()
            || !drawn.save(QStringLiteral("%1/page-%2.png").arg(folder).arg(page + 1))) {
            out << "damaged\n" << Qt::flush;
            return 2;
        }
        out << "page " << page + 1 << "\n" << Qt::flush;
    }
    return 0;
}
