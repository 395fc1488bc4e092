/*
 * Keeps the record windows' places in the settings file and keeps the windows stacked above the
 * main window. Positions travel as twips in text form: restorePosition reads Top and Left and
 * moves the window, storePosition measures it and writes them back under the same keys. The two
 * stacking functions note the position before they touch the window, because Qt may lose it on the
 * way.
 */
#include "ToolWindow.h"

#include "Context.h"
#include "Engine.h"
#include "RecordWindows.h"
#include "SettingsKeys.h"
#include "WindowGeometry.h"
#include "Twips.h"

#include <QWidget>

namespace records {

int readTwips(platform::Context& context, const std::string& section, const std::string& key)
{
    const double value = engine::readNumber(engine::fncGetPrivateProfileString(context.g, section, key));
    return platform::shownTwips(value).value_or(0);
}

void writeTwips(platform::Context& context, const std::string& section, const std::string& key, int value)
{
    engine::prcWritePrivateProfileString(context.g, section, key, engine::numberText(value));
}

QWidget* toolWindowOwner(RecordWindows& windows)
{
    return windows.host.mainWindow();
}

void keepAboveMainWindow(RecordWindows& windows, QWidget* window)
{
    QWidget* owner = toolWindowOwner(windows);
    if (!window || !owner || window->parentWidget() == owner)
        return;
    const QPoint position = window->pos();
    const bool wasVisible = window->isVisible();
    // setParent hides the window and may shift it, hence the move and show below. The flags are
    // passed along because the overload without them would turn a top-level window into a control
    // inside the main window.
    window->setParent(owner, window->windowFlags());
    window->move(position);
    if (wasVisible)
        window->show();
}

void showAgainAboveOwner(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    const QPoint position = window->pos();
    window->hide();
    window->move(position);
    window->show();
}

void restorePosition(platform::Context& context, QWidget* window, const std::string& section)
{
    // Each call moves one coordinate and keeps the other.
    setWindowTop(window, readTwips(context, section, engine::settings::kTop));
    setWindowLeft(window, readTwips(context, section, engine::settings::kLeft));
}

void storePosition(platform::Context& context, QWidget* window, const std::string& section)
{
    const TwipsGeometry at = windowGeometry(window);
    writeTwips(context, section, engine::settings::kTop, at.top);
    writeTwips(context, section, engine::settings::kLeft, at.left);
}

} // namespace records
