// SPDX-License-Identifier: GPL-3.0-or-later
#include "ServerLogin.h"

#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Services.h"
#include "data/Book.h"
#include "data/BookLocation.h"
#include "data/Database.h"

#include <QCoreApplication>

namespace {

// The context of this file's texts for the translators.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ServerLogin)
};

constexpr int passwordTries = 3;

} // namespace

// An empty answer gives the refusal back as it is, so the caller sees why the book did not open.
Result ServerLogin::open(const QString& location, Prompts& prompts, int tries)
{
    const std::optional<ServerBook> book = BookLocation::server(location);
    // With tries at 3 there are at most three questions and four checks: one check before any
    // question and one after each answer. At tried == 3 the refusal is returned.
    for (int tried = 0;; ++tried) {
        const Result failure = Book(location).check();
        if (!failure.isError())
            return failure;
        // A failure other than a refused login returns at once, since a new password would not
        // help it.
        if (failure.number != Result::LoginRefused || tried == tries)
            return failure;
        const QString password = prompts.askSecret(
            Texts::tr("The password of %1 for the book %2:")
                .arg(book ? book->user : QString(), BookLocation::describe(location)));
        if (password.isEmpty())
            return failure;
        // Stored before the loop turns, because the next check is given only the location.
        BookLocation::rememberPassword(location, password);
    }
}

bool ServerLogin::ready(Services& services)
{
    if (services.serverBook.isEmpty())
        return true;
    const Result failure = open(services.serverBook, *services.prompts, passwordTries);
    if (!failure.isError())
        return true;
    logFailure(logMaintenance(), "opening the server book at start-up", failure);
    if (!services.prompts->askYesNo(
            Texts::tr("%1\n\nWork on the book file of this computer this time instead?")
                .arg(failure.description)))
        return false;
    // Emptied so that a later call of ready finds no server book and asks nothing.
    services.serverBook.clear();
    return true;
}
