/*
 * Sets up the program's context, takes its windows down, and carries the record windows' requests
 * to the main window and the table. The requests go through App's guarded pointers, which are null
 * while a window does not exist. Those that act on a window therefore test it first and otherwise
 * do nothing.
 */
#include "App.h"

#include "BaccTable.h"
#include "ButtonBar.h"
#include "MDIForm1.h"
#include "Plauk.h"
#include "ToolbarKeys.h"

#include <QAction>
#include <QMdiArea>

App::App(engine::GameState& g, platform::MessageService& messages, platform::ErrorReporter& errors,
         platform::HelpService& help, platform::UrlOpener& urls)
    : platform::Context{g, messages, errors, help, urls}
{
}

App::~App()
{
    // The main window takes the table, the marking card and the tool windows
    // that stand in or above it; the record windows take the rest.
    delete plauk.data();
    delete mdiForm1.data();
}

QWidget* ShellHost::mainWindow() const { return app_.mdiForm1; }

QMdiSubWindow* ShellHost::addToMainArea(QWidget* window)
{
    MDIForm1* main = app_.mdiForm1;
    if (!main || !main->mdiArea)
        return nullptr;
    // The main window gets the first chance to place it; the plain area is the fallback.
    if (QMdiSubWindow* sub = main->addSubWindow(window, false))
        return sub;
    return main->mdiArea->addSubWindow(window);
}

void ShellHost::toolWindowClosed(records::ToolWindowKind window)
{
    struct Release {
        records::ToolWindowKind window;
        QAction* MDIForm1::*menuItem;
        const char* buttonKey;
    };
    static const Release kReleases[] = {
        {records::ToolWindowKind::CardsDealt, &MDIForm1::mnuShowCardsDealt, toolbar::kCardsDealt},
        {records::ToolWindowKind::CardsDealtCount, &MDIForm1::mnuShowCardsDealtCount, toolbar::kCardsDealtCount},
        {records::ToolWindowKind::Statistics, &MDIForm1::mnuStatistics, toolbar::kStatistics},
    };
    MDIForm1* main = app_.mdiForm1;
    if (!main)
        return;
    // A kind without a row here changes nothing.
    for (const Release& release : kReleases) {
        if (release.window != window)
            continue;
        if (QAction* item = main->*release.menuItem)
            item->setChecked(false);
        if (main->gActiveToolbar)
            main->gActiveToolbar->setPressed(QString::fromLatin1(release.buttonKey), false);
    }
}

void ShellHost::stakeChanged(int seat)
{
    if (app_.baccTable)
        app_.baccTable->showSeatMoney(seat);
}

void ShellHost::statisticsReset(int seat)
{
    if (app_.baccTable)
        app_.baccTable->showResetSeat(seat);
}
