// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBoxPrompts.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// None, like a value outside the enum, leaves the switch and ends at NoIcon.
QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Critical:
        return QMessageBox::Critical;
    case Prompts::Icon::Warning:
        return QMessageBox::Warning;
    case Prompts::Icon::Information:
        return QMessageBox::Information;
    case Prompts::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MessageBoxPrompts::message(const QString& text, const QString& title, Icon icon)
{
    // activeWindow() is null while no window of the application has the focus; the box then simply
    // has no parent.
    QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool MessageBoxPrompts::askYesNo(const QString& text, const QString& title, Answer byDefault)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No,
        QApplication::activeWindow());
    box.setDefaultButton(byDefault == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    // exec() waits for the answer. With just these two buttons Qt takes No for Escape and for
    // closing the box, so only Yes itself gives true.
    return box.exec() == QMessageBox::Yes;
}

QString MessageBoxPrompts::askSecret(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(
        QApplication::activeWindow(), title, prompt, QLineEdit::Password, QString(), &ok);
    // Cancel and OK on an empty field both give an empty text, so a caller cannot tell them apart.
    return ok ? answer : QString();
}

QString MessageBoxPrompts::askText(const QString& prompt, const QString& title)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(
        QApplication::activeWindow(), title, prompt, QLineEdit::Normal, QString(), &ok);
    // As in askSecret, ok only tells Cancel from OK here; the caller sees an empty text for both.
    return ok ? answer : QString();
}
