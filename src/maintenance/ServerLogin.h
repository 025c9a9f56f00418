// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Result.h"

#include <QString>

class Prompts;
struct Services;

// Before the main window opens on a server book: the server is reached, and
// the password is asked for when the server wants one that libpq does not
// find. When the server book cannot be opened, the user may work on the book
// file of this computer this time instead (services then names the file).
// False when the program cannot go on.
namespace ServerLogin {

bool ready(Services& services);

// Opens the server book at location once, asking for the password as often
// as tries allows while the server refuses the login (an empty answer gives
// up); kept in memory for the run. The last failure, or success.
Result open(const QString& location, Prompts& prompts, int tries);

} // namespace ServerLogin
