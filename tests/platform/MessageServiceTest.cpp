/*
 * Checks both message services: the one that shows a real QMessageBox and the scripted one that
 * answers from a queue. A real box blocks its caller until it is answered, so showAndAnswer plans
 * the answer first and then shows the box; the planned step looks at the box and presses a key.
 * The tests copy what they need out of the box inside that step, because it is gone once the call
 * returns. The scripted service records each request and shows nothing.
 */
#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

// Shows a real box and, once it is up, hands it to inspect() and then types key into it.
MsgResult showAndAnswer(const platform::MessageRequest& request, Qt::Key key,
                        std::function<void(QMessageBox&)> inspect)
{
    // Must be queued before show(), which does not return until the box is closed; the timer fires
    // in the event loop that the box runs.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        inspect(*box);
        QTest::keyClick(box, key);
    });
    platform::QtMessageService service;
    // Returns only after the key pressed above has closed the box.
    return service.show(request);
}

TEST(QtMessageService, ShowsTitleIconAndButtonsAndAnswersTheKeys)
{
    struct Case {
        MsgButtons buttons;
        MsgResult defaultButton;
        Qt::Key key;
        MsgResult answer;
    };
    // Return picks the default button, so the same key gives Cancel or Ok depending on it. Escape
    // gives Cancel where there is one, whatever the default, and Ok when that is the only button.
    const Case cases[] = {
        {MsgButtons::Ok, MsgResult::Ok, Qt::Key_Return, MsgResult::Ok},
        {MsgButtons::Ok, MsgResult::Ok, Qt::Key_Escape, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgResult::Cancel, Qt::Key_Return, MsgResult::Cancel},
        {MsgButtons::OkCancel, MsgResult::Ok, Qt::Key_Return, MsgResult::Ok},
        {MsgButtons::OkCancel, MsgResult::Ok, Qt::Key_Escape, MsgResult::Cancel},
    };
    for (const Case& c : cases) {
        QString title;
        int buttons = 0;
        // Starts at a value the check below does not accept, so a step that never ran cannot pass.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const MsgResult answer = showAndAnswer(
            {QStringLiteral("Note! change effective only after end of shoe"), MsgIcon::Exclamation, c.buttons, c.defaultButton, {}},
            c.key, [&](QMessageBox& box) {
                title = box.windowTitle();
                buttons = int(box.buttons().size());
                icon = box.icon();
            });
        EXPECT_EQ(answer, c.answer);
        // The request gives no title of its own, and the box then takes the program's name.
        EXPECT_EQ(title, QStringLiteral("Orvale Baccarat"));
        EXPECT_EQ(buttons, c.buttons == MsgButtons::Ok ? 1 : 2);
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

TEST(QtMessageService, ABoxCannotBeMinimisedOrMaximised)
{
    // The states are collected while the box is open and compared afterwards, when it no longer
    // exists.
    std::vector<Qt::WindowStates> after;
    Qt::WindowFlags flags;
    showAndAnswer({QStringLiteral("Must be in multiples of $10"), MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok, {}},
                  Qt::Key_Return,
                  [&](QMessageBox& box) {
                      flags = box.windowFlags();
                      for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
                          box.setWindowState(state);
                          // Leaves time for the state to change and be put back before it is read.
                          QTest::qWait(20);
                          after.push_back(box.windowState());
                      }
                  });
    // Both attempts must end in the normal state, hence two entries; a missing one would mean the
    // step did not run.
    EXPECT_EQ(after, std::vector<Qt::WindowStates>(2, Qt::WindowNoState));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST(QtMessageService, IconsAndAGivenTitle)
{
    const std::pair<MsgIcon, QMessageBox::Icon> icons[] = {
        {MsgIcon::None, QMessageBox::NoIcon},
        {MsgIcon::Information, QMessageBox::Information},
        {MsgIcon::Critical, QMessageBox::Critical},
        {MsgIcon::Question, QMessageBox::Question},
    };
    for (const auto& [ours, shown] : icons) {
        // Warning is not among the expected icons, so an icon that was never read makes the test
        // fail.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QString title;
        showAndAnswer({QStringLiteral("x"), ours, MsgButtons::Ok, MsgResult::Ok, QStringLiteral("Web")}, Qt::Key_Return,
                      [&](QMessageBox& box) {
                          icon = box.icon();
                          title = box.windowTitle();
                      });
        EXPECT_EQ(icon, shown);
        EXPECT_EQ(title, QStringLiteral("Web"));
    }
}

TEST(ScriptedMessageService, AnswersInOrderThenTheDefaultButton)
{
    platform::ScriptedMessageService messages;
    // Answers are used first in, first out: a gets Cancel and b gets Ok, although b names Cancel
    // as its default.
    messages.queue(MsgResult::Cancel);
    messages.queue(MsgResult::Ok);
    EXPECT_EQ(messages.show(QStringLiteral("a"), MsgIcon::None, MsgButtons::OkCancel), MsgResult::Cancel);
    EXPECT_EQ(messages.show(QStringLiteral("b"), MsgIcon::None, MsgButtons::OkCancel, MsgResult::Cancel), MsgResult::Ok);
    // The queue is empty by now, so the default button named in the call is the answer.
    EXPECT_EQ(messages.show(QStringLiteral("c"), MsgIcon::None, MsgButtons::OkCancel, MsgResult::Cancel), MsgResult::Cancel);
    EXPECT_EQ(messages.show(QStringLiteral("d")), MsgResult::Ok);
    // Requests are recorded whether the answer came from the queue or from the default.
    ASSERT_EQ(messages.shown().size(), 4u);
    EXPECT_EQ(messages.lastText(), QStringLiteral("d"));
}

} // namespace
