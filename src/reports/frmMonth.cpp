// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMonth.h"

#include "common/Clock.h"
#include "common/HelpKey.h"
#include "common/Logging.h"
#include "common/Services.h"
#include "common/Twips.h"
#include "common/WindowPlacement.h"
#include "common/YearAnswer.h"
#include "data/Book.h"
#include "data/Database.h"
#include "data/OptionsRecord.h"
#include "reports/ReportComponent.h"
#include "reports/SalesTaxPeriod.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds the dialog that chooses a year and a part of it, and runs the sales-tax report for that
// span. The constructor lays out three overlapping frames, hides them, then shows those the stored
// options ask for and sets the matching flags. Display later turns the flags and the checked
// buttons into a first and last month. The month buttons work through RetVal, which their toggled
// handler keeps current, while the quarters and halves are read from their buttons when Display is
// pressed.
template <typename Widget>
Widget* place(QWidget* parent, const QString& name, const QString& text, int left, int top,
    int width, int height)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(name);
    // The branch is chosen at compile time, because QGroupBox has a title and no setText, and
    // QComboBox has neither; for a combo box the text argument is ignored.
    if constexpr (std::is_same_v<Widget, QGroupBox>)
        widget->setTitle(text);
    else if constexpr (!std::is_same_v<Widget, QComboBox>)
        widget->setText(text);
    widget->setGeometry(Twips::rect(left, top, width, height));
    return widget;
}

} // namespace

frmMonth::frmMonth(Services& services, ReportComponent& component, QWidget* parent)
    : QDialog(parent)
    , m_services(services)
    , m_component(component)
{
    setObjectName(QStringLiteral("frmMonth"));
    setWindowTitle(tr("Select Month"));
    setFont(timesNewRoman(11.25, true));
    setFixedSize(Twips::size(4665, 3330));

    cboYr = place<QComboBox>(this, QStringLiteral("cboYr"), {}, 1080, 120, 1455, 375);
    // Editable, so a year outside the two listed ones can be typed; display() therefore has to
    // check the text.
    cboYr->setEditable(true);
    cboYr->setAccessibleName(tr("Year"));
    cmdPrint
        = place<QPushButton>(this, QStringLiteral("cmdPrint"), tr("Display"), 2880, 120, 1455, 375);
    // A button in a QDialog is auto-default unless told otherwise, and Enter in the year box would
    // then press it.
    cmdPrint->setAutoDefault(false);

    Frame1 = place<QGroupBox>(this, QStringLiteral("Frame1"), tr("Month"), 120, 600, 4215, 2655);
    static const char* const months[] = {QT_TR_NOOP("January"), QT_TR_NOOP("February"),
        QT_TR_NOOP("March"), QT_TR_NOOP("April"), QT_TR_NOOP("May"), QT_TR_NOOP("June"),
        QT_TR_NOOP("July"), QT_TR_NOOP("August"), QT_TR_NOOP("September"), QT_TR_NOOP("October"),
        QT_TR_NOOP("November"), QT_TR_NOOP("December")};
    // Two columns of six: August is i = 7, so it stands at left 2160 and top 240 + 360 * 1 = 600.
    for (int i = 0; i < 12; ++i) {
        optMonth[i] = place<QRadioButton>(Frame1, QStringLiteral("optMonth(%1)").arg(i),
            tr(months[i]), i < 6 ? 120 : 2160, 240 + 360 * (i % 6), 1695, 375);
        // The month shown checked is the month of the report, whether it was
        // chosen with the mouse, the arrow keys or Space.
        connect(optMonth[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            // The button being switched off emits toggled as well; without this test it could
            // overwrite the new month with its own.
            if (checked)
                RetVal = QString::number(i + 1);
        });
    }
    frmQrtly = place<QGroupBox>(
        this, QStringLiteral("frmQrtly"), tr("Quarterly"), 1080, 840, 2055, 1935);
    static const char* const quarters[] = {QT_TR_NOOP("1st Quarter"), QT_TR_NOOP("2nd Quarter"),
        QT_TR_NOOP("3rd Quarter"), QT_TR_NOOP("4th Quarter")};
    // The buttons are exclusive among those with the same parent, so a quarter never unchecks a
    // month or a half-year.
    for (int i = 0; i < 4; ++i)
        optQrtrly[i] = place<QRadioButton>(frmQrtly, QStringLiteral("optQrtrly(%1)").arg(i),
            tr(quarters[i]), 240, 360 + 360 * i, 1695, 255);
    frmBi = place<QGroupBox>(
        this, QStringLiteral("frmBi"), tr("Bi-Annually"), 1080, 1200, 2055, 1215);
    optBi[0] = place<QRadioButton>(
        frmBi, QStringLiteral("optBi(0)"), tr("Jan - June"), 240, 360, 1575, 255);
    optBi[1] = place<QRadioButton>(
        frmBi, QStringLiteral("optBi(1)"), tr("July - Dec"), 240, 720, 1575, 255);
    for (QGroupBox* frame : {Frame1, frmQrtly, frmBi})
        frame->hide();

    // Tab order: the months, the year, the quarters, Display, the halves.
    QList<QWidget*> order(optMonth.begin(), optMonth.end());
    order << cboYr;
    order += QList<QWidget*>(optQrtrly.begin(), optQrtrly.end());
    order << cmdPrint << optBi[0] << optBi[1];
    // Each call links one pair, so the chain has to be built from front to back.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // Loading: the two years, then the frames by the stored period.
    const int year = m_services.clock->today().year();
    cboYr->addItem(QString::number(year));
    cboYr->addItem(QString::number(year - 1));
    cboYr->setEditText(QString::number(year));
    OptionsRecord options;
    // The outcome goes to logFailure and the window is built either way; the tests below then work
    // on what options holds at that point.
    logFailure(logReports(), "reading the sales-tax options",
        Book(m_services.databasePath()).use([&options](Database& database) {
            return OptionsRecord::read(database, options);
        }));
    if (OptionsRecord::isYes(options.monthly)) {
        Frame1->show();
        monthly = true;
        RetVal = QStringLiteral("1");
        // The handler connected above runs here too and stores "1" again, so button and RetVal
        // agree from the start.
        optMonth[0]->setChecked(true);
    }
    if (OptionsRecord::isYes(options.qrtly)) {
        frmQrtly->show();
        quarterly = true;
        optQrtrly[0]->setChecked(true);
    }
    if (OptionsRecord::isYes(options.biAnn)) {
        frmBi->show();
        halfYearly = true;
        optBi[0]->setChecked(true);
    }
    if (OptionsRecord::isYes(options.ann))
        yearly = true;

    connect(cmdPrint, &QPushButton::clicked, this, &frmMonth::display);
    addHelpKey(this, m_services, QStringLiteral("report-salestax.html"));
    centreOnScreen(this);
    (monthly ? static_cast<QWidget*>(optMonth[0]) : cboYr)->setFocus();
}

void frmMonth::display()
{
    const std::optional<qint16> year = YearAnswer::read(*m_services.regional, cboYr->currentText());
    if (!year)
        return;
    // The whole year stands unless one of the period flags below narrows it.
    int first = 1;
    int last = 12;
    if (monthly) {
        // One month is both ends of the span, so "7" gives 7 to 7. Text that is no number converts
        // to 0, which the clamp raises to January.
        first = last = std::clamp(RetVal.toInt(), 1, 12);
    } else if (quarterly) {
        for (int i = 0; i < 4; ++i) {
            if (optQrtrly[i]->isChecked()) {
                // Quarter i starts after 3 * i months: the third, i = 2, runs from 7 to 9.
                first = 3 * i + 1;
                last = 3 * i + 3;
            }
        }
    } else if (halfYearly) {
        first = optBi[1]->isChecked() ? 7 : 1;
        last = optBi[1]->isChecked() ? 12 : 6;
    }
    runReport(m_component, m_services.programFile(QStringLiteral("MonthlyIncomeExmpt.rpt")),
        SalesTaxPeriod::formula(*year, first, last));
}
