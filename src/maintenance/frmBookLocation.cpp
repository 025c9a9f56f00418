// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmBookLocation.h"

#include "common/HelpKey.h"
#include "common/ProgramSettings.h"
#include "common/Prompts.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "data/Book.h"
#include "data/BookLocation.h"
#include "data/Database.h"
#include "data/IncomeRows.h"
#include "maintenance/BookCopy.h"
#include "maintenance/ServerLogin.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// libpq's sslmode values, mildest first, with the words a user reads.
const struct {
    // The mode is the data of its item in the encryption list: it goes into the location as it
    // stands and is what findData() looks for when a kept choice is shown, so it must be spelled
    // exactly as libpq spells it. The caption is only marked for translation here; tr() translates
    // it when the list is filled.
    const char* mode;
    const char* caption;
} encryptions[] = {{"disable", QT_TRANSLATE_NOOP("frmBookLocation", "Never")},
    {"prefer", QT_TRANSLATE_NOOP("frmBookLocation", "When the server offers it")},
    {"require", QT_TRANSLATE_NOOP("frmBookLocation", "Always")},
    {"verify-full",
        QT_TRANSLATE_NOOP("frmBookLocation", "Always, with the server's certificate checked")}};

} // namespace

// Builds and connects the window first and fills in the choice from the settings last. Until OK is
// pressed the choice lives in the fields alone; serverLocation() reads it back from them.
frmBookLocation::frmBookLocation(Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmBookLocation"));
    setWindowTitle(tr("Book Location"));
    auto* layout = new QVBoxLayout(this);

    const QString file
        = QDir::toNativeSeparators(services.booksFolder() + QStringLiteral("/Quillmark.mdb"));
    optFile = new QRadioButton(tr("The book &file on this computer: %1").arg(file), this);
    optFile->setObjectName(QStringLiteral("optFile"));
    optServer = new QRadioButton(
        tr("A book on a &PostgreSQL server, shared by several workstations:"), this);
    optServer->setObjectName(QStringLiteral("optServer"));
    layout->addWidget(optFile);
    layout->addWidget(optServer);

    auto* fields = new QFormLayout;
    // Adds one labelled row. The caption without its mnemonic and colon becomes the name a screen
    // reader speaks: "&Server:" gives "Server".
    const auto field = [&](QWidget* widget, const char* name, const QString& caption) {
        widget->setObjectName(QLatin1String(name));
        fields->addRow(caption, widget);
        widget->setAccessibleName(
            QString(caption).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    };
    txtHost = new QLineEdit(this);
    field(txtHost, "txtHost", tr("&Server:"));
    spnPort = new QSpinBox(this);
    spnPort->setRange(1, 65535);
    // 5432 is PostgreSQL's usual port; a kept server book puts its own port in its place below.
    spnPort->setValue(5432);
    field(spnPort, "spnPort", tr("P&ort:"));
    txtDatabase = new QLineEdit(this);
    field(txtDatabase, "txtDatabase", tr("&Database:"));
    txtUser = new QLineEdit(this);
    field(txtUser, "txtUser", tr("&User:"));
    cboEncryption = new QComboBox(this);
    for (const auto& [mode, caption] : encryptions)
        cboEncryption->addItem(tr(caption), QLatin1String(mode));
    // Index 1 is "prefer", so reordering the encryptions table changes what a new server book
    // starts with.
    cboEncryption->setCurrentIndex(1);
    field(cboEncryption, "cboEncryption", tr("&Encryption:"));
    layout->addLayout(fields);

    auto* note = new QLabel(tr("Quillmark never keeps the password: it is read from the "
                               "user's .pgpass file or PGPASSWORD, or asked for when Quillmark "
                               "starts. The book on this computer stays as it is."),
        this);
    note->setObjectName(QStringLiteral("lblPassword"));
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    cmdOK = buttons->button(QDialogButtonBox::Ok);
    // A button with the action role sets off neither accepted nor rejected, so a test leaves the
    // window open.
    cmdTest = buttons->addButton(tr("&Test Connection"), QDialogButtonBox::ActionRole);
    cmdTest->setObjectName(QStringLiteral("cmdTest"));
    layout->addWidget(buttons);
    // OK leads to keep() and not straight to accept(): the window closes only once the new place
    // has been reached and stored.
    connect(buttons, &QDialogButtonBox::accepted, this, &frmBookLocation::keep);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(cmdTest, &QPushButton::clicked, this, &frmBookLocation::test);
    connect(optServer, &QRadioButton::toggled, this, &frmBookLocation::showChoice);
    addHelpKey(this, services, QStringLiteral("server.html"));

    // The choice kept, shown again.
    const QString kept = ProgramSettings::serverBook(services.booksFolder());
    // A kept text that does not describe a server book, such as the empty one that stands for the
    // file, gives no value here and selects the file.
    if (const std::optional<ServerBook> book = BookLocation::server(kept)) {
        optServer->setChecked(true);
        txtHost->setText(book->host);
        spnPort->setValue(book->port);
        txtDatabase->setText(book->database);
        txtUser->setText(book->user);
        cboEncryption->setCurrentIndex(qMax(0, cboEncryption->findData(book->tlsMode)));
    } else {
        optFile->setChecked(true);
    }
    // Needed for the file: optServer starts unchecked, so checking optFile does not toggle it, no
    // signal comes, and the server fields would stay enabled.
    showChoice();
}

// Enables the server fields and the test only while the server is chosen. What was typed stays in
// the disabled fields, so switching to the file and back loses nothing.
void frmBookLocation::showChoice()
{
    // The casts give the list one element type; the pointers are of different classes, and the
    // loop could not deduce a common one.
    for (QWidget* widget : {static_cast<QWidget*>(txtHost), static_cast<QWidget*>(spnPort),
             static_cast<QWidget*>(txtDatabase), static_cast<QWidget*>(txtUser),
             static_cast<QWidget*>(cboEncryption), static_cast<QWidget*>(cmdTest)})
        widget->setEnabled(optServer->isChecked());
}

// Puts the trimmed fields together into one location and gives it back only if reading it yields
// the same five values. An empty result means the fields are incomplete or unusable, which reach()
// reports to the user.
QString frmBookLocation::serverLocation() const
{
    const ServerBook book{txtHost->text().trimmed(), spnPort->value(),
        txtDatabase->text().trimmed(), txtUser->text().trimmed(),
        cboEncryption->currentData().toString()};
    // Only the three text fields can be empty: the port has a range that starts at 1, and the
    // encryption list has an item selected from the start.
    if (book.host.isEmpty() || book.database.isEmpty() || book.user.isEmpty())
        return {};
    const QString location = BookLocation::location(book);
    // What cannot be read back (a stray character) is not a location.
    return BookLocation::server(location) == book ? location : QString();
}

// Tells the user about a failure itself but is silent on success, so test() adds its own message
// and keep() simply goes on.
bool frmBookLocation::reach(const QString& location)
{
    if (location.isEmpty()) {
        m_services.prompts->message(
            tr("Fill in the server, the database and the user of the server book."));
        return false;
    }
    // One password asked for at most: the user is at the window to try again.
    const Result opened = ServerLogin::open(location, *m_services.prompts, 1);
    if (opened.isError()) {
        m_services.prompts->message(opened.description, windowTitle(), Prompts::Icon::Warning);
        return false;
    }
    return true;
}

// Tries the book as the fields describe it now. Neither the settings nor m_services.serverBook is
// changed, so the program goes on with the book it had.
void frmBookLocation::test()
{
    const QString location = serverLocation();
    if (reach(location))
        m_services.prompts->message(
            tr("The book %1 can be opened.").arg(BookLocation::describe(location)), windowTitle());
}

namespace {

// Counts the income rows of a book, in a file or on a server. The result is 0 for an empty book
// and also for one that cannot be read; callers cannot tell the two apart.
int transactions(const QString& book)
{
    int counted = 0;
    const Result read = Book(book).read(
        [&counted](Database& database) { return IncomeRows::count(database, counted); });
    return read.isError() ? 0 : counted;
}

} // namespace

// True means that keep() may go on to switch books, not that something was copied: it is also the
// answer for a source without transactions, a server book that already has some, and a No from the
// user. Only a failed copy gives false.
bool frmBookLocation::moveBook(const QString& from, const QString& to)
{
    const int moving = transactions(from);
    if (moving == 0)
        return true;
    QString question;
    if (BookLocation::isServer(to)) {
        // A server book others may be using already is never written over.
        if (transactions(to) > 0)
            return true;
        question = tr("The book on the server is empty. Copy the book of this computer "
                      "(transactions: %n) into it?",
            nullptr, moving);
    } else if (const int kept = transactions(to); kept > 0) {
        // The file was left behind when the book went to the server: it may
        // be long out of date.
        const QDateTime changed = QFileInfo(to).lastModified();
        // One call to tr() can choose the plural form for one number only. Here that is the count
        // in the file, through %Ln; the server's count is formatted separately as %2. With 120 in
        // the file and 340 on the server it reads "holds 120 transactions" and "(transactions:
        // 340)".
        question = tr("The book file of this computer was last changed on %1 and holds "
                      "%Ln transactions. Replace it with the book on the server "
                      "(transactions: %2)? The file as it is now is kept in its safety "
                      "folder first. No keeps the file as it is.",
            nullptr, kept)
                       .arg(m_services.regional->shortDate(changed.date()) + QLatin1Char(' ')
                               + m_services.regional->locale().toString(
                                   changed.time(), QLocale::ShortFormat),
                           m_services.regional->locale().toString(moving));
    } else {
        question = tr("Copy the book on the server (transactions: %n) into the book file of this "
                      "computer? The file as it is now is kept in its safety folder first.",
            nullptr, moving);
    }
    // No leaves out the copy alone; the place of the book still changes.
    if (!m_services.prompts->askYesNo(question, windowTitle()))
        return true;
    // The same path as a backup and a restore: a book file in between.
    Result moved = Result::success();
    if (BookLocation::isServer(to)) {
        moved = BookCopy::restore(from, to, ChangeTrail::Road::Move);
    } else {
        // The server book is backed up to a file in a temporary folder and restored from there.
        // The restore runs only if the backup worked, so a failed backup does not reach the file
        // in use. The folder is deleted at the end of this block, after the restore has read from
        // it.
        const QTemporaryDir work;
        const QString copy = work.filePath(QStringLiteral("Quillmark.mdb"));
        moved = BookCopy::backup(from, copy);
        if (!moved.isError())
            moved = BookCopy::restore(copy, to, ChangeTrail::Road::Move);
    }
    // One check serves both steps, since moved holds the error of whichever failed. The false
    // result stops keep() before it stores the new place.
    if (moved.isError()) {
        m_services.prompts->message(tr("The book was not copied.\n\n%1").arg(moved.description),
            windowTitle(), Prompts::Icon::Warning);
        return false;
    }
    return true;
}

// Reaches the new book, offers the copy, stores the choice and only then switches the running
// program. A failure at any of the first three steps returns with the window open and the old book
// still in use.
void frmBookLocation::keep()
{
    const QString file = m_services.booksFolder() + QStringLiteral("/Quillmark.mdb");
    const QString kept = ProgramSettings::serverBook(m_services.booksFolder());
    // An empty location stands for the file on this computer, here as in the settings and in
    // m_services.serverBook.
    const QString location = optServer->isChecked() ? serverLocation() : QString();
    // Incomplete server fields give an empty location too. reach() refuses it here, before it
    // could be taken for the file.
    if (optServer->isChecked() && !reach(location))
        return;
    // Moving to a server or back offers to take the book along.
    if (location != kept) {
        // With nothing kept and a server chosen, the book goes from the file to the server; with a
        // server kept and the file chosen, the other way.
        const QString from = kept.isEmpty() ? file : kept;
        const QString to = location.isEmpty() ? file : location;
        if ((BookLocation::isServer(from) || BookLocation::isServer(to)) && !moveBook(from, to))
            return;
    }
    // Stored before m_services.serverBook is set, so that after a failure the settings and the
    // running program still name the same book.
    if (const Result stored = ProgramSettings::setServerBook(m_services.booksFolder(), location);
        stored.isError()) {
        m_services.prompts->message(stored.description, windowTitle(), Prompts::Icon::Warning);
        return;
    }
    // From the next operation on, every window reads and writes the new book.
    m_services.serverBook = location;
    m_services.prompts->message(tr("From now on Quillmark keeps the book at %1.")
                                    .arg(location.isEmpty() ? QDir::toNativeSeparators(file)
                                                            : BookLocation::describe(location)),
        windowTitle());
    accept();
}
