// Orvale Baccarat: builds the state, the platform services and the window
// layer, then hands over to the start-up procedure.

#include "App.h"
#include "DisplayUrl.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "HelpService.h"
#include "MessageService.h"
#include "SingleInstance.h"
#include "StartupTrace.h"
#include "Startup.h"
#include "TableHooks.h"
#include "WindowConventions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    shell::traceStartup("process started");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvale Baccarat"));
    // Shut-down and the start screen end the program themselves.
    QApplication::setQuitOnLastWindowClosed(false);
    // The keyboard conventions hold in every window the program opens.
    platform::WindowConventions conventions;

    engine::GameState g;
    platform::QtMessageService messages;
    platform::QtErrorReporter errors(messages);
    platform::QtHelpService help;
    platform::QtUrlOpener urls;
    App app{g, messages, errors, help, urls};
    TableHooks hooks(app.records);
    g.hooks = &hooks;

    platform::SingleInstance instance;
    if (!Main(app, instance))
        return 0;
    return application.exec();
}
