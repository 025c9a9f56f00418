// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "common/CaptionName.h"
#include "common/Clock.h"
#include "common/DateField.h"
#include "common/KeyedStatusBar.h"
#include "common/Logging.h"
#include "common/ProgramEnd.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "common/WindowOpener.h"
#include "common/WindowPlacement.h"
#include "data/Book.h"
#include "data/BookChanges.h"
#include "data/Database.h"
#include "data/OptionsRecord.h"
#include "entry/CategoryNames.h"
#include "entry/EntryFields.h"
#include "entry/EntryHistory.h"
#include "entry/frmChangeHistory.h"
#include "entry/frmExempt.h"
#include "entry/GridWindows.h"
#include "entry/ListChoice.h"
#include "entry/TransactionRecorder.h"
#include "import/StatementImport.h"
#include "main/FigureBox.h"
#include "main/LastEntry.h"
#include "main/modHelp.h"
#include "main/YearTotals.h"
#include "maintenance/BookCopy.h"
#include "maintenance/frmBackup.h"
#include "maintenance/frmBookLocation.h"
#include "maintenance/frmClosePeriod.h"
#include "maintenance/frmYearEnd.h"
#include "maintenance/YearMaintenance.h"
#include "mileage/frmMilage.h"
#include "options/frmAbout.h"
#include "reports/frmMonth.h"
#include "reports/ReportComponent.h"
#include "reports/YearReports.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>

namespace {

// The client area below the menu bar and above the status bar: the width of
// the window and room for the description box with a margin below it.
constexpr int clientWidthTwips = 10935;
// The lowest control, txtDesc, ends at 4320 + 450 = 4770, which leaves 150 twips below it. Moving
// a control further down means raising this value too.
constexpr int clientHeightTwips = 4920;

// The caption arrives untranslated, marked by the caller with QT_TRANSLATE_NOOP. It is looked up
// under the context "frmMain", which must be the one in the caller's mark for a translation to be
// found. Place and size are in twips.
QLabel* placeLabel(QWidget* parent, const char* name, const char* caption, int left, int top,
    int width, int height, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto* label = placeControl<QLabel>(parent, name, left, top, width, height);
    label->setText(QCoreApplication::translate("frmMain", caption));
    label->setAlignment(alignment);
    return label;
}

// A caption wider than its label at this screen's fonts grows around its
// centre rather than being cut off.
void fitCaption(QLabel* label)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (needed <= label->width())
        return;
    QRect place = label->geometry();
    // A label 100 wide at x = 50 whose caption needs 121 moves left by 21 / 2 = 10 to x = 40, and
    // the new width adds the other 11 on the right. adjust() shifts just the left edge and
    // setWidth() measures from it, so the order matters.
    place.adjust(-(needed - place.width()) / 2, 0, 0, 0);
    place.setWidth(needed);
    label->setGeometry(place);
}

} // namespace

// The order of the steps counts. EntryFields takes the controls, so buildControls runs first;
// LastEntry takes the status bar and the undo item, so the menu is built before it;
// connectCommands uses all of them. The options, totals and category lists are read later, by
// startUp.
frmMain::frmMain(Services& services, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Quillmark"));
    setWindowIcon(QIcon(QStringLiteral(":/quillmark/icon.png")));
    // A fixed single border without a maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildControls();
    CryRep = std::make_unique<ReportComponent>(services);
    // Placed in the shared services so that it can be reached through them. The window owns it as
    // its parent, and the destructor takes the pointer out again.
    services.bookChanges = new BookChanges(this);
    connect(services.bookChanges, &BookChanges::changed, this, &frmMain::showTotals);
    m_entryFields = new EntryFields({txtAmt, dtpDate, txtDesc, optTax, sbrMain}, services, this);
    menu.build(menuBar());
    m_lastEntry = new LastEntry(
        services, *sbrMain, *menu.mmuUndoEntry, [this](Database& database) { GetAmount(database); },
        this);
    setTabOrder();
    connectCommands();

    adjustSize();
    setFixedSize(sizeHint());
}

// The BookChanges object is a child of this window and is deleted by the base class after this
// body has run. Clearing the pointer first keeps the services from pointing at a deleted object.
frmMain::~frmMain()
{
    m_services.bookChanges = nullptr;
}

void frmMain::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(Twips::size(clientWidthTwips, clientHeightTwips));
    client->setFont(timesNewRoman(14.25, true));
    setCentralWidget(client);

    const QFont listFont = timesNewRoman(12, true);
    const auto centred = Qt::AlignHCenter | Qt::AlignTop;

    Label1 = placeLabel(
        client, "Label1", QT_TRANSLATE_NOOP("frmMain", "Income"), 120, 120, 2655, 375, centred);
    lstIncome = placeControl<QListWidget>(client, "lstIncome", 120, 480, 2655, 3195);
    lstIncome->setFont(listFont);
    lstIncome->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label13 = placeLabel(client, "Label13", QT_TRANSLATE_NOOP("frmMain", "Transaction Amount"),
        2880, 480, 2055, 255);
    Label13->setFont(listFont);
    txtAmt = placeControl<QLineEdit>(client, "txtAmt", 3120, 840, 1455, 450);

    Label12 = placeLabel(
        client, "Label12", QT_TRANSLATE_NOOP("frmMain", "Transaction Date"), 3000, 1440, 1935, 255);
    Label12->setFont(listFont);
    dtpDate = placeControl<DateField>(client, "dtpDate", 3120, 1800, 1575, 375, *m_services.clock);
    // At the window's 14.25 pt a four-digit year does not fit the picker.
    dtpDate->setFont(listFont);
    dtpDate->setDisplayFormat(m_services.regional->shortDateFormat());
    dtpDate->setToolTip(tr("Use the mouse to select the transaction date"));

    fmTaxes = placeControl<QGroupBox>(client, "fmTaxes", 3120, 2520, 1575, 1095);
    fmTaxes->setTitle(tr("Tax Status"));
    // Hidden until applySalesTax turns the sales-tax mode on.
    fmTaxes->setVisible(false);
    const QFont taxFont = timesNewRoman(11.25, true);
    // Index 0 is Taxed and index 1 is Exempt; showExemptionReasons relies on this. Both buttons
    // have fmTaxes as their parent, which makes them exclude each other.
    optTax[0] = placeControl<QRadioButton>(fmTaxes, "optTax(0)", 120, 360, 1215, 330);
    optTax[0]->setText(tr("Taxed"));
    optTax[1] = placeControl<QRadioButton>(fmTaxes, "optTax(1)", 120, 720, 1335, 330);
    optTax[1]->setText(tr("Exempt"));
    for (QRadioButton* option : optTax) {
        option->setFont(taxFont);
        widenToCaption(option); // the frame has room to their right
    }

    Label2 = placeLabel(
        client, "Label2", QT_TRANSLATE_NOOP("frmMain", "Expenses"), 5040, 120, 2415, 375, centred);
    lstExpenses = placeControl<QListWidget>(client, "lstExpenses", 5040, 480, 2775, 3195);
    lstExpenses->setFont(listFont);
    lstExpenses->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    Label3 = placeLabel(client, "Label3",
        QT_TRANSLATE_NOOP("frmMain", "Enter A Brief Description Here"), 840, 3960, 6735, 375,
        centred);
    txtDesc = placeControl<QLineEdit>(client, "txtDesc", 840, 4320, 6735, 450);

    buildTotalsPanel(client);
    nameAfterCaption(lstIncome, Label1);
    nameAfterCaption(lstExpenses, Label2);
    nameAfterCaption(txtAmt, Label13);
    nameAfterCaption(dtpDate, Label12);
    nameAfterCaption(txtDesc, Label3);
    // Runs after the fonts are set, since fitCaption measures with each label's own font. The
    // labels of the totals panel are children of client too, so they are fitted with the rest.
    for (QLabel* label : client->findChildren<QLabel*>())
        fitCaption(label);

    sbrMain = new KeyedStatusBar(this);
    sbrMain->setObjectName(QStringLiteral("sbrMain"));
    sbrMain->setFixedHeight(Twips::toPixels(375));
    sbrMain->addTextPanel(QStringLiteral("msg"), 1);
    sbrMain->addNoticePanel(LastEntry::panelKey());
    sbrMain->addTimePanel(QStringLiteral("time"), *m_services.clock);
    setStatusBar(sbrMain);
}

// Lays out two halves of three rows each. The lambda returns a label and its box as a pair, which
// std::tie spreads over the members. showBothYears fills the upper half from its first range and
// the lower half from its second.
void frmMain::buildTotalsPanel(QWidget* client)
{
    const QFont figureFont = timesNewRoman(9.75, true);
    // A screen reader names each figure by its heading and its row.
    const auto row = [&](const char* labelName, const char* caption, int top, const char* boxName,
                         int boxHeight, const QString& spokenName) {
        QLabel* label = placeLabel(client, labelName, caption, 8280, top, 975, 255);
        label->setFont(figureFont);
        QLineEdit* box = new FigureBox(figureFont, client);
        box->setObjectName(QLatin1String(boxName));
        box->setGeometry(Twips::rect(9360, top, 1215, boxHeight));
        box->setAccessibleName(spokenName);
        return std::pair{label, box};
    };

    Label4 = placeLabel(
        client, "Label4", QT_TRANSLATE_NOOP("frmMain", "Current Year"), 8640, 240, 1695, 375);
    std::tie(Label5, txtCYIncome) = row("Label5", QT_TRANSLATE_NOOP("frmMain", "Income"), 720,
        "txtCYIncome", 285, tr("Current year income"));
    std::tie(Label6, txtCYExpenses) = row("Label6", QT_TRANSLATE_NOOP("frmMain", "Expenses"), 1080,
        "txtCYExpenses", 330, tr("Current year expenses"));
    std::tie(Label7, txtCYProfit) = row("Label7", QT_TRANSLATE_NOOP("frmMain", "Profit/Loss"), 1440,
        "txtCYProfit", 330, tr("Current year profit or loss"));

    Label11 = placeLabel(client, "Label11", QT_TRANSLATE_NOOP("frmMain", "Last Year To Date"), 8280,
        1920, 2415, 375);
    std::tie(Label10, txtLYIncome) = row("Label10", QT_TRANSLATE_NOOP("frmMain", "Income"), 2400,
        "txtLYIncome", 285, tr("Last year to date income"));
    std::tie(Label9, txtLYExpenses) = row("Label9", QT_TRANSLATE_NOOP("frmMain", "Expenses"), 2760,
        "txtLYExpenses", 330, tr("Last year to date expenses"));
    std::tie(Label8, txtLYProfit) = row("Label8", QT_TRANSLATE_NOOP("frmMain", "Profit/Loss"), 3120,
        "txtLYProfit", 330, tr("Last year to date profit or loss"));
}

// This method hides QWidget::setTabOrder inside the class, hence the qualified call below. Each
// call links one control to the next, so the list reads in Tab order: the entry fields first, the
// totals last.
void frmMain::setTabOrder()
{
    const QList<QWidget*> order{txtAmt, dtpDate, txtDesc, lstIncome, lstExpenses, optTax[0],
        optTax[1], txtCYIncome, txtCYExpenses, txtCYProfit, txtLYIncome, txtLYExpenses,
        txtLYProfit};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

void frmMain::connectCommands()
{
    connect(menu.mmuFileExit, &QAction::triggered, this, &QWidget::close);
    // The lambda reads Tax when it is called, so a change of the sales-tax mode after this line
    // still counts. The import is handed the same history as the recorder below.
    auto* statements = new StatementImport(
        m_services, [this] { return Tax != YesNo::No; }, [this] { GetAmount(); },
        &m_lastEntry->history(), this);
    connect(menu.mmuImport, &QAction::triggered, statements, &StatementImport::run);
    // The menu's shortcuts work also while a text box has the focus.
    for (QWidget* field : {static_cast<QWidget*>(txtAmt), static_cast<QWidget*>(txtDesc),
             static_cast<QWidget*>(dtpDate)})
        field->installEventFilter(this);

    connect(menu.mmuChgTax, &QAction::triggered, this, &frmMain::showOptionsWindow);
    connect(menu.mmuAbout, &QAction::triggered, this, &frmMain::showOptionsWindow);
    connect(menu.mmuContents, &QAction::triggered, this,
        [this] { modHelp::ShowHelpContents(m_services, 1); });
    connect(menu.mmuIndex, &QAction::triggered, this,
        [this] { modHelp::ShowHelpIndex(m_services, 1); });
    connect(menu.mmuSearch, &QAction::triggered, this,
        [this] { modHelp::ShowHelpSearch(m_services, 1); });

    connect(menu.mmuEnterMileage, &QAction::triggered, this, [this] {
        frmMilage window(m_services, this, &m_lastEntry->history());
        m_services.opener->showModal(window);
        GetAmount();
    });
    connect(menu.mmuEditTran, &QAction::triggered, this, &frmMain::showThenRecompute<frmEdit>);
    connect(
        menu.mmuEditMiles, &QAction::triggered, this, &frmMain::showThenRecompute<frmEditMiles>);
    connect(menu.mmuEdtInc, &QAction::triggered, this, [this] {
        frmIncome window(m_services, this);
        showCategoryWindow(window);
    });
    connect(menu.mmuEdtExp, &QAction::triggered, this, [this] {
        frmExpense window(m_services, this);
        showCategoryWindow(window);
    });

    using YearReports::Kind;
    // This table and the next pair menu items with report kinds. They are gone when the method
    // returns, so each lambda holds a copy of its kind.
    const std::pair<QAction*, Kind> currentYear[]
        = {{menu.mmuTotIncYTD, Kind::Income}, {menu.mmuTotExpYTD, Kind::Expenses},
            {menu.mmuTotMileYTD, Kind::Mileage}, {menu.mmuSumRep, Kind::Summary}};
    for (const auto& [item, kind] : currentYear)
        connect(item, &QAction::triggered, this,
            [this, kind] { YearReports::runCurrentYear(*CryRep, m_services, kind); });
    const std::pair<QAction*, Kind> typedYear[]
        = {{menu.mmuTotIncLY, Kind::Income}, {menu.mmuTotExpLY, Kind::Expenses},
            {menu.mmuTotMileLY, Kind::Mileage}, {menu.mmuSummaryLY, Kind::Summary}};
    for (const auto& [item, kind] : typedYear)
        connect(item, &QAction::triggered, this,
            [this, kind] { YearReports::runTypedYear(*CryRep, m_services, kind); });
    connect(menu.mmuMonExRep, &QAction::triggered, this, [this] {
        frmMonth window(m_services, *CryRep, this);
        m_services.opener->showModal(window);
    });

    using YearMaintenance::Action;
    const std::pair<QAction*, Action> periodic[] = {{menu.mmuArchive, Action::Archive},
        {menu.mmuUnarchive, Action::Unarchive}, {menu.mmuPurge, Action::Purge}};
    for (const auto& [item, action] : periodic)
        connect(item, &QAction::triggered, this, [this, action] {
            YearMaintenance::run(m_services, action);
            // A purged or archived year leaves no figure of it on screen.
            showTotals();
        });
    connect(menu.mmuClosePeriod, &QAction::triggered, this, [this] {
        frmClosePeriod window(m_services, this);
        m_services.opener->showModal(window);
    });
    connect(menu.mmuYearEnd, &QAction::triggered, this, [this] {
        frmYearEnd window(m_services, this);
        m_services.opener->showModal(window);
    });
    connect(menu.mmuChangeHistory, &QAction::triggered, this, [this] {
        frmChangeHistory window(m_services, this);
        m_services.opener->showModal(window);
    });
    connect(menu.mmuBackup, &QAction::triggered, this, &frmMain::showBackupWindow);
    connect(menu.mmuBookLocation, &QAction::triggered, this, [this] {
        frmBookLocation window(m_services, this);
        if (m_services.opener->showModal(window) != QDialog::Accepted)
            return;
        // The book may be another one now: its figures, and nothing to take
        // back from the one before.
        m_lastEntry->history().forget();
        showTotals();
        // Listening began with the path used at start-up. The path is asked for again here, so
        // that changes are awaited from the book now in use.
        listenToTheBook();
    });
    connect(menu.mmuRestore, &QAction::triggered, this, [this] {
        // showBackupWindow reads the flag twice, for the direction of the copy and again after the
        // window was accepted, so it has to stay set until that call returns. Left set, it would
        // turn the next Backup command into a restore.
        blnRestore = YesNo::Yes;
        showBackupWindow();
        blnRestore = YesNo::No;
    });

    // The callbacks are matched by position: the sales-tax mode, the reload of the lists, the
    // answer to a book that does not open, the totals and the reason for an exemption. They read
    // Tax and exemption when called, not now. The totals use the database the recorder passes, so
    // the book is not opened a second time for them.
    auto* recorder = new TransactionRecorder(*m_entryFields,
        {[this] { return Tax != YesNo::No; }, [this](Database& database) { reloadLists(database); },
            [this](const Result& failure) { return carryOnWithoutBook(failure); },
            [this](Database& database) { GetAmount(database); },
            [this] { return exemption.RetVal; }},
        m_lastEntry->history(), m_services, this);
    connect(new ListChoice(lstIncome), &ListChoice::chosen, recorder,
        &TransactionRecorder::recordIncome);
    connect(new ListChoice(lstExpenses), &ListChoice::chosen, recorder,
        &TransactionRecorder::recordExpense);
    // clicked is sent for a click but not for setChecked(), so a status set that way opens no
    // window. A click on Exempt while it is already chosen opens the reasons again.
    for (QRadioButton* option : optTax)
        connect(option, &QRadioButton::clicked, this, &frmMain::showExemptionReasons);

    // Connected last, so it runs once the item's window has closed. The help
    // window stays beside the main window and keeps its focus.
    const QList<QAction*> keepFocus{
        menu.mmuFileExit, menu.mmuContents, menu.mmuIndex, menu.mmuSearch};
    // The actions that open submenus are found here as well; they have a menu() and are passed
    // over like the separators.
    for (QAction* item : menuBar()->findChildren<QAction*>()) {
        if (!item->menu() && !item->isSeparator() && !keepFocus.contains(item))
            connect(item, &QAction::triggered, this, &frmMain::returnToEntry);
    }
}

// Puts the user back at the start of an entry. The whole amount is selected, so typing replaces
// it; the other fields are left as they are.
void frmMain::returnToEntry()
{
    activateWindow();
    txtAmt->setFocus(Qt::OtherFocusReason);
    txtAmt->selectAll();
}

// The windows that change stored amounts: the current year is computed
// again once they close.
template <typename Window> void frmMain::showThenRecompute()
{
    // Each type used with this template needs a constructor taking the services and a parent. The
    // totals are computed again however the window was closed, since its result is not looked at.
    Window window(m_services, this);
    m_services.opener->showModal(window);
    GetAmount();
}

void frmMain::showBackupWindow()
{
    // blnRestore tells the window which way to copy.
    frmBackup window(m_services,
        blnRestore ? frmBackup::Direction::Restore : frmBackup::Direction::Backup, this);
    // A book restored is the book from now on: its lists and totals show at
    // once, so nothing is recorded into a category the window no longer has.
    if (m_services.opener->showModal(window) == QDialog::Accepted && blnRestore) {
        // showLists appends, so the names of the replaced book are removed before LoadList reads
        // the new ones.
        lstIncome->clear();
        lstExpenses->clear();
        LoadList();
        GetAmount();
        m_lastEntry->show(
            tr("The book as it was before the restore is kept in %1.")
                .arg(QDir::toNativeSeparators(BookCopy::safetyFolder(m_services.databasePath()))));
    }
}

// The result of showModal is not looked at: the lists are read again however the window was
// closed.
void frmMain::showCategoryWindow(QDialog& window)
{
    // "&Done" closes the list window; both lists show the edited names.
    m_services.opener->showModal(window);
    lstIncome->clear();
    lstExpenses->clear();
    LoadList();
}

// Called for both buttons, but acts only when Exempt is the one checked. The recorder's callback
// takes the reason from exemption later, when it is called.
void frmMain::showExemptionReasons()
{
    if (!optTax[1]->isChecked())
        return;
    frmExempt reasons(m_services, exemption, this);
    // Closed without a reason chosen for this sale: a reason chosen for an
    // earlier one must not be stored with it, so Exempt is cleared and the
    // next income asks again.
    if (m_services.opener->showModal(reasons) != QDialog::Accepted)
        m_entryFields->clearTaxStatus();
}

// Fills the window from the book, and returns false when the database file was not found and the
// program is to end. Only LoadList can cause that: a book that does not open for the options and
// totals is logged, and the start goes on.
bool frmMain::startUp()
{
    Tax = YesNo::No;

    // One opening serves the options and the totals.
    OptionsRecord options;
    useBook("opening the book at start-up", [this, &options](Database* database) {
        if (database)
            logFailure(logMain(), "reading the options", OptionsRecord::read(*database, options));
        showBothYears(database);
    });
    if (OptionsRecord::isNo(options.show))
        showOptionsWindow();
    // Start-up only turns the sales-tax mode on; off is how the window starts.
    if (OptionsRecord::isYes(options.with))
        applySalesTax(options);

    if (!LoadList())
        return false;

    m_entryFields->reset();
    blnRestore = YesNo::No;
    sbrMain->setPanelText(QStringLiteral("msg"), tr("Enter the amount of the transaction."));
    HelpFile = m_services.helpCollectionPath();

    centreOnScreen(this);
    txtAmt->setFocus();
    // From here on changeEvent may read the totals. Activations during the start are ignored, as
    // the totals have just been read above.
    m_started = true;
    listenToTheBook();
    return true;
}

void frmMain::showOptionsWindow()
{
    frmAbout options(m_services, this);
    connect(&options, &frmAbout::optionsStored, this, &frmMain::applySalesTax);
    m_services.opener->showModal(options);
}

// Tax is what the callbacks of the import and the recorder read. The frame with the two buttons
// and the item mmuMonExRep are switched together with it, so what is on screen agrees with what is
// recorded. With the mode off the hidden item keeps its caption.
void frmMain::applySalesTax(const OptionsRecord& options)
{
    const bool on = OptionsRecord::isYes(options.with);
    Tax = on ? YesNo::Yes : YesNo::No;
    fmTaxes->setVisible(on);
    menu.mmuMonExRep->setVisible(on);
    if (on)
        menu.mmuMonExRep->setText(options.salesTaxReportCaption(menu.mmuMonExRep->text()));
}

// Opens the book for one piece of work. If that fails, the failure is logged under purpose and
// work is called with null, so each work passed here has to accept null. The inner lambda reports
// success whatever happens inside work, which therefore has to deal with its own failures.
void frmMain::useBook(const char* purpose, const std::function<void(Database*)>& work)
{
    const Result opened = Book(m_services.databasePath()).use([&work](Database& database) {
        work(&database);
        return Result::success();
    });
    if (opened.isError()) {
        logFailure(logMain(), purpose, opened);
        work(nullptr);
    }
}

void frmMain::GetAmount()
{
    useBook("opening the book for the year totals",
        [this](Database* database) { showCurrentYear(database); });
}

// For callers that already have the book open, such as the recorder; it saves a second opening.
// The overload without arguments opens the book itself, for use after a window has closed.
void frmMain::GetAmount(Database& database)
{
    showCurrentYear(&database);
}

void frmMain::listenToTheBook()
{
    // Without it the totals still follow whenever the window becomes active.
    if (const Result listening = m_services.bookChanges->listen(m_services.databasePath());
        listening.isError())
        logFailure(logMain(), "listening to the book's changes", listening);
}

void frmMain::showTotals()
{
    // Cleared whether or not the reading succeeds, so changeEvent tries again only after the
    // window has been left once more.
    m_leftSinceTotals = false;
    useBook("opening the book for the year totals",
        [this](Database* database) { showBothYears(database); });
}

void frmMain::showBothYears(Database* database)
{
    // Both halves in one reading.
    const QDate today = m_services.clock->today();
    // The results come in the order of the ranges: 0 is the current year, 1 the previous one.
    // Without a database two default Sums stand in; their read flags are false, so the boxes keep
    // their texts. Both ranges rest on one value of today, so midnight cannot fall between them.
    const QList<YearTotals::Sums> sums = database
        ? YearTotals::query(
            *database, {YearTotals::currentYear(today), YearTotals::previousYearToDate(today)})
        : QList<YearTotals::Sums>(2);
    showYear(sums.at(0), txtCYIncome, txtCYExpenses, txtCYProfit);
    showYear(sums.at(1), txtLYIncome, txtLYExpenses, txtLYProfit);
}

void frmMain::showCurrentYear(Database* database)
{
    const YearTotals::Range year = YearTotals::currentYear(m_services.clock->today());
    showYear(database ? YearTotals::query(*database, year) : YearTotals::Sums{}, txtCYIncome,
        txtCYExpenses, txtCYProfit);
}

// The boxes themselves hold the figures between two readings: their texts and the colour of the
// profit are taken from them, passed through YearTotals::apply and written back. That is how a sum
// that could not be read keeps the figure shown before.
void frmMain::showYear(
    const YearTotals::Sums& sums, QLineEdit* income, QLineEdit* expenses, QLineEdit* profit)
{
    const QColor red(255, 0, 0);
    // Whether a loss is shown is not stored anywhere else; it is told from the red text of the
    // profit box. The comparison therefore needs exactly the colour that is set below.
    const YearTotals::Figures shown{income->text(), expenses->text(), profit->text(),
        profit->palette().color(QPalette::Text) == red};
    const YearTotals::Figures figures = YearTotals::apply(*m_services.regional, sums, shown);
    income->setText(figures.income);
    expenses->setText(figures.expenses);
    profit->setText(figures.profit);
    // The normal colour comes from the application's palette, because the box's own palette may
    // still hold the red of an earlier loss.
    QPalette palette = profit->palette();
    palette.setColor(
        QPalette::Text, figures.loss ? red : QApplication::palette(profit).color(QPalette::Text));
    profit->setPalette(palette);
}

// Returns false only when the program is ending for want of the database file. A book that opens
// but whose names cannot be read still gives true, as showLists has then told the user itself; the
// message below is for a book that does not open.
bool frmMain::LoadList()
{
    const Result opened = Book(m_services.databasePath()).use([this](Database& database) {
        LoadList(database);
        return Result::success();
    });
    if (!opened.isError())
        return true;
    if (!carryOnWithoutBook(opened))
        return false;
    m_services.prompts->message(
        tr("The category lists could not be loaded.\n\n%1").arg(opened.description));
    return true;
}

// Decides how to go on when the book could not be opened, for LoadList and for the recorder. A
// missing file ends the program, and false tells the caller to stop. Other failures give true
// without a message, so LoadList adds its own.
bool frmMain::carryOnWithoutBook(const Result& failure)
{
    if (failure.number != Result::FileNotFound)
        return true;
    m_services.prompts->message(
        tr("Database was not found.  Please try re-installing the program."));
    m_services.programEnd->end();
    return false;
}

void frmMain::LoadList(Database& database)
{
    showLists(CategoryNames::read(database));
}

void frmMain::reloadLists(Database& database)
{
    const CategoryNames names = CategoryNames::read(database);
    // Emptied on a failed read, the lists would leave nothing to click once
    // the book can be read again (a server back after a crash): they stay.
    if (!names.error.isError()) {
        lstExpenses->clear();
        lstIncome->clear();
    }
    showLists(names);
}

// Appends the names and, after a failed read, tells the user which book it was. Emptying the lists
// is left to the callers, because reloadLists does it only after a good read.
void frmMain::showLists(const CategoryNames& names)
{
    lstIncome->addItems(names.income);
    lstExpenses->addItems(names.expenses);
    if (names.error.isError()) {
        m_services.prompts->message(tr("The category lists could not be loaded from %1.\n\n%2")
                                        .arg(m_services.databasePath(), names.error.description));
    }
}

// Sees the events of txtAmt, txtDesc and dtpDate before they do. Qt sends ShortcutOverride to ask
// the focused widget whether it wants the key for itself. Returning true without accepting the
// event keeps the widget from claiming it, so the menu's shortcut runs; the early returns of false
// leave the key to the text box.
bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    // A text box would take Ctrl+E as End of line; the menu's shortcuts win
    // wherever the focus is, except where the text box has work of its own.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        // Null when the watched widget is not a QLineEdit; the two exceptions below then do not
        // apply.
        const auto* field = qobject_cast<const QLineEdit*>(watched);
        // Ctrl+Z undoes the typing of a text box first, then the last entry.
        if (pressed == menu.mmuUndoEntry->shortcut() && field && field->isUndoAvailable())
            return false;
        // Ctrl+X cuts selected text; elsewhere it is Exit.
        if (QKeySequence::keyBindings(QKeySequence::Cut).contains(pressed) && field
            && field->hasSelectedText())
            return false;
        for (const QAction* item : menuBar()->findChildren<QAction*>()) {
            // A disabled item does not count: its key goes on to the text box as usual.
            if (item->isEnabled() && item->shortcut() == pressed)
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::changeEvent(QEvent* event)
{
    // Another program on the book may have recorded while the user was in
    // another window: coming back shows the totals as the book has them now.
    // A book that tells of its changes has shown them already.
    if (event->type() == QEvent::ActivationChange && m_started) {
        // The window also loses activation to the program's own dialogs, so without listening the
        // totals are read again after those as well.
        if (!isActiveWindow())
            m_leftSinceTotals = true;
        else if (m_leftSinceTotals && !m_services.bookChanges->isListening())
            showTotals();
    }
    QMainWindow::changeEvent(event);
}

// Exit comes through here too, as its item calls close(). The help window has no parent and may
// still be open, so the program is ended explicitly and not left to Qt's quitting after the last
// window closes.
void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_services.programEnd->end();
}
