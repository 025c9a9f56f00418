// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldRefusal.h"

#include "common/Prompts.h"

#include <QCoreApplication>
#include <QLineEdit>

// Shows the message, then returns the focus and selects the text, so that typing replaces it. In
// the numeric case showing is true from before the first focus change until after the last; the
// caller's check must test it.
void FieldRefusal::notNumeric(QLineEdit* field, Prompts& prompts, bool& showing)
{
    showing = true;
    field->setFocus(Qt::OtherFocusReason);
    field->setCursorPosition(0);
    prompts.message(QCoreApplication::translate("FieldRefusal", "This value must be numeric."),
        QCoreApplication::translate("FieldRefusal", "ERROR"), Prompts::Icon::Critical);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    showing = false;
}

void FieldRefusal::tooLong(QLineEdit* field, Prompts& prompts)
{
    prompts.message(QCoreApplication::translate("FieldRefusal", "Description too long."));
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}
