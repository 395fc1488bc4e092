#include "ToolWindow.h"

#include "App.h"
#include "Engine.h"
#include "MDIForm1.h"
#include "RecordsHost.h"
#include "SettingsKeys.h"
#include "Twips.h"

#include <QWidget>

namespace records {

int readTwips(App& app, const std::string& section, const std::string& key)
{
    const double value = engine::readNumber(engine::fncGetPrivateProfileString(app.g, section, key));
    return platform::shownTwips(value).value_or(0);
}

void writeTwips(App& app, const std::string& section, const std::string& key, int value)
{
    engine::prcWritePrivateProfileString(app.g, section, key, engine::numberText(value));
}

QWidget* toolWindowOwner(App& app)
{
    return app.mdiForm1;
}

void keepAboveMainWindow(App& app, QWidget* window)
{
    QWidget* owner = toolWindowOwner(app);
    if (!window || !owner || window->parentWidget() == owner)
        return;
    const QPoint position = window->pos();
    const bool wasVisible = window->isVisible();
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

void restorePosition(App& app, QWidget* window, const std::string& section)
{
    setWindowTop(window, readTwips(app, section, engine::settings::kTop));
    setWindowLeft(window, readTwips(app, section, engine::settings::kLeft));
}

void storePosition(App& app, QWidget* window, const std::string& section)
{
    const TwipsGeometry at = windowGeometry(window);
    writeTwips(app, section, engine::settings::kTop, at.top);
    writeTwips(app, section, engine::settings::kLeft, at.left);
}

} // namespace records
