/*
 * Reads and sets window geometry in twips on top of Qt's pixels. Each function that takes a record
 * window resolves it through outerWindow first, so reading and moving refer to the same frame and
 * a position read here can be set again later. A null window reads as zeros and is left alone when
 * set.
 */
#include "WindowGeometry.h"

#include "Twips.h"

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
    // Sizes below zero are raised to 0; positions are not limited.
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

TwipsGeometry mainWindowGeometry(const QWidget* mainWindow)
{
    // This fixed size remains only when there is neither a main window nor a primary screen to
    // ask.
    QRect r(0, 0, 1024, 768);
    if (mainWindow)
        r = mainWindow->geometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        r = screen->availableGeometry();
    return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
}

} // namespace records
