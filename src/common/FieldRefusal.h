// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Prompts;
class QLineEdit;

// How a text box refuses what the user typed: the focus back in the box, a
// message, and the text left selected for correction. The text itself is
// never changed.
namespace FieldRefusal {

// "This value must be numeric." as an "ERROR" with the critical icon, while
// the user leaves the box. The message box takes the focus away again, which
// would run the check a second time: showing guards against that.
void notNumeric(QLineEdit* field, Prompts& prompts, bool& showing);

// "Description too long."
void tooLong(QLineEdit* field, Prompts& prompts);

} // namespace FieldRefusal
