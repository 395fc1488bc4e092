/*
 * Places and measures windows in twips while Qt works in pixels, and reaches the main window and
 * the table window through App. The geometry functions first pass their window through
 * outerWindow, so a window inside the MDI area is handled by the frame around it; for a null
 * window a read gives zeros and a write does nothing. releaseMenuAndButton clears a menu check
 * mark and a pressed toolbar button together.
 */
#include "RecordsHost.h"

#include "App.h"
#include "BaccTable.h"
#include "ButtonBar.h"
#include "MDIForm1.h"
#include "Twips.h"

#include <QAction>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>

namespace records {

using platform::toTwips;
using platform::twips;

QWidget* outerWindow(QWidget* window)
{
    if (!window)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

TwipsGeometry windowGeometry(QWidget* window)
{
    QWidget* outer = outerWindow(window);
    if (!outer)
        return {};
    const QPoint at = outer->pos();
    return {toTwips(at.x()), toTwips(at.y()), toTwips(outer->width()), toTwips(outer->height())};
}

void setWindowGeometry(QWidget* window, const TwipsGeometry& geometry)
{
    QWidget* outer = outerWindow(window);
    if (!outer)
        return;
    outer->move(twips(geometry.left), twips(geometry.top));
    // A negative size becomes 0, while a negative left or top passes through, since a window may
    // stand partly off the screen.
    outer->resize(std::max(0, twips(geometry.width)), std::max(0, twips(geometry.height)));
}

void setWindowTop(QWidget* window, int top)
{
    if (QWidget* outer = outerWindow(window))
        outer->move(outer->x(), twips(top));
}

void setWindowLeft(QWidget* window, int left)
{
    if (QWidget* outer = outerWindow(window))
        outer->move(twips(left), outer->y());
}

TwipsGeometry mainWindowGeometry(App& app)
{
    if (app.mdiForm1) {
        const QRect r = app.mdiForm1->geometry();
        return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
    }
    QRect r(0, 0, 1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        r = screen->availableGeometry();
    return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
}

QWidget* tableWindow(App& app)
{
    return app.baccTable ? outerWindow(app.baccTable) : nullptr;
}

void releaseMenuAndButton(App& app, QAction* MDIForm1::*menuItem, const QString& key)
{
    MDIForm1* main = app.mdiForm1;
    if (!main)
        return;
    // setChecked emits toggled but not triggered, so a handler on triggered does not run from
    // here.
    if (QAction* item = main->*menuItem)
        item->setChecked(false);
    if (main->gActiveToolbar)
        main->gActiveToolbar->setPressed(key, false);
}

} // namespace records
