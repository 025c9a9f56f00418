// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Translations.h"
#include "entry/frmExempt.h"
#include "main/HelpWindow.h"
#include "maintenance/Drives.h"
#include "options/ContactLinks.h"
#include "reports/ReportDocument.h"
#include "support/EveryWindow.h"
#include "support/MainWindowFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

// One text a user reads, and where: "window/control kind".
struct ShownText {
    QString where;
    QString text;
};

QString plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// A caption as drawn: "&Find:" shows "Find:" with the F underlined.
QString drawn(const QString& caption)
{
    return plain(caption)
        .replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

QString nameOf(const QObject* object, int index)
{
    return object->objectName().isEmpty()
        ? QStringLiteral("%1#%2").arg(QLatin1String(object->metaObject()->className())).arg(index)
        : object->objectName();
}

void add(QList<ShownText>& texts, const QString& where, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts.append({where, plain(text)});
}

void addHeadings(QList<ShownText>& texts, const QString& where, const QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column)
        add(texts, where + QStringLiteral(" heading %1").arg(column),
            model->headerData(column, Qt::Horizontal).toString());
}

// Every caption, title, heading, hint and menu item of a window, in the
// order the window holds them.
QList<ShownText> shownTexts(const QString& windowName, QWidget* window)
{
    QList<ShownText> texts;
    add(texts, windowName + QStringLiteral(" title"), window->windowTitle());
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (int i = 0; i < widgets.size(); ++i) {
        const QWidget* widget = widgets.at(i);
        const QString where = windowName + QLatin1Char('/') + nameOf(widget, i);
        add(texts, where + QStringLiteral(" tip"), widget->toolTip());
        add(texts, where + QStringLiteral(" spoken"), widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            add(texts, where, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            add(texts, where, button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            add(texts, where, group->title());
        else if (const auto* line = qobject_cast<const QLineEdit*>(widget))
            add(texts, where + QStringLiteral(" hint"), line->placeholderText());
        else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(texts, where + QStringLiteral(" tab %1").arg(tab), tabs->tabText(tab));
        else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
                 view && !qobject_cast<const QHeaderView*>(widget))
            addHeadings(texts, where, view);
        // The machine's drives in the backup window are no texts of ours.
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            const QStringList drives
                = box->objectName() == QStringLiteral("cboDrives") ? Drives::list() : QStringList();
            for (int item = 0, listed = 0; item < box->count(); ++item) {
                if (!drives.contains(box->itemText(item)))
                    add(texts, where + QStringLiteral(" item %1").arg(listed++),
                        box->itemText(item));
            }
        }
    }
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (int i = 0; i < actions.size(); ++i)
        add(texts, windowName + QStringLiteral("/action ") + nameOf(actions.at(i), i),
            actions.at(i)->text());
    return texts;
}

// A copy of a help collection, so that its search index is written there
// and not in the build.
// The build's help collection of that name, which the help only reads.
QString helpCollection(const char* name)
{
    return QStringLiteral(QUILLMARK_PROGRAM_DIR "/") + QLatin1String(name) + QStringLiteral(".qhc");
}

// The labels and buttons of a window whose caption is wider (or, wrapped,
// taller) than the control shows.
QStringList cutCaptions(const QString& windowName, QWidget* window)
{
    QStringList cut;
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets.at(i);
        if (!widget->isVisibleTo(window))
            continue;
        const QString where = windowName + QLatin1Char('/') + nameOf(widget, i);
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && !label->text().isEmpty() && label->pixmap().isNull()) {
            const QSize room = label->contentsRect().size();
            const bool fits = label->wordWrap()
                ? label->heightForWidth(room.width()) <= room.height()
                : QFontMetrics(label->font()).horizontalAdvance(drawn(label->text()))
                    <= room.width();
            if (!fits)
                cut << where + QStringLiteral(": ") + plain(label->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget);
                   frame && !frame->title().isEmpty()) {
            // A frame's caption is drawn across its top edge.
            if (QFontMetrics(frame->font()).horizontalAdvance(drawn(frame->title())) + 16
                > frame->width())
                cut << where + QStringLiteral(": ") + frame->title();
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            // A push button's size hint asks for more room than its text needs.
            const int needed = qobject_cast<QPushButton*>(button)
                ? QFontMetrics(button->font()).horizontalAdvance(drawn(button->text())) + 6
                : button->sizeHint().width();
            if (needed > button->width())
                cut << where + QStringLiteral(": ") + button->text();
        }
    }
    return cut;
}

// The access key of a caption: the letter after a single '&', in lower
// case; none when the caption has none ("&&" is an ampersand).
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i;
    }
    return {};
}

// A caption with an access key, and where it is.
struct Keyed {
    QString where;
    QString caption;
};

// The captions with access keys that a user reaches at the same time: the
// window's shown controls together with its menu bar's titles, and the
// items of each menu on their own.
QList<QList<Keyed>> keyedCaptions(const QString& windowName, QWidget* window)
{
    QList<QList<Keyed>> groups(1);
    const auto keep = [](QList<Keyed>& group, const QString& where, const QString& caption) {
        if (!accessKey(caption).isNull())
            group.append({where, caption});
    };
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (int i = 0; i < widgets.size(); ++i) {
        const QWidget* widget = widgets.at(i);
        if (!widget->isVisibleTo(window))
            continue;
        const QString where = windowName + QLatin1Char('/') + nameOf(widget, i);
        // A label's key moves to its buddy; a label without one has none.
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            keep(groups[0], where, label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            keep(groups[0], where, button->text());
        else if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
            keep(groups[0], where, frame->title());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                keep(groups[0], where + QStringLiteral(" tab"), tabs->tabText(tab));
    }
    QList<const QMenu*> menus;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* title : main->menuBar()->actions()) {
            if (!title->isVisible())
                continue;
            keep(groups[0], windowName + QStringLiteral("/menu bar"), title->text());
            if (title->menu())
                menus << title->menu();
        }
    }
    // Context menus and submenus, and menus a window keeps of its own.
    for (const QMenu* menu : window->findChildren<QMenu*>())
        if (!menus.contains(menu))
            menus << menu;
    for (qsizetype m = 0; m < menus.size(); ++m) {
        QList<Keyed>& group = groups.emplace_back();
        const QString where = windowName + QStringLiteral("/menu ") + drawn(menus.at(m)->title());
        for (QAction* item : menus.at(m)->actions()) {
            if (!item->isVisible() || item->isSeparator())
                continue;
            keep(group, where, item->text());
            if (item->menu() && !menus.contains(item->menu()))
                menus << item->menu();
        }
    }
    return groups;
}

// The pairs of captions reached at the same time that share a key, as
// "window/control "caption" and window/control "caption": Alt+K".
QStringList sharedKeys(const QList<QList<Keyed>>& groups)
{
    // The English menus' own keys, as the program has always had them: the
    // menu bar's two M's, the reports' T's and the lists' E's. Pressing the
    // letter again moves on to the next item of that letter.
    const QStringList keptAsTheyAre{QStringLiteral("&Mileage"), QStringLiteral("&Maintenance"),
        QStringLiteral("&Total Income"), QStringLiteral("&Total Expenses"),
        QStringLiteral("&Total Milage"), QStringLiteral("&Total Mileage"),
        QStringLiteral("&Edit Income List"), QStringLiteral("&Edit Expense List")};
    QStringList shared;
    for (const QList<Keyed>& group : groups) {
        for (qsizetype a = 0; a < group.size(); ++a) {
            for (qsizetype b = a + 1; b < group.size(); ++b) {
                const Keyed& one = group.at(a);
                const Keyed& other = group.at(b);
                if (accessKey(one.caption) != accessKey(other.caption))
                    continue;
                if (keptAsTheyAre.contains(one.caption) && keptAsTheyAre.contains(other.caption)
                    && one.caption != other.caption)
                    continue;
                shared << QStringLiteral("%1 \"%2\" and %3 \"%4\": Alt+%5")
                              .arg(one.where, one.caption, other.where, other.caption,
                                  accessKey(one.caption).toUpper());
            }
        }
    }
    return shared;
}

QStringList windowNames()
{
    QStringList names{QStringLiteral("frmMain"), QStringLiteral("HelpWindow")};
    for (const auto& [window, topic] : windowsAndTopics)
        names << QLatin1String(window);
    return names;
}

// Opens every window the program shows, one after the other, in one
// language, and hands each to look (its name, the window, the program folder).
void forEveryWindow(const QLocale& locale,
    const std::function<void(const QString&, QWidget*, const QString&)>& look)
{
    QLocale::setDefault(locale);
    for (const QString& name : windowNames()) {
        MainWindowFixture f(true, locale);
        std::unique_ptr<QWidget> opened;
        if (name == QStringLiteral("HelpWindow"))
            opened = std::make_unique<HelpWindow>(helpCollection("Quillmark"));
        else if (name != QStringLiteral("frmMain"))
            opened = openWindow(name, f);
        if (opened)
            showActive(opened.get());
        look(name, opened ? opened.get() : f.window.get(), f.env.folder());
    }
    QLocale::setDefault(english);
}

QList<ShownText> everyWindowsTexts(const QLocale& locale)
{
    QList<ShownText> texts;
    forEveryWindow(locale, [&](const QString& name, QWidget* window, const QString& folder) {
        for (ShownText shown : shownTexts(name, window)) {
            // The program's folder is a new temporary one each time.
            // Shown with Windows' separators there: the same text.
            shown.text.replace(QDir::toNativeSeparators(folder + QLatin1Char('/')),
                QStringLiteral("<program folder>/"));
            shown.text.replace(
                QDir::toNativeSeparators(folder), QStringLiteral("<program folder>"));
            shown.text.replace(folder, QStringLiteral("<program folder>"));
            texts << shown;
        }
    });
    return texts;
}

QStringList everyWindowsCutCaptions(const QLocale& locale)
{
    QStringList cut;
    forEveryWindow(locale, [&](const QString& name, QWidget* window, const QString&) {
        cut += cutCaptions(name, window);
    });
    return cut;
}

QStringList asLines(const QList<ShownText>& texts)
{
    QStringList lines;
    for (const ShownText& shown : texts)
        lines << shown.where + QStringLiteral(": ")
                + QString(shown.text).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return lines;
}

// Texts that read the same in German: names, addresses, folders, date
// patterns, and words German shares with English.
bool sameOnPurpose(const QString& text)
{
    static const QStringList same{QStringLiteral("Quillmark"), QStringLiteral("Index"),
        QStringLiteral("Import"), QStringLiteral("Zoom"), QStringLiteral("OK"),
        QStringLiteral("UTF-8"), QStringLiteral("April"), QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("November"), QStringLiteral("Server"),
        QStringLiteral("&Server:"), QStringLiteral("Port"), QStringLiteral("P&ort:"),
        ContactLinks::supportAddress(), ContactLinks::websiteText()};
    // Texts without words, paths, the forms of dates (dd.MM.yyyy, yyyy:MM:dd, dd MM yyyy).
    static const QRegularExpression notWords(
        QStringLiteral("^([^A-Za-z]*|/.*|[dMy./: -]+|Version [0-9.]+)$"));
    return same.contains(text) || notWords.match(text).hasMatch()
        || text.startsWith(QStringLiteral("<program folder>"));
}

} // namespace

// The windows speak German under de_DE, and English exactly as they always
// have under en_US.
class LanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void englishTextsAreUnchanged();
    void germanLeavesNoEnglishCaption();
    void germanCaptionsFitTheirControls();
    void theGermanHelpHasEveryTopicAndItsOwnMainOnes();
    void germanChartsNameMileageInGerman();
    void noTwoCaptionsReachedTogetherShareAnAccessKey_data();
    void noTwoCaptionsReachedTogetherShareAnAccessKey();

private:
    static void installGerman();
    static void removeTranslations();
};

void LanguageTest::installGerman()
{
    QCOMPARE(
        Translations::install(*qApp, german, QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations")),
        2);
}

void LanguageTest::removeTranslations()
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // Back to English as the program starts in it, with its forms of counts.
    Translations::install(*qApp, english, QStringLiteral(QUILLMARK_PROGRAM_DIR "/translations"));
}

void LanguageTest::englishTextsAreUnchanged()
{
    const QStringList lines = asLines(everyWindowsTexts(english));
    const QString expectedPath
        = QStringLiteral(QUILLMARK_EXPECTED_TEXTS_DIR "/english-window-texts.txt");
    if (qEnvironmentVariableIsSet("QUILLMARK_REWRITE_EXPECTED")) {
        QFile out(expectedPath);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    QFile in(expectedPath);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(expectedPath));
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < qMin(lines.size(), expected.size()); ++i)
        QCOMPARE(lines.at(i), expected.at(i));
    QCOMPARE(lines.size() + 1, expected.size());
}

void LanguageTest::germanLeavesNoEnglishCaption()
{
    const QList<ShownText> englishTexts = everyWindowsTexts(english);
    installGerman();
    const QList<ShownText> germanTexts = everyWindowsTexts(german);
    removeTranslations();

    // The same windows show the same controls in either language.
    QCOMPARE(germanTexts.size(), englishTexts.size());
    // The book's categories and the exemption reasons are data: they stay
    // as the book stores them.
    MainWindowFixture f;
    const QVariantList data = f.env.column(QStringLiteral(
        "SELECT \"IncTran\" FROM \"IncomeTran\" UNION SELECT \"ExpTran\" FROM \"ExpenseTran\""));
    const auto& reasons = frmExempt::reasons();
    QStringList left;
    for (qsizetype i = 0; i < englishTexts.size(); ++i) {
        const ShownText& before = englishTexts.at(i);
        const ShownText& after = germanTexts.at(i);
        QCOMPARE(after.where, before.where);
        if (after.text == before.text && !sameOnPurpose(after.text) && !data.contains(after.text)
            && std::find(reasons.cbegin(), reasons.cend(), after.text) == reasons.cend())
            left << after.where + QStringLiteral(": ") + after.text;
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

void LanguageTest::germanCaptionsFitTheirControls()
{
    // Where an English caption is cut already (the long exemption reasons,
    // which are the book's), German may be too.
    const QStringList englishCut = everyWindowsCutCaptions(english);
    installGerman();
    const QStringList germanCut = everyWindowsCutCaptions(german);
    removeTranslations();
    const auto place
        = [](const QString& caption) { return caption.section(QStringLiteral(": "), 0, 0); };
    QStringList englishPlaces;
    std::transform(
        englishCut.cbegin(), englishCut.cend(), std::back_inserter(englishPlaces), place);
    QStringList cut;
    for (const QString& caption : germanCut)
        if (!englishPlaces.contains(place(caption)))
            cut << caption;
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void LanguageTest::theGermanHelpHasEveryTopicAndItsOwnMainOnes()
{
    HelpCollection englishHelp;
    HelpCollection germanHelp;
    QCOMPARE(englishHelp.load(helpCollection("Quillmark")).description, QString());
    QCOMPARE(germanHelp.load(helpCollection("Quillmark_de")).description, QString());
    const QList<HelpCollection::Topic>& topics = englishHelp.contents();
    QVERIFY(topics.size() > 10);
    // What is not translated yet is there in English.
    for (const HelpCollection::Topic& topic : topics)
        QVERIFY2(!germanHelp.fileData(topic.page).isEmpty(), qPrintable(topic.page));
    QCOMPARE(germanHelp.contents().size(), topics.size());
    // The main window, recording and the reports in German.
    for (const char* page : {"index.html", "recording.html", "totals.html", "reports.html"}) {
        const QString name = QLatin1String(page);
        QVERIFY2(germanHelp.fileData(name).contains("<html lang=\"de\">"), page);
        QVERIFY(!englishHelp.fileData(name).contains("lang=\"de\""));
    }
}

void LanguageTest::germanChartsNameMileageInGerman()
{
    // Mileage is stored under its English name; the chart of expenses by
    // category names it in the user's language.
    installGerman();
    {
        MainWindowFixture f(false, german);
        f.env.sql("INSERT INTO Income (\"Transaction\", \"Desc\", TranAmt, TranDate, MileTran, "
                  "Miles, Rate) VALUES ('Mileage', 'trip', -48.5, '2008-02-02', -1, 100, 0.485)");
        f.window->menu.mmuSumRep->trigger();
        ReportDocument& report = *f.env.reportViewer.shown.back();
        QCOMPARE(report.pageCount(), 2);
        const QStringList charts = report.pageText(1).filter(QStringLiteral("Fahrten"));
        QCOMPARE(charts.size(), 1);
        QVERIFY2(!charts.constFirst().contains(QStringLiteral("Mileage")),
            qPrintable(charts.constFirst()));
    }
    removeTranslations();
}

void LanguageTest::noTwoCaptionsReachedTogetherShareAnAccessKey_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << english;
    QTest::newRow("German") << german;
}

void LanguageTest::noTwoCaptionsReachedTogetherShareAnAccessKey()
{
    QFETCH(QLocale, locale);
    if (locale == german)
        installGerman();
    QStringList shared;
    forEveryWindow(locale, [&](const QString& name, QWidget* window, const QString&) {
        shared += sharedKeys(keyedCaptions(name, window));
    });
    removeTranslations();
    QVERIFY2(shared.isEmpty(),
        qPrintable(locale.name() + QStringLiteral(":\n") + shared.join(QLatin1Char('\n'))));
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
