// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmYearEnd.h"

#include "common/CaptionName.h"
#include "common/Clock.h"
#include "common/FileDialogs.h"
#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowPlacement.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/OptionsRecord.h"
#include "maintenance/YearEndPackage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

// Offers a year and a folder, has YearEndPackage write that year's package, and closes the book up
// to 31 December afterwards if the user wants it. The closing date and the options are read once,
// when the window is built, and showYear() judges each chosen year by them. The check box it sets
// then decides two things in makePackage(): which kind of copy the package is made from, and
// whether the book is closed. The order there matters: package, closing, then a comparison of the
// two, so a package that fails or is cancelled leaves the book's closing date alone.
frmYearEnd::frmYearEnd(Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmYearEnd"));
    setWindowTitle(tr("Year-End Package"));
    // The closing date and the options (which sales-tax reports a package
    // holds) in one reading.
    logFailure(logMaintenance(), "reading the closing date and the options",
        Book(services.databasePath()).read([this](Database& database) {
            // A failure to read the options is logged here and does not end the reading, so the
            // closing date is still fetched; only the latter's result goes to the outer log.
            // Neither failure keeps the window from opening.
            logFailure(
                logMaintenance(), "reading the options", OptionsRecord::read(database, m_options));
            return ClosingStore::closedThrough(database, m_closed);
        }));
    // The last year closed whole, else the last complete one, first.
    const int today = services.clock->today().year();
    int offered = today - 1;
    // With today in 2025, a book closed up to 31 December 2022 offers 2022, and one closed up to
    // 30 June 2023 also offers 2022, since 2023 is closed only in part. A book not closed, or
    // closed up to a date in 2025, keeps 2024.
    if (m_closed && m_closed->year() < today)
        offered = m_closed->month() == 12 && m_closed->day() == 31 ? m_closed->year()
                                                                   : m_closed->year() - 1;
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    cboYear->addItem(QString::number(offered));
    // The offered year already stands first, so it is skipped here. In 2025 with 2024 offered, the
    // list reads 2024, 2025, 2023 and so on down to 2015. An offered year older than that is still
    // there, at the top.
    for (int year = today; year >= today - 10; --year) {
        if (year != offered)
            cboYear->addItem(QString::number(year));
    }
    // Where the last package went; the documents folder the first time.
    QString offeredFolder = LastFolders::last(services.booksFolder(), LastFolders::Kind::YearEnd);
    if (offeredFolder.isEmpty())
        offeredFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    txtFolder = new QLineEdit(QDir::toNativeSeparators(offeredFolder), this);
    txtFolder->setObjectName(QStringLiteral("txtFolder"));
    cmdBrowse = new QPushButton(tr("&Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setAutoDefault(false);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen = FileDialogs::folder(m_services, LastFolders::Kind::YearEnd, this,
            windowTitle(), QDir::fromNativeSeparators(txtFolder->text().trimmed()));
        if (!chosen.isEmpty())
            txtFolder->setText(QDir::toNativeSeparators(chosen));
    });
    lstContents = new QListWidget(this);
    lstContents->setObjectName(QStringLiteral("lstContents"));
    lstContents->setAccessibleName(tr("What the package holds"));
    lblClosed = new QLabel(this);
    lblClosed->setObjectName(QStringLiteral("lblClosed"));
    lblClosed->setWordWrap(true);
    chkCloseFirst = new QCheckBox(this);
    chkCloseFirst->setObjectName(QStringLiteral("chkCloseFirst"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Year:"), cboYear);
    auto* folder = new QHBoxLayout;
    folder->addWidget(txtFolder, 1);
    folder->addWidget(cmdBrowse);
    auto* into = new QLabel(tr("&Into the folder:"), this);
    // The field of this row is a layout, and QFormLayout sets a buddy by itself only for a widget,
    // so the label's access key is tied to the text box by hand.
    into->setBuddy(txtFolder);
    nameAfterCaption(txtFolder, into);
    form->addRow(into, folder);
    auto* buttons = new QDialogButtonBox(this);
    cmdMake = buttons->addButton(tr("&Make Package"), QDialogButtonBox::AcceptRole);
    cmdMake->setObjectName(QStringLiteral("cmdMake"));
    buttons->addButton(QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmYearEnd::makePackage);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(new QLabel(tr("It will hold, in a new folder of its own:"), this));
    layout->addWidget(lstContents, 1);
    layout->addWidget(lblClosed);
    layout->addWidget(chkCloseFirst);
    layout->addWidget(buttons);
    connect(cboYear, &QComboBox::currentTextChanged, this, &frmYearEnd::showYear);
    // The years were added before the signal was connected, so the first one has to be shown by a
    // direct call.
    showYear();
    resize(560, 480);
    addHelpKey(this, services, QStringLiteral("yearend.html"));
    centreOnScreen(this);
}

// Text that is no number gives 0, which makePackage() turns away.
int frmYearEnd::year() const
{
    return cboYear->currentText().toInt();
}

void frmYearEnd::showYear()
{
    const int chosen = year();
    lstContents->clear();
    const QString folder = YearEndPackage::folderName(chosen);
    for (const QString& line : YearEndPackage::contents(chosen, m_options))
        lstContents->addItem(QDir::toNativeSeparators(folder + QLatin1Char('/')) + line);
    const QDate yearEnd(chosen, 12, 31);
    // The question is put for the year's last day, because the year counts as closed only when all
    // of it is.
    const bool closed = ClosingStore::isClosed(m_closed, yearEnd);
    lblClosed->setText(closed
            ? tr("The year %1 is closed: its figures can no longer change.").arg(chosen)
            : tr("The year %1 is not closed: its figures may still change after the package "
                 "is made.")
                  .arg(chosen));
    chkCloseFirst->setText(tr("C&lose the books up to %1 once the package is made")
                               .arg(m_services.regional->shortDate(yearEnd)));
    // The year must be over: on 31 December 2025 the year 2025 is not yet complete, on 1 January
    // 2026 it is.
    const bool complete = yearEnd < m_services.clock->today();
    // A closed year hides the box, and a year still running shows it greyed and without a tick.
    // The tick is set anew at each change of year, so one the user removed comes back for the next
    // complete open year.
    chkCloseFirst->setVisible(!closed);
    chkCloseFirst->setEnabled(complete);
    chkCloseFirst->setChecked(!closed && complete);
}

void frmYearEnd::makePackage()
{
    const int chosen = year();
    if (chosen < 1 || chosen > 9999) {
        m_services.prompts->message(tr("Please choose a year."), windowTitle());
        return;
    }
    const QString folder = QDir::fromNativeSeparators(txtFolder->text().trimmed());
    // An empty folder is refused by the package itself, in words.
    if (!folder.isEmpty()
        && !FileDialogs::folderMade(m_services, folder,
            tr("The folder %1 does not exist.  Make it and put the package into it?"),
            windowTitle(), tr("No year-end package was made.")))
        return;
    // The package is made from a copy closed through the year's end; the
    // book is closed only once the package is whole.
    const bool closing = !chkCloseFirst->isHidden() && chkCloseFirst->isChecked();
    // The range of 0 to 1 only serves until the first call of the function below, which brings the
    // real total.
    QProgressDialog progress(tr("Writing the year-end package..."), tr("Cancel"), 0, 1, this);
    progress.setObjectName(QStringLiteral("progress"));
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // The path of the package comes back in m_made, which the messages and the comparison below
    // rely on.
    const Result made = YearEndPackage::make(
        m_services, chosen, folder,
        [&progress](const QString& name, int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            if (!name.isEmpty())
                progress.setLabelText(tr("Writing %1...").arg(name));
            // Lets the new label be painted and a click on Cancel be handled before the answer is
            // given; returning false asks for the writing to stop.
            QApplication::processEvents();
            return !progress.wasCanceled();
        },
        &m_made,
        closing ? YearEndPackage::Copy::ClosedThroughYearEnd : YearEndPackage::Copy::AsTheBookIs);
    // Takes the progress window away before a message is shown, after a failure as after success.
    progress.reset();
    if (made.isError()) {
        logFailure(logMaintenance(), "making the year-end package", made);
        m_services.prompts->message(tr("No year-end package was made.\n\n%1").arg(made.description),
            windowTitle(), Prompts::Icon::Warning);
        return;
    }
    // What is kept is the folder the user chose, not the new one made inside it, so the next
    // package is offered a place beside this one.
    LastFolders::remember(m_services.booksFolder(), LastFolders::Kind::YearEnd, folder, true);
    if (closing) {
        // No reason is passed, because the box is offered only for a year that the closing date
        // read at the start does not cover: the date moves later and reopens nothing.
        if (const Result closed = Book(m_services.databasePath()).use([chosen](Database& database) {
                return ClosingStore::close(database, QDate(chosen, 12, 31), QString());
            });
            closed.isError()) {
            logFailure(logMaintenance(), "closing the year after its package", closed);
            // The year fills %1 first; the folder and the description then go in together, so a
            // "%3" in a folder's name is not taken for a place to fill.
            m_services.prompts->message(
                tr("The year-end package of %1 is in %2, but the books could not be closed "
                   "up to the end of the year.\n\n%3")
                    .arg(chosen)
                    .arg(QDir::toNativeSeparators(m_made), closed.description),
                windowTitle(), Prompts::Icon::Warning);
            // The package is whole even though the closing failed, so the window ends here as
            // after success instead of inviting a second package.
            accept();
            return;
        }
        // Recorded in the year by another workstation while the package was
        // written: the package lacks it, and the year is closed now.
        bool same = true;
        // Compared after the closing, when the year's figures are locked and the answer can no
        // longer go out of date. The warning needs both a comparison that worked and a difference
        // found. When the book is not closed here, no comparison is made.
        if (const Result compared
            = YearEndPackage::agrees(m_services.databasePath(), m_made, chosen, same);
            !compared.isError() && !same) {
            m_services.prompts->message(
                tr("The year-end package of %1 is in %2, but transactions dated in %1 were "
                   "recorded elsewhere while it was written, and it does not hold them. The books "
                   "are closed up to the end of the year now: make the package again, into "
                   "another folder, to have them all.")
                    .arg(chosen)
                    .arg(QDir::toNativeSeparators(m_made)),
                windowTitle(), Prompts::Icon::Warning);
            accept();
            return;
        }
    }
    m_services.prompts->message(tr("The year-end package of %1 is in %2.")
                                    .arg(chosen)
                                    .arg(QDir::toNativeSeparators(m_made)),
        windowTitle());
    accept();
}
