// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Clock.h"
#include "common/Logging.h"
#include "common/MessageBoxPrompts.h"
#include "common/ProgramEnd.h"
#include "common/ProgramHomes.h"
#include "common/ProgramSettings.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/Translations.h"
#include "common/WindowOpener.h"
#include "main/frmMain.h"
#include "main/HelpWindow.h"
#include "maintenance/ServerLogin.h"
#include "reports/ReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));
    // The desktop's menu entry and icon belong to this program's windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillmark.Quillmark"));

    Regional regional;
    QLocale::setDefault(regional.locale());
    SystemClock clock;
    MessageBoxPrompts prompts;
    WindowOpener opener;
    ApplicationEnd programEnd;
    HelpWindowViewer helpViewer;
    // The program's files and the user's books: beside the program when it
    // may write there, otherwise in the user's data folder.
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const ProgramHomes homes
        = ProgramHomes::decide(executableFolder, ProgramHomes::canWrite(executableFolder),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            qEnvironmentVariable(ProgramHomes::overrideVariable));
    // The interface in the user's language, when Quillmark speaks it.
    Translations::install(
        app, regional.locale(), QDir(homes.programFolder).filePath(QStringLiteral("translations")));
    if (const Result ready = homes.prepare(); ready.isError()) {
        logFailure(logMain(), "preparing the books' folder", ready);
        prompts.message(ready.description
                + QCoreApplication::translate("main",
                    "\n\nQuillmark cannot keep your books there and ends now. "
                    "Nothing was changed."),
            Prompts::programTitle(), Prompts::Icon::Critical);
        return 1;
    }
    Services services{homes.programFolder, &clock, &regional, &prompts, &opener, &programEnd,
        &helpViewer, nullptr, homes.dataFolder, QString()};
    // A book on a server is reached, with its password, before any window.
    services.serverBook = ProgramSettings::serverBook(services.booksFolder());
    if (!ServerLogin::ready(services))
        return 1;
    ReportPreviewViewer reportViewer(services);
    services.reportViewer = &reportViewer;

    frmMain mainWindow(services);
    if (!mainWindow.startUp())
        return 0;
    mainWindow.show();
    mainWindow.activateWindow();
    return QApplication::exec();
}
