// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridFilterBar.h"

#include "common/CaptionName.h"
#include "common/Regional.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

// Lays out a row of search, date and amount fields with a clear button, and turns what is typed
// into the model's filter. Typing starts a short pause; its end, the Enter key or the clear button
// leads to apply(). That has read() parse the fields together, reports the first one that cannot
// be read, and hands the model a filter only when all of them read and the result differs from the
// one in force.
GridFilterBar::GridFilterBar(
    GridModel& model, const Regional& regional, QDate today, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_regional(regional)
    , m_today(today)
{
    setObjectName(QStringLiteral("filterBar"));
    // Must exist before the first addField(), which adds to the widget's layout().
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 2);
    const QString aDate = m_regional.shortDate(today);
    txtFind = addField(tr("&Find:"), QStringLiteral("txtFind"), 150);
    txtFind->setPlaceholderText(tr("description or category"));
    txtFrom = addField(tr("Dates f&rom:"), QStringLiteral("txtFrom"), 80);
    txtTo = addField(tr("t&o:"), QStringLiteral("txtTo"), 80);
    // The widest date of the region shows whole beside the clear button.
    const int dateWidth
        = fontMetrics().horizontalAdvance(m_regional.shortDate(QDate(2026, 12, 28))) + 40;
    // 80 is the least width: a date 70 wide gives a field of 110, one 30 wide still gets 80.
    for (QLineEdit* field : {txtFrom, txtTo}) {
        field->setPlaceholderText(aDate);
        field->setFixedWidth(std::max(80, dateWidth));
    }
    txtLeast = addField(tr("&Amounts from:"), QStringLiteral("txtLeast"), 65);
    txtMost = addField(tr("to:"), QStringLiteral("txtMost"), 65);
    // An amount range finds incomes and expenses alike.
    for (QLineEdit* amount : {txtLeast, txtMost})
        amount->setToolTip(tr("The size of the amount: 10 to 20 finds an income of 12.50 "
                              "and an expense of 12.50."));
    cmdClear = new QPushButton(tr("C&lear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    // In a dialog, Enter typed in a field could otherwise press this button and empty the filter.
    cmdClear->setAutoDefault(false);
    layout->addWidget(cmdClear);
    layout->addStretch();
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        // clear() does not emit textEdited, so no pause starts and the filter is applied once,
        // below, after every field is empty.
        for (QLineEdit* field : findChildren<QLineEdit*>())
            field->clear();
        apply();
    });

    // Ctrl+F finds, wherever the focus is in the window.
    auto* find = new QShortcut(QKeySequence::Find, parent);
    connect(find, &QShortcut::activated, this, [this] {
        txtFind->setFocus(Qt::ShortcutFocusReason);
        txtFind->selectAll();
    });

    // Each edit restarts the pause: keys at 0, 100 and 200 ms lead to one apply() at about 500 ms.
    m_pause.setSingleShot(true);
    m_pause.setInterval(300);
    connect(&m_pause, &QTimer::timeout, this, &GridFilterBar::apply);
    // findChildren() sees only fields that already exist, so this loop has to follow the last
    // addField().
    for (QLineEdit* field : findChildren<QLineEdit*>()) {
        connect(field, &QLineEdit::textEdited, &m_pause, qOverload<>(&QTimer::start));
        connect(field, &QLineEdit::returnPressed, this, &GridFilterBar::apply);
    }
}

// Fields stand from left to right in the order of the calls.
QLineEdit* GridFilterBar::addField(const QString& caption, const QString& name, int width)
{
    auto* label = new QLabel(caption, this);
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setFixedWidth(width);
    field->setClearButtonEnabled(true);
    layout()->addWidget(label);
    layout()->addWidget(field);
    nameAfterCaption(field, label);
    return field;
}

std::optional<GridModel::Filter> GridFilterBar::read(QString& problem) const
{
    GridModel::Filter filter;
    filter.text = txtFind->text().trimmed();
    // A blank field succeeds and leaves its limit unset; only text that cannot be read as a date
    // fails.
    const auto date = [&](QLineEdit* field, std::optional<QDate>& into) {
        if (field->text().trimmed().isEmpty())
            return true;
        const QDate read = m_regional.readDate(field->text(), m_today.year());
        if (!read.isValid()) {
            problem = tr("\"%1\" is not a date; type it as %2.")
                          .arg(field->text(), m_regional.shortDate(m_today));
            return false;
        }
        into = read;
        return true;
    };
    const auto amount = [&](QLineEdit* field, std::optional<double>& into) {
        if (field->text().trimmed().isEmpty())
            return true;
        into = m_regional.toFigure(field->text());
        if (!into)
            problem = tr("\"%1\" is not an amount; type it as %2.")
                          .arg(field->text(), m_regional.locale().toString(12.5, 'f', 2));
        return into.has_value();
    };
    // Stops at the first field that fails, so problem names that one alone, and a half-read filter
    // is never returned.
    if (!date(txtFrom, filter.from) || !date(txtTo, filter.to) || !amount(txtLeast, filter.least)
        || !amount(txtMost, filter.most))
        return std::nullopt;
    return filter;
}

void GridFilterBar::apply()
{
    // Enter or the clear button may come during the pause; without this the timer would apply the
    // same text again.
    m_pause.stop();
    QString wrong;
    const std::optional<GridModel::Filter> filter = read(wrong);
    // Sent on each run, with an empty text when all fields read, so a listener can take an earlier
    // message down.
    Q_EMIT problem(wrong);
    // While a field cannot be read, the model keeps its last filter.
    if (filter && *filter != m_model.filter())
        m_model.setFilter(*filter);
}
