#include "common/Clock.h"
#include "common/MessageBoxPrompts.h"
#include "common/ProgramEnd.h"
#include "common/Regional.h"
#include "common/Services.h"
#include "common/WindowOpener.h"
#include "main/frmMain.h"
#include "main/HelpWindow.h"
#include "reports/ReportPreview.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmark"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMARK_VERSION));

    Regional regional;
    QLocale::setDefault(regional.locale());
    SystemClock clock;
    MessageBoxPrompts prompts;
    WindowOpener opener;
    ApplicationEnd programEnd;
    HelpWindowViewer helpViewer;
    Services services{QCoreApplication::applicationDirPath(), &clock, &regional, &prompts, &opener,
        &programEnd, &helpViewer, nullptr};
    ReportPreviewViewer reportViewer(services);
    services.reportViewer = &reportViewer;

    frmMain mainWindow(services);
    if (!mainWindow.startUp())
        return 0;
    mainWindow.show();
    mainWindow.activateWindow();
    return QApplication::exec();
}
