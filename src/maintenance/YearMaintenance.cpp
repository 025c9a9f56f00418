// SPDX-License-Identifier: GPL-3.0-or-later
#include "YearMaintenance.h"

#include "common/Prompts.h"
#include "common/Services.h"
#include "common/YearAnswer.h"
#include "data/Book.h"
#include "data/ClosingStore.h"
#include "data/Database.h"
#include "data/IncomeRows.h"
#include "maintenance/BookCopy.h"

#include <QCoreApplication>
#include <QDate>

// Changes or deletes the transactions of one calendar year after leading the user through the
// questions. run asks for the year with prompt, asks for consent with warning, refuses a closed
// year unless it is only to be archived, makes a safety copy, and then lets apply change the rows.
// That order matters: nothing is written to the book before the copy exists. apply asks nothing
// and checks neither the closing date nor the copy, so a caller that uses it directly must have
// done both.
QString YearMaintenance::prompt(Action action)
{
    switch (action) {
    case Action::Archive:
        return QCoreApplication::translate(
            "YearMaintenance", "Please enter the four digit year that you wish to archive.");
    case Action::Unarchive:
        return QCoreApplication::translate(
            "YearMaintenance", "Please enter the four digit year that you wish to unarchive.");
    // Leaves the switch for the return below, which holds the purge text and also gives the
    // function a value on every path.
    case Action::Purge:
        break;
    }
    return QCoreApplication::translate(
        "YearMaintenance", "Please enter the four digit year that you wish to purge.");
}

QString YearMaintenance::warning(Action action)
{
    switch (action) {
    case Action::Archive:
        return QCoreApplication::translate("YearMaintenance",
            "WARNING!! You are about to archive data.  Are you sure you want to continue?");
    case Action::Unarchive:
        return QCoreApplication::translate("YearMaintenance",
            "WARNING!! You are about to Unarchive data.  Are you sure you want to continue?");
    case Action::Purge:
        break;
    }
    return QCoreApplication::translate("YearMaintenance",
        "WARNING!! You are about to Purge data.  Are you sure you want to continue?");
}

void YearMaintenance::run(const Services& services, Action action)
{
    const std::optional<qint16> year
        = YearAnswer::read(*services.regional, services.prompts->askText(prompt(action)));
    if (!year)
        return;
    if (!services.prompts->askYesNo(warning(action)))
        return;
    // A year closed in part keeps its rows as they are: said before the
    // safety copy, and before anything is tried. Archiving changes no figure.
    if (action != Action::Archive) {
        std::optional<QDate> through;
        const Result read = Book(services.databasePath()).read([&through](Database& database) {
            return ClosingStore::closedThrough(database, through);
        });
        // The year's first day is enough to test, as a closing date anywhere in the year covers
        // it. With the books closed up to 30 June 2025, 1 January 2025 is closed and 2025 is
        // refused, while 2026 goes on.
        if (!read.isError() && ClosingStore::isClosed(through, QDate(*year, 1, 1))) {
            services.prompts->message(
                QCoreApplication::translate("YearMaintenance", "The year %1 was not changed.\n\n%2")
                    .arg(*year)
                    .arg(ClosingStore::lockedText(*services.regional, *through)));
            return;
        }
    }
    // A way back: the book as it was, kept before any row changes.
    if (const Result kept = BookCopy::safetyCopy(services.databasePath()); kept.isError()) {
        services.prompts->message(QCoreApplication::translate("YearMaintenance",
            "The year %1 was not changed.\n\nNo safety copy "
            "of your books could be made: %2")
                                      .arg(*year)
                                      .arg(kept.description));
        // Without a copy there is no way back, so apply is not reached.
        return;
    }

    // Success shows no message; only a failure is told.
    if (const Result error = apply(services.databasePath(), action, *year); error.isError())
        services.prompts->message(
            QCoreApplication::translate("YearMaintenance", "The year %1 was not changed.\n\n%2")
                .arg(*year)
                .arg(error.description));
}

Result YearMaintenance::apply(const QString& databasePath, Action action, qint16 year)
{
    // The rows dated in that calendar year, whatever the regional date
    // format: the dates are stored as ISO text, so the year is a range of it
    // (9999-12-31 included). A year below 1 matches no stored date.
    const QString yyyy = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    const QString from = year > 0 ? yyyy + QStringLiteral("-01-01") : QString();
    const QString to = year > 0 ? yyyy + QStringLiteral("-12-31") : QString();
    return Book(databasePath).use([&](Database& database) {
        switch (action) {
        case Action::Archive:
            return IncomeRows::setArchived(database, from, to, true);
        case Action::Unarchive:
            return IncomeRows::setArchived(database, from, to, false);
        case Action::Purge:
            break;
        }
        // Purge arrives here from the switch. So would an Action without a returning case of its
        // own, and the year's rows would be deleted: give a new one its case above.
        return IncomeRows::removeDated(database, from, to);
    });
}
