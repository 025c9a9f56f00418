#pragma once

struct Services;

// Before the main window opens on a server book: the server is reached, and
// the password is asked for when the server wants one that libpq does not
// find. When the server book cannot be opened, the user may work on the book
// file of this computer this time instead (services then names the file).
// False when the program cannot go on.
namespace ServerLogin {

bool ready(Services& services);

} // namespace ServerLogin
