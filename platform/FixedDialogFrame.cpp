/*
 * Gives a window a dialog frame with a title and close button, and undoes any minimising,
 * maximising or full-screen change. The flags ask the window manager for this; an event filter
 * owned by the window corrects the state when it changes anyway.
 */
#include "FixedDialogFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

constexpr Qt::WindowStates kNotFixed = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class StaysAsItIs : public QObject {
public:
    explicit StaysAsItIs(QWidget* window) : QObject(window)
    {
        setObjectName(name());
        window->installEventFilter(this);
    }

    static QString name() { return QStringLiteral("orvale-fixed-frame"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window && (window->windowState() & kNotFixed)) {
            // After the change has been handled, not inside it.
            QTimer::singleShot(0, window, [target = QPointer<QWidget>(window)] {
                // The state is read again because it may have changed before the timer fired. Only
                // the unwanted bits are cleared, so an active maximised window stays active.
                if (target && (target->windowState() & kNotFixed))
                    target->setWindowState(target->windowState() & ~kNotFixed);
            });
        }
        // The event is only observed, so the window still handles it.
        return false;
    }
};

} // namespace

void setFixedDialogFrame(QWidget* window, const QSize& clientSize)
{
    setFixedDialogFrame(window);
    window->setFixedSize(clientSize);
}

void setFixedDialogFrame(QWidget* window)
{
    // CustomizeWindowHint: only the buttons named here, none added by default.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint;
    flags |= window->windowFlags() & Qt::WindowStaysOnTopHint;
    // Changing the flags hides a visible window, so it has to be shown afterwards.
    window->setWindowFlags(flags);
    // Looking the filter up by name keeps a repeated call from installing a second one.
    if (!window->findChild<QObject*>(StaysAsItIs::name(), Qt::FindDirectChildrenOnly))
        new StaysAsItIs(window);
}

} // namespace platform
