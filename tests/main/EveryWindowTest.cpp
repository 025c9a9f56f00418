#include "entry/frmExempt.h"
#include "entry/GridWindows.h"
#include "maintenance/frmBackup.h"
#include "mileage/frmMilage.h"
#include "options/frmAbout.h"
#include "reports/frmMonth.h"
#include "reports/ReportComponent.h"
#include "reports/ReportPreview.h"
#include "support/Accessibility.h"
#include "support/MainWindowFixture.h"

#include "import/frmImportCsv.h"
#include "import/frmImportReview.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <memory>

namespace {

// Every window the main window opens, built as its command builds it.
std::unique_ptr<QWidget> openWindow(const QString& name, MainWindowFixture& f)
{
    Services& services = f.env.services;
    frmMain* main = f.window.get();
    if (name == "frmMilage")
        return std::make_unique<frmMilage>(services, main);
    if (name == "frmEdit")
        return std::make_unique<frmEdit>(services, main);
    if (name == "frmEditMiles")
        return std::make_unique<frmEditMiles>(services, main);
    if (name == "frmIncome")
        return std::make_unique<frmIncome>(services, main);
    if (name == "frmExpense")
        return std::make_unique<frmExpense>(services, main);
    if (name == "frmExempt")
        return std::make_unique<frmExempt>(services, main->exemption, main);
    if (name == "frmMonth")
        return std::make_unique<frmMonth>(services, *main->CryRep, main);
    if (name == "frmBackup")
        return std::make_unique<frmBackup>(services, frmBackup::Direction::Backup, main);
    if (name == "frmAbout")
        return std::make_unique<frmAbout>(services, main);
    if (name == "frmImportCsv") {
        QFile file(QStringLiteral(QUILLMARK_STATEMENTS_DIR "/day-first-debit-credit.csv"));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("no sample statement");
        return std::make_unique<frmImportCsv>(
            file.readAll(), CsvStatement::Mapping{}, services, main);
    }
    if (name == "frmImportReview") {
        ImportLine line;
        line.line = {2, QDate(2026, 11, 3), -45.25, QStringLiteral("City Power"), {}};
        line.description = line.line.description;
        return std::make_unique<frmImportReview>(QList<ImportLine>{line}, QStringList{"Sales"},
            QStringList{"Utilities"}, services, main);
    }
    if (name == "ReportPreview") {
        main->menu.mmuSumRep->trigger();
        std::unique_ptr<ReportDocument> report = std::move(f.env.reportViewer.shown.back());
        return std::make_unique<ReportPreview>(std::move(report), services, main);
    }
    qFatal("no window %s", qPrintable(name));
}

void showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the window did not become active");
}

const char* const windowsAndTopics[][2] = {{"frmMilage", "mileage.html"},
    {"frmEdit", "editing.html"}, {"frmEditMiles", "editing.html"}, {"frmIncome", "categories.html"},
    {"frmExpense", "categories.html"}, {"frmExempt", "salestax.html"},
    {"frmMonth", "report-salestax.html"}, {"frmBackup", "backup.html"},
    {"frmAbout", "options.html"}, {"ReportPreview", "reports.html"},
    {"frmImportCsv", "import.html"}, {"frmImportReview", "import.html"}};

} // namespace

// What holds for every window: F1 opens its help, every control has a name.
class EveryWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void f1OpensTheWindowsTopic_data();
    void f1OpensTheWindowsTopic();
    void f1InTheMainWindowOpensTheIndex();
    void everyControlHasAName_data();
    void everyControlHasAName();
    void theNamesAreTheCaptionsBesideTheControls_data();
    void theNamesAreTheCaptionsBesideTheControls();
};

void EveryWindowTest::f1OpensTheWindowsTopic_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("topic");
    for (const auto& [window, topic] : windowsAndTopics)
        QTest::newRow(window) << window << topic;
}

void EveryWindowTest::f1OpensTheWindowsTopic()
{
    QFETCH(QString, window);
    QFETCH(QString, topic);
    MainWindowFixture f(true);
    const std::unique_ptr<QWidget> opened = openWindow(window, f);
    showActive(opened.get());
    // From whatever control has the focus, a text box included.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    const QList<QPair<QString, QString>> expected{{f.env.services.helpCollectionPath(), topic}};
    QCOMPARE(f.env.helpViewer.topics, expected);
}

void EveryWindowTest::f1InTheMainWindowOpensTheIndex()
{
    MainWindowFixture f;
    for (QWidget* field :
        {static_cast<QWidget*>(f.window->txtAmt), static_cast<QWidget*>(f.window->dtpDate),
            static_cast<QWidget*>(f.window->lstExpenses)}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(f.env.helpViewer.shown.constLast().second, HelpViewer::Tab::Index);
    }
    QCOMPARE(f.env.helpViewer.shown.size(), 3);
}

void EveryWindowTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("frmMain") << "frmMain";
    for (const auto& [window, topic] : windowsAndTopics)
        QTest::newRow(window) << window;
}

void EveryWindowTest::everyControlHasAName()
{
    QFETCH(QString, window);
    MainWindowFixture f(true);
    std::unique_ptr<QWidget> opened;
    QWidget* shown = f.window.get();
    if (window != "frmMain") {
        opened = openWindow(window, f);
        shown = opened.get();
        showActive(shown);
    }
    QVERIFY(!readableControls(shown).isEmpty());
    const QStringList unnamed = unnamedControls(shown);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void EveryWindowTest::theNamesAreTheCaptionsBesideTheControls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const char* const names[][3]
        = {{"frmMain", "txtAmt", "Transaction Amount"}, {"frmMain", "dtpDate", "Transaction Date"},
            {"frmMain", "txtDesc", "Enter A Brief Description Here"},
            {"frmMain", "lstIncome", "Income"}, {"frmMain", "lstExpenses", "Expenses"},
            {"frmMain", "txtCYIncome", "Current year income"},
            {"frmMain", "txtCYExpenses", "Current year expenses"},
            {"frmMain", "txtCYProfit", "Current year profit or loss"},
            {"frmMain", "txtLYIncome", "Last year to date income"},
            {"frmMain", "txtLYExpenses", "Last year to date expenses"},
            {"frmMain", "txtLYProfit", "Last year to date profit or loss"},
            {"frmMilage", "txtRate", "Rate"}, {"frmMilage", "txtMiles", "Miles"},
            {"frmMilage", "txtTotal", "Total"}, {"frmMilage", "dtpDate", "Date"},
            {"frmMilage", "txtDesc", "Description"}, {"frmEdit", "dgEdit", "Edit Transactions"},
            {"frmEditMiles", "DataGrid1", "Edit Mileage"}, {"frmIncome", "dgIncome", "Income List"},
            {"frmExpense", "DataGrid1", "Expense List"},
            {"frmBackup", "cboDrives", "Select Drive to backup to"}, {"frmMonth", "cboYr", "Year"}};
    for (const auto& [window, control, name] : names)
        QTest::addRow("%s %s", window, control) << window << control << name;
}

void EveryWindowTest::theNamesAreTheCaptionsBesideTheControls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    MainWindowFixture f;
    std::unique_ptr<QWidget> opened;
    QWidget* shown = f.window.get();
    if (window != "frmMain") {
        opened = openWindow(window, f);
        shown = opened.get();
    }
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget);
    // On Linux a combo box speaks its value as its name and its own name
    // through the caption relation; elsewhere the name is spoken.
    if (qobject_cast<QComboBox*>(widget))
        QCOMPARE(widget->accessibleName(), name);
    else
        QCOMPARE(spokenName(widget), name);
}

QTEST_MAIN(EveryWindowTest)
#include "EveryWindowTest.moc"
