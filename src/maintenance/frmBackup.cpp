// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmBackup.h"

#include "common/CaptionName.h"
#include "common/FileDialogs.h"
#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"
#include "maintenance/BookCopy.h"
#include "maintenance/Drives.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

// Copies the book in use to Quillmark.mdb in a chosen folder, or puts a chosen copy in the book's
// place, with the direction settled when the window is built. A change of the path text, typed or
// browsed, refits the window and, for a restore, refills the list of copies. The button leads to
// copy(), which takes its target or source from copyPath(). A backup first makes sure of the
// folder, while a restore first goes through the questions of restoreAsked(), whose answer is also
// the reason handed on to the restore. The folder is remembered, and the window accepted, only
// after success.
frmBackup::frmBackup(Services& services, Direction direction, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_direction(direction)
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowIcon(QIcon(QStringLiteral(":/quillmark/icon.png")));
    setFont(timesNewRoman(11.25, false));
    setFixedSize(Twips::size(5820, 3810));

    const bool restore = direction == Direction::Restore;
    setWindowTitle(restore ? tr("Restore") : tr("Backup"));
    lblBackup = new QLabel(
        restore ? tr("Select Drive to restore from") : tr("Select Drive to backup to"), this);
    lblBackup->setObjectName(QStringLiteral("lblBackup"));
    lblBackup->setGeometry(Twips::rect(480, 840, 2775, 255));
    cboDrives = new QComboBox(this);
    cboDrives->setObjectName(QStringLiteral("cboDrives"));
    cboDrives->setEditable(true);
    cboDrives->setGeometry(Twips::rect(3480, 720, 1215, 375));
    cboDrives->addItems(Drives::list());
    // Filling an empty box makes its first entry current, so both the index and the text are
    // cleared again. The user has to choose: copy() refuses an empty text.
    cboDrives->setCurrentIndex(-1);
    cboDrives->setEditText(QString());
    nameAfterCaption(cboDrives, lblBackup);
    cmdBackup = new QPushButton(restore ? tr("Restore") : tr("Backup"), this);
    cmdBackup->setObjectName(QStringLiteral("cmdBackup"));
    cmdBackup->setGeometry(Twips::rect(2280, 1560, 1215, 495));
    widenToCaption(cmdBackup);
    connect(cmdBackup, &QPushButton::clicked, this, &frmBackup::copy);
    // A typed path may be longer than the box: the list shows it whole.
    cboDrives->view()->setMinimumWidth(Twips::toPixels(2400));
    cmdBrowse = new QPushButton(tr("Browse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setGeometry(Twips::rect(4755, 720, 975, 375));
    // Enter in a dialog can press an auto-default button; Browse is taken out of that, so that
    // Enter does not open the folder chooser instead of starting the copy.
    cmdBrowse->setAutoDefault(false);
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        const QString chosen = FileDialogs::folder(m_services, folderKind(), this, windowTitle(),
            Drives::expandHome(cboDrives->currentText()));
        if (!chosen.isEmpty())
            cboDrives->setEditText(QDir::toNativeSeparators(chosen));
    });
    connect(cboDrives, &QComboBox::editTextChanged, this, &frmBackup::fitPath);
    if (restore) {
        // The safety copies kept before destructive commands are a place too.
        cboDrives->addItem(
            QDir::toNativeSeparators(BookCopy::safetyFolder(m_services.databasePath())));
        setFixedSize(Twips::size(5820, 4620));
        lstCopies = new QListWidget(this);
        lstCopies->setObjectName(QStringLiteral("lstCopies"));
        lstCopies->setAccessibleName(tr("Copies in the folder"));
        lstCopies->setGeometry(Twips::rect(240, 2280, 5340, 2160));
        // Connected for a restore only, so listCopies() does not run for a backup, where lstCopies
        // stays null.
        connect(cboDrives, &QComboBox::currentTextChanged, this, &frmBackup::listCopies);
    }
    addHelpKey(this, m_services, QStringLiteral("backup.html"));
    centreOnScreen(this);
}

// Rebuilds the list at each change of the path text, so a half-typed folder is looked up as well.
// Clearing also drops the current row, so a copy picked in the former folder cannot stay chosen.
// Each row carries its full path as user data, which copyPath() reads back; the visible text is
// for the reader alone.
void frmBackup::listCopies()
{
    lstCopies->clear();
    for (const BookCopy::FoundCopy& copy :
        BookCopy::copiesIn(Drives::expandHome(cboDrives->currentText()))) {
        // A negative count marks a file that is no book. It is listed all the same, with words in
        // place of the number.
        QString count = copy.transactions < 0 ? tr("not a Quillmark book")
                                              : tr("%Ln transactions", nullptr, copy.transactions);
        // A restored book keeps its own closing date.
        if (copy.closedThrough)
            count
                += tr(", closed up to %1").arg(m_services.regional->shortDate(*copy.closedThrough));
        // The three-argument arg() fills its places in one pass, so a file name that itself
        // contains "%2" is shown as it is.
        auto* item
            = new QListWidgetItem(QStringLiteral("%1   %2, %3")
                                      .arg(QFileInfo(copy.path).fileName(),
                                          m_services.regional->shortDateTime(copy.written), count),
                lstCopies);
        item->setData(Qt::UserRole, copy.path);
        item->setToolTip(item->text());
    }
    // Quillmark.mdb, when there, is first: the default, as it always was.
    lstCopies->setCurrentRow(lstCopies->count() > 0 ? 0 : -1);
}

LastFolders::Kind frmBackup::folderKind() const
{
    return m_direction == Direction::Backup ? LastFolders::Kind::Backup
                                            : LastFolders::Kind::Restore;
}

// Starts from the design widths at each change, so the window shrinks back when the text gets
// shorter. In twips, a path that needs 6000, the extra 600 included, gives 3480 + 6000 + 975 + 2 *
// 90 = 10635 for the window. On a screen 9000 wide the window stops at 9000 and the box gets the
// rest, 9000 - 3480 - 975 - 180 = 4365.
void frmBackup::fitPath()
{
    // The box grows with a long path, and the window with it, as far as the
    // screen allows: the whole path shows.
    const int needed = cboDrives->fontMetrics().horizontalAdvance(cboDrives->currentText())
        + Twips::toPixels(600);
    const int width = std::max(Twips::toPixels(1215), needed);
    // This comes to 90 twips and is used twice: right of the button, and as the gap between the
    // box and the button.
    const int right = Twips::toPixels(5820 - 4755 - 975); // the margin right of Browse
    int windowWidth
        = std::max(Twips::toPixels(5820), cboDrives->x() + width + cmdBrowse->width() + 2 * right);
    if (const QScreen* screen = this->screen())
        windowWidth = std::min(windowWidth, screen->availableGeometry().width());
    cboDrives->resize(
        std::min(width, windowWidth - cboDrives->x() - cmdBrowse->width() - 2 * right),
        cboDrives->height());
    cmdBrowse->move(cboDrives->geometry().right() + right, cmdBrowse->y());
    // The present height is kept, because it differs by direction: a restore is taller by its
    // list.
    setFixedSize(windowWidth, height());
}

// A current row in the list wins over the typed folder. A backup has no list, and a folder without
// copies has no current row; both fall back to Quillmark.mdb in the folder, which a restore may
// then not find.
QString frmBackup::copyPath() const
{
    if (lstCopies && lstCopies->currentItem())
        return lstCopies->currentItem()->data(Qt::UserRole).toString();
    return QDir(Drives::expandHome(cboDrives->currentText()))
        .filePath(QStringLiteral("Quillmark.mdb"));
}

// The time and the newest date are left out when the book has none, but the count is put in
// unchecked. A caller must turn away a negative count first, as restoreAsked() does.
QString frmBackup::described(const BookCopy::FoundCopy& book) const
{
    QStringList parts;
    if (book.written.isValid())
        parts << tr("written %1").arg(m_services.regional->shortDateTime(book.written));
    parts << tr("%Ln transactions", nullptr, book.transactions);
    if (book.newest)
        parts << tr("the newest dated %1").arg(m_services.regional->shortDate(*book.newest));
    return parts.join(QStringLiteral(", "));
}

// tr() puts in the number and picks the plural form first; arg() then fills %1 with the time the
// book was made, turned to local time.
QString frmBackup::identified(const BookCopy::FoundCopy& book) const
{
    const QString made = book.made.isValid()
        ? tr("made %1").arg(m_services.regional->shortDateTime(book.made.toLocalTime()))
        : tr("made by an earlier version of Quillmark");
    return tr("%1, %Ln transactions", nullptr, book.transactions).arg(made);
}

std::optional<QString> frmBackup::restoreAsked(const QString& copy) const
{
    // Both books are described anew here, so the questions do not rest on what the list showed
    // earlier.
    const BookCopy::FoundCopy restored = BookCopy::describe(copy);
    if (restored.transactions < 0)
        return QString();
    const BookCopy::FoundCopy inUse = BookCopy::describe(m_services.databasePath());
    const QString replaced = inUse.transactions < 0 ? tr("it cannot be read") : described(inUse);
    // Enter answers No: a slip of the key replaces nothing.
    if (!m_services.prompts->askYesNo(
            tr("Replace the book in use with this copy?\n\nThe copy: %1.\nThe book in use: %2.\n\n"
               "The book in use is kept as a safety copy first.")
                .arg(described(restored), replaced),
            windowTitle(), Prompts::Answer::No))
        return std::nullopt;
    // Without a readable book in use there is no id and no closing date to compare, so the first
    // question is the only one. Further down, the ids are compared only when both are known; a
    // book without one raises no question.
    if (inUse.transactions < 0)
        return QString(); // a damaged book, the reason for many a restore
    // A copy of another shop's book, or of another book of this one's.
    if (!restored.bookId.isEmpty() && !inUse.bookId.isEmpty() && restored.bookId != inUse.bookId
        && !m_services.prompts->askYesNo(
            tr("The copy is not a copy of the book in use: it is a copy of another book.\n\n"
               "The copy's book: %1.\nThe book in use: %2.\n\nReplace the book in use with "
               "the other book all the same?")
                .arg(identified(restored), identified(inUse)),
            windowTitle(), Prompts::Answer::No)) {
        m_services.prompts->message(tr("Nothing was restored."), windowTitle());
        return std::nullopt;
    }
    // Asks only when the closing date would move back or vanish. With the book in use closed up to
    // 31 December 2023, a copy closed up to 30 September 2023, or not closed at all, needs a
    // reason; one closed up to 31 December 2023 or later does not.
    if (inUse.closedThrough
        && (!restored.closedThrough || *restored.closedThrough < *inUse.closedThrough))
        return reopeningAsked(restored, *inUse.closedThrough);
    return QString();
}

std::optional<QString> frmBackup::reopeningAsked(
    const BookCopy::FoundCopy& restored, const QDate& closed) const
{
    const Regional& regional = *m_services.regional;
    // The reopened period begins the day after the copy's closing date: a copy closed up to 30
    // September 2023 reopens from 1 October 2023.
    const QString told = restored.closedThrough
        ? tr("The copy is closed up to %1; the book in use is closed up to %2. Restoring the "
             "copy reopens the period from %3 to %2.")
              .arg(regional.shortDate(*restored.closedThrough), regional.shortDate(closed),
                  regional.shortDate(restored.closedThrough->addDays(1)))
        : tr("The copy has no closing date; the book in use is closed up to %1. Restoring the "
             "copy reopens every period up to %1.")
              .arg(regional.shortDate(closed));
    const QString reason = m_services.prompts
                               ->askText(told + QStringLiteral("\n\n")
                                       + tr("Why is it reopened? The reason is kept in the change "
                                            "history."),
                                   windowTitle())
                               .trimmed();
    // The text is trimmed before this test, so a reason of blanks alone counts as none.
    if (reason.isEmpty()) {
        m_services.prompts->message(
            tr("A closed period is reopened only with a reason. Nothing was restored."),
            windowTitle());
        return std::nullopt;
    }
    if (!m_services.prompts->askYesNo(
            tr("Reopen the period and restore the copy? Transactions dated up to %1 that the "
               "copy leaves open can then be recorded, changed and deleted again.")
                .arg(regional.shortDate(closed)),
            windowTitle(), Prompts::Answer::No))
        return std::nullopt;
    return reason;
}

// A return before accept() leaves the window open with the path as it was, so the user can correct
// it and try again.
void frmBackup::copy()
{
    if (cboDrives->currentText().isEmpty()) {
        m_services.prompts->message(tr("Please select a valid drive."));
        cboDrives->setFocus();
        return;
    }
    const QString folder = Drives::expandHome(cboDrives->currentText());
    if (m_direction == Direction::Backup) {
        // The folder is settled before the copy is made, because copyPath() names a file inside
        // it.
        if (!FileDialogs::folderMade(m_services, folder,
                tr("The folder %1 does not exist.  Make it and back up into it?"),
                Prompts::programTitle(), tr("Backup unsuccessfull! Please try again.")))
            return;
        if (const Result copied = BookCopy::backup(m_services.databasePath(), copyPath());
            copied.isError()) {
            logFailure(logMaintenance(), "the backup", copied);
            m_services.prompts->message(
                tr("Backup unsuccessfull! Please try again.\n\n%1").arg(copied.description));
            return;
        }
        LastFolders::remember(m_services.booksFolder(), folderKind(), folder, true);
        m_services.prompts->message(tr("Backup completed successfully."));
        accept();
        return;
    }
    // The test is true for nullopt alone. An empty reason is still a yes and goes on to the
    // restore.
    const std::optional<QString> reason = restoreAsked(copyPath());
    if (!reason)
        return;
    // Only a healthy Quillmark database replaces the program's own.
    if (const Result copied = BookCopy::restore(
            copyPath(), m_services.databasePath(), ChangeTrail::Road::Restore, *reason);
        copied.isError()) {
        logFailure(logMaintenance(), "the restore", copied);
        m_services.prompts->message(
            tr("Restore unsuccessfull! Please try again.\n\n%1").arg(copied.description));
        return;
    }
    // The path is worked out again here, as it was for the questions and for the restore. Nothing
    // in between may refill the list or change the text, or these steps would speak of different
    // files.
    LastFolders::remember(
        m_services.booksFolder(), folderKind(), QFileInfo(copyPath()).absolutePath(), true);
    m_services.prompts->message(
        tr("Restore completed successfully.  Please exit the program to use restored data."));
    accept();
}
