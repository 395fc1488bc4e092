#include "FocusValidation.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

// Depth of running handlers, program-wide: focus changes made while one runs
// are its own doing and validate nothing.
int handlersRunning = 0;

// Eats the mouse press that is being delivered (the one that moved the focus
// out of a box whose validation cancelled) and the release that follows it.
class PressSwallower : public QObject {
public:
    explicit PressSwallower(QWidget* box) : box_(box)
    {
        qApp->installEventFilter(this);
        // The press in flight is delivered before the event loop runs again.
        QTimer::singleShot(0, this, [this] {
            pressPending_ = false;
            if (QGuiApplication::mouseButtons() == Qt::NoButton)
                deleteLater();
        });
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType() || receiver == box_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (!pressPending_)
                return false;
            pressPending_ = false;
            return true;
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease:
            deleteLater();
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> box_;
    bool pressPending_ = true;
};

class FocusGuard : public QObject {
public:
    explicit FocusGuard(QWidget* box) : QObject(box), box_(box), boxType_(box->metaObject())
    {
        setObjectName(guardName());
        box->installEventFilter(this);
        focused_ = box->hasFocus();
    }

    static FocusGuard* of(QWidget* box)
    {
        for (QObject* child : box->children()) {
            if (child->objectName() == guardName())
                if (auto* guard = dynamic_cast<FocusGuard*>(child))
                    return guard;
        }
        return new FocusGuard(box);
    }

    ValidateHandler validate;
    LostFocusHandler lostFocus;

    static QString guardName() { return QStringLiteral("orvale-focus-guard"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::FocusIn) {
            focused_ = true;
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // The focus stays in the box while another window, a menu or the
            // menu bar has it: opening a menu moves no focus.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
                || reason == Qt::MenuBarFocusReason)
                return false;
            const bool wasFocused = std::exchange(focused_, false);
            if (wasFocused && handlersRunning == 0 && !boxBeingDestroyed() && box_->isEnabled()
                && box_->isVisible() && box_->window()->isVisible())
                focusLeaving(reason);
        }
        return false;
    }

private:
    void focusLeaving(Qt::FocusReason reason)
    {
        QPointer<QWidget> box = box_;
        bool cancel = false;
        ++handlersRunning;
        struct Leave {
            ~Leave() { --handlersRunning; }
        } leave;
        if (validate)
            validate(cancel);
        if (!box)
            return;
        if (cancel) {
            if (!box->hasFocus())
                box->setFocus(Qt::OtherFocusReason);
            if (reason == Qt::MouseFocusReason)
                new PressSwallower(box);
            return;
        }
        if (lostFocus)
            lostFocus();
    }

    // While a widget is being destroyed its type falls back to its bases'.
    bool boxBeingDestroyed() const { return box_->metaObject() != boxType_; }

    QWidget* box_;
    const QMetaObject* boxType_;
    bool focused_ = false;
};

} // namespace

void onValidate(QWidget* box, ValidateHandler handler)
{
    FocusGuard::of(box)->validate = std::move(handler);
}

void onLostFocus(QWidget* box, LostFocusHandler handler)
{
    FocusGuard::of(box)->lostFocus = std::move(handler);
}

} // namespace platform
