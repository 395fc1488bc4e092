/*
 * Checks that setFixedDialogFrame turns a window into a dialog of one fixed size with a title and
 * close box but no other buttons. The first test reads the flags and size limits without showing
 * the window; the second shows one and tries to force other states on it.
 */
#include "FixedDialogFrame.h"

#include <QApplication>
#include <QDialog>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TEST(FixedDialogFrame, TitleAndCloseBoxOnlyAtOneSize)
{
    for (bool onTop : {false, true}) {
        SCOPED_TRACE(onTop ? "kept on top" : "not on top");
        QWidget window(nullptr, onTop ? Qt::Window | Qt::WindowStaysOnTopHint : Qt::Window);
        platform::setFixedDialogFrame(&window, QSize(579, 346));
        const Qt::WindowFlags flags = window.windowFlags();
        // Qt's window types share bits, so the type is masked out and compared whole;
        // testFlag(Qt::Window) would also be true for a dialog.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        for (Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                      Qt::WindowFullscreenButtonHint, Qt::WindowContextHelpButtonHint})
            EXPECT_FALSE(flags.testFlag(button)) << int(button);
        // Changing the frame must not drop a hint the window already had, nor add one it lacked.
        EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), onTop);
        EXPECT_EQ(window.minimumSize(), QSize(579, 346));
        EXPECT_EQ(window.maximumSize(), QSize(579, 346));
    }
}

TEST(FixedDialogFrame, AWindowManagerCannotMinimiseOrMaximiseIt)
{
    QDialog window;
    platform::setFixedDialogFrame(&window, QSize(310, 183));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SCOPED_TRACE(int(state));
        window.setWindowState(state);
        // Gives the state change time to arrive and be undone before the checks.
        QTest::qWait(20);
        EXPECT_EQ(window.windowState(), Qt::WindowNoState);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.size(), QSize(310, 183));
    }
}

} // namespace
