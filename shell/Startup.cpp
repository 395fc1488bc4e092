#include "Startup.h"

#include "App.h"
#include "AppInfo.h"
#include "MDIForm1.h"
#include "Plauk.h"
#include "SingleInstance.h"
#include "StartupTrace.h"

#include <QObject>

bool Main(App& app, platform::SingleInstance& instance)
{
    try {
        if (instance.isSecondInstance())
            return false;
        QObject::connect(&instance, &platform::SingleInstance::activateRequested, &instance,
                         [&app] { activateRunningWindow(app); });
    } catch (...) {
        // Start-up goes on past any error.
    }
    try {
        new Plauk(app);
    } catch (...) {
    }
    return true;
}

QWidget* windowToActivate(App& app)
{
    // Only a window titled exactly as the program counts: while the start
    // screen is up, nothing is brought to the front.
    const QString title = platform::programTitle();
    QWidget* candidates[] = {app.mdiForm1, app.plauk};
    for (QWidget* window : candidates)
        if (window && window->isVisible() && window->windowTitle() == title)
            return window;
    return nullptr;
}

void activateRunningWindow(App& app)
{
    shell::traceStartup("activation requested");
    QWidget* window = windowToActivate(app);
    if (!window)
        return;
    shell::traceStartup("window activated");
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
}
