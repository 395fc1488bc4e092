#include "KeepOnTop.h"

#include <QWidget>

namespace platform {

void setKeepOnTop(QWidget* widget, bool onTop)
{
    if (!widget)
        return;
    QWidget* window = widget->window();
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Changing a window's flags re-creates it hidden: put it back where it was.
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->move(position);
    if (wasVisible)
        window->show();
}

} // namespace platform
