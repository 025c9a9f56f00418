// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmClosePeriod.h"

#include "common/Clock.h"
#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowPlacement.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Works out the ends of the last complete year, quarter and month, and runs the window that moves
// the book's closing date to one of them, to another date or to none. The constructor reads the
// present closing date into m_closed and selects a sensible next step. chosen() turns the selected
// button into a date, on which both the text about what is locked and closePeriod() rely. An empty
// value means that nothing is closed, in m_closed as in chosen(). A later date is stored directly;
// an earlier one, or none, must first get a reason and a yes in reopening().
QDate PeriodEnds::year(QDate today)
{
    return QDate(today.year() - 1, 12, 31);
}

QDate PeriodEnds::quarter(QDate today)
{
    // The whole-number division finds the first month of today's quarter: for May, (5 - 1) / 3 * 3
    // + 1 is 4, and the day before 1 April is 31 March. From January to March it gives 1, and so
    // 31 December of the year before.
    const int firstMonth = (today.month() - 1) / 3 * 3 + 1;
    return QDate(today.year(), firstMonth, 1).addDays(-1);
}

// Stepping back from the first of the month leaves month lengths and leap years to QDate: 10 March
// 2024 gives 29 February 2024. The current month does not count as complete even on its last day.
QDate PeriodEnds::month(QDate today)
{
    return QDate(today.year(), today.month(), 1).addDays(-1);
}

frmClosePeriod::frmClosePeriod(Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmClosePeriod"));
    setWindowTitle(tr("Close Period"));
    const Regional& regional = *services.regional;
    const QDate today = services.clock->today();
    if (const Result read = Book(services.databasePath()).read([this](Database& database) {
            return ClosingStore::closedThrough(database, m_closed);
        });
        read.isError())
        logFailure(logMaintenance(), "reading the closing date", read);

    lblNow = new QLabel(m_closed
            ? tr("The books are closed up to %1.").arg(regional.shortDate(*m_closed))
            : tr("No period is closed yet."),
        this);
    lblNow->setObjectName(QStringLiteral("lblNow"));

    auto* choices = new QGroupBox(tr("Close the books up to"), this);
    auto* grid = new QGridLayout(choices);
    // Each button goes into a new row below the last one, so the order of the calls is the order
    // on the screen.
    const auto option = [&](const char* name, const QString& caption) {
        auto* button = new QRadioButton(caption, choices);
        button->setObjectName(QLatin1String(name));
        grid->addWidget(button, grid->rowCount(), 0);
        return button;
    };
    optYear = option("optYear",
        tr("the end of last &year, %1").arg(regional.shortDate(PeriodEnds::year(today))));
    optQuarter = option("optQuarter",
        tr("the end of last &quarter, %1").arg(regional.shortDate(PeriodEnds::quarter(today))));
    optMonth = option("optMonth",
        tr("the end of last &month, %1").arg(regional.shortDate(PeriodEnds::month(today))));
    // The order matters: the search for the button to offer takes the first end that fits, so the
    // year comes before the quarter and the quarter before the month.
    m_ends = {{optYear, PeriodEnds::year(today)}, {optQuarter, PeriodEnds::quarter(today)},
        {optMonth, PeriodEnds::month(today)}};
    optOther = option("optOther", tr("&another date:"));
    dtpThrough = new QDateEdit(m_closed.value_or(PeriodEnds::month(today)), choices);
    dtpThrough->setObjectName(QStringLiteral("dtpThrough"));
    dtpThrough->setCalendarPopup(true);
    dtpThrough->setDisplayFormat(regional.shortDateFormat());
    dtpThrough->setAccessibleName(tr("Another closing date"));
    // The last row is the one optOther was just given, so the date must be placed before optNone
    // adds another row.
    grid->addWidget(dtpThrough, grid->rowCount() - 1, 1);
    optNone = option("optNone", tr("&no date: every period open"));
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {optYear, optQuarter, optMonth, optOther, optNone})
        group->addButton(button);
    // The first end not closed yet is offered; the year's when all are.
    QRadioButton* offered = optYear;
    // On 10 May 2024 with the books closed up to 31 December 2023, the year's end is not later
    // than that, but the quarter's, 31 March 2024, is, and so it is offered.
    for (const auto& [button, end] : std::as_const(m_ends)) {
        if (!m_closed || end > *m_closed) {
            offered = button;
            break;
        }
    }
    offered->setChecked(true);

    lblLocks = new QLabel(this);
    lblLocks->setObjectName(QStringLiteral("lblLocks"));
    lblLocks->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    cmdClose = buttons->addButton(tr("Close &Period"), QDialogButtonBox::AcceptRole);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmClosePeriod::closePeriod);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNow);
    layout->addWidget(choices);
    layout->addWidget(lblLocks);
    layout->addWidget(buttons);
    connect(group, &QButtonGroup::buttonToggled, this, &frmClosePeriod::showWhatItLocks);
    // Changing the date selects its button as well. If that was already selected, setChecked()
    // sends no signal, hence the direct call that renews the text.
    connect(dtpThrough, &QDateEdit::dateChanged, this, [this] {
        optOther->setChecked(true);
        showWhatItLocks();
    });
    // The first button was selected before the signals were connected, so the text has to be
    // filled in once by hand.
    showWhatItLocks();
    setMinimumWidth(480);
    addHelpKey(this, services, QStringLiteral("closing.html"));
    centreOnScreen(this);
}

// Uses the ends worked out when the window opened, so the result matches the dates in the captions
// even if midnight has passed since. With optNone selected there is no date.
std::optional<QDate> frmClosePeriod::chosen() const
{
    for (const auto& [button, end] : m_ends) {
        if (button->isChecked())
            return end;
    }
    if (optOther->isChecked())
        return dtpThrough->date();
    return std::nullopt;
}

void frmClosePeriod::showWhatItLocks()
{
    const std::optional<QDate> through = chosen();
    lblLocks->setText(through ? ClosingStore::lockedText(*m_services.regional, *through)
                              : tr("Every transaction can be recorded, changed or deleted."));
}

// Reads m_closed without testing it, so it may be called only when a closing date is set;
// closePeriod() sees to that. The reason is handed back through the parameter and counts only when
// the result is true.
bool frmClosePeriod::reopening(const std::optional<QDate>& through, QString& reason)
{
    const Regional& regional = *m_services.regional;
    // The reopened period starts the day after the new closing date: going back from 31 December
    // to 30 September reopens 1 October to 31 December.
    const QString from = through ? regional.shortDate(through->addDays(1)) : QString();
    reason = m_services.prompts
                 ->askText(through ? tr("Why is the period from %1 to %2 reopened? The reason is "
                                        "kept in the change history.")
                                         .arg(from, regional.shortDate(*m_closed))
                                   : tr("Why is every period up to %1 reopened? The reason is "
                                        "kept in the change history.")
                                         .arg(regional.shortDate(*m_closed)),
                     windowTitle())
                 .trimmed();
    // The text was trimmed, so blanks alone do not count as a reason.
    if (reason.isEmpty()) {
        m_services.prompts->message(
            tr("A closed period is reopened only with a reason. Nothing was changed."),
            windowTitle());
        return false;
    }
    return m_services.prompts->askYesNo(through
            ? tr("Reopen the period? Transactions dated from %1 to %2 can then be recorded, "
                 "changed and deleted again.")
                  .arg(from, regional.shortDate(*m_closed))
            : tr("Reopen every period? Transactions dated up to %1 can then be recorded, "
                 "changed and deleted again.")
                  .arg(regional.shortDate(*m_closed)),
        windowTitle());
}

void frmClosePeriod::closePeriod()
{
    const std::optional<QDate> through = chosen();
    // Two empty values are equal too. When nothing would change, the window closes without writing
    // to the book.
    if (through == m_closed) {
        accept();
        return;
    }
    QString reason;
    // With 31 December 2023 closed, 30 September 2023 and no date at all are earlier, and 31 March
    // 2024 is not. The order of the tests keeps an empty value from being read.
    const bool earlier = m_closed && (!through || *through < *m_closed);
    if (earlier && !reopening(through, reason))
        return;
    // The reason is still empty here unless a period is being reopened.
    if (const Result stored = Book(m_services.databasePath()).use([&](Database& database) {
            return ClosingStore::close(database, through, reason);
        });
        stored.isError()) {
        logFailure(logMaintenance(), "moving the closing date", stored);
        m_services.prompts->message(
            tr("The closing date was not changed.\n\n%1").arg(stored.description), windowTitle(),
            Prompts::Icon::Warning);
        // The window stays open with the choice as it was, so the user can try again or cancel.
        return;
    }
    accept();
}
