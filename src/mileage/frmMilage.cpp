// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMilage.h"

#include "common/CaptionName.h"
#include "common/Clock.h"
#include "common/DateField.h"
#include "common/FieldEvents.h"
#include "common/FieldRefusal.h"
#include "common/HelpKey.h"
#include "common/KeyedStatusBar.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "entry/EntryHistory.h"
#include "entry/Recording.h"
#include "mileage/DefaultRateFile.h"
#include "mileage/MileageEntry.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace {

// Drives the mileage dialog: miles times a rate become a negative total, and Enter in the
// description stores the row. Control runs through eventFilter, which turns focus and key events
// into calls: leaving the miles computes the total, leaving the rate checks it, Enter in the
// description stores. The total box is the hand-over between these steps, since computeTotal fills
// it and storeEntry goes no further while it is empty. Controls have to be built before the
// constructor fills them, and two flags keep the rate from being checked at the wrong moment.
QLabel* label(QWidget* parent, const char* name, const char* caption, int top)
{
    auto* widget = placeControl<QLabel>(parent, name, 120, top, 1575, 375);
    // The context here has to match the one in QT_TRANSLATE_NOOP at the calls: that macro only
    // marks the text for translators, and this call looks it up at run time.
    widget->setText(QCoreApplication::translate("frmMilage", caption));
    return widget;
}

} // namespace

frmMilage::frmMilage(Services& services, QWidget* parent, EntryHistory* history)
    : QDialog(parent)
    , m_services(services)
    , m_history(history)
{
    setObjectName(QStringLiteral("frmMilage"));
    setWindowTitle(tr("Mileage"));
    setFont(timesNewRoman(11.25, false));
    setFixedSize(Twips::size(5820, 2955));
    buildControls();

    // Goes through shown() just as the button's handler goes through kept(); leaving out either
    // one would mix the file's decimal point with the region's decimal comma.
    txtRate->setText(DefaultRateFile::shown(
        DefaultRateFile::read(m_services.booksFolder()), m_services.regional->locale()));
    dtpDate->setDate(m_services.clock->today());
    showPrompt(tr("Please enter the number of miles."));
    addHelpKey(this, m_services, QStringLiteral("mileage.html"));
    centreOnScreen(this);
    txtMiles->setFocus();
}

void frmMilage::buildControls()
{
    Label1 = label(this, "Label1", QT_TRANSLATE_NOOP("frmMilage", "Rate"), 240);
    txtRate = placeControl<QLineEdit>(this, "txtRate", 1800, 240, 1215, 375);
    cmdDef = placeControl<QPushButton>(this, "cmdDef", 3240, 240, 1935, 375);
    cmdDef->setText(tr("Change To Default"));
    // Qt makes a dialog's push buttons auto-default, so Enter in a field the filter does not
    // watch, such as the total, would otherwise press this button and overwrite the default rate.
    cmdDef->setAutoDefault(false);
    Label2 = label(this, "Label2", QT_TRANSLATE_NOOP("frmMilage", "Miles"), 720);
    txtMiles = placeControl<QLineEdit>(this, "txtMiles", 1800, 720, 1215, 375);
    Label3 = label(this, "Label3", QT_TRANSLATE_NOOP("frmMilage", "Total"), 1200);
    txtTotal = placeControl<QLineEdit>(this, "txtTotal", 1800, 1200, 1215, 375);
    // storeEntry stores this text as the total, so it may come only from computeTotal.
    txtTotal->setReadOnly(true);
    Label5 = label(this, "Label5", QT_TRANSLATE_NOOP("frmMilage", "Date"), 1680);
    dtpDate = placeControl<DateField>(this, "dtpDate", 1800, 1680, 1455, 375, *m_services.clock);
    dtpDate->setDisplayFormat(m_services.regional->shortDateFormat());
    Label4 = label(this, "Label4", QT_TRANSLATE_NOOP("frmMilage", "Description"), 2160);
    txtDesc = placeControl<QLineEdit>(this, "txtDesc", 1800, 2160, 3735, 375);

    sbrMiles = new KeyedStatusBar(this);
    sbrMiles->setObjectName(QStringLiteral("sbrMiles"));
    sbrMiles->setGeometry(Twips::rect(0, 2580, 5820, 375));
    sbrMiles->addTextPanel(QStringLiteral("msg"), 1);

    nameAfterCaption(txtRate, Label1);
    nameAfterCaption(txtMiles, Label2);
    nameAfterCaption(txtTotal, Label3);
    nameAfterCaption(dtpDate, Label5);
    nameAfterCaption(txtDesc, Label4);

    // Tab order by tab index: miles, total, date, description, rate, button.
    QWidget::setTabOrder(txtMiles, txtTotal);
    QWidget::setTabOrder(txtTotal, dtpDate);
    QWidget::setTabOrder(dtpDate, txtDesc);
    QWidget::setTabOrder(txtDesc, txtRate);
    QWidget::setTabOrder(txtRate, cmdDef);

    // The filter sees the events of these four before they do. The total is left out, so Tab there
    // simply follows the tab order.
    for (QWidget* watched : {static_cast<QWidget*>(txtMiles), static_cast<QWidget*>(txtRate),
             static_cast<QWidget*>(dtpDate), static_cast<QWidget*>(txtDesc)})
        watched->installEventFilter(this);
    connect(cmdDef, &QPushButton::clicked, this, [this] {
        // The button says nothing whatever happens; the log does.
        if (const Result written = DefaultRateFile::write(m_services.booksFolder(),
                DefaultRateFile::kept(txtRate->text(), m_services.regional->locale()));
            written.isError())
            qCWarning(logMileage) << "the default rate was not written to"
                                  << DefaultRateFile::path(m_services.booksFolder()) << ":"
                                  << written.description;
    });
}

void frmMilage::showPrompt(const QString& text)
{
    sbrMiles->setPanelText(QStringLiteral("msg"), text);
}

// Fills the total from the miles and the rate as typed: 100 miles at 0.582 give -58.2. Without a
// result the box is left alone; after a stored entry it is blank, so storeEntry then sends the
// user back to the miles.
void frmMilage::computeTotal()
{
    if (const std::optional<QString> total
        = MileageEntry::total(*m_services.regional, txtMiles->text(), txtRate->text()))
        txtTotal->setText(*total);
}

// Answers whether the focus may leave the rate. The refusal's message box takes the focus itself,
// so while m_checkingRate is set the check passes; otherwise that focus-out would raise a second
// message.
bool frmMilage::checkRate()
{
    if (m_checkingRate || m_services.regional->isNumeric(txtRate->text()))
        return true;
    FieldRefusal::notNumeric(txtRate, *m_services.prompts, m_checkingRate);
    return false;
}

// Checks the total, then the description's length, then the closed period. Each refusal returns
// before the fields are cleared, so the user can correct the entry and press Enter again.
void frmMilage::storeEntry()
{
    if (txtTotal->text().isEmpty()) {
        txtMiles->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Refused here with a clear word rather than lost in the table.
    if (!Recording::descriptionFits(txtDesc->text())) {
        FieldRefusal::tooLong(txtDesc, *m_services.prompts);
        return;
    }
    IncomeRows::StoredRow stored;
    MileageEntry::Texts texts{txtTotal->text(), txtRate->text(), dtpDate->date(), txtDesc->text(),
        txtMiles->text(), QString()};
    // The key is asked for from all five texts, with a separator that keeps neighbours apart:
    // without it, -1 with 2.5 and -12 with .5 would both read -12.5.
    texts.key = m_key.forEntry(QStringList{
        texts.total, texts.rate, texts.date.toString(Qt::ISODate), texts.description, texts.miles}
                                   .join(QChar(0)));
    // The period check and the insert share one open database; an error from the first skips the
    // second. The row comes back in stored, which is used only after success.
    const Result error = Book(m_services.databasePath()).use([&](Database& database) {
        // A closed period is said in words before anything is tried.
        if (const Result open
            = ClosingStore::refuseClosed(database, {texts.date}, *m_services.regional);
            open.isError())
            return open;
        return MileageEntry::store(database, *m_services.regional, texts, &stored);
    });
    if (error.isError()) {
        m_services.prompts->message(
            tr("The mileage entry was not stored.\n\n%1").arg(error.description));
        return;
    }
    // Reached only when the row is in the table; after a failure the next attempt asks forEntry
    // again with the texts of that moment.
    m_key.stored();
    if (m_history)
        m_history->keepAdded(stored);
    // The rate stays for the next entry. Clearing the total also means that another Enter in the
    // description stores nothing until new miles are entered.
    txtMiles->clear();
    txtTotal->clear();
    dtpDate->setDate(m_services.clock->today());
    txtDesc->clear();
    txtMiles->setFocus(Qt::OtherFocusReason);
}

// Returning true keeps the event from the control and from the dialog; the other events go on to
// QDialog at the end.
bool frmMilage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtMiles) {
        if (event->type() == QEvent::FocusIn) {
            showPrompt(tr("Please enter the number of miles."));
        } else if (FieldEvents::isEnter(event) || FieldEvents::isTab(event)) {
            // Enter, Tab and Shift+Tab all lead to the date.
            computeTotal();
            // Moving the focus makes the miles send a focus-out, which comes back into this filter
            // and may compute the total again from the same texts, with the same result.
            dtpDate->setFocus(Qt::TabFocusReason);
            return true;
        } else if (event->type() == QEvent::FocusOut && FieldEvents::isMoveWithinWindow(event)) {
            // Leaving the miles always leads to the date, wherever the user
            // clicked: that control never gets the focus, so its own focus
            // handling does not run.
            computeTotal();
            // There is no return here, so the miles box still handles its own focus-out, unlike a
            // refused rate below.
            dtpDate->setFocus(Qt::TabFocusReason);
        }
    } else if (watched == txtRate) {
        if (event->type() == QEvent::FocusIn) {
            m_rateEntered = true;
        } else if (FieldEvents::isEnter(event)) {
            // The rate is not checked here: moving the focus sends the focus-out that is handled
            // just below.
            txtMiles->setFocus(Qt::TabFocusReason);
            return true;
        } else if (event->type() == QEvent::FocusOut) {
            // The rate is checked only when the user was in the box; a click
            // that left the miles passes through it without arriving. A
            // refused rate keeps the focus and its selection: the box does
            // not see this focus-out at all.
            const bool entered = std::exchange(m_rateEntered, false);
            if (entered && FieldEvents::isMoveWithinWindow(event) && !checkRate())
                return true;
        }
    } else if (watched == dtpDate && FieldEvents::isEnter(event)) {
        txtDesc->setFocus(Qt::TabFocusReason);
        return true;
    } else if (watched == txtDesc) {
        if (event->type() == QEvent::FocusIn)
            showPrompt(tr("Please enter a brief description."));
        else if (FieldEvents::isEnter(event)) {
            // Only Enter stores; Tab leaves the description for the rate without storing. The key
            // is taken even when the entry was refused, so it never reaches the dialog's own
            // handling of Enter.
            storeEntry();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
