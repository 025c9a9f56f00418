#include "ServerLogin.h"

#include "common/Logging.h"
#include "common/Prompts.h"
#include "common/Services.h"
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

bool ServerLogin::ready(Services& services)
{
    const QString location = services.serverBook;
    if (location.isEmpty())
        return true;
    const std::optional<ServerBook> book = BookLocation::server(location);
    Result failure = Result::success();
    for (int tried = 0; tried <= passwordTries; ++tried) {
        Database database;
        if (database.open(location))
            return true;
        failure = database.lastError();
        if (failure.number != Result::LoginRefused || tried == passwordTries)
            break;
        const QString password = services.prompts->askSecret(
            Texts::tr("The password of %1 for the book %2:")
                .arg(book ? book->user : QString(), BookLocation::describe(location)));
        if (password.isEmpty())
            break;
        BookLocation::rememberPassword(location, password);
    }
    logFailure(logMaintenance(), "opening the server book at start-up", failure);
    if (!services.prompts->askYesNo(
            Texts::tr("%1\n\nWork on the book file of this computer this time instead?")
                .arg(failure.description)))
        return false;
    services.serverBook.clear();
    return true;
}
