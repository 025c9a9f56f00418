// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmAbout.h"

#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"
#include "data/Book.h"
#include "data/BookLocation.h"
#include "data/Database.h"
#include "data/OptionsRecord.h"
#include "data/OptionsStore.h"
#include "options/ContactLinks.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Shows the About window and edits the stored options in it. The constructor builds the controls
// and then ticks them from the options record. From then on a click on the tax mode or on the
// check box is stored at once, each through a Book made for that call, while the period buttons
// are read only when the window closes. Closing writes the period, reads the record back and sends
// it to whoever opened the window. Database failures go to the log and do not keep the window
// open.
template <typename Widget>
Widget* place(QWidget* parent, const char* name, const QString& text, QRect twips)
{
    // Widget needs a constructor taking a text and a parent. The rectangle is only a carrier for
    // four twips values; Twips::rect turns them into the real geometry.
    auto* widget = new Widget(text, parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(Twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    return widget;
}

// Target and text are escaped separately because both go into markup, where an ampersand or a
// quote would break the link. With external links on, Qt opens the target itself instead of
// emitting linkActivated.
QLabel* link(
    QWidget* parent, const char* name, const QString& target, const QString& text, QRect twips)
{
    auto* label = place<QLabel>(parent, name,
        QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), text.toHtmlEscaped()),
        twips);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    return label;
}

} // namespace

// Each arg() fills the lowest marker still left, so the order of the calls is the order of the
// numbers: 2, 1 and 0 give "Version 2.1.0".
QString frmAbout::versionText()
{
    return tr("Version %1.%2.%3")
        .arg(QUILLMARK_VERSION_MAJOR)
        .arg(QUILLMARK_VERSION_MINOR)
        .arg(QUILLMARK_VERSION_PATCH);
}

frmAbout::frmAbout(Services& services, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("Quillmark"));
    // A fixed dialog border without minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Set before buildControls, which measures a space in this font and gives the same font to the
    // option buttons.
    setFont(timesNewRoman(9.75, false));
    setFixedSize(Twips::size(5790, 5745));
    addHelpKey(this, m_services, QStringLiteral("options.html"));
    buildControls();
    load();
    centreOnScreen(this);
}

void frmAbout::buildControls()
{
    imgLogo = place<QLabel>(this, "imgLogo", QString(), {120, 0, 5565, 1530});
    imgLogo->setPixmap(QPixmap(QStringLiteral(":/quillmark/logo.png")));
    imgLogo->setScaledContents(true);
    lblVersion = place<QLabel>(this, "lblVersion", QString(), {240, 1560, 5205, 225});
    lblVersion->setAlignment(Qt::AlignCenter);

    Label1 = place<QLabel>(this, "Label1", tr("Contact"), {360, 1800, 735, 255});
    hlSupport = link(this, "hlSupport", QStringLiteral("mailto:") + ContactLinks::supportAddress(),
        ContactLinks::supportAddress(), {1080, 1800, 2055, 255});
    Label2 = place<QLabel>(this, "Label2", tr("or visit"), {3120, 1800, 1335, 255});
    hlWeb = link(this, "hlWeb", ContactLinks::website(), ContactLinks::websiteText(),
        {3840, 1800, 1695, 255});
    // "or visit" starts at 3120 and is 1335 wide, so its box reaches 4455, over the start of the
    // link at 3840. The link has to lie on top to get the mouse there.
    hlWeb->raise();
    // Where the address needs more room than its place (Windows' text is a
    // little wider), the words after it move right, never under it.
    hlSupport->resize(
        std::max(hlSupport->width(), hlSupport->sizeHint().width()), hlSupport->height());
    // Pushes a label right only where the text before it needs the room, measured by that text and
    // not by its wider box. With a text at x 80 that is 150 wide and a space of 4, the label
    // starts at 234 or later; one already at 240 stays.
    const int space = fontMetrics().horizontalAdvance(QLatin1Char(' '));
    const auto follow = [space](const QLabel* before, QLabel* label) {
        label->move(
            std::max(label->x(), before->x() + before->sizeHint().width() + space), label->y());
    };
    // This order matters: the web link is measured from where "or visit" ends up after its own
    // move.
    follow(hlSupport, Label2);
    follow(Label2, hlWeb);
    Label3 = place<QLabel>(this, "Label3", ContactLinks::closingWords(), {360, 2040, 5175, 255});

    const QFont frameFont = timesNewRoman(12, true);
    // Radio buttons exclude each other within one parent, so the two frames make two independent
    // choices.
    fmSelect = place<QGroupBox>(this, "fmSelect", tr("Program Selection"), {240, 2520, 2175, 1455});
    fmSelect->setFont(frameFont);
    optWith[0] = place<QRadioButton>(fmSelect, "optWith(0)", tr("With Tax"), {240, 360, 1215, 375});
    optWith[1]
        = place<QRadioButton>(fmSelect, "optWith(1)", tr("Without Tax"), {240, 720, 1455, 375});

    frmType = place<QGroupBox>(this, "frmType", tr("Tax Type"), {3240, 2400, 1815, 1815});
    frmType->setFont(frameFont);
    optMonthly = place<QRadioButton>(frmType, "optMonthly", tr("Monthly"), {120, 360, 1455, 255});
    optQuarterly
        = place<QRadioButton>(frmType, "optQuarterly", tr("Quarterly"), {120, 720, 1455, 255});
    optBi = place<QRadioButton>(frmType, "optBi", tr("Bi-Annually"), {120, 1080, 1575, 255});
    optAnnual = place<QRadioButton>(frmType, "optAnnual", tr("Annually"), {120, 1440, 1455, 255});
    // Children inherit the font of their group box, so without this the options would take the
    // frames' larger title font.
    for (QRadioButton* option :
        {optWith[0], optWith[1], optMonthly, optQuarterly, optBi, optAnnual})
        option->setFont(font());

    // An etched rule across the window: a grey line over a white one.
    for (int i = 0; i < 2; ++i) {
        // The offset is added after the conversion to pixels, so the white line starts exactly one
        // pixel below the grey one at any scale.
        auto* line = new QFrame(this);
        line->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        line->setGeometry(Twips::toPixels(120), Twips::toPixels(4320) + i,
            Twips::toPixels(5790 - 240), i == 0 ? 1 : 2);
        line->setStyleSheet(
            i == 0 ? QStringLiteral("background: #808080") : QStringLiteral("background: white"));
    }

    // Where the books are: beside the program, in the user's data folder,
    // or in a database on a server.
    const std::optional<ServerBook> server = BookLocation::server(m_services.serverBook);
    lblBooks = place<QLabel>(this, "lblBooks",
        server ? tr("Your books are kept in the database %1 on the server %2, port %3, as user %4.")
                     .arg(server->database, server->host)
                     .arg(server->port)
                     .arg(server->user)
               // The folder on a line of its own: a long one is never broken
               // after its drive letter.
               : tr("Your books are kept in:\n%1")
                     .arg(QDir::toNativeSeparators(m_services.booksFolder())),
        {360, 4440, 5175, 600});
    lblBooks->setWordWrap(true);
    lblBooks->setTextInteractionFlags(Qt::TextSelectableByMouse);
    optShow
        = place<QCheckBox>(this, "optShow", tr("Don't show this message."), {360, 5160, 2535, 495});
    cmdOK = place<QPushButton>(this, "cmdOK", tr("OK"), {3960, 5280, 1260, 345});
    cmdOK->setFont(frameFont);
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);

    // clicked comes from the user and not from setChecked, so ticking the buttons in load() writes
    // nothing back. The index passed is the button's place in optWith: 0 with tax, 1 without.
    connect(optWith[0], &QRadioButton::clicked, this, [this] { withClicked(0); });
    connect(optWith[1], &QRadioButton::clicked, this, [this] { withClicked(1); });
    connect(optShow, &QCheckBox::clicked, this, &frmAbout::showClicked);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Needs the controls from buildControls. A failed read is only logged, and the buttons are then
// set from whatever the record holds.
void frmAbout::load()
{
    m_loading = true;
    lblVersion->setText(versionText());

    OptionsRecord options;
    logFailure(logOptions(), "reading the options",
        Book(m_services.databasePath()).use([&options](Database& database) {
            return OptionsRecord::read(database, options);
        }));

    // Yes and No are asked for separately, so a value that is neither leaves both buttons
    // unselected.
    if (OptionsRecord::isNo(options.with))
        optWith[1]->setChecked(true);
    if (OptionsRecord::isYes(options.with))
        optWith[0]->setChecked(true);
    // A Yes in this field means that the window is not to be shown, so it ticks the box directly,
    // and showClicked stores the tick the same way round.
    optShow->setChecked(OptionsRecord::isYes(options.show));
    // Each button takes its field's value, so a field that could not be read
    // selects nothing. Selecting a button clears the others of its frame, so
    // the last Yes wins.
    if (options.monthly.value_or(false))
        optMonthly->setChecked(true);
    if (options.qrtly.value_or(false))
        optQuarterly->setChecked(true);
    if (options.biAnn.value_or(false))
        optBi->setChecked(true);
    // With both monthly and ann set, Monthly was ticked above and is cleared here, leaving
    // Annually.
    if (options.ann.value_or(false))
        optAnnual->setChecked(true);
    // Monthly stands in when no period is set. As done() stores the buttons as they are, closing
    // the window then writes Monthly even if the user touched nothing.
    if (!optMonthly->isChecked() && !optQuarterly->isChecked() && !optBi->isChecked()
        && !optAnnual->isChecked())
        optMonthly->setChecked(true);
    m_loading = false;
}

// Button 0 stores true for with tax, button 1 false. m_loading starts out true, so nothing can be
// stored before load() has finished.
void frmAbout::withClicked(int index)
{
    if (m_loading)
        return;
    // The window goes on whatever happens, as it always has; the reason is logged.
    logFailure(logOptions(), "storing the sales-tax mode",
        OptionsStore::storeWith(Book(m_services.databasePath()), index == 0));
}

void frmAbout::showClicked()
{
    if (m_loading)
        return;
    logFailure(logOptions(), "storing \"Don't show this message.\"",
        OptionsStore::storeShow(Book(m_services.databasePath()), optShow->isChecked()));
}

// QDialog's accept() and reject() both end here, so the period is stored on cancel as well.
void frmAbout::done(int result)
{
    // OK, Enter, Esc and the close box all close the window the same way.
    if (!m_closed) {
        // Set before the work, so that a second call, even one from a slot of optionsStored,
        // neither stores nor emits again. It is not reset: one window object stores its period
        // once.
        m_closed = true;
        OptionsRecord stored;
        logFailure(logOptions(), "storing the sales-tax period",
            Book(m_services.databasePath()).use([&](Database& database) {
                // The record is read back even when storing failed, so that stored reflects the
                // table. Each failure is logged under its own words: the read here, the store
                // through the returned result.
                const Result done = OptionsStore::storePeriod(database,
                    {optMonthly->isChecked(), optQuarterly->isChecked(), optBi->isChecked(),
                        optAnnual->isChecked()});
                logFailure(
                    logOptions(), "reading the options", OptionsRecord::read(database, stored));
                return done;
            }));
        // The main window follows what is stored, not the buttons.
        Q_EMIT optionsStored(stored);
    }
    // Comes last, so directly connected slots of optionsStored have run before the dialog hides
    // and reports that it is finished.
    QDialog::done(result);
}
